#!/usr/bin/python3
"""Every printed digit of geomer-calc's report against mpmath at 120 digits.

    /usr/bin/python3 check_digits.py PATH/TO/geomer-calc [-v]

Each case is given to geomer-calc with every item of the five lists ticked.
Every number of the report -- the vertices, sides, perimeter, area, angles
in radians and degrees, centroid, both circles, medians and altitudes; the
orthocentre, the bisectors' feet and lengths, the excircles, the nine-point
circle, the three points of the Euler line, the symmedian, Gergonne, Nagel
and Fermat points -- must lie within one unit of its 15th significant digit
of the exact value for the decimals as typed (a true zero must print as 0; a
reference value below 1e-90 of the longest side is taken for a zero that
the reference's own digits leave as noise):

  - coordinates: the triangle of the six decimals;
  - sides: the triangle of the three decimals, A = (0, 0), B = (0, c) and C
    to the right of AB, C exact;
  - angle and sides: A = (0, 0), B = (c, 0) and C = b (cos, sin) of the
    angle as typed (degrees times pi / 180, exactly).

The cases are the thin, tiny and huge triangles where the classic formulas
lose digits: Kahan's needles, coordinate needles from 1e3 x 1 to 1e15 x 1 at
several rotations, caps within 1e-9 degrees of 180, slivers of 1e-7
degrees, equilateral and near-equilateral triangles on all three pages, and
scales from 1e-150 to 1e150.

A report that ends with a fault passes only when the fault is true: "Floating
point underflow" where the first value not printed lies below the normal
doubles, "Floating point overflow" where it lies beyond them.  The exit
status is 0 when every number is right, 1 otherwise.
"""

import math
import os
import subprocess
import sys

import mpmath
from mpmath import mp, mpf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_reference  # noqa: E402
import report_elements  # noqa: E402
from check_reference import (EXTRA_FIRST_HEADING, extra_reference, parse_extra_report,  # noqa: E402
                             parse_report, reference)

mp.dps = 120

TICKS = "triangle:01234,circle:01,median:012,height:012,extra:0123456"
DOUBLE_MIN = mpf(2.2250738585072014e-308)
DOUBLE_MAX = mpf(1.7976931348623157e308)
# The values of a report in the order it prints them, and the fifth list's
# (points, each with the length or radius that follows it): from the
# program's list of its report's elements (use_elements).
# FOLLOWERS names the number after each point ("L1" -> "L1len").
ORDER = EXTRA_ORDER = FOLLOWERS = None


def use_elements(program):
    global ORDER, EXTRA_ORDER, FOLLOWERS
    check_reference.use_elements(program)
    elements = report_elements.load(program)
    four, extra = report_elements.split(elements)
    ORDER, EXTRA_ORDER = report_elements.printed(four), report_elements.printed(extra)
    FOLLOWERS = report_elements.followers(elements)


# Below this part of the longest side a reference value may be a zero.
ZERO_NOISE = mpf(10) ** -90

# Kahan's needle-like triangles that form a triangle (a, b, c as typed).
KAHAN = [
    ("10", "10", "10"),
    ("100000", "99999.99979", "0.00029"),
    ("100000", "100000", "1.00005"),
    ("99999.99996", "99999.99994", "0.00003"),
    ("10000", "5000.000001", "15000"),
    ("5278.64055", "94721.35941", "99999.99996"),
    ("31622.77662", "0.000023", "31622.77661"),
    ("31622.77662", "0.0155555", "31622.77661"),
]


def text(v):
    """A double as a text the program reads exactly."""
    return repr(float(v))


def rotated_needle(length, degrees):
    """A(0, 0), B at `length`, C over the middle at height 1, turned."""
    t = mpmath.radians(degrees)
    c, s = mpmath.cos(t), mpmath.sin(t)
    B = (length * c, length * s)
    C = (length / 2 * c - s, length / 2 * s + c)
    return ("coord", "0", "0", text(B[0]), text(B[1]), text(C[0]), text(C[1]))


def cases():
    out = []
    # The triangles.
    out += [("angle", "3", "3", "60"), ("angle", "2", "2", "60"),
            ("coord", "0", "0", "2", "0", "0.9999999999999998", "5"),
            ("coord", "0", "0", "1E6", "0", "5E5", "1"), ("coord", "0", "0", "1E7", "0", "5E6", "1"),
            ("coord", "0", "0", "1E8", "0", "5E7", "1"), ("coord", "-5", "-5", "5", "-5", "0", "-4.9999999"),
            ("sides", "0.001", "1000", "1000"), ("sides", "1E-5", "1.5E-5", "2E-5"),
            ("sides", "3E-161", "4E-161", "5E-161")]
    out += [("sides",) + k for k in KAHAN]
    # Equilateral and near-equilateral, on all three pages.
    out += [("sides", "1", "1", "1"), ("sides", "1", "1", "1.0000000000000002"), ("sides", "3", "3", "3"),
            ("coord", "0", "0", "1", "0", "0.5", "0.8660254037844386"),
            ("coord", "-1", "0", "1", "0", "0", "1.7320508075688772"),
            ("angle", "1", "1", "60"), ("angle", "1", "1.0000000000000002", "60")]
    # Needles given by coordinates, at several rotations.
    for e in (3, 6, 9, 12, 15):
        for degrees in (0, 30, 90, 137):
            out.append(rotated_needle(mpf(10) ** e, degrees))
    # Caps: the angle at A or C within 1e-9 degrees of 180 (large enough to
    # pass the absolute flatness test).
    out += [("angle", "1E4", "1E4", "179.999999999"), ("angle", "2E4", "1E4", "179.999999999"),
            ("coord", "-1E4", "0", "1E4", "0", "0", "8.7E-8"), ("coord", "-1E4", "0", "3E4", "0", "0", "1E-7")]
    # Slivers on the angle page.
    out += [("angle", "1E4", "1E4", "1E-7"), ("angle", "2E4", "1E4", "1E-7"), ("angle", "1E4", "3E4", "1E-7")]
    # The fifth list: a bisector's foot, a Fermat point and an orthocentre
    # on an axis (true zeros), an angle of exactly 120 degrees (the Fermat
    # point is its vertex), caps far beyond 1e-9 degrees at huge scales.
    out += [("sides", "1E-10", "1", "1"), ("sides", "3", "4", "5"), ("sides", "5", "3", "4"),
            ("sides", "7", "3", "5"), ("sides", "3", "7", "5"), ("coord", "0", "0", "3", "0", "-1", "1.7320508075688772"),
            ("coord", "-1E150", "0", "1E150", "0", "3", "1E-140"), ("coord", "1E150", "1", "-1E150", "0", "1E140", "2"),
            ("sides", "2E150", "1E150", "1.0000000000000002E150"), ("angle", "1E-100", "1E100", "179.9999999999")]
    # Scales.
    for e in (-150, -100, -10, 10, 100, 150):
        out.append(("sides", f"3E{e}", f"4E{e}", f"5E{e}"))
        out.append(("coord", "0", "0", f"2E{e}", f"1E{e}", f"7E{e}", f"-3E{e}"))
    return out


def sides_vertices(a, b, c):
    """A(0, 0), B(0, c), C(b sin(alpha), b cos(alpha)), exactly."""
    p, q, r = sorted((a, b, c), reverse=True)
    area = mpmath.sqrt((p + (q + r)) * (r - (p - q)) * (r + (p - q)) * (p + (q - r))) / 4
    return (mpf(0), mpf(0)), (mpf(0), c), (2 * area / c, (b * b + c * c - a * a) / (2 * c))


def angle_vertices(ab, ac, bac):
    """A(0, 0), B(c, 0), C(b cos(alpha), b sin(alpha)) of the typed decimals."""
    c, b = mpf(ab), mpf(ac)
    alpha = mpmath.radians(mpf(bac) % 360)
    return (mpf(0), mpf(0)), (c, mpf(0)), (b * mpmath.cos(alpha), b * mpmath.sin(alpha))


def unit(v):
    """One unit of the 15th significant digit of v != 0."""
    return mpf(10) ** (int(mpmath.floor(mpmath.log10(abs(v)))) - 14)


def right(printed, exact, noise=0):
    if abs(exact) <= noise:
        return abs(printed) <= noise
    if exact == 0:
        return printed == 0
    return abs(printed - exact) <= unit(exact)


def extra_values(lines):
    """The fifth list's numbers of a report, keyed as EXTRA_ORDER."""
    got = parse_extra_report(lines)
    values = {}
    for key, numbers in got.items():
        if key not in EXTRA_ORDER:
            continue
        if len(numbers) == 1:
            values[key] = numbers[0]
            continue
        values[key] = (numbers[0], numbers[1])
        if len(numbers) == 3:
            values[FOLLOWERS[key]] = numbers[2]
    return values


def extra_exact(A, B, C, four):
    """The exact values of the fifth list, keyed as EXTRA_ORDER."""
    ref, _ = extra_reference(A, B, C)
    missing = [k for k in EXTRA_ORDER if k not in ref and not k.startswith("Euler")]
    if missing:
        raise SystemExit(f"check_digits.py: no reference value for the element {', '.join(missing)}")
    exact = {k: ref[k] for k in EXTRA_ORDER if not k.startswith("Euler")}
    exact.update(EulerCo=four["Co"], EulerOm=four["Om"], EulerH=ref["H"])
    return exact


def working_digits(A, B, C):
    """Enough digits for the plain formulas of the reference: a cap or a
    needle whose sides' excess is 10^-k of their squares loses 2k digits."""
    sides2 = [(P[0] - Q[0]) ** 2 + (P[1] - Q[1]) ** 2 for P, Q in ((B, C), (A, C), (A, B))]
    d = abs((B[0] - A[0]) * (C[1] - A[1]) - (C[0] - A[0]) * (B[1] - A[1]))
    lost = max(0, int(mpmath.log10(max(sides2) / d)))
    return mp.dps + 2 * lost


def run(program, case):
    args = [program, "--separator", ".", "--tick", TICKS, "--scene", *case]
    done = subprocess.run(args, capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines(), done.stderr.strip()


def check(program, case, verbose):
    status, lines, message = run(program, case)
    if status == 1:
        return []  # rejected by the specified checks
    report = [line for line in lines if not line.startswith(("bl", "el", "ln", "tx", "pt", "tr", "cl"))]
    first_extra = report.index(EXTRA_FIRST_HEADING) if EXTRA_FIRST_HEADING in report else len(report)
    values = parse_report(report[:first_extra])
    page = case[0]
    if page == "sides":
        A, B, C = sides_vertices(*(mpf(t) for t in case[1:]))
    elif page == "coord":
        v = [mpf(t) for t in case[1:]]
        A, B, C = (v[0], v[1]), (v[2], v[3]), (v[4], v[5])
    else:
        A, B, C = angle_vertices(*case[1:])
    with mp.workdps(working_digits(A, B, C)):
        exact = reference(A, B, C)
        noise = ZERO_NOISE * max(exact["a"], exact["b"], exact["c"])
        exact.update(extra_exact(A, B, C, exact))
    values.update(extra_values(report[first_extra:]))
    failures = []
    missing = None
    for key in ORDER + EXTRA_ORDER:
        if key not in values:
            # The Euler line of an equilateral triangle is not printed.
            if not key.startswith("Euler"):
                missing = missing or key
            continue
        got, want = values[key], exact[key]
        pairs = zip(got, want) if isinstance(want, tuple) else [(got, want)]
        for g, w in pairs:
            if not right(g, w, noise):
                failures.append(f"{' '.join(case)}: {key} printed {mpmath.nstr(g, 17)}, "
                                f"exact {mpmath.nstr(w, 20)}")
    if status == 2:
        want = exact[missing] if missing else None
        parts = want if isinstance(want, tuple) else (want,)
        below = any(p is not None and p != 0 and abs(p) < DOUBLE_MIN for p in parts)
        beyond = any(p is not None and abs(p) > DOUBLE_MAX for p in parts)
        if not ((message.endswith("Floating point underflow") and below) or
                (message.endswith("Floating point overflow") and beyond)):
            failures.append(f"{' '.join(case)}: fault '{message}' before {missing}")
    elif status != 0:
        failures.append(f"{' '.join(case)}: exit status {status}")
    if verbose:
        print(f"{' '.join(case)}: status {status}, {len(values)} values, {len(failures)} wrong")
    return failures


def main():
    program = sys.argv[1]
    use_elements(program)
    verbose = "-v" in sys.argv[2:]
    failures = []
    all_cases = cases()
    for case in all_cases:
        failures += check(program, case, verbose)
    for f in failures:
        print("WRONG", f)
    print(f"{len(all_cases)} triangles, {len(failures)} wrong numbers")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
