#!/usr/bin/python3
"""The working that geomer-calc --steps writes, read as a reader with a
pocket calculator reads it.

    /usr/bin/python3 check_working.py PATH/TO/geomer-calc [-v]

Every case runs with all five lists ticked and --steps, once as the report
writes its numbers and once for every count of places the rounding offers
(--digits 0 to 10), as written and as two places also with --dms.  Every working line (indented five or more spaces) is a
chain of parts joined by " = ": the name, the formula in letters, then
arithmetic parts.  Each arithmetic part is parsed with the notation's
grammar (numbers with the separator "," and the exponent "E", + − · /
parentheses √ ² π ° and sin cos tg arcsin arccos arctg) and evaluated with
mpmath at 60 digits.

A reader works each part out from the digits it shows and compares the
result with the next part at the precision that part shows:

  - the value of a part, its numbers taken as written, lies within the next
    part evaluated with each of its numbers free to move by the precision
    it shows: one unit of its 15th significant digit, and for a number
    written with the N places of --digits N, half a unit of its last place
    on top (it is a correctly rounded value);
  - where a chain closes on a printed result, the reader holds that value
    against the numbers put in, which are printed results themselves: the
    first arithmetic part, each number granted one unit of its 15th digit
    (a step's value of a line before, all that its own numbers leave open),
    must meet the value; the steps between are held to the rule above;
  - the last part is a number: for a step of its own (a cosine, a slope, a
    dot product), the rounding of the part before it; for a result, the value
    of the result line above it (for "xX" and "yX" lines, that point's x or y);
  - no formula part comes after an arithmetic one, no sum adds degrees to a
    number without them, no name is given two different formulas in one
    report, and no working line leans on a stand-in number in words;
  - every result line of the four classic lists has working under it.

The cases: the right triangle, obtuse and acute ones, vertical lines in
the classic constructions of the centres, Kahan's needles, coordinate
needles to 1e15 x 1, caps near 180 degrees, slivers, scales from 1e-100 to
1e100 (the sides page; tiny triangles on the other pages are refused as
flat).  The same for `solve --steps` over three sides, two sides and the
angle between, a side and two angles, and two sides and an angle facing one
(one, two and the right triangle at the boundary).  The exit status is 0
when every line holds, 1 otherwise.
"""

import concurrent.futures
import os
from fractions import Fraction
import re
import subprocess
import sys

import mpmath
from mpmath import mp, mpf

mp.dps = 60
# How far the bounds move out once they leave the rationals: well beyond
# the rounding of 60 digits.
WIDEN = mpf(10) ** -55

TICKS = "all"
NUMBER = re.compile(r"-?\d+(?:,\d+)?(?:E-?\d+)?")
FUNCTIONS = ("arcsin", "arccos", "arctg", "sin", "cos", "tg")
# Lines written under these names are steps towards the next line's value:
# the half-perimeter, a height, a cosine; the incentre's ratios, bisector
# feet and slopes, the circumcentre's side slopes, the dot products at the
# vertices and twice the signed area from one, and the x where a classic
# construction's lines meet when only the other coordinate kept its digits.
INTERMEDIATE = re.compile(r"^(p|h|cos [ABC]|k[12]|[xy][PQ]|m(CP|BQ|AB|BC)|d[ABC]|D|x[IO])$")
# Every count of places that "Округление" offers, and the report's own style;
# those also run with the angles in degrees, minutes and seconds.
PLACES = [None] + list(range(11))
WITH_DMS = (None, 2)
DMS = "в градусах, минутах и секундах"
# Words that say the working leans on a number the program stands in.
STAND_IN = re.compile(r"вместо|берётся|1(?:,0+)?E95")


def real(x):
    """An endpoint as an mpf, rounded outwards later by `widened`."""
    if isinstance(x, Fraction):
        return mpf(x.numerator) / x.denominator
    return x


def widened(lo, hi):
    """mpf bounds moved out by more than the 60 digits' rounding."""
    return lo - abs(lo) * WIDEN, hi + abs(hi) * WIDEN


class Interval:
    """A closed interval; its bounds stay exact rationals (Fraction) through
    + − · / and ², and become mpf numbers, moved outwards, from the first
    root, function or π on."""

    def __init__(self, lo, hi=None):
        self.lo = lo
        self.hi = lo if hi is None else hi

    @property
    def exact(self):
        return isinstance(self.lo, Fraction) and isinstance(self.hi, Fraction)

    @staticmethod
    def real(lo, hi):
        return Interval(*widened(real(lo), real(hi)))

    def combine(self, o, bounds):
        if self.exact and o.exact:
            p = bounds(self, o)
            return Interval(min(p), max(p))
        a = Interval.real(self.lo, self.hi)
        b = Interval.real(o.lo, o.hi)
        p = bounds(a, b)
        return Interval(*widened(min(p), max(p)))

    def __add__(self, o):
        return self.combine(o, lambda a, b: [a.lo + b.lo, a.hi + b.hi])

    def __sub__(self, o):
        return self.combine(o, lambda a, b: [a.lo - b.hi, a.hi - b.lo])

    def __mul__(self, o):
        return self.combine(o, lambda a, b: [a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi])

    def __truediv__(self, o):
        if o.lo <= 0 <= o.hi:
            if o.lo == o.hi == 0:
                raise ZeroDivisionError("division by zero")
            return Interval(-mpmath.inf, mpmath.inf)
        return self * Interval(1 / o.hi, 1 / o.lo) if o.exact else self * Interval.real(1 / real(o.hi), 1 / real(o.lo))

    def meets(self, o):
        if self.exact and o.exact:
            return self.lo <= o.hi and o.lo <= self.hi
        return real(self.lo) <= real(o.hi) and real(o.lo) <= real(self.hi)

    def __repr__(self):
        if self.lo == self.hi:
            return mpmath.nstr(real(self.lo), 20)
        return f"[{mpmath.nstr(real(self.lo), 20)}, {mpmath.nstr(real(self.hi), 20)}]"


def monotone(f, x, increasing=True):
    a, b = f(real(x.lo)), f(real(x.hi))
    return Interval.real(a, b) if increasing else Interval.real(b, a)


def sine_like(f, x):
    if real(x.hi) - real(x.lo) > 7:
        return Interval(Fraction(-1), Fraction(1))
    r = mpmath.iv.mpf([real(x.lo), real(x.hi)])
    v = f(r)
    return Interval.real(mpf(v.a), mpf(v.b))


def clamp(x, lo, hi):
    if x.exact and isinstance(hi, Fraction):
        return Interval(max(x.lo, lo), min(x.hi, hi))
    return Interval(max(real(x.lo), real(lo)), min(real(x.hi), real(hi)))


def fifteenth(value):
    """One unit of the 15th significant digit of an exact value (0 for zero)."""
    if value == 0:
        return Fraction(0)
    e = len(str(abs(value.numerator))) - len(str(value.denominator))
    while Fraction(10) ** e > abs(value):
        e -= 1
    while Fraction(10) ** (e + 1) <= abs(value):
        e += 1
    return Fraction(10) ** (e - 14)


def with_places(text, places):
    """Whether a number is written as --digits N writes it: N places after
    the separator, or N + 1 significant digits before an exponent."""
    if places is None:
        return False
    m = re.fullmatch(r"-?(\d+)(?:,(\d+))?(?:E(-?\d+))?", text)
    return len(m.group(2) or "") == places and (m.group(3) is None or len(m.group(1)) == 1)


def last_place(text):
    m = re.fullmatch(r"-?(\d+)(?:,(\d+))?(?:E(-?\d+))?", text)
    return Fraction(10) ** (int(m.group(3) or 0) - len(m.group(2) or ""))


def as_shown(places):
    """Each number as the next part shows it: free within its precision."""
    def tolerance(text, value):
        slack = fifteenth(value)
        if with_places(text, places):
            slack += last_place(text) / 2
        return slack
    return tolerance


def as_written(printed, steps):
    """Each number as a reader takes it: exact, or, where the chain closes on
    a printed result (`printed`), granted one unit of its 15th digit (a
    number put in is a printed result itself), and a step's value (a cosine,
    a slope) all that the numbers it came from leave open (`steps`)."""
    def tolerance(text, value):
        if not printed:
            return Fraction(0)
        if text in steps:
            return steps[text]
        return fifteenth(value)
    return tolerance


class Parser:
    TOKEN = re.compile(r"\s*(arcsin|arccos|arctg|sin|cos|tg|-?\d+(?:,\d+)?(?:E-?\d+)?|[+\u2212\u00B7/()\u221A\u00B2\u03C0\u00B0])")

    def __init__(self, text, tolerance):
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
        self.tolerance = tolerance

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
        # A sum whose terms are angles must give them all in one unit: a
        # number in degrees ("60°") beside one without.
        units = set()
        start = self.i
        v = self.term()
        units.add(self.unit_of(start))
        while self.peek() in ("+", "\u2212"):
            op = self.take()
            start = self.i
            w = self.term()
            units.add(self.unit_of(start))
            v = v + w if op == "+" else v - w
        if "degrees" in units and "plain" in units:
            raise ValueError("degrees added to a number without them")
        return v

    def unit_of(self, start):
        term = self.tokens[start:self.i]
        if len(term) == 2 and NUMBER.fullmatch(term[0]) and term[1] == "\u00B0":
            return "degrees"
        return "plain"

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
            v = v * v if v.lo >= 0 or v.hi <= 0 else Interval(Fraction(0), max(v.lo * v.lo, v.hi * v.hi))
        return v

    def unary(self):
        if self.peek() == "\u221A":
            self.take()
            x = self.unary()
            if x.hi < 0:
                raise ValueError("root of a negative number")
            x = clamp(x, Fraction(0), mpmath.inf)
            return monotone(mpmath.sqrt, x)
        return self.primary()

    def primary(self):
        t = self.take()
        if t == "(":
            v = self.expr()
            self.take(")")
            return v
        if t == "\u03C0":
            return Interval.real(+mp.pi, +mp.pi)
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
            x = clamp(x, Fraction(-1), Fraction(1))
            if x.lo > x.hi:
                raise ValueError("arcsin or arccos beyond 1")
            return monotone(mpmath.asin, x) if t == "arcsin" else monotone(mpmath.acos, x, False)
        if NUMBER.fullmatch(t):
            value = Fraction(t.replace(",", "."))
            u = self.tolerance(t, value)
            v = u if isinstance(u, Interval) else Interval(value - u, value + u)
            if self.peek() == "\u00B0":
                self.take()
                v = v * Interval.real(+mp.pi, +mp.pi) / Interval(Fraction(180))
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


def check_chain(line, places, where, last_result, formulas, steps):
    faults = []
    parts = line.strip().split(" = ")
    if len(parts) < 3:
        return [f"{where}: too short a chain: {line.strip()!r}"]
    name = parts[0]
    step = INTERMEDIATE.match(name) is not None
    if name in formulas and formulas[name] != parts[1]:
        faults.append(f"{where}: {name!r} stands for {formulas[name]!r} and for {parts[1]!r}")
    formulas.setdefault(name, parts[1])
    arithmetic = []
    for part in parts[1:]:
        if is_formula(part):
            if arithmetic:
                faults.append(f"{where}: a formula after the numbers: {line.strip()!r}")
            continue
        arithmetic.append(part)
    if not arithmetic:
        return faults
    for i, (p, q) in enumerate(zip(arithmetic, arithmetic[1:])):
        closing = not step and i == len(arithmetic) - 2
        if closing:
            p = arithmetic[0]
        try:
            left = Parser(p, as_written(closing, steps))
            a = left.parse()
            right = Parser(q, as_shown(places))
            b = right.parse()
        except (ValueError, ZeroDivisionError) as e:
            faults.append(f"{where}: {p!r} or {q!r}: {e} in {line.strip()!r}")
            return faults
        if not a.meets(b):
            faults.append(f"{where}: {p!r} = {a} is not {q!r} = {b} in {line.strip()!r}")
    if len(arithmetic) == 1:
        try:
            Parser(arithmetic[0], as_shown(places)).parse()
        except (ValueError, ZeroDivisionError) as e:
            faults.append(f"{where}: {arithmetic[0]!r}: {e} in {line.strip()!r}")
    last = parts[-1]
    if step and NUMBER.fullmatch(last):
        # What the step leaves open for the chains that read it.
        try:
            held = Parser(arithmetic[0], as_written(True, steps)).parse()
        except (ValueError, ZeroDivisionError):
            held = None
        if held is not None:
            if last in steps:
                held = Interval.real(min(real(held.lo), real(steps[last].lo)), max(real(held.hi), real(steps[last].hi)))
            steps[last] = held
    if not NUMBER.fullmatch(last):
        faults.append(f"{where}: the chain does not end in a number: {line.strip()!r}")
    elif not step and last_result is not None:
        printed = result_numbers(last_result)
        if len(printed) == 2:
            printed = [printed[0]] if name.startswith("x") else [printed[1]]
        if last not in printed:
            faults.append(f"{where}: {last!r} is not the printed {printed} ({line.strip()!r})")
    return faults


def check_report(lines, places, where, solve=False):
    faults = []
    # In the solver's report a given value has no working, and lines of
    # words (the case, why one or two triangles) stand among the chains.
    in_lists = not solve
    last_result = None
    formulas = {}
    steps = {}
    for n, line in enumerate(lines):
        if line.strip() in ("ОРТОЦЕНТР",):
            in_lists = False
        if line.strip().startswith("РЕШЕНИЕ "):
            formulas = {}
        if indent(line) < 5:
            if in_lists and result_numbers(line) and not line.startswith(" Вершина"):
                after = [later for later in lines[n + 1:] if DMS not in later]
                follows = after[0] if after else ""
                if indent(follows) < 5:
                    faults.append(f"{where}: no working under {line.strip()!r}")
            # The angle in degrees, minutes and seconds restates the line
            # above it; the working under both closes on the degrees.
            if result_numbers(line) and DMS not in line:
                last_result = line
            continue
        if STAND_IN.search(line):
            faults.append(f"{where}: a stand-in number: {line.strip()!r}")
        # Lines of words: the case and the law, why one or two triangles, what
        # the kind compared, where the Euler line's points come from.
        if ":" in line or " = " not in line:
            continue
        faults += check_chain(line, places, where, last_result, formulas, steps)
    return faults


def cases():
    out = [("coord", "0", "0", "4", "0", "0", "3"), ("coord", "-3", "-1", "5", "2", "-1", "4"),
           ("coord", "0", "0", "10", "0", "-2", "1"), ("coord", "1.5", "-2.25", "-7", "3", "4", "9.125"),
           ("sides", "3", "4", "5"), ("sides", "7", "8", "13"), ("angle", "2", "3", "120"),
           ("angle", "5", "7", "30"), ("angle", "1", "1", "60"), ("angle", "1", "1", "90"),
           # A vertical side AB (the circumcentre's classic construction) and a
           # vertical bisector BQ (the incentre's); a vertical BC.
           ("coord", "0", "0", "0", "4", "3", "0"), ("coord", "0", "0", "2", "3", "4", "0"),
           ("coord", "0", "0", "0", "6", "3", "0"), ("coord", "1", "0", "4", "2", "4", "-3"),
           # Decimals that are not binary, and an obtuse angle at each vertex.
           ("coord", "0.1", "0", "0.2", "0", "-0.3", "1"), ("coord", "0", "0", "1", "0.1", "0.3", "0.2"),
           ("coord", "-2", "-8.45", "-12", "9", "21.8", "-49.934"), ("coord", "0", "0", "4", "4", "-3", "3")]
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
    # The further kinds: two angles and a length, and the certified search.
    ("A=30", "B=60", "ha=2"), ("a=3", "S=6", "sinB=0,8"), ("ha=2,4", "mb=3,6", "R=2,5"),
    # Every value from the sides found: two triangles, an angle in radians
    # given, a needle, the perimeter and r given.
    ("a=3", "b=4", "S=5"), ("ma=2", "mb=3", "mc=4"), ("a=2", "cosB=-0,999999", "R=1E5"),
    ("P=12", "r=1", "hc=2,4"), ("b=1E-5", "c=2E-5", "la=6E-6"),
]


def run(program, options, case):
    ticks = [] if case[0] == "solve" else ["--tick", TICKS]
    args = [program, "--separator", ",", "--steps"] + ticks + options + [t.replace(".", ",") for t in case]
    done = subprocess.run(args, capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


# The checker itself must refuse a wrong chain, a wrong last value, a
# symbol outside the notation, and each of the faults a reader met.
SELF_TEST = [
    ([" Длина BС (a) = 5", "     a = √((0 − 4)² + (3 − 0)²) = √26 = 5"], None, "is not"),
    ([" Длина BС (a) = 5", "     a = √((0 − 4)² + (3 − 0)²) = √25 = 5,0000000000001"], None, "is not the printed"),
    ([" Площадь = 6", "     S = 6 * 1 = 6"], None, "not in the notation"),
    ([" Площадь = 6"], None, "no working under"),
    # A step of its own is exact from the digits shown.
    (["   в радианах = 1,5707963267949",
      "       cos C = (a·b) / (a·b) = ((0 − 2,4)·(0 − 2,4) + (5 − 3,2)·(0 − 3,2)) / (3·4) = -1,48174296906352E-17"],
     None, "is not"),
    # Under two places: each step from the digits it shows.
    (["   в градусах = 36,87", "       A° = A·180 / π = 0,64·180 / π = 36,87"], 2, "is not"),
    ([" Площадь = 9,00", "     S = √(p·(p − a)·(p − b)·(p − c)) = √(7,85·(7,85 − 6,71)·(7,85 − 3,00)·(7,85 − 6,00))"
      " = √81,00 = 9,00"], 2, "is not"),
    (["   Длина AH1 = 2,68", "       ha = c·sin B = 6,00·sin(0,46) = 2,68"], 2, "is not"),
    # Radians and degrees in one sum; a stand-in slope; one name, two meanings.
    ([" Точка Ферма F(1; 1)", "     xF = sin(A + 60°) = sin(0,643501108793284 + 60°) = 1"], None, "degrees added"),
    ([" Центр Co(1,5; 3)", "     x2 = x1: сторона AB вертикальна, вместо её наклона ma берётся 1E95"], None, "stand-in"),
    ([" Центр Co(1,5; 3)", "     ma = (y2 − y1) / (x2 − x1) = (6 − 0) / (1 − 0) = 6",
      "   Длина AM1 = 3", "       ma = √((xM1 − x1)² + (yM1 − y1)²) = √((0 − 3)² + (0 − 0)²) = √9 = 3"],
     None, "stands for"),
]


def main():
    program = sys.argv[1]
    verbose = "-v" in sys.argv[2:]
    faults = []
    for lines, places, expected in SELF_TEST:
        found = check_report(lines, places, "self-test")
        if not any(expected in f for f in found):
            faults.append(f"self-test: {lines!r} should give {expected!r}, gave {found}")
    runs = []
    for places in PLACES:
        digits = [] if places is None else ["--digits", str(places)]
        for options in [digits] + ([digits + ["--dms"]] if places in WITH_DMS else []):
            runs += [(options, places, c, False) for c in cases()]
            runs += [(options, places, ("solve",) + c, True) for c in SOLVE_CASES]

    def check(job):
        options, places, case, solve = job
        status, lines = run(program, options, case)
        where = " ".join(options + list(case))
        if status != 0:
            return where, [f"{where}: exit status {status}"], 0
        found = check_report(lines, places, where, solve=solve)
        return where, found, sum(1 for line in lines if indent(line) >= 5)

    checked = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        for where, found, count in pool.map(check, runs):
            checked += count
            if verbose:
                print(where, "ok" if not found else f"{len(found)} faults")
            faults += found
    for f in faults:
        print(f)
    print(f"{checked} working lines in {len(runs)} reports, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
