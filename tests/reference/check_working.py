#!/usr/bin/python3
"""The working that geomer-calc --steps writes, read as a reader would.

    /usr/bin/python3 check_working.py PATH/TO/geomer-calc [-v]

Every case runs with all five lists ticked and --steps.  Every
working line (indented five or more spaces) is a chain of parts joined by
" = ": the name, the formula in letters, then arithmetic parts in the
report's numbers.  Each arithmetic part is parsed with the notation's
grammar (numbers with the separator "," and the exponent "E", + − · /
parentheses √ ² π ° and sin cos tg arcsin arccos arctg) and evaluated in
interval arithmetic (mpmath, 60 digits): a number written stands for every
value within one unit of its last digit (the 15th significant one, or the
N-th place with --digits N), so that the check asks what a reader with a
pocket calculator can ask of rounded numbers.

  - consecutive arithmetic parts must agree: their intervals meet;
  - the last part is a number, the value of the result line above it (for
    "xX" and "yX" lines, that point's x or y);
  - no formula part comes after an arithmetic one;
  - every result line of the four classic lists has working under it.

The cases: the right triangle, obtuse and acute ones, vertical lines in
the classic constructions of the centres, Kahan's needles,
coordinate needles to 1e15 x 1, caps near 180 degrees, slivers, scales from
1e-100 to 1e100 (the sides page; tiny triangles on the other pages
are refused as flat); a few once more with --digits.  The
same for `solve --steps` over three sides, two sides and the angle between,
a side and two angles, and two sides and an angle facing one (one, two and
the right triangle at the boundary).  The exit status is 0 when every line
holds, 1 otherwise.
"""

import re
import subprocess
import sys

import mpmath
from mpmath import mp, mpf

mp.dps = 60

TICKS = "all"
NUMBER = re.compile(r"-?\d+(?:,\d+)?(?:E-?\d+)?")
FUNCTIONS = ("arcsin", "arccos", "arctg", "sin", "cos", "tg")
# Lines written under these names are steps towards the next line's value:
# the half-perimeter, a height, a cosine; the incentre's ratios, bisector
# feet and slopes, the circumcentre's side slopes, the dot products at the
# vertices and twice the signed area from one, and the point where the
# classic lines meet when only its other coordinate kept the classic digits.
INTERMEDIATE = re.compile(r"^(p|h|cos [ABC]|k[12]|[xy][PQ]|m[12ab]|d[ABC]|D|xI)$")


class Interval:
    def __init__(self, lo, hi=None):
        self.lo = mpf(lo)
        self.hi = mpf(lo if hi is None else hi)

    def __add__(self, o):
        return Interval(self.lo + o.lo, self.hi + o.hi)

    def __sub__(self, o):
        return Interval(self.lo - o.hi, self.hi - o.lo)

    def __mul__(self, o):
        p = [self.lo * o.lo, self.lo * o.hi, self.hi * o.lo, self.hi * o.hi]
        return Interval(min(p), max(p))

    def __truediv__(self, o):
        if o.lo <= 0 <= o.hi:
            return Interval(-mpmath.inf, mpmath.inf)
        return self * Interval(1 / o.hi, 1 / o.lo)

    def meets(self, o):
        return self.lo <= o.hi and o.lo <= self.hi

    def __repr__(self):
        return f"[{mpmath.nstr(self.lo, 20)}, {mpmath.nstr(self.hi, 20)}]"


def monotone(f, x, increasing=True):
    a, b = f(x.lo), f(x.hi)
    return Interval(a, b) if increasing else Interval(b, a)


def sine_like(f, x):
    if x.hi - x.lo > 7:
        return Interval(-1, 1)
    r = mpmath.iv.mpf([x.lo, x.hi])
    v = f(r)
    return Interval(mpf(v.a), mpf(v.b))


def clamp(x, lo, hi):
    return Interval(max(x.lo, lo), min(x.hi, hi))


def unit(text, places):
    """One unit of the last digit of a number as the report writes it."""
    m = re.fullmatch(r"-?(\d+)(?:,(\d+))?(?:E(-?\d+))?", text)
    whole, frac, exp = m.group(1), m.group(2) or "", int(m.group(3) or 0)
    value = mpf(text.replace(",", "."))
    if places is None:
        if value == 0:
            return mpf(0)
        return mpf(10) ** (int(mpmath.floor(mpmath.log10(abs(value)))) - 14)
    if m.group(3) is not None:
        return mpf(10) ** (exp - len(frac))
    return mpf(10) ** (-len(frac))


class Parser:
    TOKEN = re.compile(r"\s*(arcsin|arccos|arctg|sin|cos|tg|-?\d+(?:,\d+)?(?:E-?\d+)?|[+\u2212\u00B7/()\u221A\u00B2\u03C0\u00B0])")

    def __init__(self, text, places):
        self.tokens = []
        pos = 0
        text = text.rstrip()
        while pos < len(text):
            m = self.TOKEN.match(text, pos)
            if not m:
                raise ValueError(f"not in the notation at {text[pos:]!r}")
            self.tokens.append(m.group(1))
            pos = m.end()
        self.i = 0
        self.places = places

    def peek(self):
        return self.tokens[self.i] if self.i < len(self.tokens) else None

    def take(self, expected=None):
        t = self.peek()
        if t is None or (expected is not None and t != expected):
            raise ValueError(f"expected {expected!r}, found {t!r}")
        self.i += 1
        return t

    def parse(self):
        v = self.expr()
        if self.peek() is not None:
            raise ValueError(f"left over: {self.tokens[self.i:]}")
        return v

    def expr(self):
        v = self.term()
        while self.peek() in ("+", "\u2212"):
            op = self.take()
            w = self.term()
            v = v + w if op == "+" else v - w
        return v

    def term(self):
        v = self.factor()
        while self.peek() in ("\u00B7", "/"):
            op = self.take()
            w = self.factor()
            v = v * w if op == "\u00B7" else v / w
        return v

    def factor(self):
        v = self.unary()
        while self.peek() == "\u00B2":
            self.take()
            v = v * v if v.lo >= 0 or v.hi <= 0 else Interval(0, max(v.lo * v.lo, v.hi * v.hi))
        return v

    def unary(self):
        if self.peek() == "\u221A":
            self.take()
            x = self.unary()
            if x.hi < 0:
                raise ValueError("root of a negative number")
            x = clamp(x, 0, mpmath.inf)
            return monotone(mpmath.sqrt, x)
        return self.primary()

    def primary(self):
        t = self.take()
        if t == "(":
            v = self.expr()
            self.take(")")
            return v
        if t == "\u03C0":
            return Interval(mp.pi)
        if t in FUNCTIONS:
            self.take("(")
            x = self.expr()
            self.take(")")
            if t == "sin":
                return sine_like(mpmath.iv.sin, x)
            if t == "cos":
                return sine_like(mpmath.iv.cos, x)
            if t == "tg":
                return sine_like(mpmath.iv.sin, x) / sine_like(mpmath.iv.cos, x)
            if t == "arctg":
                return monotone(mpmath.atan, x)
            x = clamp(x, -1, 1)
            if x.lo > x.hi:
                raise ValueError("arcsin or arccos beyond 1")
            return monotone(mpmath.asin, x) if t == "arcsin" else monotone(mpmath.acos, x, False)
        if NUMBER.fullmatch(t):
            value = mpf(t.replace(",", "."))
            u = unit(t, self.places)
            v = Interval(value - u, value + u)
            if self.peek() == "\u00B0":
                self.take()
                v = v * Interval(mp.pi) / Interval(180)
            return v
        raise ValueError(f"unexpected {t!r}")


def is_formula(part):
    stripped = part
    for f in FUNCTIONS:
        stripped = stripped.replace(f, "")
    stripped = NUMBER.sub("", stripped)
    return re.search(r"[A-Za-z\u0400-\u04FF]", stripped) is not None


def indent(line):
    return len(line) - len(line.lstrip(" "))


def result_numbers(line):
    """The numbers a result line prints: "... = v" or "...(x; y)"."""
    m = re.search(r"\(([^()]*); ([^()]*)\)$", line)
    if m:
        return [m.group(1), m.group(2)]
    m = re.search(r" = (\S+)$", line)
    return [m.group(1)] if m else []


def check_report(lines, places, where, solve=False):
    faults = []
    # In the solver's report a given value has no working, and lines of
    # words (the case, why one or two triangles) stand among the chains.
    in_lists = not solve
    last_result = None
    for n, line in enumerate(lines):
        if line.strip() in ("ОРТОЦЕНТР",):
            in_lists = False
        if indent(line) < 5:
            if in_lists and result_numbers(line) and not line.startswith(" Вершина"):
                follows = lines[n + 1] if n + 1 < len(lines) else ""
                if indent(follows) < 5:
                    faults.append(f"{where}: no working under {line.strip()!r}")
            if result_numbers(line):
                last_result = line
            continue
        # Lines of words: the case and the law, why one or two triangles, what
        # the kind compared, where the Euler line's points come from.
        if ":" in line or " = " not in line:
            continue
        parts = line.strip().split(" = ")
        if len(parts) < 3:
            faults.append(f"{where}: too short a chain: {line.strip()!r}")
            continue
        name = parts[0]
        arithmetic = []
        for part in parts[1:]:
            if is_formula(part):
                if arithmetic:
                    faults.append(f"{where}: a formula after the numbers: {line.strip()!r}")
                continue
            try:
                arithmetic.append((part, Parser(part, places).parse()))
            except (ValueError, ZeroDivisionError) as e:
                faults.append(f"{where}: {part!r}: {e}")
                arithmetic = []
                break
        if not arithmetic:
            continue
        for (p, a), (q, b) in zip(arithmetic, arithmetic[1:]):
            if not a.meets(b):
                faults.append(f"{where}: {p!r} = {a} does not meet {q!r} = {b} in {line.strip()!r}")
        last = parts[-1]
        if not NUMBER.fullmatch(last):
            faults.append(f"{where}: the chain does not end in a number: {line.strip()!r}")
        elif not INTERMEDIATE.match(name) and last_result is not None:
            printed = result_numbers(last_result)
            if len(printed) == 2:
                printed = [printed[0]] if name.startswith("x") else [printed[1]]
            if last not in printed:
                faults.append(f"{where}: {last!r} is not the printed {printed} ({line.strip()!r})")
    return faults


def cases():
    out = [("coord", "0", "0", "4", "0", "0", "3"), ("coord", "-3", "-1", "5", "2", "-1", "4"),
           ("coord", "0", "0", "10", "0", "-2", "1"), ("coord", "1.5", "-2.25", "-7", "3", "4", "9.125"),
           ("sides", "3", "4", "5"), ("sides", "7", "8", "13"), ("angle", "2", "3", "120"),
           ("angle", "5", "7", "30"), ("angle", "1", "1", "60"),
           # A vertical side AB (the circumcentre's stand-in slope) and a
           # vertical bisector BQ (the incentre's).
           ("coord", "0", "0", "0", "4", "3", "0"), ("coord", "0", "0", "2", "3", "4", "0")]
    # Needles and caps where the true value replaces the classic formula.
    out += [("sides", "100000", "99999.99979", "0.00029"), ("sides", "100000", "100000", "1.00005"),
            ("sides", "99999.99996", "99999.99994", "0.00003"), ("sides", "10000", "5000.000001", "15000"),
            ("sides", "31622.77662", "0.000023", "31622.77661")]
    out += [("coord", "0", "0", "1E6", "0", "5E5", "1"), ("coord", "0", "0", "1E15", "0", "5E14", "1"),
            ("coord", "-1E4", "0", "1E4", "0", "0", "8.7E-8"), ("angle", "1E4", "1E4", "179.999999999"),
            ("angle", "1E4", "3E4", "1E-7")]
    for e in (-100, -10, 10, 100):
        out.append(("sides", f"3E{e}", f"4E{e}", f"5E{e}"))
    for e in (10, 100):
        out.append(("angle", f"2E{e}", f"3E{e}", "120"))
        out.append(("coord", "0", "0", f"2E{e}", f"1E{e}", f"7E{e}", f"-3E{e}"))
    return out


# The solver: three sides, two sides and the angle between, a side and two
# angles (between and not), two sides and an angle facing one: one
# triangle, two, the right one at the boundary, an obtuse given angle.
SOLVE_CASES = [
    ("a=3", "b=4", "c=5"), ("a=7", "b=8", "c=13"), ("a=100000", "b=99999,99979", "c=0,00029"),
    ("a=3", "b=4", "C=90"), ("b=2", "c=3", "A=120"), ("a=1E-5", "c=2E-5", "B=0,001"),
    ("a=3", "B=40", "C=60"), ("a=3", "A=40", "B=60"), ("c=1E10", "A=1E-7", "B=179"),
    ("a=1,5", "b=2", "A=30"), ("a=3", "b=2", "A=30"), ("a=1", "b=2", "A=30"), ("a=5", "b=2", "A=120"),
    ("a=2", "b=2", "A=45"),
]


ORDINARY = 11  # the first cases


def run(program, options, case):
    ticks = [] if case[0] == "solve" else ["--tick", TICKS]
    args = [program, "--separator", ",", "--steps"] + ticks + options + [t.replace(".", ",") for t in case]
    done = subprocess.run(args, capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


# The checker itself must refuse a wrong chain, a wrong last value and a
# symbol outside the notation.
SELF_TEST = [
    ([" Длина BС (a) = 5", "     a = √((0 − 4)² + (3 − 0)²) = √26 = 5"], "does not meet"),
    ([" Длина BС (a) = 5", "     a = √((0 − 4)² + (3 − 0)²) = √25 = 5,0000000000001"], "is not the printed"),
    ([" Площадь = 6", "     S = 6 * 1 = 6"], "not in the notation"),
    ([" Площадь = 6"], "no working under"),
]


def main():
    program = sys.argv[1]
    verbose = "-v" in sys.argv[2:]
    faults = []
    for lines, expected in SELF_TEST:
        found = check_report(lines, None, "self-test")
        if not any(expected in f for f in found):
            faults.append(f"self-test: {lines!r} should give {expected!r}, gave {found}")
    runs = [([], None, c) for c in cases()]
    for places in (0, 3, 10):
        for c in cases()[:ORDINARY]:
            runs.append((["--digits", str(places)], places, c))
    checked = 0
    for case in SOLVE_CASES:
        for options, places in (([], None), (["--digits", "4"], 4)):
            status, lines = run(program, options, ("solve",) + case)
            where = " ".join(options + ["solve"] + list(case))
            if status != 0:
                faults.append(f"{where}: exit status {status}")
                continue
            faults += check_report(lines, places, where, solve=True)
            checked += sum(1 for line in lines if indent(line) >= 5)
    for options, places, case in runs:
        status, lines = run(program, options, case)
        where = " ".join(options + list(case))
        if status != 0:
            faults.append(f"{where}: exit status {status}")
            continue
        found = check_report(lines, places, where)
        checked += sum(1 for line in lines if indent(line) >= 5)
        if verbose:
            print(where, "ok" if not found else f"{len(found)} faults")
        faults += found
    for f in faults:
        print(f)
    print(f"{checked} working lines in {len(runs)} reports, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
