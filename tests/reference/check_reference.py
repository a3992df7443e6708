#!/usr/bin/python3
"""Checks geomer-calc against an independent computation at 50 digits.

    /usr/bin/python3 check_reference.py PATH/TO/geomer-calc [PATH/TO/extra_elements_values] [-v]

A fixed set of random, well-conditioned triangles (angles between 3 and 177
degrees, sides within a factor of 100 of each other) is given to geomer-calc
on all three pages -- coordinates, three sides, and an angle with its two
sides in degrees and in radians -- with every report item ticked.  Every
value of the report is recomputed with mpmath at 50 significant digits from
the same double inputs:

  - points (vertices, centres, centroid, feet) and lengths (sides, perimeter,
    medians, altitudes) must agree within 1e-12 times the longest side;
  - angles (radians and degrees), the area and the two radii within 1e-12
    relative.

The reference places the vertices exactly: as typed on the coordinates page;
A(0, 0), B(0, c), C(b sin(alpha), b cos(alpha)) with alpha from the law of
cosines on the sides page; A(0, 0), B(c, 0), C(b cos(alpha), b sin(alpha))
with alpha = pi * degrees / 180 on the angle page.  The vertices that the
program reports are checked against these.

One departure is explained rather than counted as a failure: an altitude
foot reflected through its vertex.  The altitude construction accepts its
first candidate only when the cross product e that measures its distance
from the opposite side is at most 1e-9 in absolute terms; e is formed from
the candidate rounded to doubles, and for coordinates in the thousands that
rounding alone makes |e| exceed 1e-9, so the mirror image is returned.  The
check recomputes the construction in 64-bit extended arithmetic (as the
program does) and accepts a reflected foot only where that recomputation
rejects the candidate too.  Anything else is a failure.

With the second program, the orthocentre, the angle bisectors, the
excircles, the nine-point circle, the Euler line and the symmedian, Gergonne,
Nagel and first Fermat points are checked too, for the very triangle that
geomer-calc built on each page (its vertices read exactly from the `--scene`
dump) and for more triangles of the same shapes given by their vertices:
huge (sides near 1e300), tiny (near 1e-300) and far from the origin (a
million sides away).  Points must agree within 1e-13 times the longest side,
lengths and radii within 1e-13 relative, and both points given for the Euler
line must lie within 1e-13 times the longest side of the true line.  The
reference takes each centre from a construction of its own where one is
short: the Gergonne and Nagel points as where two lines from the vertices to
the points of contact meet, the Fermat point as where two lines from the
vertices to the apexes of the outer equilateral triangles meet.  A point's
error is counted beyond half a unit in the last place of the double that
reports it, which far from the origin is more than 1e-13 of the side.

Thin triangles (smallest angle 1e-4 to 3 degrees, or largest angle 177 to
179.9 degrees) are checked as well, where the values can lie far from the
triangle: a point against 1e-13 times the longest side or its distance from
vertex A, whichever is larger.

The exit status is 0 when every value agrees or is explained, 1 otherwise.
"""

import fractions
import math
import os
import random
import subprocess
import sys

import mpmath
from mpmath import mp, mpf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import report_elements  # noqa: E402

mp.dps = 50

SEED = 20240607
TOLERANCE = mpf("1e-12")
EXTRA_TOLERANCE = mpf("1e-13")
PI = mp.pi

# --------------------------------------------------------------------------
# Report reading

# The lines that hold the values, from the program's list of its report's
# elements (use_elements): the points' and numbers' lines of the first four
# lists, the blocks of the angles, the radius after each centre; the points
# and numbers of the fifth list and the two lines of the kind.
POINTS = NUMBERS = ANGLE_HEADS = RADIUS_AFTER = POINT_KEYS = None
EXTRA_REPORT_POINTS = EXTRA_FOLLOWING = EXTRA_FOLLOWED = EXTRA_REPORT_NUMBERS = KIND_ANGLES = KIND_SIDES = None
REPORT_LINES = 60  # every item of the first four lists ticked
EXTRA_LINES = 45   # every item of the list `extra`, for a triangle with an Euler line
EXTRA_FIRST_HEADING = report_elements.EXTRA_FIRST_HEADING


def use_elements(program):
    """Takes the report's lines and names from the program's list."""
    global POINTS, NUMBERS, ANGLE_HEADS, RADIUS_AFTER, POINT_KEYS
    global EXTRA_REPORT_POINTS, EXTRA_FOLLOWING, EXTRA_FOLLOWED, EXTRA_REPORT_NUMBERS, KIND_ANGLES, KIND_SIDES
    elements = report_elements.load(program)
    four, extra = report_elements.split(elements)
    labels = [e.label for e in four]
    POINTS = [(e.id, e.label + "(") for e in four if report_elements.is_point(e)]
    NUMBERS = [(e.id, e.label) for e in four if report_elements.is_number(e) and labels.count(e.label) == 1]
    ANGLE_HEADS = {e.block: report_elements.path(e)[-1] for e in four if report_elements.path(e)[:1] == ("angles",)}
    named = {key for key, _ in NUMBERS}
    RADIUS_AFTER = {p: n for p, n in report_elements.followers(four).items() if n not in named}
    POINT_KEYS = [k for k, _ in POINTS]
    EXTRA_REPORT_POINTS = {e.label + "(": e.id for e in extra if report_elements.is_point(e)}
    # A number that follows a point in its block (a length, a radius) goes
    # with the point; any other stands on its own.
    followers = report_elements.followers(extra)
    EXTRA_FOLLOWED = set(followers)
    EXTRA_FOLLOWING = tuple(dict.fromkeys(e.label for e in extra if e.id in followers.values()))
    EXTRA_REPORT_NUMBERS = {e.label: e.id for e in extra
                            if report_elements.is_number(e) and e.id not in followers.values()}
    by_id = {e.id: e for e in extra}
    KIND_ANGLES, KIND_SIDES = by_id["by angles"].label, by_id["by sides"].label


def number(text):
    """A number as the report writes it with a full stop: 1.5, -2.5E-7."""
    return mpf(text)


def parse_report(lines):
    values = {}
    angle = None
    last_centre = None
    for line in lines:
        for key, prefix in POINTS:
            if line.startswith(prefix) and line.endswith(")"):
                x, y = line[len(prefix):-1].split("; ")
                values[key] = (number(x), number(y))
                last_centre = key if key in RADIUS_AFTER else None
                break
        else:
            for key, prefix in NUMBERS:
                if line.startswith(prefix):
                    values[key] = number(line[len(prefix):])
                    break
            else:
                if line in ANGLE_HEADS:
                    angle = ANGLE_HEADS[line]
                elif line.startswith("   в радианах = "):
                    values["rad" + angle] = number(line[len("   в радианах = "):])
                elif line.startswith("   в градусах = "):
                    values["deg" + angle] = number(line[len("   в градусах = "):])
                elif line.startswith(" Радиус = "):
                    values[RADIUS_AFTER[last_centre]] = number(line[len(" Радиус = "):])
    return values


def parse_extra_report(lines):
    """The extra sections of a report, in the driver's form: {name: [numbers]},
    each point with the length or radius that follows it, a number of its
    own alone; and the two lines of the kind."""
    got, last = {}, None
    for line in lines:
        point = next(((p, k) for p, k in EXTRA_REPORT_POINTS.items() if line.startswith(p) and line.endswith(")")),
                     None)
        if point:
            prefix, last = point
            x, y = line[len(prefix):-1].split("; ")
            got[last] = [number(x), number(y)]
            continue
        following = next((p for p in EXTRA_FOLLOWING if line.startswith(p)), None)
        if following and last in EXTRA_FOLLOWED:
            got[last].append(number(line[len(following):]))
            continue
        own = next(((p, k) for p, k in EXTRA_REPORT_NUMBERS.items() if line.startswith(p)), None)
        if own:
            got[own[1]] = [number(line[len(own[0]):])]
        elif line.startswith(KIND_ANGLES):
            got["by angles"] = line[len(KIND_ANGLES):]
        elif line.startswith(KIND_SIDES):
            got["by sides"] = line[len(KIND_SIDES):]
    if all(k in got for k in ("EulerCo", "EulerH")):
        got["Euler"] = got["EulerCo"] + got["EulerH"]
    return got


def exact_kind(page, texts):
    """The kind of the triangle from the typed decimals, exactly, for the
    coordinates and sides pages: (by angles, by sides) as the report words
    them."""
    v = [fractions.Fraction(t) for t in texts]
    if page == "coord":
        P = {"A": (v[0], v[1]), "B": (v[2], v[3]), "C": (v[4], v[5])}
        sq = {"a": dist2(P["B"], P["C"]), "b": dist2(P["A"], P["C"]), "c": dist2(P["A"], P["B"])}
    else:
        sq = {"a": v[0] ** 2, "b": v[1] ** 2, "c": v[2] ** 2}
    # The angle at a vertex against the sum of the squares of the sides at it.
    at = {"A": ("a", "b", "c"), "B": ("b", "a", "c"), "C": ("c", "a", "b")}
    angles = "остроугольный"
    for vertex, (opposite, p, q) in at.items():
        if sq[opposite] == sq[p] + sq[q]:
            angles = f"прямоугольный (прямой угол при вершине {vertex})"
        elif sq[opposite] > sq[p] + sq[q]:
            angles = f"тупоугольный (тупой угол при вершине {vertex})"
    equal = {"AB = AC": sq["c"] == sq["b"], "AB = BC": sq["c"] == sq["a"], "AC = BC": sq["b"] == sq["a"]}
    if all(equal.values()):
        sides = "равносторонний"
    elif any(equal.values()):
        sides = "равнобедренный (" + next(k for k, e in equal.items() if e) + ")"
    else:
        sides = "разносторонний"
    return angles, sides


def dist2(p, q):
    return (q[0] - p[0]) ** 2 + (q[1] - p[1]) ** 2


# --------------------------------------------------------------------------
# The reference, from exact vertices


def dist(p, q):
    return mpmath.sqrt((q[0] - p[0]) ** 2 + (q[1] - p[1]) ** 2)


def cross(o, p, q):
    return (p[0] - o[0]) * (q[1] - o[1]) - (p[1] - o[1]) * (q[0] - o[0])


def angle_at(v, p, q):
    dot = (p[0] - v[0]) * (q[0] - v[0]) + (p[1] - v[1]) * (q[1] - v[1])
    return mpmath.atan2(abs(cross(v, p, q)), dot)


def midpoint(p, q):
    return ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2)


def foot(v, p, q):
    """Foot of the perpendicular from v on the line pq."""
    dx, dy = q[0] - p[0], q[1] - p[1]
    t = ((v[0] - p[0]) * dx + (v[1] - p[1]) * dy) / (dx * dx + dy * dy)
    return (p[0] + t * dx, p[1] + t * dy)


def reference(A, B, C):
    a, b, c = dist(B, C), dist(A, C), dist(A, B)
    P = a + b + c
    S = abs(cross(A, B, C)) / 2
    r = {
        "A": A, "B": B, "C": C,
        "a": a, "b": b, "c": c, "P": P, "S": S,
        "radA": angle_at(A, B, C), "radB": angle_at(B, A, C), "radC": angle_at(C, B, A),
        "Om": ((A[0] + B[0] + C[0]) / 3, (A[1] + B[1] + C[1]) / 3),
        "Ci": ((a * A[0] + b * B[0] + c * C[0]) / P, (a * A[1] + b * B[1] + c * C[1]) / P),
        "r": 2 * S / P,
        "R": a * b * c / (4 * S),
        "M1": midpoint(B, C), "M2": midpoint(A, C), "M3": midpoint(A, B),
        "H1": foot(A, B, C), "H2": foot(B, A, C), "H3": foot(C, A, B),
    }
    for k in "ABC":
        r["deg" + k] = r["rad" + k] * 180 / PI
    d = 2 * cross(A, B, C)
    ux = ((A[0] ** 2 + A[1] ** 2) * (B[1] - C[1]) + (B[0] ** 2 + B[1] ** 2) * (C[1] - A[1])
          + (C[0] ** 2 + C[1] ** 2) * (A[1] - B[1])) / d
    uy = ((A[0] ** 2 + A[1] ** 2) * (C[0] - B[0]) + (B[0] ** 2 + B[1] ** 2) * (A[0] - C[0])
          + (C[0] ** 2 + C[1] ** 2) * (B[0] - A[0])) / d
    r["Co"] = (ux, uy)
    for key, v, f in (("AM1", A, "M1"), ("BM2", B, "M2"), ("CM3", C, "M3"),
                      ("AH1", A, "H1"), ("BH2", B, "H2"), ("CH3", C, "H3")):
        r[key] = dist(v, r[f])
    return r


LENGTH_KEYS = ["a", "b", "c", "P", "AM1", "BM2", "CM3", "AH1", "BH2", "CH3"]
RELATIVE_KEYS = ["radA", "radB", "radC", "degA", "degB", "degC", "S", "r", "R"]

# --------------------------------------------------------------------------
# The altitude construction in the program's arithmetic, to tell a reflected
# foot that the construction itself produces from a fault of the program.


def X(op):
    """Evaluates op() with every operation rounded to 64 bits."""
    with mpmath.workprec(64):
        return op()


def to_double(v):
    """Rounds to the nearest double (ties to even), as a cast to double does."""
    sign, man, exp, _ = mpf(v)._mpf_
    f = fractions.Fraction(int(man)) * fractions.Fraction(2) ** int(exp)
    return mpf(float(-f if sign else f))


def prog_dist(x1, y1, x2, y2):
    return to_double(X(lambda: mpmath.sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1))))


def prog_angle(vx, vy, px, py, qx, qy, d1, d2):
    d = to_double(X(lambda: (px - vx) * (qx - vx) + (py - vy) * (qy - vy)))
    q = to_double(X(lambda: (d / d1) / d2))
    return to_double(X(lambda: mpmath.atan2(mpmath.sqrt((1 + q) * (1 - q)), q)))


def prog_height(P, which):
    """The altitude foot `which` of the vertices P (doubles) as the construction
    gives it: the candidate when |e| <= 1e-9, else its mirror image through V."""
    (x1, y1), (x2, y2), (x3, y3) = P
    ab, bc, ac = prog_dist(x1, y1, x2, y2), prog_dist(x2, y2, x3, y3), prog_dist(x1, y1, x3, y3)
    angA = prog_angle(x1, y1, x2, y2, x3, y3, ab, ac)
    angB = prog_angle(x2, y2, x1, y1, x3, y3, ab, bc)
    if which == "H1":
        side, ang, (vx, vy), (dx, dy), flat = ab, angB, (x1, y1), (x2 - x3, y2 - y3), (x1, y3) if y2 == y3 else None
    elif which == "H2":
        side, ang, (vx, vy), (dx, dy), flat = ab, angA, (x2, y2), (x1 - x3, y1 - y3), (x2, y1) if y1 == y3 else None
    else:
        side, ang, (vx, vy), (dx, dy), flat = bc, angB, (x3, y3), (x1 - x2, y1 - y2), (x3, y2) if y1 == y2 else None
    if flat:
        return flat
    h = to_double(X(lambda: side * mpmath.sin(ang)))
    t = X(lambda: (dx * dx) / (dy * dy) + 1)
    x = to_double(X(lambda: h / mpmath.sqrt(t) + vx))
    y = to_double(X(lambda: vy - ((x - vx) * dx) / dy))
    if which == "H1":
        e = X(lambda: (x - x2) * (y2 - y3) - (y - y2) * (x2 - x3))
    elif which == "H2":
        e = X(lambda: (x - x1) * (y3 - y1) - (y - y1) * (x3 - x1))
    else:
        e = X(lambda: (x - x1) * (y2 - y1) - (y - y1) * (x2 - x1))
    if abs(e) <= mpf("1e-9"):
        return (x, y)
    return (to_double(X(lambda: 2 * vx - x)), to_double(X(lambda: 2 * vy - y)))


# --------------------------------------------------------------------------
# Cases


def text(v):
    """The shortest text that reads back as the double v."""
    return repr(float(v))


def well_conditioned(A, B, C):
    a, b, c = math.dist(B, C), math.dist(A, C), math.dist(A, B)
    if min(a, b, c) <= 0 or max(a, b, c) > 100 * min(a, b, c):
        return False
    for v, p, q in ((A, B, C), (B, A, C), (C, B, A)):
        dot = (p[0] - v[0]) * (q[0] - v[0]) + (p[1] - v[1]) * (q[1] - v[1])
        crs = (p[0] - v[0]) * (q[1] - v[1]) - (p[1] - v[1]) * (q[0] - v[0])
        ang = math.degrees(math.atan2(abs(crs), dot))
        if ang < 3 or ang > 177:
            return False
    return True


def random_shape(rng):
    while True:
        pts = [(rng.uniform(-1, 1), rng.uniform(-1, 1)) for _ in range(3)]
        if well_conditioned(*pts):
            return pts


def make_cases():
    rng = random.Random(SEED)
    cases = []
    # Coordinates: real-valued at scales 0.1 .. 300, offset within a few sides.
    while len(cases) < 70:
        scale = 10 ** rng.uniform(-1, 2.5)
        off = (rng.uniform(-3, 3) * scale, rng.uniform(-3, 3) * scale)
        pts = [(off[0] + x * scale, off[1] + y * scale) for x, y in random_shape(rng)]
        if rng.random() < 0.3:  # typed with a few decimals
            pts = [(round(x, 3), round(y, 3)) for x, y in pts]
        if well_conditioned(*pts):
            cases.append(("coord", [text(v) for p in pts for v in p], False))
    # Coordinates: small integers, so that sides and bisectors are often
    # horizontal or vertical.
    while sum(1 for c in cases if c[0] == "coord") < 100:
        pts = [(rng.randint(-20, 20), rng.randint(-20, 20)) for _ in range(3)]
        if well_conditioned(*pts):
            cases.append(("coord", [str(v) for p in pts for v in p], False))
    # Coordinates in the thousands and beyond.
    while len(cases) < 120:
        scale = 10 ** rng.uniform(3, 5)
        off = (rng.uniform(-3, 3) * scale, rng.uniform(-3, 3) * scale)
        pts = [(off[0] + x * scale, off[1] + y * scale) for x, y in random_shape(rng)]
        if well_conditioned(*pts):
            cases.append(("coord", [text(v) for p in pts for v in p], False))
    # Three sides.
    while len(cases) < 210:
        scale = 10 ** rng.uniform(-0.5, 3)
        A, B, C = random_shape(rng)
        sides = [math.dist(B, C) * scale, math.dist(A, C) * scale, math.dist(A, B) * scale]
        if rng.random() < 0.3:
            sides = [float(round(s, 2)) for s in sides]
        if well_conditioned_sides(*sides):
            cases.append(("sides", [text(s) for s in sides], False))
    # An angle and two sides, in degrees and in radians; some angles negative
    # or beyond a full turn.
    for i in range(90):
        radians = i % 2 == 1
        whole = not radians and rng.random() < 0.5  # whole degrees, as the spin button writes them
        while True:
            deg = rng.randint(3, 177) if whole else rng.uniform(3, 177)
            b, c = 10 ** rng.uniform(-0.5, 2.5), 10 ** rng.uniform(-0.5, 2.5)
            if max(b, c) / min(b, c) > 30:
                continue
            A, B, C = (0, 0), (c, 0), (b * math.cos(math.radians(deg)), b * math.sin(math.radians(deg)))
            if well_conditioned(A, B, C):
                break
        sign = rng.choice([1, 1, -1])
        turns = rng.choice([0, 0, 0, 1, -1])
        if radians:
            alpha = text(sign * math.radians(deg) + turns * 2 * math.pi)
        elif whole:
            alpha = str(sign * deg + 360 * turns)
        else:
            alpha = text(sign * deg + 360 * turns)
        cases.append(("angle", [text(c), text(b), alpha], radians))
    return cases


def well_conditioned_sides(a, b, c):
    if not (b + c > a and a + c > b and a + b > c):
        return False
    k = (b * b + c * c - a * a) / (2 * b * c)
    A, B, C = (0, 0), (0, c), (b * math.sqrt(max(0.0, 1 - k * k)), b * k)
    return well_conditioned(A, B, C)


def exact_vertices(page, texts, radians):
    v = [mpf(float(t)) for t in texts]  # each text is the shortest form of its double
    if page == "coord":
        return (v[0], v[1]), (v[2], v[3]), (v[4], v[5])
    if page == "sides":
        a, b, c = v
        k = (b * b + c * c - a * a) / (2 * b * c)
        alpha = mpmath.acos(k)
        return (mpf(0), mpf(0)), (mpf(0), c), (b * mpmath.sin(alpha), b * mpmath.cos(alpha))
    c, b, alpha = v
    if not radians:
        alpha = PI * alpha / 180
    return (mpf(0), mpf(0)), (c, mpf(0)), (b * mpmath.cos(alpha), b * mpmath.sin(alpha))


# --------------------------------------------------------------------------


# --------------------------------------------------------------------------
# The extra elements: orthocentre, bisectors, excircles, nine-point circle,
# Euler line and the classical centres


def meet(p, d, q, e):
    """Where the line p + t d meets the line q + u e."""
    t = ((q[0] - p[0]) * e[1] - (q[1] - p[1]) * e[0]) / (d[0] * e[1] - d[1] * e[0])
    return (p[0] + t * d[0], p[1] + t * d[1])


def towards(p, q, k):
    """The point k of the way from p to q."""
    return (p[0] + k * (q[0] - p[0]), p[1] + k * (q[1] - p[1]))


def through(p, q):
    """The direction from p to q."""
    return (q[0] - p[0], q[1] - p[1])


def weighted(pts, ws):
    total = sum(ws)
    return (sum(w * p[0] for p, w in zip(pts, ws)) / total, sum(w * p[1] for p, w in zip(pts, ws)) / total)


def outer_apex(p, q, opposite):
    """The apex of the equilateral triangle on pq on the side away from `opposite`."""
    m = midpoint(p, q)
    n = (-(q[1] - p[1]), q[0] - p[0])  # pq turned a quarter
    if (opposite[0] - m[0]) * n[0] + (opposite[1] - m[1]) * n[1] > 0:
        n = (-n[0], -n[1])
    k = mpmath.sqrt(3) / 2
    return (m[0] + k * n[0], m[1] + k * n[1])


def extra_reference(A, B, C):
    a, b, c = dist(B, C), dist(A, C), dist(A, B)
    s = (a + b + c) / 2
    S = abs(cross(A, B, C)) / 2
    d = 2 * cross(A, B, C)
    sq = [P[0] ** 2 + P[1] ** 2 for P in (A, B, C)]
    O = ((sq[0] * (B[1] - C[1]) + sq[1] * (C[1] - A[1]) + sq[2] * (A[1] - B[1])) / d,
         (sq[0] * (C[0] - B[0]) + sq[1] * (A[0] - C[0]) + sq[2] * (B[0] - A[0])) / d)
    H = (A[0] + B[0] + C[0] - 2 * O[0], A[1] + B[1] + C[1] - 2 * O[1])
    R = a * b * c / (4 * S)
    r = {"H": H, "N": midpoint(O, H), "Nr": R / 2, "O": O}
    for name, V, P, Q, lp, lq in (("1", A, B, C, c, b), ("2", B, C, A, a, c), ("3", C, A, B, b, a)):
        # The foot divides PQ as VP : VQ.
        foot = towards(P, Q, lp / (lp + lq))
        r["L" + name] = foot
        r["L" + name + "len"] = dist(V, foot)
    r["Ea"] = weighted((A, B, C), (-a, b, c))
    r["Eb"] = weighted((A, B, C), (a, -b, c))
    r["Ec"] = weighted((A, B, C), (a, b, -c))
    r["Ear"], r["Ebr"], r["Ecr"] = S / (s - a), S / (s - b), S / (s - c)
    r["K"] = weighted((A, B, C), (a * a, b * b, c * c))
    # Points of contact on BC and CA: of the incircle s - b from B and s - c
    # from C; of the excircles s - c from B and s - a from C.
    r["Ge"] = meet(A, through(A, towards(B, C, (s - b) / a)), B, through(B, towards(C, A, (s - c) / b)))
    r["Na"] = meet(A, through(A, towards(B, C, (s - c) / a)), B, through(B, towards(C, A, (s - a) / b)))
    angles = {"A": angle_at(A, B, C), "B": angle_at(B, A, C), "C": angle_at(C, B, A)}
    wide = [k for k, v in angles.items() if v >= 2 * PI / 3]
    if wide:
        r["F"] = {"A": A, "B": B, "C": C}[wide[0]]
    else:
        r["F"] = meet(A, through(A, outer_apex(B, C, A)), B, through(B, outer_apex(C, A, B)))
    return r, max(a, b, c)


EXTRA_POINTS = ["H", "K", "Ge", "Na", "F"]
EXTRA_FEET = ["L1", "L2", "L3"]
EXTRA_CIRCLES = ["Ea", "Eb", "Ec", "N"]


def parse_extra(block):
    """The driver's lines for one triangle -> {name: [numbers] or None}."""
    got = {}
    for line in block:
        words = line.split()
        if words[0] == "fault":
            got["fault"] = line
        else:
            got[words[0]] = None if words[1:] == ["none"] else [mpf(float(w)) for w in words[1:]]
    return got


def run_extra(program, triangles):
    """Runs the driver on vertex triples (exact doubles); one parsed block each."""
    text = "".join(" ".join(repr(float(v)) for P in t for v in P) + "\n" for t in triangles)
    run = subprocess.run([program], input=text, capture_output=True, text=True)
    if run.returncode != 0:
        raise RuntimeError(f"{program}: exit {run.returncode}: {run.stderr.strip()}")
    blocks, block = [], []
    for line in run.stdout.splitlines():
        if line == "end":
            blocks.append(parse_extra(block))
            block = []
        else:
            block.append(line)
    if len(blocks) != len(triangles):
        raise RuntimeError(f"{program}: {len(blocks)} results for {len(triangles)} triangles")
    return blocks


def half_ulp(v):
    """Half the spacing of the doubles around v."""
    return mpf(math.ulp(float(v))) / 2


def check_extra(vertices, got, group, what, record, failures, far_scale=False, tolerance=EXTRA_TOLERANCE):
    """Compares one driver block (or the extra sections of a report) with the
    reference for the vertices."""
    if "fault" in got:
        failures.append(f"{got['fault']}: {what}")
        return
    ref, L = extra_reference(*vertices)
    A = vertices[0]

    def scale(p):
        return max(L, dist(A, p)) if far_scale else L

    def point(key, p, q):
        # Beyond half a unit in the last place of the double reported.
        err = max(abs(p[0] - q[0]) - half_ulp(p[0]), abs(p[1] - q[1]) - half_ulp(p[1]), 0) / scale(q)
        if err > tolerance:
            failures.append(f"{key} = ({mpmath.nstr(p[0], 17)}; {mpmath.nstr(p[1], 17)}), "
                            f"reference ({mpmath.nstr(q[0], 17)}; {mpmath.nstr(q[1], 17)}), "
                            f"error {mpmath.nstr(err, 3)}: {what}")
        record(group + ", points", err, key)

    def length(key, v, w):
        err = abs(v - w) / abs(w)
        if err > tolerance:
            failures.append(f"{key} = {mpmath.nstr(v, 17)}, reference {mpmath.nstr(w, 17)}, "
                            f"relative error {mpmath.nstr(err, 3)}: {what}")
        record(group + ", lengths and radii", err, key)

    for key in EXTRA_POINTS + EXTRA_FEET + EXTRA_CIRCLES + ["Euler"]:
        if got.get(key) is None:
            failures.append(f"{key} missing or undefined: {what}")
            return
    for key in EXTRA_POINTS:
        point(key, got[key], ref[key])
    for key in EXTRA_FEET:
        point(key, got[key][:2], ref[key])
        length(key + " length", got[key][2], ref[key + "len"])
    for key in EXTRA_CIRCLES:
        point(key, got[key][:2], ref[key])
        length(key + " radius", got[key][2], ref[key + "r"])
    # Both points on the line through O and H, and well apart.
    O, H = ref["O"], ref["H"]
    oh = dist(O, H)
    e = got["Euler"]
    for p in ((e[0], e[1]), (e[2], e[3])):
        err = max(abs(cross(O, H, p)) / oh - half_ulp(max(abs(p[0]), abs(p[1]))), 0) / scale(p)
        if err > tolerance:
            failures.append(f"Euler line point ({mpmath.nstr(p[0], 17)}; {mpmath.nstr(p[1], 17)}) "
                            f"off the line by {mpmath.nstr(err, 3)}: {what}")
        record(group + ", points", err, "Euler")
    if group != "report" and dist((e[0], e[1]), (e[2], e[3])) < L / 2:
        failures.append(f"Euler line points closer than half the longest side: {what}")


def scene_vertices(lines):
    """The vertices A, B, C from the labelled points of a --scene dump, exactly."""
    found = {}
    for line in lines:
        words = line.split()
        if len(words) == 5 and words[0] == "tx" and words[4] in ("A", "B", "C"):
            found[words[4]] = (mpf(float(words[1])), mpf(float(words[2])))
    return tuple(found.get(k) for k in "ABC")


def extra_shapes(rng):
    """More triangles of well-conditioned shapes given by their vertices: huge,
    tiny and far off; and thin ones."""
    out = []
    for group, count in (("huge", 20), ("tiny", 20), ("far", 20)):
        for _ in range(count):
            pts = random_shape(rng)
            if group == "huge":
                scale, off = 10 ** rng.uniform(290, 307), (0, 0)
            elif group == "tiny":
                scale, off = 10 ** rng.uniform(-300, -290), (0, 0)
            else:
                scale = 10 ** rng.uniform(-2, 2)
                off = (rng.uniform(-1e6, 1e6) * scale, rng.uniform(-1e6, 1e6) * scale)
            out.append((group, [(off[0] + x * scale, off[1] + y * scale) for x, y in pts]))
    for _ in range(40):
        # A sharp angle or a nearly straight one, in any vertex order.
        sharp = rng.random() < 0.5
        deg = 10 ** rng.uniform(-4, math.log10(3)) if sharp else 180 - 10 ** rng.uniform(-1, math.log10(3))
        b, c = rng.uniform(0.3, 3), rng.uniform(0.3, 3)
        pts = [(0.0, 0.0), (c, 0.0), (b * math.cos(math.radians(deg)), b * math.sin(math.radians(deg)))]
        rng.shuffle(pts)
        out.append(("thin", pts))
    return out


def main():
    args = [a for a in sys.argv[1:] if a != "-v"]
    verbose = "-v" in sys.argv[1:]
    if len(args) not in (1, 2):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 64
    calc = args[0]
    use_elements(calc)
    extra_program = args[1] if len(args) == 2 else None
    calc_triangles = []  # (vertices of the triangle geomer-calc built, description)

    cases = make_cases()
    worst = {}          # group -> (error in units of its tolerance scale, case description)
    failures = []
    explained = []      # reflected feet that the construction gives
    reflecting = []     # feet that the construction reflects, whatever the program gave
    for page, texts, radians in cases:
        cmd = [calc, "--separator", ".", "--tick", "all"] + (["--radians"] if radians else []) + [page] + texts
        what = " ".join(cmd[1:])
        run = subprocess.run([calc, "--scene"] + cmd[1:], capture_output=True, text=True, env=dict(os.environ, LC_ALL="C"))
        if run.returncode != 0:
            failures.append(f"{what}: exit {run.returncode}: {run.stderr.strip()}")
            continue
        lines = run.stdout.split("\n")
        if lines and lines[-1] == "":
            lines.pop()
        scene = lines[lines.index("--- scene") + 1:] if "--- scene" in lines else []
        lines = lines[:len(lines) - len(scene) - 1] if scene else lines
        vertices = scene_vertices(scene)
        if None in vertices:
            failures.append(f"{what}: no vertices A, B, C in the scene")
        else:
            calc_triangles.append((vertices, what))
        # The first four lists, then the extra sections.
        first = lines.index(EXTRA_FIRST_HEADING) - 1 if EXTRA_FIRST_HEADING in lines else len(lines)
        lines, extra_lines = lines[:first], lines[first:]
        got = parse_report(lines)
        if len(lines) != REPORT_LINES or len(got) != len(POINT_KEYS) + len(LENGTH_KEYS) + len(RELATIVE_KEYS):
            failures.append(f"{what}: report of {len(lines)} lines with {len(got)} values")
            continue
        if len(extra_lines) != EXTRA_LINES:
            failures.append(f"{what}: extra sections of {len(extra_lines)} lines")
            continue

        A, B, C = exact_vertices(page, texts, radians)
        ref = reference(A, B, C)
        L = max(ref["a"], ref["b"], ref["c"])
        reported = tuple((got[k][0], got[k][1]) for k in "ABC")

        def record(group, err, key):
            if group not in worst or err > worst[group][0]:
                worst[group] = (err, f"{key} in {what}")

        for key in POINT_KEYS:
            err = max(abs(got[key][0] - ref[key][0]), abs(got[key][1] - ref[key][1])) / L
            if key in ("H1", "H2", "H3"):
                # Where the construction itself reflects the foot, its result
                # is the mirror image of the true foot through the vertex.
                v = {"H1": ref["A"], "H2": ref["B"], "H3": ref["C"]}[key]
                mirror = (2 * v[0] - ref[key][0], 2 * v[1] - ref[key][1])
                built = prog_height(reported, key)
                reflects = max(abs(built[0] - mirror[0]), abs(built[1] - mirror[1])) / L <= TOLERANCE
                if reflects:
                    reflecting.append(f"{key}: {what}")
                merr = max(abs(got[key][0] - mirror[0]), abs(got[key][1] - mirror[1])) / L
                if err > TOLERANCE and reflects and merr <= TOLERANCE:
                    explained.append(f"{key} reflected through its vertex: {what}")
                    record("points (reflected altitude feet, against the reflection)", merr, key)
                    continue
            if err > TOLERANCE:
                failures.append(f"{key} = ({mpmath.nstr(got[key][0], 17)}; {mpmath.nstr(got[key][1], 17)}), "
                                f"reference ({mpmath.nstr(ref[key][0], 17)}; {mpmath.nstr(ref[key][1], 17)}), "
                                f"error {mpmath.nstr(err, 3)} x longest side: {what}")
            record("points", err, key)
        for key in LENGTH_KEYS:
            err = abs(got[key] - ref[key]) / L
            if err > TOLERANCE:
                failures.append(f"{key} = {mpmath.nstr(got[key], 17)}, reference {mpmath.nstr(ref[key], 17)}, "
                                f"error {mpmath.nstr(err, 3)} x longest side: {what}")
            record("lengths", err, key)
        for key in RELATIVE_KEYS:
            err = abs(got[key] - ref[key]) / abs(ref[key])
            if err > TOLERANCE:
                failures.append(f"{key} = {mpmath.nstr(got[key], 17)}, reference {mpmath.nstr(ref[key], 17)}, "
                                f"relative error {mpmath.nstr(err, 3)}: {what}")
            group = "angles" if key.startswith(("rad", "deg")) else "area and radii"
            record(group, err, key)

        got_extra = parse_extra_report(extra_lines)
        if None not in vertices:
            # The report's 15 digits, against the reference for the triangle built.
            check_extra(vertices, got_extra, "report", what,
                        record, failures, tolerance=TOLERANCE)
            for key, twin in (("EulerOm", "Om"), ("EulerCo", "Co")):
                if got_extra.get(key) != list(got[twin]):
                    failures.append(f"{key} of the Euler line differs from {twin} of its section: {what}")
        if page != "angle":
            kind = exact_kind(page, texts)
            if (got_extra.get("by angles"), got_extra.get("by sides")) != kind:
                failures.append(f"kind {got_extra.get('by angles')} / {got_extra.get('by sides')}, "
                                f"exactly {kind[0]} / {kind[1]}: {what}")

    extra_count = 0
    if extra_program:
        def record_extra(group, err, key, what):
            if group not in worst or err > worst[group][0]:
                worst[group] = (err, f"{key} in {what}")

        shapes = extra_shapes(random.Random(SEED + 1))
        triangles = [v for v, _ in calc_triangles] + [[(mpf(x), mpf(y)) for x, y in pts] for _, pts in shapes]
        whats = [w for _, w in calc_triangles] + [f"{g}: " + " ".join(repr(v) for P in pts for v in P) for g, pts in shapes]
        groups = ["extra"] * len(calc_triangles) + ["extra " + g for g, _ in shapes]
        try:
            blocks = run_extra(extra_program, triangles)
        except RuntimeError as error:
            failures.append(str(error))
            blocks = []
        for vertices, got, group, what in zip(triangles, blocks, groups, whats):
            check_extra(vertices, got, group, what, lambda g, e, k, w=what: record_extra(g, e, k, w),
                        failures, far_scale=group == "extra thin")
        extra_count = len(blocks)

    print(f"{len(cases)} triangles checked against mpmath at {mp.dps} digits "
          f"(tolerance {mpmath.nstr(TOLERANCE, 3)})")
    if extra_program:
        print(f"{extra_count} triangles checked for the extra elements (tolerance "
              f"{mpmath.nstr(EXTRA_TOLERANCE, 3)})")
    for group in sorted(worst):
        err, where = worst[group]
        print(f"  max error, {group}: {mpmath.nstr(err, 3)}" + (f"  ({where})" if verbose else ""))
    if reflecting:
        print(f"{len(reflecting)} altitude feet whose construction, followed to the letter, rejects the "
              f"candidate on the absolute bound 1e-9 and returns its mirror image; the program gave "
              f"the reflected foot in {len(explained)} of them and the true foot in the others")
        for e in reflecting[: None if verbose else 3]:
            print("  " + e)
    if explained:
        print(f"{len(explained)} altitude feet reflected through their vertex by the construction's "
              f"absolute on-line bound (coordinates in the thousands):")
        for e in explained[: None if verbose else 5]:
            print("  " + e)
        if not verbose and len(explained) > 5:
            print(f"  ... and {len(explained) - 5} more (-v lists them)")
    if failures:
        print(f"{len(failures)} FAILURES:")
        for f in failures:
            print("  " + f)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
