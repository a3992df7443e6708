#!/usr/bin/python3
"""The table of Kahan's needles in docs/accuracy.md: the area and the
smallest angle as the classic formulas printed them, as geomer-calc prints
them now, and the true value for the decimals as typed (exact rationals,
the square root and the arc tangent by mpmath at 120 digits), rounded to 15
digits.

    /usr/bin/python3 kahan_table.py PATH/TO/geomer-calc PATH/TO/classic_values

Prints the table in Markdown.  classic_values is the test driver that runs
the classic formulas (tests/geometry/classic_values.cpp).  In brackets, the
right digits of a text: the most significant digits k (at most 15) such that
the text lies within one unit of the k-th digit of the true value.  A needle
whose decimals are flat (two sides add up to the third exactly) has no area
and no angles: its true columns say which sum it is.
"""

import os
import subprocess
import sys
from fractions import Fraction

import mpmath
from mpmath import mp, mpf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_digits import KAHAN  # noqa: E402

mp.dps = 120
DIGITS = 15
HEADINGS = [" Угол BAC при 1 вершине A:", " Угол ABC при 2 вершине B:", " Угол BCA при 3 вершине C:"]


def as_mpf(q):
    return mpf(q.numerator) / q.denominator


def true_values(a, b, c):
    """Area and the angles in degrees at A, B, C of the sides a, b, c (exact
    rationals); None when the three are no triangle."""
    sixteen_area_squared = 2 * (a * a * b * b + b * b * c * c + c * c * a * a) - a ** 4 - b ** 4 - c ** 4
    if sixteen_area_squared <= 0:
        return None
    area = mpmath.sqrt(as_mpf(sixteen_area_squared)) / 4

    def degrees(opposite, s1, s2):
        dot = (s1 * s1 + s2 * s2 - opposite * opposite) / 2
        return mpmath.degrees(mpmath.atan2(2 * area, as_mpf(dot)))

    return area, degrees(a, b, c), degrees(b, a, c), degrees(c, a, b)


def flat_sum(a, b, c):
    """The sum of two sides that equals the third, as "a + b = c"."""
    named = {"a": a, "b": b, "c": c}
    for x, y, z in (("a", "b", "c"), ("a", "c", "b"), ("b", "c", "a")):
        if named[x] + named[y] == named[z]:
            return f"flat: {x} + {y} = {z}"
    return "no triangle"


def right_digits(text, exact):
    if text.startswith("fault"):
        return 0
    error = abs(mpf(text) - exact)
    decade = int(mpmath.floor(mpmath.log10(abs(exact))))
    for k in range(DIGITS, 0, -1):
        if error <= mpf(10) ** (decade - k + 1):
            return k
    return 0


def printed(stdout, prefix, after=None):
    """The text of the report line that starts with `prefix` (the first one
    after the line `after`, when given)."""
    lines = stdout.splitlines()
    if after is not None:
        if after not in lines:
            return None
        lines = lines[lines.index(after):]
    return next((line[len(prefix):] for line in lines if line.startswith(prefix)), None)


def cell(text, exact):
    return text if exact is None else f"{text} ({right_digits(text, exact)})"


def main():
    program, classic = sys.argv[1], sys.argv[2]
    needles = [k for k in KAHAN if k != ("10", "10", "10")]
    old = subprocess.run([classic], input="".join(" ".join(k) + "\n" for k in needles),
                         capture_output=True, text=True, check=True).stdout.splitlines()
    print("| sides a, b, c | area: classic | area: now | area: true | smallest angle (°): classic "
          "| smallest angle: now | smallest angle: true |")
    print("|---|---|---|---|---|---|---|")
    for sides, before in zip(needles, old):
        run = subprocess.run([program, "--separator", ".", "--tick", "triangle:23", "sides", *sides],
                             capture_output=True, text=True)
        refused = "refused" if run.returncode == 1 else run.stderr.strip()
        a, b, c = (Fraction(s) for s in sides)
        true = true_values(a, b, c)
        area, *angles = true if true else (None, None, None, None)
        smallest = min(range(3), key=lambda i: (a, b, c)[i])
        now_area = printed(run.stdout, " Площадь = ") or refused
        now_angle = printed(run.stdout, "   в градусах = ", HEADINGS[smallest]) or refused
        if before.startswith("fault"):
            old_area = old_angle = before
        else:
            words = before.split()
            old_area, old_angle = words[0], words[1 + smallest]
        true_area = mpmath.nstr(area, DIGITS) if true else flat_sum(a, b, c)
        true_angle = mpmath.nstr(angles[smallest], DIGITS) if true else flat_sum(a, b, c)
        print(f"| {' '.join(sides)} | {cell(old_area, area)} | {cell(now_area, area)} | {true_area} "
              f"| {cell(old_angle, true and angles[smallest])} | {cell(now_angle, true and angles[smallest])} "
              f"| {true_angle} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
