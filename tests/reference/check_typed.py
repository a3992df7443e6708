#!/usr/bin/python3
"""Every number geomer-calc prints, against the triangle of the decimals as typed.

    /usr/bin/python3 check_typed.py PATH/TO/geomer-calc [-v] [FAMILY ...]

A decimal text such as 0.1 is a rational number that no double holds; the
report is about that number.  Each case is run with every item of the five
lists ticked, once with --json and once as a row of a `batch --report` run
(one run a family), and every number is checked (the lines of the --html
page written by the single run must be the report's): each value of the
report lines and each number of the JSON object (the vertices, sides,
perimeter, area, angles in radians and degrees, centroid, both circles,
medians, altitudes; the orthocentre, bisectors, excircles, nine-point
circle, the points of the Euler line, the symmedian, Gergonne, Nagel and
Fermat points).  A number is right when it lies within one unit of its own
15th significant digit of the exact value, and an exact zero is right only
as 0 (JSON 0).

The exact triangle:
  - coord: the six decimals;
  - sides: A(0, 0), B(0, c), C to the right of AB with |AC| = b, |BC| = a;
    C's y is (b^2 + c^2 - a^2) / 2c, a rational, and its x the square root
    of the rational b^2 - y^2;
  - angle: A(0, 0), B(c, 0), C(b cos t, b sin t) with t the typed degrees
    times pi / 180 (or the typed radians).

The model here is geometry, not the program's formulas: every centre is
where two of its defining lines meet (the bisectors, the perpendicular
bisectors, the altitudes, the external bisectors, the symmedians, the lines
to the points where the incircle and the excircles touch the sides, the
lines to the apexes of the outer equilateral triangles), every radius is a
distance from a centre to a side or a vertex, every foot a projection or
an intersection with a side.  It is evaluated with mpmath at 70 digits
and more (two more for every digit that the triangle's thinness costs, one
for every digit of its distance from the origin and of its size over its
smallest coordinate that is not zero), and once again 40 digits finer: a
value is an exact zero when at the finer precision it lies below 10^-90 of
the triangle's size and has shrunk by 20 orders from the coarser one; every
other value keeps its digits at both.

A triangle whose typed vertices are collinear (for the sides: a + b = c
exactly; for the angle page: a side not positive or an angle that is a
whole number of straight angles) must be refused with a warning; every
other one must be computed.  A report that ends with a fault passes only
when the fault is true: "Floating point underflow" where a value not
printed lies below the normal doubles, "Floating point overflow" where it
lies beyond them.

The families (all by default):
  issue     the triangles the report got wrong before: Kahan's needle, a
            sides triangle flat in decimals, a cap of 179.9999999 degrees,
            centroids and vertices that are exactly 0, the incentre (0; 2),
            3 4 5, a circumcentre far out, and the triangles whose
            flatness the order of the vertices decided; typed with a comma;
  kahan     Kahan's needles (the sides of his table);
  table     the other thin, tiny and huge triangles of check_digits.py;
  zeros     triangles whose elements vanish exactly: k(3; 3), k(-4; 4) from
            the origin, turned by multiples of 45 degrees, in every vertex
            order; triangles symmetric about an axis; triangles with a
            centre at the origin;
  decimals  decimals that are not binary (0.1, 0.2, -0.3, ...);
  wide      coordinates typed with 15 significant digits around 1e5 ... 1e8;
  caps      caps and slivers on the angle page (179.9999999, 1e-7 degrees);
  places    --digits N: every number of the report the exact value
            correctly rounded to N places (halfway away from zero), the
            JSON numbers as without it; --dms: the angle in degrees, minutes
            and seconds within half a unit of the seconds' last place;
  solve     1,000 random triangles given both by their sides and by two
            sides and the angle between them, each page against `solve` of
            the same three parts (one geomer-calc batch run for all): every
            number the two print in common within one unit of the 15th
            digit of solve's 17-digit value, and every number the page
            prints against the model.

The exit status is 0 when every number is right, 1 otherwise.
"""

import html
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
from fractions import Fraction

import mpmath
from mpmath import mp, mpf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_digits  # noqa: E402
import report_elements  # noqa: E402

BASE_DIGITS = 70
FINER_DIGITS = 40
ZERO_MARGIN = 20
# The precision of the comparisons; a printed number that lies exactly one
# unit from the true value is right.
COMPARE_DIGITS = 80
SOLVE_SEED = 20270105
SOLVE_TRIANGLES = 1000
DOUBLE_MIN = mpf(2.2250738585072014e-308)
DOUBLE_MAX = mpf(1.7976931348623157e308)
FLAT_WARNINGS = ("Точки не образуют треугольник",
                 "Некорректно заданы длины сторон треугольника.\nТреугольник не может быть построен",
                 "Некорректно задан угол треугольника.\nТреугольник не может быть построен")
# Below this distance between circumcentre and orthocentre, relative to the
# longest side, the program says there is no Euler line.
EULER_COINCIDENCE = mpf("1e-12")

# --------------------------------------------------------------------------
# The exact triangle


def decimal(text, separator):
    """The exact value of a typed number: '0,1' -> 1/10."""
    return Fraction(text.strip().replace(separator, "."))


def straight_angles(degrees):
    """Whether a number of degrees is a whole number of straight angles."""
    return (degrees / 180).denominator == 1


class Case:
    """One input as typed: the page, the texts, the unit, the separator."""

    def __init__(self, family, page, texts, radians=False, separator=".", places=None, dms=False):
        self.family, self.page, self.texts = family, page, list(texts)
        self.radians, self.separator, self.places, self.dms = radians, separator, places, dms
        self.values = [decimal(t, separator) for t in texts]

    def options(self):
        return ((["--radians"] if self.radians else []) + (["--dms"] if self.dms else [])
                + ([] if self.places is None else ["--digits", str(self.places)]))

    def args(self):
        return ["--separator", self.separator] + self.options() + [self.page] + self.texts

    def __str__(self):
        return " ".join(([] if self.separator == "." else ["--separator", self.separator])
                        + self.options() + [self.page] + self.texts)

    def flat(self):
        """Whether the typed triangle is no triangle: decided exactly."""
        v = self.values
        if self.page == "coord":
            return (v[2] - v[0]) * (v[5] - v[1]) - (v[3] - v[1]) * (v[4] - v[0]) == 0
        if self.page == "sides":
            a, b, c = v
            return not (b + c > a and a + c > b and a + b > c)
        c, b, t = v
        return c <= 0 or b <= 0 or t == 0 or (not self.radians and straight_angles(t))

    def vertices(self):
        """The exact vertices at the current precision."""
        v = self.values

        def num(q):
            return mpf(q.numerator) / q.denominator

        if self.page == "coord":
            return (num(v[0]), num(v[1])), (num(v[2]), num(v[3])), (num(v[4]), num(v[5]))
        if self.page == "sides":
            a, b, c = v
            y = (b * b + c * c - a * a) / (2 * c)
            return (mpf(0), mpf(0)), (mpf(0), num(c)), (mpmath.sqrt(num(b * b - y * y)), num(y))
        c, b, t = v
        angle = num(t) if self.radians else num(t) * mp.pi / 180
        return (mpf(0), mpf(0)), (num(c), mpf(0)), (num(b) * mpmath.cos(angle), num(b) * mpmath.sin(angle))


# --------------------------------------------------------------------------
# The model: each element from its definition


def sub(p, q):
    return (p[0] - q[0], p[1] - q[1])


def add(p, q):
    return (p[0] + q[0], p[1] + q[1])


def scale(p, k):
    return (p[0] * k, p[1] * k)


def dot(p, q):
    return p[0] * q[0] + p[1] * q[1]


def cross(p, q):
    return p[0] * q[1] - p[1] * q[0]


def norm(p):
    return mpmath.sqrt(dot(p, p))


def unit_vector(p):
    return scale(p, 1 / norm(p))


def turned(p):
    """p turned a quarter counter-clockwise."""
    return (-p[1], p[0])


def meet(p, d, q, e):
    """Where the line through p along d meets the line through q along e."""
    t = cross(sub(q, p), e) / cross(d, e)
    return add(p, scale(d, t))


def projection(v, p, q):
    """The foot of the perpendicular from v on the line pq."""
    d = sub(q, p)
    return add(p, scale(d, dot(sub(v, p), d) / dot(d, d)))


def distance_to_line(v, p, q):
    return abs(cross(sub(q, p), sub(v, p))) / norm(sub(q, p))


def equidistant(p, q, r):
    """The point as far from p as from q and from r: X = p + Y with
    2 (q - p).Y = |q - p|^2 and 2 (r - p).Y = |r - p|^2."""
    u, w = sub(q, p), sub(r, p)
    uu, ww = dot(u, u), dot(w, w)
    det = 2 * cross(u, w)
    return add(p, ((uu * w[1] - ww * u[1]) / det, (ww * u[0] - uu * w[0]) / det))


def internal_bisector(v, p, q):
    return add(unit_vector(sub(p, v)), unit_vector(sub(q, v)))


def external_bisector(v, p, q):
    return sub(unit_vector(sub(p, v)), unit_vector(sub(q, v)))


def angle_at(v, p, q):
    return mpmath.atan2(abs(cross(sub(p, v), sub(q, v))), dot(sub(p, v), sub(q, v)))


def mirrored(d, axis):
    """The direction d mirrored in the line along axis."""
    k = unit_vector(axis)
    return sub(scale(k, 2 * dot(d, k)), d)


def outer_apex(p, q, opposite):
    """The apex of the equilateral triangle on pq, on the far side from opposite."""
    half = scale(add(p, q), mpf(1) / 2)
    n = scale(turned(sub(q, p)), mpmath.sqrt(3) / 2)
    if dot(sub(opposite, half), n) > 0:
        n = scale(n, -1)
    return add(half, n)


def model(A, B, C):
    """Every element of the five lists, by its geometric definition."""
    m = {"A": A, "B": B, "C": C}
    m["a"], m["b"], m["c"] = norm(sub(C, B)), norm(sub(C, A)), norm(sub(B, A))
    m["P"] = m["a"] + m["b"] + m["c"]
    m["S"] = abs(cross(sub(B, A), sub(C, A))) / 2
    for name, (v, p, q) in {"A": (A, B, C), "B": (B, A, C), "C": (C, A, B)}.items():
        m["rad" + name] = angle_at(v, p, q)
        m["deg" + name] = m["rad" + name] * 180 / mp.pi
    G = scale(add(add(A, B), C), mpf(1) / 3)
    m["Om"] = G
    incentre = meet(A, internal_bisector(A, B, C), B, internal_bisector(B, A, C))
    m["Ci"], m["r"] = incentre, distance_to_line(incentre, B, C)
    O = equidistant(A, B, C)
    m["Co"], m["R"] = O, norm(sub(A, O))
    ends = {"1": (A, B, C), "2": (B, A, C), "3": (C, A, B)}
    for k, (v, p, q) in ends.items():
        vertex = "ABC"[int(k) - 1]
        mid = scale(add(p, q), mpf(1) / 2)
        m["M" + k], m[vertex + "M" + k] = mid, norm(sub(mid, v))
        foot = projection(v, p, q)
        m["H" + k], m[vertex + "H" + k] = foot, norm(sub(foot, v))
        along = meet(p, sub(q, p), v, internal_bisector(v, p, q))
        m["L" + k], m["L" + k + "len"] = along, norm(sub(along, v))
    H = meet(A, turned(sub(C, B)), B, turned(sub(C, A)))
    m["H"] = H
    excentres = {}
    for name, (v, p, q) in {"a": (A, B, C), "b": (B, A, C), "c": (C, A, B)}.items():
        # The excircle opposite v: where the external bisectors at p and q meet.
        centre = meet(p, external_bisector(p, v, q), q, external_bisector(q, v, p))
        excentres[name] = centre
        m["E" + name], m["E" + name + "r"] = centre, distance_to_line(centre, p, q)
    mids = [m["M1"], m["M2"], m["M3"]]
    N = equidistant(*mids)
    m["N"], m["Nr"] = N, norm(sub(mids[0], N))
    m["EulerCo"], m["EulerOm"], m["EulerH"] = O, G, H
    m["K"] = meet(A, mirrored(sub(m["M1"], A), internal_bisector(A, B, C)),
                  B, mirrored(sub(m["M2"], B), internal_bisector(B, A, C)))
    touch_a, touch_b = projection(incentre, B, C), projection(incentre, C, A)
    m["Ge"] = meet(A, sub(touch_a, A), B, sub(touch_b, B))
    touch_a, touch_b = projection(excentres["a"], B, C), projection(excentres["b"], C, A)
    m["Na"] = meet(A, sub(touch_a, A), B, sub(touch_b, B))
    wide = [v for v, k in ((A, "A"), (B, "B"), (C, "C")) if m["rad" + k] >= 2 * mp.pi / 3]
    if wide:
        m["F"] = wide[0]  # the point of least total distance: that vertex
    else:
        m["F"] = meet(A, sub(outer_apex(B, C, A), A), B, sub(outer_apex(C, A, B), B))
    return m


def lost_digits(A, B, C):
    """The digits that the thinness of the triangle (its squared longest side
    over twice its area), its distance from the origin and its smallest
    coordinate that is not zero cost."""
    longest = max(norm(sub(p, q)) for p, q in ((B, C), (A, C), (A, B)))
    twice_area = abs(cross(sub(B, A), sub(C, A)))
    coordinates = [abs(x) for p in (A, B, C) for x in p]
    far = max(coordinates)
    near = min((x for x in coordinates if x != 0), default=far)
    thin = mpmath.log10(longest * longest / twice_area) if twice_area > 0 else mpf(0)
    return int(2 * max(0, thin) + max(0, mpmath.log10(far / longest)) + max(0, mpmath.log10(longest / near))) + 2


class Reference:
    """The exact elements of a case: mpf values, None where exactly zero."""

    def __init__(self, case):
        with mp.workdps(BASE_DIGITS):
            loss = lost_digits(*case.vertices())
        self.digits = BASE_DIGITS + loss
        with mp.workdps(self.digits):
            coarse = model(*case.vertices())
        with mp.workdps(self.digits + FINER_DIGITS):
            fine = model(*case.vertices())
            self.size = max(max(fine["a"], fine["b"], fine["c"]),
                            max(abs(x) for k in "ABC" for x in fine[k]))
            noise = self.size * mpf(10) ** -(BASE_DIGITS + FINER_DIGITS - ZERO_MARGIN)
            self.values = {}
            for key, v in fine.items():
                if isinstance(v, tuple):
                    self.values[key] = tuple(self._settle(f, c, noise) for f, c in zip(v, coarse[key]))
                else:
                    self.values[key] = self._settle(v, coarse[key], noise)
            self.euler_apart = norm(sub(fine["Co"], fine["H"])) > EULER_COINCIDENCE * max(fine["a"], fine["b"],
                                                                                              fine["c"])

    @staticmethod
    def _settle(fine, coarse, noise):
        """An exact zero is noise at the finer precision that shrank from the
        coarser one; any other value keeps its digits at both."""
        shrunk = coarse == 0 or abs(fine) <= abs(coarse) * mpf(10) ** -(FINER_DIGITS - ZERO_MARGIN)
        if fine == 0 or (abs(fine) <= noise and shrunk):
            return mpf(0)
        return fine


# --------------------------------------------------------------------------
# What the program printed


def one_unit(v):
    """One unit of the 15th significant digit of v != 0."""
    return mpf(10) ** (int(mpmath.floor(mpmath.log10(abs(v)))) - 14)


def right(printed, exact):
    """Within one unit of the 15th digit of the exact value, and of the
    printed number's own when that is finer (0.0999999999999998 for 0.1 is
    two units of its own last digit off)."""
    if exact == 0:
        return printed == 0
    unit = one_unit(exact) if printed == 0 else min(one_unit(exact), one_unit(printed))
    return abs(printed - exact) <= unit * (1 + mpf(10) ** (20 - COMPARE_DIGITS))


# Report lines, from the program's list of its report's elements
# (use_elements): each section's labelled points by their label (the
# section None holds the vertices), the radius after each centre by the
# centre's label, the number lines by their text before " = ", the blocks
# of the angles; JSON: the path of each point and number.  Every value is
# called by its element's id.
SECTION_POINTS = RADIUS_OF = SCALAR_NAMES = ANGLE_HEADS = JSON_POINTS = JSON_NUMBERS = ORDER = None


def use_elements(program):
    global SECTION_POINTS, RADIUS_OF, SCALAR_NAMES, ANGLE_HEADS, JSON_POINTS, JSON_NUMBERS, ORDER
    check_digits.use_elements(program)
    elements = report_elements.load(program)
    label = {e.id: e.label.split()[-1] for e in elements if report_elements.is_point(e)}
    SECTION_POINTS = {}
    for e in elements:
        if report_elements.is_point(e):
            SECTION_POINTS.setdefault(e.section or None, {})[label[e.id]] = e.id
    labels = [e.label for e in elements]
    SCALAR_NAMES = {e.label[:-len(" = ")]: e.id for e in elements
                    if report_elements.is_number(e) and labels.count(e.label) == 1}
    RADIUS_OF = {label[p]: n for p, n in report_elements.followers(elements).items() if n not in SCALAR_NAMES.values()}
    ANGLE_HEADS = {e.block: report_elements.path(e)[-1] for e in elements
                   if report_elements.path(e)[:1] == ("angles",)}
    JSON_POINTS = {report_elements.path(e): e.id for e in elements if e.json and report_elements.is_point(e)}
    JSON_NUMBERS = {report_elements.path(e): e.id for e in elements if e.json and report_elements.is_number(e)}
    # The values in the order the report prints them, to name the first one
    # a fault stopped.
    ORDER = check_digits.ORDER + check_digits.EXTRA_ORDER


DMS = re.compile(r"^(-?)(\d+)°(\d+)′(\d+(?:[.,]\d+)?)″$")
HEADER_LINES = ("ГЕОМЕР", "заданного координатами вершин:")
NO_EULER_LINE = (" Не существует: треугольник равносторонний, точки Co, Om и H совпадают",
                 " Не определена: точки Co, Om и H совпадают в пределах точности вычисления")
WORD_LINES = (" По углам: ", " По сторонам: ", " Окружность, касающаяся стороны", " Медиана ", " Высота ",
              " Биссектриса ", " Проходит через точки:")


def number(text, separator):
    return mpf(text.replace(separator, "."))


def parse_report(lines, separator):
    """The numbers of the report in order: [(key, value or (x, y))], and the
    lines that hold a number no key here names."""
    section, vertex, last_point = None, None, None
    found, unknown = [], []
    for line in lines:
        if line in HEADER_LINES or line in NO_EULER_LINE or line.startswith(WORD_LINES):
            continue
        if line and not line.startswith(" "):
            section = line
            continue
        if line in ANGLE_HEADS:
            vertex = ANGLE_HEADS[line]
            continue
        if line.endswith(")") and "(" in line and "; " in line:
            head, inside = line[:-1].rsplit("(", 1)
            label = head.split()[-1] if head.split() else ""
            key = SECTION_POINTS.get(section, {}).get(label)
            if key is None:
                unknown.append(line)
                continue
            x, y = inside.split("; ")
            found.append((key, (number(x, separator), number(y, separator))))
            last_point = label
            continue
        if " = " in line:
            name, text = line.rsplit(" = ", 1)
            if name in SCALAR_NAMES:
                key = SCALAR_NAMES[name]
            elif name in ("   в радианах", "   в градусах") and vertex:
                key = ("rad" if "радианах" in name else "deg") + vertex
            elif name == "   в градусах, минутах и секундах" and vertex and DMS.match(text):
                sign, d, m, sec = DMS.match(text).groups()
                total = mpf(d) + mpf(m) / 60 + number(sec, separator) / 3600
                found.append(("dms" + vertex, -total if sign else total))
                if int(m) >= 60 or number(sec, separator) >= 60:
                    unknown.append(line)
                continue
            elif name.strip() == "Радиус" and last_point in RADIUS_OF:
                key = RADIUS_OF[last_point]
            else:
                unknown.append(line)
                continue
            found.append((key, number(text, separator)))
            continue
        if line.strip():
            unknown.append(line)
    return found, unknown


def json_numbers(obj):
    """The numbers of a --json object: [(key, value or (x, y))]; and the
    Euler line's two points, or None."""
    found = []

    def at(path):
        node = obj
        for step in path:
            if not isinstance(node, dict) or step not in node:
                return None
            node = node[step]
        return node

    for path, key in JSON_POINTS.items():
        p = at(path)
        if p is not None:
            found.append((key, (mpf(p[0]), mpf(p[1]))))
    for path, key in JSON_NUMBERS.items():
        v = at(path)
        if v is not None:
            found.append((key, mpf(v)))
    line = obj.get("euler_line")
    euler = None if line is None else [(mpf(p[0]), mpf(p[1])) for p in line]
    return found, euler


# --------------------------------------------------------------------------
# Checking one case


HTML_LINE = re.compile(r'<div class="line">(.*?)</div>')


def run_json(program, case, html_path):
    """One run with --json that also writes its --html page; the page's
    report lines too (None when it wrote none)."""
    if os.path.exists(html_path):
        os.remove(html_path)
    done = subprocess.run([program, "--json", "--tick", "all", "--html", html_path, *case.args()],
                          capture_output=True, text=True)
    obj = json.loads(done.stdout, parse_float=str, parse_int=str) if done.stdout.strip() else {}
    page = None
    if os.path.exists(html_path):
        with open(html_path, encoding="utf-8") as f:
            page = [html.unescape(line) for line in HTML_LINE.findall(f.read())]
    return done.returncode, obj, page


def show(v):
    if isinstance(v, tuple):
        return "(" + "; ".join(mpmath.nstr(x, 17) for x in v) + ")"
    return mpmath.nstr(v, 17)


def show_exact(v):
    if isinstance(v, tuple):
        return "(" + "; ".join(mpmath.nstr(x, 20) for x in v) + ")"
    return mpmath.nstr(v, 20)


def rounded_right(places):
    """Whether a number printed with `places` digits after the separator is
    the exact value correctly rounded: within half a unit of that place, or,
    for a magnitude of 10^15 or more or one not zero below 10^-places, of its
    (places + 1)-th significant digit; a value on the halfway point (as far
    as 60 digits tell) goes away from zero."""

    def check(printed, exact):
        if exact == 0:
            return printed == 0
        if abs(exact) >= mpf(10) ** 15 or abs(exact) < mpf(10) ** -places:
            half = one_unit(exact) * mpf(10) ** (14 - places) / 2
        else:
            half = mpf(10) ** -places / 2
        slack = half * mpf(10) ** (20 - COMPARE_DIGITS)
        off = abs(printed - exact)
        return off < half - slack or (off <= half + slack and abs(printed) > abs(exact))

    return check


def dms_right(printed, exact, places):
    """Degrees, minutes and seconds with `places` decimals of the seconds,
    printed as their total in degrees: the exact angle rounded once."""
    half = mpf(10) ** -places / 2 / 3600
    return abs(printed - exact) <= half * (1 + mpf(10) ** (20 - COMPARE_DIGITS))


def compare(what, case, where, found, ref, failures):
    """Each found value against the reference; the keys found."""
    seen = set()
    rule = right if where == "json" or case.places is None else rounded_right(case.places)
    for key, got in found:
        seen.add(key)
        if key.startswith("dms"):
            degrees = ref.values["deg" + key[3:]]
            if not dms_right(got, degrees, 2 if case.places is None else case.places):
                failures.append(f"{what}: {where} {key} printed {show(got)}°, true {show_exact(degrees)}°")
            continue
        want = ref.values[key]
        pairs = zip(got, want) if isinstance(want, tuple) else [(got, want)]
        if not all(rule(g, w) for g, w in pairs):
            failures.append(f"{what}: {where} {key} printed {show(got)}, true {show_exact(want)}")
    return seen


def check_euler(what, ref, euler, report_keys, failures):
    """No Euler line only for coinciding centres; its two JSON points on the
    true line (the first the circumcentre), each within a unit of the 15th
    digit of its coordinates."""
    if euler is None:
        if ref.euler_apart and "EulerCo" not in report_keys:
            failures.append(f"{what}: no Euler line, but its centres are apart")
        return
    O, H = ref.values["Co"], ref.values["H"]
    direction = unit_vector(sub(H, O))
    first = O
    if not all(right(g, w) for g, w in zip(euler[0], first)):
        failures.append(f"{what}: json euler_line first point {show(euler[0])}, circumcentre {show_exact(first)}")
    # Right when a point of the true line lies within one unit of each of
    # its coordinates: the line crosses that box (beyond the model's own
    # noise, far below it).
    off = abs(cross(direction, sub(euler[1], O)))
    box = sum(abs(n) * one_unit(v) for n, v in zip(direction, reversed(euler[1])) if v != 0)
    if off > box * (1 + mpf(10) ** (20 - COMPARE_DIGITS)) + ref.size * mpf(10) ** -(BASE_DIGITS - ZERO_MARGIN):
        failures.append(f"{what}: json euler_line second point {show(euler[1])} off the line by "
                        f"{mpmath.nstr(off, 3)}")


def check_fault(what, ref, message, printed, failures):
    missing = next((k for k in ORDER if k not in printed and not k.startswith("Euler")), None)
    want = ref.values[missing] if missing else None
    parts = [p for p in (want if isinstance(want, tuple) else (want,)) if p is not None]
    below = any(p != 0 and abs(p) < DOUBLE_MIN for p in parts)
    beyond = any(abs(p) > DOUBLE_MAX for p in parts)
    if not ((message.endswith("Floating point underflow") and below) or
            (message.endswith("Floating point overflow") and beyond)):
        failures.append(f"{what}: fault '{message}' before {missing}")


def check_output(what, case, status, obj, message, failures, ref=None):
    """One run's report lines and JSON numbers against the reference (made
    when not given); the reference."""
    if case.flat():
        if status != 1 or obj.get("message") not in FLAT_WARNINGS:
            failures.append(f"{what}: flat in decimals, but status {status} {obj.get('message', '')!r}")
        return ref
    if status == 1:
        failures.append(f"{what}: refused ({obj.get('message')!r}), but it is a triangle")
        return ref
    ref = ref or Reference(case)
    found, unknown = parse_report(obj.get("report", []), case.separator)
    failures += [f"{what}: report line not understood: {line!r}" for line in unknown]
    report_keys = compare(what, case, "report", found, ref, failures)
    values, euler = json_numbers(obj)
    compare(what, case, "json", values, ref, failures)
    if status == 0:
        check_euler(what, ref, euler, report_keys, failures)
        missing = [k for k in ORDER if k not in report_keys and not k.startswith("Euler")]
        if missing:
            failures.append(f"{what}: report without {', '.join(missing)}")
    elif status == 2:
        check_fault(what, ref, message or obj.get("message", ""), report_keys, failures)
    else:
        failures.append(f"{what}: exit status {status}")
    return ref


def check_case(program, case, failures, html_path):
    """One single run, its HTML page's lines the report's; the reference it
    was checked against (None for a flat triangle)."""
    status, obj, page = run_json(program, case, html_path)
    if status == 0 and page != obj.get("report"):
        failures.append(f"{case}: the HTML page's lines differ from the report's")
    return check_output(case, case, status, obj, obj.get("message", ""), failures)


# --------------------------------------------------------------------------
# The families


def issue_cases():
    cases = [("sides", "100000", "99999,99979", "0,00029"), ("sides", "5278,64055", "94721,35941", "99999,99996"),
             ("angle", "30000", "40000", "179,9999999"), ("coord", "0,1", "0", "0,2", "0", "-0,3", "1"),
             ("angle", "1", "1", "90"), ("coord", "0", "0", "4", "4", "-3", "3"),
             ("coord", "0", "0", "3", "3", "-4", "4"), ("coord", "0", "0", "4", "-4", "3", "3"), ("sides", "3", "4", "5"),
             ("coord", "-2", "-8,45", "-12", "9", "21,8", "-49,934"),
             # Whether these were a triangle depended on the order of the vertices.
             ("coord", "0", "0", "1", "0", "0", "0,000000105"), ("coord", "0", "0", "0", "0,000000105", "1", "0"),
             ("coord", "0", "0", "1E-5", "0", "0", "1E-5"), ("sides", "3E-5", "4E-5", "5E-5"),
             ("coord", "0", "0", "0,001", "0", "0", "0,0001"), ("coord", "0", "0", "0", "0,0001", "0,001", "0"),
             ("coord", "0", "0", "0,0001", "0", "0", "0,0001"), ("coord", "0", "0", "1", "1", "2", "2,000001"),
             # Twice the area 1 among coordinates in the thousands.
             ("coord", "0", "0", "2585", "147", "13857", "788"), ("coord", "0", "0", "1805", "1129", "-7479", "-4678"),
             # Collinear, coincident.
             ("coord", "0", "0", "2", "0", "4", "0"), ("coord", "0", "0", "1", "1", "2", "2"),
             ("coord", "0,1", "0,1", "0,2", "0,2", "0,3", "0,3"), ("coord", "1", "2", "1", "2", "5", "7"),
             ("angle", "1", "1", "180"), ("angle", "1", "1", "-540"), ("sides", "1", "2", "3"),
             ("sides", "0,1", "0,2", "0,3")]
    return [Case("issue", c[0], c[1:], separator=",") for c in cases]


def kahan_cases():
    return [Case("kahan", "sides", sides) for sides in check_digits.KAHAN]


def table_cases():
    needles = [("sides",) + sides for sides in check_digits.KAHAN]
    return [Case("table", c[0], c[1:]) for c in check_digits.cases() if c not in needles]


def turned_45(points, k):
    """Integer points turned by k times 45 degrees; an odd k also shrinks
    them by the square root of 2, so that they stay integers."""
    out = []
    for x, y in points:
        for _ in range(k // 2):
            x, y = -y, x
        if k % 2:
            x, y = Fraction(x - y, 2), Fraction(x + y, 2)
        out.append((x, y))
    return out


def text_of(q):
    """A rational with a finite decimal expansion as a decimal text."""
    q = Fraction(q)
    if q.denominator == 1:
        return str(q.numerator)
    digits = 0
    while (q * 10 ** digits).denominator != 1:
        digits += 1
    whole = abs(q.numerator) * 10 ** digits // q.denominator
    body = str(whole).rjust(digits + 1, "0")
    return ("-" if q < 0 else "") + body[:-digits] + "." + body[-digits:]


def coord_case(family, points):
    return Case(family, "coord", [text_of(v) for p in points for v in p])


def zero_cases():
    out = []
    base = [(0, 0), (3, 3), (-4, 4)]
    for k in (Fraction(1), Fraction(1, 10), Fraction(5, 2), Fraction(7, 1000), Fraction(100000)):
        for turn in range(8):
            pts = [(x * k, y * k) for x, y in turned_45(base, turn)]
            # The right angle at A, at B and at C.
            for order in ((0, 1, 2), (1, 2, 0), (2, 0, 1)) if k == 1 else ((0, 1, 2),):
                out.append(coord_case("zeros", [pts[i] for i in order]))
    # Symmetric about the y axis, the x axis, the line y = x and x = -0.1.
    for pts in ([(-3, 0), (3, 0), (0, 7)], [(0, "0.5"), ("-0.25", "-2"), ("0.25", "-2")],
                [(1, 0), (5, "1.3"), (5, "-1.3")], [(1, 2), (2, 1), (5, 5)], [("-0.7", "0.3"), (4, 4), ("0.3", "-0.7")],
                [(-1, 0), (1, 0), (0, 1)], [(-1, 0), (0, 2), (1, 0)], [(0, -2), (0, 2), (3, 0)],
                [("-1E6", 0), ("1E6", 0), (0, "0.001")], [("-0.001", "5"), ("0.001", "5"), (0, "-1E5")],
                [("14.9", "5.1"), ("-0.1", "12.1"), ("-15.1", "5.1")]):
        out.append(coord_case("zeros", [(Fraction(x), Fraction(y)) for x, y in pts]))
    # A centre at the origin: centroid, circumcentre, orthocentre, incentre
    # (the 3-4-5 triangle moved by its incentre (1; 1)), an excentre, the
    # symmedian point and the Nagel point.
    for pts in ([(1, 2), (3, -5), (-4, 3)], [(5, 0), (-3, 4), (0, -5)], [(0, 2), (-2, -2), (4, -2)],
                [(-1, -1), (3, -1), (-1, 2)], [(-6, -6), (-2, -6), (-6, -3)],
                [("-0.72", "-0.96"), ("3.28", "-0.96"), ("-0.72", "2.04")], [(-2, -1), (2, -1), (-2, 2)]):
        out.append(coord_case("zeros", [(Fraction(x), Fraction(y)) for x, y in pts]))
    # The sides page: a right angle at A puts C on the x axis; isosceles.
    out += [Case("zeros", "sides", s) for s in (("5", "3", "4"), ("13", "5", "12"), ("0.5", "0.3", "0.4"),
                                                ("2.5", "1.5", "2"), ("5", "5", "6"), ("6", "5", "5"), ("1", "1", "1"))]
    # The angle page: right angles, 60 and 120 degrees, 90 degrees as radians
    # is no right angle.
    out += [Case("zeros", "angle", s) for s in (("1", "1", "90"), ("3", "4", "90"), ("2", "2", "120"),
                                                ("3", "3", "60"), ("2", "1", "60"), ("1", "2", "-90"),
                                                ("0.3", "0.4", "270"), ("1", "1", "450"))]
    return out


def decimal_cases():
    coords = [("0.1", "0", "0.2", "0", "-0.3", "1"), ("0.1", "0.7", "0.2", "-0.3", "-0.3", "-0.4"),
              ("1.1", "2.2", "3.3", "-4.4", "-4.4", "2.2"), ("0.3", "0.1", "-0.1", "0.3", "0.7", "0.9"),
              ("0.01", "0.02", "-0.03", "0.05", "0.02", "-0.07"), ("-0.6", "0", "0.6", "0", "0", "0.8"),
              ("1E-1", "2E-1", "3E-1", "1E-1", "-4E-1", "-3E-1"), ("12.3", "4.56", "-7.89", "0.12", "3.45", "-6.78")]
    out = [Case("decimals", "coord", c) for c in coords]
    out += [Case("decimals", "sides", s) for s in (("0.3", "0.4", "0.5"), ("0.1", "0.1", "0.1"), ("0.7", "0.2", "0.6"),
                                                    ("1.1", "2.2", "3.3000001"), ("0.6", "0.6", "0.1"))]
    out += [Case("decimals", "angle", s) for s in (("0.1", "0.2", "30"), ("0.3", "0.3", "0.1"), ("1.7", "0.9", "45.5"))]
    out.append(Case("decimals", "angle", ("0.1", "0.2", "0.3"), radians=True))
    return out


def wide_cases():
    """Coordinates of 15 significant digits around 1e5 .. 1e8: triangles of
    every size from a thousandth to the coordinates' own."""
    rng = random.Random(SOLVE_SEED + 1)
    out = []
    for decade in (5, 6, 7, 8):
        for size in (-3, 0, decade - 2, decade):
            for _ in range(2):
                centre = [rng.uniform(-1, 1) * 10 ** decade for _ in range(2)]
                pts = [(centre[0] + rng.uniform(-1, 1) * 10 ** size, centre[1] + rng.uniform(-1, 1) * 10 ** size)
                       for _ in range(3)]
                out.append(Case("wide", "coord", [f"{v:.15g}" if abs(v) >= 10 ** (decade - 1) else f"{v:.14e}"
                                                  for p in pts for v in p]))
    return out


def cap_cases():
    out = [Case("caps", "angle", s) for s in (
        ("1", "1", "179.9999999"), ("30000", "40000", "179.9999999"), ("1E4", "1", "179.9999999"),
        ("1", "1E4", "-179.9999999"), ("2", "3", "180.0000001"), ("1", "1", "1E-7"), ("1E-3", "1E3", "1E-7"),
        ("1E4", "1E4", "1E-7"), ("5", "7", "359.9999999"), ("1", "1", "179.99999999999"), ("1", "2", "1E-12"))]
    out += [Case("caps", "angle", s, radians=True) for s in (("1", "1", "3.1415926"), ("1", "2", "1E-9"),
                                                             ("3", "3", "3.14159265358979"))]
    return out


def places_cases():
    """Every number rounded once to N places: halfway decimals (2.675 is
    2.68 to two places, 0.125 is 0.13), zeros, thin and far triangles."""
    out = [Case("places", "coord", ("0", "0", "2.675", "0", "0.125", "1.0005"), places=p) for p in (1, 2, 3)]
    # Degrees, minutes and seconds, with and without places.
    for page, *texts in (("sides", "3", "4", "5"), ("angle", "1", "1", "30.0000001"), ("angle", "1", "2", "1E-7"),
                         ("angle", "30000", "40000", "179.9999999"), ("coord", "0", "0", "1", "0", "0.5", "0.1")):
        out += [Case("places", page, texts, dms=True, places=p) for p in (None, 0, 5)]
    for page, *texts in (("coord", "0.1", "0", "0.2", "0", "-0.3", "1"), ("coord", "0", "0", "4", "4", "-3", "3"),
                         ("sides", "3", "4", "5"), ("angle", "1", "1", "90"),
                         ("sides", "100000", "99999.99979", "0.00029"),
                         ("coord", "-2", "-8.45", "-12", "9", "21.8", "-49.934"),
                         ("angle", "30000", "40000", "179.9999999")):
        out += [Case("places", page, texts, places=p) for p in (0, 4, 10)]
    return out


FAMILIES = {"issue": issue_cases, "kahan": kahan_cases, "table": table_cases, "zeros": zero_cases, "decimals": decimal_cases,
            "wide": wide_cases, "caps": cap_cases, "places": places_cases}

# --------------------------------------------------------------------------
# The sides and angle pages against solve


def random_decimal(rng, low, high):
    """A decimal text of 1 to 7 significant digits between low and high."""
    v = 10 ** rng.uniform(low, high)
    return f"{float(f'{v:.{rng.randint(1, 7)}g}'):.12g}"


def random_pages(rng):
    """A random triangle, given by its sides and by two sides and the angle
    between them, as two (page case, solve texts) pairs; a tenth are thin."""
    while True:
        decade = rng.uniform(-3, 5)
        b, c = random_decimal(rng, decade - 1, decade + 1), random_decimal(rng, decade - 1, decade + 1)
        thin = rng.random() < 0.1
        if thin:
            degrees = f"{10 ** rng.uniform(-6, 0):.{rng.randint(1, 6)}g}"
            if rng.random() < 0.5:
                degrees = text_of(180 - Fraction(degrees))
        else:
            degrees = f"{rng.uniform(0.5, 179.5):.{rng.randint(1, 7)}g}"
        b_, c_ = Fraction(b), Fraction(c)
        # The third side near the law of cosines, typed with few digits.
        t = float(Fraction(degrees)) * mpmath.pi / 180
        a_float = float(mpmath.sqrt(float(b_) ** 2 + float(c_) ** 2 - 2 * float(b_) * float(c_) * mpmath.cos(t)))
        a = f"{a_float:.{rng.randint(3, 9)}g}"
        a = text_of(Fraction(a))
        sides = Case("solve", "sides", (a, b, c))
        angle = Case("solve", "angle", (c, b, text_of(Fraction(degrees))))
        if not sides.flat() and not angle.flat() and 0 < Fraction(degrees) < 180:
            return [(sides, [f"a={a}", f"b={b}", f"c={c}"]), (angle, [f"b={b}", f"c={c}", f"A={angle.texts[2]}"])]


SOLVE_KEYS = {"a": "a", "b": "b", "c": "c", "perimeter": "P", "area": "S", "inradius": "r", "circumradius": "R",
              "A": "radA", "B": "radB", "C": "radC", "A_deg": "degA", "B_deg": "degB", "C_deg": "degC"}
BATCH_HEADER = ["page", "x1", "y1", "x2", "y2", "x3", "y3", "a", "b", "c", "ab", "ac", "bac", "A", "B", "C", "tick",
                "radians"]
PAGE_COLUMNS = {"coord": ("x1", "y1", "x2", "y2", "x3", "y3"), "sides": ("a", "b", "c"), "angle": ("ab", "ac", "bac")}


def batch_row(page, values):
    row = dict.fromkeys(BATCH_HEADER, "")
    row["page"] = page
    row.update(values)
    return ",".join(f'"{row[k]}"' if "," in row[k] else row[k] for k in BATCH_HEADER)


def case_row(case):
    values = dict(zip(PAGE_COLUMNS[case.page], case.texts), tick="all", radians="1" if case.radians else "0")
    return batch_row(case.page, values)


def run_batch(program, options, rows):
    """One batch run with --report: its objects, one a row."""
    done = subprocess.run([program, *options, "--report", "batch", "-"],
                          input="\n".join([",".join(BATCH_HEADER)] + rows) + "\n", capture_output=True, text=True)
    return [json.loads(line, parse_float=str, parse_int=str) for line in done.stdout.splitlines()], done.stderr


def batch_family(program, cases, references):
    """The same cases as rows of batch runs (one for each separator and
    reading aid), each object checked as a single run's."""
    failures = []
    groups = {}
    for case in cases:
        groups.setdefault((case.separator, case.places, case.dms), []).append(case)
    for (separator, places, dms), group in groups.items():
        options = (["--separator", separator] + (["--dms"] if dms else [])
                   + ([] if places is None else ["--digits", str(places)]))
        objects, errors = run_batch(program, options, [case_row(case) for case in group])
        if len(objects) != len(group):
            failures.append(f"batch {' '.join(options)}: {len(objects)} objects for {len(group)} rows: {errors}")
            continue
        for case, obj in zip(group, objects):
            status = {"ok": 0, "warning": 1, "fault": 2}[obj["status"]]
            check_output(f"batch row {case}", case, status, obj, obj.get("message", ""), failures,
                         references.get(str(case)))
    return failures


def solve_family(program, verbose):
    rng = random.Random(SOLVE_SEED)
    pairs = [p for _ in range(SOLVE_TRIANGLES) for p in random_pages(rng)]
    rows = [",".join(BATCH_HEADER)]
    for case, given in pairs:
        if case.page == "sides":
            rows.append(batch_row("sides", dict(zip("abc", case.texts), tick="all")))
        else:
            rows.append(batch_row("angle", dict(zip(("ab", "ac", "bac"), case.texts), tick="all")))
        rows.append(batch_row("solve", {k: v for k, v in (g.split("=") for g in given)}))
    done = subprocess.run([program, "--separator", ".", "--report", "batch", "-"], input="\n".join(rows) + "\n",
                          capture_output=True, text=True)
    objects = [json.loads(line, parse_float=str, parse_int=str) for line in done.stdout.splitlines()]
    failures = []
    if len(objects) != 2 * len(pairs):
        return [f"batch: {len(objects)} objects for {2 * len(pairs)} rows: {done.stderr.strip()}"], len(pairs)
    for i, (case, given) in enumerate(pairs):
        page, solved = objects[2 * i], objects[2 * i + 1]
        status = {"ok": 0, "warning": 1, "fault": 2}[page["status"]]
        check_output(case, case, status, page, page.get("message", ""), failures)
        if solved.get("status") != "ok" or len(solved.get("solutions", [])) != 1:
            failures.append(f"{case}: solve {' '.join(given)} gave {solved.get('status')} "
                            f"{solved.get('message', '')!r}")
            continue
        solution = {SOLVE_KEYS[k]: mpf(v) for k, v in solved["solutions"][0].items() if k in SOLVE_KEYS}
        found, _ = parse_report(page.get("report", []), ".")
        values, _ = json_numbers(page)
        for where, got in (("report", found), ("json", values)):
            for key, v in got:
                if key in solution:
                    # solve's 17 digits stand for the exact value within half a
                    # unit of their last digit.
                    want = solution[key]
                    slack = one_unit(want) / 200 if want != 0 else 0
                    if (want == 0 and v != 0) or (want != 0 and abs(v - want) > one_unit(want) + slack):
                        failures.append(f"{case}: {where} {key} printed {show(v)}, solve {' '.join(given)} "
                                        f"gives {show(want)}")
        if verbose:
            print(f"{case}: checked against solve")
    return failures, len(pairs)


# --------------------------------------------------------------------------


def main():
    mp.dps = COMPARE_DIGITS
    args = [a for a in sys.argv[1:] if not a.startswith("-")]
    verbose = "-v" in sys.argv[1:]
    if not args:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 64
    program, chosen = args[0], args[1:] or list(FAMILIES) + ["solve"]
    use_elements(program)
    unknown = [f for f in chosen if f not in FAMILIES and f != "solve"]
    if unknown:
        print(f"check_typed.py: no family {', '.join(unknown)}", file=sys.stderr)
        return 64
    failures = []
    html_path = os.path.join(tempfile.mkdtemp(prefix="check_typed."), "report.html")
    for family in chosen:
        if family == "solve":
            wrong, count = solve_family(program, verbose)
        else:
            wrong, cases, references = [], FAMILIES[family](), {}
            for case in cases:
                references[str(case)] = check_case(program, case, wrong, html_path)
                if verbose:
                    print(f"{case}: done")
            wrong += batch_family(program, cases, references)
            count = len(cases)
        print(f"{family}: {count} triangles, {len(wrong)} wrong")
        failures += wrong
    shutil.rmtree(os.path.dirname(html_path))
    for f in failures:
        print("WRONG", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
