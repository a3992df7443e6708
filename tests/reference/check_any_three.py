#!/usr/bin/python3
"""Checks the solver's kinds beyond sides and angles against mpmath.

    /usr/bin/python3 check_any_three.py PATH/TO/solve_driver [-v]

The kinds: every triple of the nineteen elements a b c A B C ha hb hc ma mb
mc la lb lc R r S P (an angle also given by its sine, cosine, tangent or
cotangent, which is the same element), up to the six renamings of the
vertices: 229 classes, enumerated here.  Five fix no triangle (a relation
binds their values); each of the others is checked on triangles made at
random and relabelled at random, in degrees and radians, the angles also by
their trigonometric forms, near-flat triangles among them, and on impossible
values.

Each case is solved here on its own: its three conditions on the sides
(a, b, c) by Newton's method from many starting triangles and from the
triangle the case was made from, in floating point, each root polished by
mpmath's findroot at 60 digits; roots that are not triangles are dropped,
roots the same up to a renaming that keeps the typed values are one (the one
whose a, b, c come first in ascending order), the rest sorted by a, b, c.
The program must give the same number of solutions and every one of the 22
values of each (a b c A B C A_deg B_deg C_deg perimeter area inradius
circumradius ha hb hc ma mb mc la lb lc), to 15 and 17 digits and as the
nearest double, and with two or more solutions name as common exactly the
elements not given whose values agree to 50 digits in all of them (equal
values agree to the 60 of the polish; distinct ones differ long before the
50th digit); a dependent kind must be told as "не определён" when its
relation holds exactly and as "не существует" otherwise.

Where the program says that it could not prove the number of solutions
("Число решений не удалось доказать: …", which it may say instead of
guessing), the case is listed as unproven and not counted as a
disagreement; every answer it does give must be right.

The exit status is 0 when everything agrees, 1 otherwise.
"""

import itertools
import math
import os
import random
import subprocess
import sys
from fractions import Fraction

import mpmath
from mpmath import mp, mpf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_solve as cs  # noqa: E402  (the rounding and writing of values)

SEED = 20270105
CASES_PER_KIND = 2
STARTS = 24
POLISH_DIGITS = 60
mp.dps = POLISH_DIGITS
SAME_ROOT = mpf(10) ** -12
COMMON_DIGITS = 50

ELEMENTS = ["a", "b", "c", "A", "B", "C", "ha", "hb", "hc", "ma", "mb", "mc",
            "la", "lb", "lc", "R", "r", "S", "P"]
ANGLES = ["A", "B", "C"]
QUANTITIES = cs.QUANTITIES + ["ha", "hb", "hc", "ma", "mb", "mc", "la", "lb", "lc"]
PERMUTATIONS = list(itertools.permutations(range(3)))


def rename(name, sigma):
    """The element's name after vertex k is renamed sigma[k]."""
    for group in (["a", "b", "c"], ANGLES, ["ha", "hb", "hc"], ["ma", "mb", "mc"], ["la", "lb", "lc"]):
        if name in group:
            return group[sigma[group.index(name)]]
    return name


def kinds():
    """The classes of triples of elements under renaming, each as its least member."""
    seen = set()
    for triple in itertools.combinations(ELEMENTS, 3):
        seen.add(min(tuple(sorted(rename(n, s) for n in triple)) for s in PERMUTATIONS))
    return sorted(seen)


def dependent(triple):
    """The relation that binds a triple, or None."""
    t = set(triple)
    if t == set(ANGLES):
        return "angles"
    for k in range(3):
        side, angle, alt = "abc"[k], ANGLES[k], "h" + "abc"[k]
        if {side, angle, "R"} == t:
            return "sine"
        if {side, alt, "S"} == t:
            return "base"
        for m in range(3):
            if m != k and {side, ANGLES[m], "h" + "abc"[3 - k - m]} == t:
                return "height"
    if t == {"P", "S", "r"}:
        return "inradius"
    return None


# --------------------------------------------------------------------------
# Elements of a triangle, in floating point (math) or in mpmath


def elements(a, b, c, lib):
    s = (a + b + c) / 2
    area = lib.sqrt(max(s * (s - a) * (s - b) * (s - c), 0 * a))
    sides = [a, b, c]
    out = {"a": a, "b": b, "c": c, "S": area, "P": 2 * s, "r": area / s, "R": a * b * c / (4 * area)}
    for k in range(3):
        x, y, z = sides[k], sides[(k + 1) % 3], sides[(k + 2) % 3]
        cosine = (y * y + z * z - x * x) / (2 * y * z)
        out[ANGLES[k]] = lib.acos(min(max(cosine, -1 + 0 * a), 1 + 0 * a))
        out["cos" + ANGLES[k]] = cosine
        out["sin" + ANGLES[k]] = 2 * area / (y * z)
        out["h" + "abc"[k]] = 2 * area / x
        out["m" + "abc"[k]] = lib.sqrt(max(2 * y * y + 2 * z * z - x * x, 0 * a)) / 2
        out["l" + "abc"[k]] = lib.sqrt(max(y * z * ((y + z) ** 2 - x * x), 0 * a)) / (y + z)
    return out


def residual(name, form, value, unit, el):
    """A condition on the sides, about 0 where it holds, scaled to the value."""
    if name in ANGLES:
        if form == "":
            angle = el[name] * (180 / math.pi if unit == "deg" and isinstance(el[name], float) else 1)
            if unit == "deg" and not isinstance(el[name], float):
                angle = el[name] * 180 / mp.pi
            return angle - value
        sine, cosine = el["sin" + name], el["cos" + name]
        return {"sin": sine - value, "cos": cosine - value,
                "tg": sine - value * cosine, "ctg": cosine - value * sine}[form]
    return el[name] / value - 1


def parse(given):
    """[(name, form, Fraction)] from the NAME=VALUE texts (full stop)."""
    out = []
    for text in given:
        key, value = text.split("=")
        form = next((f for f in ("ctg", "sin", "cos", "tg") if key.startswith(f)), "")
        out.append((key[len(form):], form, Fraction(value)))
    return out


def valid(a, b, c, margin):
    return a > 0 and b > 0 and c > 0 and a + b > c * (1 + margin) and b + c > a * (1 + margin) and \
        a + c > b * (1 + margin)


def newton(given, unit, start):
    """A root in floating point from a start, or None."""
    v = list(start)
    fvals = [(n, f, float(x)) for n, f, x in given]
    for _ in range(40):
        if not valid(*v, 0):
            return None
        try:
            r = [residual(n, f, x, unit, elements(*v, math)) for n, f, x in fvals]
        except (ValueError, ZeroDivisionError):
            return None
        if max(abs(t) for t in r) < 1e-13:
            return v
        jac = []
        for i in range(3):
            h = v[i] * 1e-7
            w = list(v)
            w[i] += h
            try:
                rr = [residual(n, f, x, unit, elements(*w, math)) for n, f, x in fvals]
            except (ValueError, ZeroDivisionError):
                return None
            jac.append([(rr[j] - r[j]) / h for j in range(3)])
        m = [[jac[i][j] for i in range(3)] for j in range(3)]  # rows: conditions
        try:
            step = solve3(m, [-t for t in r])
        except ZeroDivisionError:
            return None
        lam = 1.0
        for i in range(3):
            while v[i] + lam * step[i] <= 0:
                lam /= 2
        v = [v[i] + lam * step[i] for i in range(3)]
    return None


def solve3(m, r):
    d = det3(m)
    if d == 0:
        raise ZeroDivisionError
    out = []
    for i in range(3):
        mi = [row[:] for row in m]
        for j in range(3):
            mi[j][i] = r[j]
        out.append(det3(mi) / d)
    return out


def det3(m):
    return (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
            + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))


def polish(given, unit, v):
    mvals = [(n, f, mpf(x.numerator) / x.denominator) for n, f, x in given]

    def system(a, b, c):
        el = elements(a, b, c, mpmath)
        return [residual(n, f, x, unit, el) for n, f, x in mvals]

    try:
        root = mp.findroot(system, [mpf(t) for t in v], tol=mpf(10) ** (-POLISH_DIGITS + 5), maxsteps=50)
    except (ZeroDivisionError, ValueError, TypeError):  # a singular step at a double root
        return None
    a, b, c = (root[i] for i in range(3))
    if max(abs(t) for t in system(a, b, c)) > mpf(10) ** (-POLISH_DIGITS + 20):
        return None
    if not valid(a, b, c, mpf(10) ** -40):
        return None
    return (a, b, c)


def keeping(given):
    """The renamings that keep the typed values."""
    table = {(n, f): x for n, f, x in given}
    out = []
    for s in PERMUTATIONS:
        if all(table.get((rename(n, s), f)) == x for n, f, x in given):
            out.append(s)
    return out


def renamed_sides(t, s):
    out = [None] * 3
    for k in range(3):
        out[s[k]] = t[k]
    return tuple(out)


def reference(given, unit, true_sides, rng, claimed):
    """Every solution of the typed values, as sides (a, b, c) at 60 digits.

    The starts: the triangle the case was made from, the program's own
    solutions (each must polish to a root here to count), random triangles.
    """
    scale_name = next(n for n, _, _ in given if n not in ANGLES)
    scale_value = float(next(x for n, _, x in given if n == scale_name))
    starts = [true_sides] + claimed
    for _ in range(STARTS):
        u, w = sorted((rng.random(), rng.random()))
        angles = [max(u, 1e-3) * math.pi, max(w - u, 1e-3) * math.pi, max(1 - w, 1e-3) * math.pi]
        sides = [math.sin(t) for t in angles]
        el = elements(*sides, math)
        k = (scale_value / el[scale_name]) ** (0.5 if scale_name == "S" else 1)
        starts.append([t * k for t in sides])
    roots = []
    floats = []
    for n, start in enumerate(starts):
        # The triangle the case was made from goes to mpmath at once: in
        # floating point a needle may not converge.
        direct = n <= len(claimed)
        v = start if direct else newton(given, unit, start)
        if v is None:
            continue
        if not direct:
            if any(max(abs(v[i] - f[i]) / f[i] for i in range(3)) < 1e-7 for f in floats):
                continue
            floats.append(v)
        root = polish(given, unit, v)
        if root is None:
            continue
        # A double root polishes only to about half the digits.
        if all(max(abs(root[i] - r[i]) / r[i] for i in range(3)) > SAME_ROOT for r in roots):
            roots.append(root)
    keep = keeping(given)
    out = []
    for r in roots:
        best = min(renamed_sides(r, s) for s in keep)
        if all(max(abs(best[i] - o[i]) / o[i] for i in range(3)) > SAME_ROOT for o in out):
            out.append(best)
    # Sides equal to 40 digits are taken as equal (a given side, or one
    # fixed by the renaming), so the next side decides.
    return sorted(out, key=lambda t: tuple(mpf(mpmath.nstr(x, 40)) for x in t))


def quantities(a, b, c, given, unit):
    """The 22 values of a solution; those given or tied to given ones by
    S = r·P/2 or S = a·ha/2 exactly as typed."""
    el = elements(a, b, c, mpmath)
    out = {"a": a, "b": b, "c": c, "perimeter": el["P"], "area": el["S"], "inradius": el["r"],
           "circumradius": el["R"]}
    for k in ANGLES:
        out[k] = el[k]
        out[k + "_deg"] = el[k] * 180 / mp.pi
    for k in ("ha", "hb", "hc", "ma", "mb", "mc", "la", "lb", "lc"):
        out[k] = el[k]
    key = {"P": "perimeter", "S": "area", "r": "inradius", "R": "circumradius"}
    typed_values = {n: x for n, f, x in given if f == ""}
    for n, x in typed_values.items():
        if n in ANGLES:
            if unit == "deg":
                out[n + "_deg"] = x
            else:
                out[n] = x
        else:
            out[key.get(n, n)] = x
    t = typed_values
    if "P" in t and "r" in t:
        out["area"] = t["r"] * t["P"] / 2
    if "S" in t and "r" in t:
        out["perimeter"] = 2 * t["S"] / t["r"]
    if "S" in t and "P" in t:
        out["inradius"] = 2 * t["S"] / t["P"]
    for k in "abc":
        if k in t and "h" + k in t:
            out["area"] = t[k] * t["h" + k] / 2
        if k in t and "S" in t:
            out["h" + k] = 2 * t["S"] / t[k]
        if "h" + k in t and "S" in t:
            out[k] = 2 * t["S"] / t["h" + k]
    return out


def common(solutions, given):
    """The keys of the quantities not given that are equal in every solution."""
    key = {"P": "perimeter", "S": "area", "r": "inradius", "R": "circumradius"}
    taken = set()
    for n, _, _ in given:
        taken |= {n, n + "_deg"} if n in ANGLES else {key.get(n, n)}
    values = []
    for a, b, c in solutions:
        el = elements(a, b, c, mpmath)
        v = {"a": a, "b": b, "c": c, "perimeter": el["P"], "area": el["S"], "inradius": el["r"],
             "circumradius": el["R"]}
        for k in ANGLES:
            v[k] = el[k]
            v[k + "_deg"] = el[k]
        for k in ("ha", "hb", "hc", "ma", "mb", "mc", "la", "lb", "lc"):
            v[k] = el[k]
        values.append(v)
    tol = mpf(10) ** -COMMON_DIGITS
    return [q for q in QUANTITIES if q not in taken and
            all(abs(v[q] - values[0][q]) <= tol * abs(values[0][q]) for v in values)]


# --------------------------------------------------------------------------
# Cases


def typed(x, digits):
    """A decimal text of x to `digits` significant digits (full stop)."""
    return mpmath.nstr(x, digits, min_fixed=-30, max_fixed=30, strip_zeros=True).replace("e", "E")


def random_triangle(rng, flat):
    if flat:
        tiny = 10 ** rng.uniform(-6, -3)
        angles = [mpf(tiny), mpf(2 * tiny)]
        angles.insert(rng.randrange(3), mp.pi - 3 * mpf(tiny))
    else:
        while True:
            u, w = sorted((rng.random(), rng.random()))
            angles = [mpf(u) * mp.pi, mpf(w - u) * mp.pi]
            angles.append(mp.pi - angles[0] - angles[1])
            if min(angles) > 0.15:
                break
    scale = mpf(10) ** rng.uniform(-2, 2)
    return tuple(scale * mpmath.sin(t) for t in angles)


def make_case(rng, triple, flat):
    sigma = rng.choice(PERMUTATIONS)
    names = [rename(n, sigma) for n in triple]
    unit = rng.choice(("deg", "rad"))
    a, b, c = random_triangle(rng, flat)
    el = elements(a, b, c, mpmath)
    digits = rng.randint(6, 14) if not flat else 16
    given = []
    for n in names:
        if n in ANGLES:
            form = rng.choice(("", "", "sin", "cos", "tg", "ctg"))
            if form == "":
                value = el[n] * (180 / mp.pi if unit == "deg" else 1)
            elif form == "tg":
                value = el["sin" + n] / el["cos" + n]
            elif form == "ctg":
                value = el["cos" + n] / el["sin" + n]
            else:
                value = el[form + n]
            given.append(f"{form}{n}={typed(value, digits)}")
        else:
            given.append(f"{n}={typed(el[n], digits)}")
    return unit, given, (float(a), float(b), float(c))


DEPENDENT_CASES = [
    # (unit, texts, the relation holds)
    ("deg", ["A=30", "B=60", "C=90"], True),
    ("deg", ["A=30", "B=60", "C=90,5"], False),
    ("rad", ["A=1", "B=1", "C=1,1415926535897932"], False),
    ("deg", ["cosA=0,5", "sinB=1", "C=30"], True),
    ("deg", ["tgA=1", "ctgB=1", "cosC=0"], True),
    ("deg", ["a=1", "A=30", "R=1"], True),
    ("deg", ["b=1,2", "sinB=0,6", "R=1"], True),
    ("rad", ["c=1", "C=0,5", "R=1"], False),
    ("deg", ["b=2", "A=30", "hc=1"], True),
    ("deg", ["a=5", "cosC=0,6", "hb=4"], True),
    ("deg", ["a=5", "C=37", "hb=3"], False),
    ("deg", ["P=12", "S=6", "r=1"], True),
    ("deg", ["P=12", "S=7", "r=1"], False),
    ("deg", ["c=4", "hc=3", "S=6"], True),
    ("deg", ["b=4", "hb=3", "S=6,5"], False),
]

IMPOSSIBLE_CASES = [
    ("deg", ["ma=1", "mb=1", "mc=3"]),
    ("deg", ["ha=1", "hb=1", "hc=0,4"]),
    ("deg", ["R=1", "r=0,6", "P=5"]),
    ("deg", ["a=1", "ha=2", "la=1,5"]),
    ("rad", ["A=3", "B=0,2", "ma=1"]),
]

NEAR_MERGING_CASES = [
    # b, c and hb: sin A = hb / c, two triangles close to the right angle.
    ("deg", ["b=3", "c=2", "hb=1,9999999999"], (3.0, 2.0, 3.6)),
    ("deg", ["b=3", "c=2", "hb=1,99"], (3.0, 2.0, 3.6)),
    # P, r and R close to the isosceles triangle where two shapes meet.
    ("deg", ["R=2,5", "r=1", "P=12,0000001"], (3.0, 4.0, 5.0)),
    # Exactly merging: the right angle of hb = c, the isosceles triangle of
    # hc = mc and of ha = la, and close to it.
    ("deg", ["b=3", "c=2", "hb=2"], (3.6, 3.0, 2.0)),
    ("deg", ["a=3", "b=4", "S=6"], (3.0, 4.0, 5.0)),
    ("deg", ["a=3", "b=4", "S=5,9999999999"], (3.0, 4.0, 5.0)),
    ("deg", ["a=3", "R=1,5", "mb=2"], (3.0, 2.5, 1.6)),
    ("deg", ["c=5", "hc=2,5", "mc=2,5"], (3.5, 3.5, 5.0)),
    ("rad", ["ha=2", "la=2", "R=3"], (5.6, 3.5, 3.5)),
    ("deg", ["c=5", "hc=2,5", "mc=2,5000001"], (3.5, 3.5, 5.0)),
    ("deg", ["hb=2", "mb=2,0000000001", "S=5"], (2.0, 2.5, 2.6)),
]


# Two or more solutions with elements tied to the given ones by a chain of
# relations: hc = a·b/(2R) = 4,8; S = b·c·sin A/2 = 1,5; hb = a·ha/b = 8/3;
# b = 2S/(c·sin A) = 10; and, for contrast, none.
COMMON_CASES = [
    ("deg", ["R=5", "a=6", "b=8"], (6.0, 8.0, 9.0)),
    ("deg", ["b=2", "c=3", "sinA=0,5"], (1.6, 2.0, 3.0)),
    ("deg", ["a=4", "b=3", "ha=2"], (4.0, 3.0, 2.5)),
    ("deg", ["c=5", "sinA=0,28", "S=7"], (6.0, 10.0, 5.0)),
    ("deg", ["a=3", "ma=2", "R=2"], (3.0, 2.0, 3.0)),
]


def run_driver(driver, cases):
    lines = ["\t".join([sep, unit] + given) for sep, unit, given in cases]
    out = subprocess.run([driver], input="\n".join(lines) + "\n", capture_output=True, text=True, check=True)
    rows = out.stdout.split("\n")
    results, i = [], 0
    for _ in cases:
        head = rows[i].split("\t")
        i += 1
        if head[0] != "ok":
            results.append((head[0], head[1] if len(head) > 1 else ""))
            continue
        named = [q for q in head[2].split(",") if q] if len(head) > 2 else []
        sols = []
        for _ in range(int(head[1])):
            fields = rows[i].split("\t")
            i += 1
            sols.append({q: (fields[3 * j], fields[3 * j + 1], float(fields[3 * j + 2]))
                         for j, q in enumerate(QUANTITIES)})
        results.append(("ok", sols, named))
    return results


def main():
    driver = [a for a in sys.argv[1:] if a != "-v"][0]
    verbose = "-v" in sys.argv[1:]
    rng = random.Random(SEED)
    classes = kinds()
    dependents = [t for t in classes if dependent(t)]
    failures = 0
    if len(classes) != 229 or len(dependents) != 5:
        print(f"FAIL {len(classes)} classes, {len(dependents)} dependent")
        failures += 1
    cases = []  # (separator, unit, texts, expectation)
    for triple in classes:
        if dependent(triple):
            continue
        for n in range(CASES_PER_KIND):
            unit, given, true_sides = make_case(rng, triple, flat=(n == 1 and rng.random() < 0.3))
            cases.append((".", unit, given, ("solve", true_sides)))
    for unit, given, holds in DEPENDENT_CASES:
        cases.append((",", unit, given, ("dependent", holds)))
    for unit, given in IMPOSSIBLE_CASES:
        cases.append((",", unit, given, ("solve", (1.0, 1.0, 1.0))))
    for unit, given, start in NEAR_MERGING_CASES + COMMON_CASES:
        cases.append((",", unit, given, ("solve", start)))
    results = run_driver(driver, [(s, u, g) for s, u, g, _ in cases])
    solutions = 0
    unproven = 0
    for (sep, unit, given, (what, data)), got in zip(cases, results):
        label = " ".join(given) + f" ({unit})"
        if what == "dependent":
            want = "Треугольник не определён: " if data else "Треугольник не существует: "
            if got[0] != "warning" or not got[1].startswith(want):
                failures += 1
                print(f"FAIL {label}: expected '{want}…', got {got}")
            continue
        if got[0] == "warning" and got[1].startswith("Число решений не удалось доказать: "):
            unproven += 1
            print(f"UNPROVEN {label}: {got[1]}")
            continue
        parsed = parse([t.replace(",", ".") for t in given])
        claimed = [[s["a"][2], s["b"][2], s["c"][2]] for s in got[1]] if got[0] == "ok" else []
        want = reference(parsed, unit, list(data), rng, claimed)
        if not want:
            if got[0] != "warning" or not got[1].startswith("Треугольник не существует: "):
                failures += 1
                print(f"FAIL {label}: expected no triangle, got {got}")
            continue
        if got[0] != "ok" or len(got[1]) != len(want):
            failures += 1
            print(f"FAIL {label}: expected {len(want)} solutions {[[float(t) for t in w] for w in want]}, "
                  f"got {got if got[0] != 'ok' else len(got[1])}")
            continue
        # The classic kinds (sides and angles as such) name no common elements.
        classic = all(n in "abcABC" and f == "" for n, f, _ in parsed)
        named = common(want, parsed) if len(want) > 1 and not classic else []
        if got[2] != named:
            failures += 1
            print(f"FAIL {label}: expected common {named}, got {got[2]}")
        for n, (values, sides) in enumerate(zip(got[1], want)):
            solutions += 1
            exp = quantities(*sides, parsed, unit)
            for q in QUANTITIES:
                triple = (cs.report_text(exp[q]), cs.json_text(exp[q]), cs.nearest_double(exp[q]))
                if values[q] != triple:
                    failures += 1
                    print(f"FAIL {label}: solution {n + 1} {q}: expected {triple}, got {values[q]}")
    print(f"{len(classes)} kinds ({len(dependents)} dependent), {len(cases)} cases, {solutions} solutions "
          f"of {len(QUANTITIES)} values each, {unproven} unproven: {failures} disagreements")
    if verbose:
        print(f"seed {SEED}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
