"""The report's elements as geomer-calc lists them, for the checks that read
its report and its JSON: which line holds which value, in which order, under
which JSON path.

    elements = report_elements.load("PATH/TO/geomer-calc")

`geomer-calc --list-elements` writes a line of field names and then one line
per element in report order, the fields parted by tabs.  The checks take
every name, report line, path and the order from there instead of spelling
them again; what they call a value is the element's id ("Om", "AM1",
"radA", "L1len", "EulerCo").
"""

import subprocess
from collections import namedtuple

FIELDS = ("id", "section", "block", "label", "json", "columns", "scene", "working", "measures")
Element = namedtuple("Element", FIELDS)

# The heading of the first section of the fifth list: the elements from it
# on are the further ones.
EXTRA_FIRST_HEADING = "ОРТОЦЕНТР"

_loaded = {}


def load(program):
    """The elements of the program's report, in report order."""
    if program not in _loaded:
        run = subprocess.run([program, "--list-elements"], capture_output=True, text=True, check=True)
        lines = run.stdout.split("\n")
        if lines[-1] == "":
            lines.pop()
        if tuple(lines[0].split("\t")) != FIELDS:
            raise RuntimeError(f"{program} --list-elements: fields {lines[0]!r}")
        _loaded[program] = [Element(*line.split("\t")) for line in lines[1:]]
    return _loaded[program]


def split(elements):
    """The elements of the first four lists and those of the fifth."""
    first = next(i for i, e in enumerate(elements) if e.section == EXTRA_FIRST_HEADING)
    return elements[:first], elements[first:]


def printed(elements):
    """The ids of the values the report prints, points and numbers, in order."""
    return [e.id for e in elements if is_point(e) or is_number(e)]


def followers(elements):
    """The number printed in the same block right after a point, by the
    point's id: {"Ci": "r", "L1": "L1len", "Ea": "Ear", "N": "Nr"}."""
    out = {}
    for p, n in zip(elements, elements[1:]):
        if is_point(p) and is_number(n) and (p.section, p.block) == (n.section, n.block):
            out[p.id] = n.id
    return out


def is_point(e):
    """A labelled point of the report: its line ends in "(x; y)"."""
    return bool(e.label) and not e.label.endswith(" = ") and not e.label.endswith(": ")


def is_number(e):
    return e.label.endswith(" = ")


def path(e):
    """The element's JSON path as a tuple: ("medians", "A", "foot")."""
    return tuple(e.json.split(".")) if e.json else ()
