#!/usr/bin/python3
"""Checks every digit of the triangle solver against mpmath.

    /usr/bin/python3 check_solve.py PATH/TO/solve_driver [-v]

The cases: a fixed table (Kahan's needle triangles, two sides and an angle
at and around the boundary a = b sin A, angles that sum to exactly 180
degrees, degrees-minutes-seconds texts, halfway values, huge and tiny
scales) and some thousands of random cases of every kind (three sides; two
sides and the angle between them; a side and two angles; two sides and an
angle facing one of them) in degrees, radians and degrees-minutes-seconds,
with random decimal texts of 1 to 17 significant digits under a comma or a
full stop.

Each case is solved here from the exact decimals (Python fractions) with
mpmath at 100 significant digits, by textbook formulas (law of cosines,
arccos, law of sines, Heron), independently of the program's.  Where the
existence of a triangle hangs on an irrational comparison, it is decided at
that precision.  Every value is rounded to 15 and to 17 significant digits,
halfway cases away from zero, and written as the report and the JSON write
it; a value that lies within 10^-80 of a halfway point is taken to be on it
(the program finds such values exactly).  The texts must agree character for
character, the nearest double exactly, the warning texts word for word, and
the number of solutions and their order.  A solution whose rounding needed
the solver's last-resort precision counts as a failure.

The exit status is 0 when everything agrees, 1 otherwise.
"""

import math
import random
import subprocess
import sys
from fractions import Fraction

import mpmath
from mpmath import mp, mpf

sys.set_int_max_str_digits(0)  # texts of 10^4000 and the like

BASE_DIGITS = 100
mp.dps = BASE_DIGITS

SEED = 20240917
RANDOM_CASES_PER_KIND = 900
PRECISION_LIMIT = 1 << 16
HALFWAY_TOLERANCE = Fraction(1, 10**80)

SIDE_NAMES = "abc"
ANGLE_NAMES = "ABC"
NO_TRIANGLE = "Треугольник не существует: "
FLAT_TRIANGLE = "Треугольник вырожден: "
QUANTITIES = ["a", "b", "c", "A", "B", "C", "A_deg", "B_deg", "C_deg",
              "perimeter", "area", "inradius", "circumradius"]

# --------------------------------------------------------------------------
# Rounding and writing


def exact(x):
    """The exact rational value of an mpf."""
    man, exp = x.man_exp
    return Fraction(man) * Fraction(2) ** exp if exp >= 0 else Fraction(man, 2 ** -exp)


def round_digits(value, n):
    """(digits, e) with value ~ 0.digits x 10^e, n significant digits, halfway away."""
    v = exact(value) if not isinstance(value, Fraction) else value
    assert v > 0
    e = len(str(v.numerator)) - len(str(v.denominator))
    while True:
        scaled = v * Fraction(10) ** (n - e)
        if scaled >= 10**n:
            e += 1
        elif scaled < 10 ** (n - 1):
            e -= 1
        else:
            break
    whole = scaled.numerator // scaled.denominator
    rest = scaled - whole
    half = Fraction(1, 2)
    if rest >= half or (not isinstance(value, Fraction) and abs(rest - half) < HALFWAY_TOLERANCE * scaled):
        whole += 1
    if whole == 10**n:
        whole //= 10
        e += 1
    digits = str(whole).rstrip("0")
    return digits, e


def number_text(digits, e, separator, fixed_max, letter):
    n = len(digits)
    if -3 <= e <= fixed_max:
        if e > 0:
            if n <= e:
                return digits + "0" * (e - n)
            return digits[:e] + separator + digits[e:]
        return "0" + separator + "0" * (-e) + digits
    out = digits[0]
    if n > 1:
        out += separator + digits[1:]
    return out + letter + str(e - 1)


def report_text(value):
    return number_text(*round_digits(value, 15), ".", 15, "E")


def json_text(value):
    return number_text(*round_digits(value, 17), ".", 17, "e")


def nearest_double(value):
    try:
        return float(value if isinstance(value, Fraction) else exact(value))
    except OverflowError:
        return float("inf")


# --------------------------------------------------------------------------
# The reference solver


def warning(text):
    return ("warning", text)


def straight(unit):
    return Fraction(180) if unit == "deg" else mp.pi


def unit_name(unit):
    return "180°" if unit == "deg" else "π"


def to_radians(angle, unit):
    return mpf(angle.numerator) / angle.denominator * (mp.pi / 180 if unit == "deg" else 1)


def compare(x, y):
    """Sign of x - y, exact for fractions, at 100 digits otherwise."""
    if isinstance(x, Fraction) and isinstance(y, Fraction):
        return (x > y) - (x < y)
    x = as_mpf(x) if isinstance(x, Fraction) else x
    y = as_mpf(y) if isinstance(y, Fraction) else y
    d = x - y
    assert abs(d) > mpf(10) ** (10 - mp.dps) * max(abs(x), abs(y)), "an irrational comparison too close to call"
    return 1 if d > 0 else -1


def sine_exact(angle, unit):
    """sin of a rational number of degrees when it is rational."""
    if unit != "deg" or angle.denominator != 1 or angle.numerator % 30:
        return None
    return {0: 0, 30: Fraction(1, 2), 90: 1, 150: Fraction(1, 2)}.get(angle.numerator % 360)


def solution(a, b, c, A, B, C):
    s = (a + b + c) / 2
    area = b * c * mpmath.sin(A) / 2
    return {
        "a": a, "b": b, "c": c, "A": A, "B": B, "C": C,
        "A_deg": A * 180 / mp.pi, "B_deg": B * 180 / mp.pi, "C_deg": C * 180 / mp.pi,
        "perimeter": a + b + c, "area": area, "inradius": area / s,
        "circumradius": a / (2 * mpmath.sin(A)),
    }


def from_sides(a, b, c):
    A = mpmath.acos((b * b + c * c - a * a) / (2 * b * c))
    B = mpmath.acos((a * a + c * c - b * b) / (2 * a * c))
    C = mpmath.acos((a * a + b * b - c * c) / (2 * a * b))
    return solution(a, b, c, A, B, C)


def as_mpf(x):
    return mpf(x.numerator) / x.denominator


def reference(sides, angles, unit):
    """sides, angles: dicts of given parts (fractions).  A warning or a list of solutions."""
    for k in SIDE_NAMES:
        if k in sides and sides[k] <= 0:
            return warning(NO_TRIANGLE + k + " ≤ 0")
    for k in ANGLE_NAMES:
        if k in angles:
            if angles[k] <= 0:
                return warning(NO_TRIANGLE + k + " ≤ 0")
            if compare(angles[k], straight(unit)) >= 0:
                return warning(NO_TRIANGLE + k + " ≥ " + unit_name(unit))
    if len(sides) == 3:
        s = [sides[k] for k in SIDE_NAMES]
        for k in range(3):
            i, j = sorted({0, 1, 2} - {k})
            text = SIDE_NAMES[i] + " + " + SIDE_NAMES[j]
            if s[i] + s[j] == s[k]:
                return warning(FLAT_TRIANGLE + text + " = " + SIDE_NAMES[k])
            if s[i] + s[j] < s[k]:
                return warning(NO_TRIANGLE + text + " < " + SIDE_NAMES[k])
        return [from_sides(*[as_mpf(x) for x in s])]
    if len(sides) == 1:
        (k, s), = sides.items()
        g = sorted(angles)
        text = g[0] + " + " + g[1]
        total = angles[g[0]] + angles[g[1]]
        sign = compare(total, straight(unit))
        if sign == 0:
            return warning(FLAT_TRIANGLE + text + " = " + unit_name(unit))
        if sign > 0:
            return warning(NO_TRIANGLE + text + " > " + unit_name(unit))
        rad = {n: to_radians(v, unit) for n, v in angles.items()}
        third = (set(ANGLE_NAMES) - set(angles)).pop()
        rad[third] = mp.pi - to_radians(total, unit)
        ratio = as_mpf(s) / mpmath.sin(rad[k.upper()])
        side = {n: ratio * mpmath.sin(rad[n.upper()]) for n in SIDE_NAMES}
        side[k] = as_mpf(s)
        return [solution(side["a"], side["b"], side["c"], rad["A"], rad["B"], rad["C"])]
    (K, angle), = angles.items()
    k = K.lower()
    rad = to_radians(angle, unit)
    if k not in sides:
        u, v = [as_mpf(sides[n]) for n in SIDE_NAMES if n != k]
        w = mpmath.sqrt(u * u + v * v - 2 * u * v * mpmath.cos(rad))
        parts = dict(zip([n for n in SIDE_NAMES if n != k], [u, v]))
        parts[k] = w
        return [from_sides(parts["a"], parts["b"], parts["c"])]
    # Two sides and an angle facing one: p faces the angle, q is the other.
    j = [n for n in sides if n != k][0]
    p, q = sides[k], sides[j]
    right = Fraction(90) if unit == "deg" else mp.pi / 2
    if compare(angle, right) >= 0:
        if p <= q:
            return warning(NO_TRIANGLE + k + " ≤ " + j + " при " + K + " ≥ " + ("90°" if unit == "deg" else "π/2"))
        count = 1
    else:
        sin_exact = sine_exact(angle, unit)
        height = q * sin_exact if sin_exact is not None else as_mpf(q) * mpmath.sin(rad)
        sign = compare(p, height)
        if sign < 0:
            return warning(NO_TRIANGLE + k + " < " + j + "·sin " + K)
        count = 1 if sign == 0 or p >= q else 2
    pm, qm = as_mpf(p), as_mpf(q)
    sin_b = min(qm * mpmath.sin(rad) / pm, mpf(1))
    first = mpmath.asin(sin_b)
    result = []
    for beta in ([first, mp.pi - first] if count == 2 else [first]):
        gamma = mp.pi - rad - beta
        m = pm * mpmath.sin(gamma) / mpmath.sin(rad)
        parts = {k: pm, j: qm}
        m_name = (set(SIDE_NAMES) - {k, j}).pop()
        parts[m_name] = m
        angles_rad = {K: rad, j.upper(): beta, m_name.upper(): gamma}
        result.append(solution(parts["a"], parts["b"], parts["c"],
                               angles_rad["A"], angles_rad["B"], angles_rad["C"]))
    return result


# --------------------------------------------------------------------------
# Texts of cases


def read_decimal(text, separator):
    text = text.strip().replace(separator, ".")
    return Fraction(text)


def read_angle(text, separator):
    """Degrees, or degrees-minutes-seconds as the program writes them."""
    for marks in (("°", "'", '"'), ("d", "m", "s")):
        if marks[0] in text:
            d, rest = text.split(marks[0])
            value = read_decimal(d, separator)
            extra = Fraction(0)
            if marks[1] in rest:
                m, rest = rest.split(marks[1])
                extra += read_decimal(m, separator) / 60
            if marks[2] in rest:
                s, rest = rest.split(marks[2])
                extra += read_decimal(s, separator) / 3600
            return value - extra if d.strip().startswith("-") else value + extra
    return read_decimal(text, separator)


def decimal_text(value, digits, separator):
    """value to `digits` significant digits, written as a person might type it."""
    text = mpmath.nstr(mpf(value), digits, min_fixed=-4, max_fixed=17, strip_zeros=True)
    text = text.replace("e", "E").replace("+", "")
    if text.endswith(".0"):
        text = text[:-2]
    return text.replace(".", separator)


def exact_text(value, separator=","):
    """A fraction whose denominator divides a power of ten, written exactly."""
    places = 0
    v = abs(value)
    while v.denominator != 1:
        v *= 10
        places += 1
    digits = str(v.numerator).rjust(places + 1, "0")
    text = digits[:-places] + separator + digits[-places:] if places else digits
    return ("-" if value < 0 else "") + text


def angle_text(rng, degrees, unit, separator):
    digits = rng.randint(1, 17)
    if unit == "rad":
        return decimal_text(mpf(degrees) * mp.pi / 180, digits, separator)
    if unit == "deg":
        return decimal_text(degrees, digits, separator)
    d = int(degrees)
    minutes = (degrees - d) * 60
    m = int(minutes)
    seconds = f"{(minutes - m) * 60:.{rng.randint(0, 9)}f}".replace(".", separator)
    if rng.random() < 0.5:
        return f"{d}°{m}'{seconds}\""
    return f"{d}d{m}m{seconds}s"


def random_case(rng, kind):
    separator = rng.choice([",", "."])
    unit = rng.choice(["deg", "rad", "dms"])
    exponent = rng.choice([0, 0, 0, 0, 3, -3, 12, -12, 150, -150, 300, -300])

    def side():
        text = decimal_text(rng.uniform(0.01, 100), rng.randint(1, 17), separator)
        if exponent:
            text += f"E{exponent}" if "E" not in text else ""
        if rng.random() < 0.1:
            text = " " + text + " "
        return text

    def angle(degrees):
        return angle_text(rng, degrees, unit, separator)

    if kind == "SSS":
        names = {"a": side(), "b": side(), "c": side()}
    elif kind == "SAS":
        k = rng.choice(ANGLE_NAMES)
        names = {n: side() for n in SIDE_NAMES if n != k.lower()}
        names[k] = angle(rng.uniform(0.001, 179.999))
    elif kind in ("ASA", "AAS"):
        first, second = rng.sample(ANGLE_NAMES, 2)
        # ASA: the side between the two angles; AAS: a side facing one.
        between = (set(ANGLE_NAMES) - {first, second}).pop().lower()
        k = between if kind == "ASA" else rng.choice([first.lower(), second.lower()])
        x = rng.uniform(0.001, 179)
        names = {k: side(), first: angle(x), second: angle(rng.uniform(0.0005, 180 - x))}
    else:  # SSA
        k = rng.choice(ANGLE_NAMES)
        j = rng.choice([n for n in SIDE_NAMES if n != k.lower()])
        names = {k.lower(): side(), j: side(), k: angle(rng.uniform(0.001, 179.999))}
    return separator, ("rad" if unit == "rad" else "deg"), names


def near_boundary_cases():
    """Two sides and an angle at and around a = b sin A (rounded to some
    digits, then one unit in the last digit either way), and a = b."""
    cases = []
    for angle in ["30", "45", "60", "75,5", "10°30'", "1E1", "89,99"]:
        aq = read_angle(angle, ",")
        for b in ["2", "7,25", "1E-5", "3E8"]:
            bq = read_decimal(b, ",")
            h = as_mpf(bq) * mpmath.sin(as_mpf(aq) * mp.pi / 180)
            for digits in (6, 12, 15, 17):
                base = Fraction(mpmath.nstr(h, digits, min_fixed=-30, max_fixed=30))
                last = Fraction(10) ** (int(mpmath.floor(mpmath.log10(h))) - (digits - 1))
                for delta in (-last, 0, last):
                    cases.append((",", "deg", {"a": exact_text(base + delta), "b": b, "A": angle}))
            cases.append((",", "deg", {"a": b, "b": b, "A": angle}))
    return cases


FIXED = [
    # Kahan's needles and their kin.
    (".", "deg", {"a": "100000", "b": "99999.99979", "c": "0.00029"}),
    (".", "deg", {"a": "100000", "b": "100000", "c": "1.00005"}),
    (".", "deg", {"a": "99999.99996", "b": "99999.99994", "c": "0.00003"}),
    (".", "deg", {"a": "10000", "b": "5000.000001", "c": "15000"}),
    (".", "deg", {"a": "31622.77662", "b": "0.000023", "c": "31622.77661"}),
    (".", "deg", {"a": "31622.77662", "b": "0.0155555", "c": "31622.77661"}),
    (".", "deg", {"a": "5278.64055", "b": "94721.35941", "c": "99999.99996"}),
    (".", "rad", {"a": "100000", "b": "99999.99979", "c": "0.00029"}),
    # The same needles from two sides and an angle.
    (".", "deg", {"b": "1", "c": "1", "A": "1E-9"}),
    (".", "deg", {"b": "1", "c": "1.000000001", "A": "1E-12"}),
    (".", "rad", {"b": "3", "c": "3", "A": "3.1415926535"}),
    (",", "deg", {"a": "1", "b": "2", "A": "30"}),
    (",", "deg", {"a": "1,5", "b": "2", "A": "30"}),
    (",", "deg", {"a": "0,9", "b": "2", "A": "30"}),
    (",", "deg", {"a": "2", "b": "2", "A": "30"}),
    (",", "deg", {"a": "7", "b": "8", "A": "60"}),
    (",", "deg", {"a": "5", "b": "3", "A": "90"}),
    (",", "deg", {"a": "3", "b": "2", "A": "120"}),
    (",", "deg", {"a": "2", "b": "2", "A": "120"}),
    (",", "deg", {"a": "1", "b": "2", "A": "29°59'60\""}),
    (",", "deg", {"a": "1", "b": "2", "A": "29d59m59,9999s"}),
    (",", "deg", {"a": "1", "A": "60,5", "B": "119,5"}),
    (",", "deg", {"a": "1", "A": "60,5", "B": "119,49999999999999"}),
    (",", "deg", {"c": "1", "A": "90°", "B": "89°59'59,99\""}),
    (",", "rad", {"a": "1", "A": "1,5", "B": "1,6415926535897932"}),
    (",", "rad", {"a": "1", "A": "1,5", "B": "1,6415926535897933"}),
    # Values exactly halfway between two roundings.
    (",", "deg", {"a": "1,000000000000005", "b": "1", "c": "1"}),
    (",", "deg", {"a": "1", "b": "1", "C": "30,0000000000001"}),
    (",", "deg", {"c": "1", "A": "30,0000000000001", "B": "30,0000000000001"}),
    (",", "deg", {"c": "2", "A": "90", "B": "44,99999999999995"}),
    (",", "deg", {"a": "8,000001", "B": "45", "C": "45"}),
    (",", "deg", {"a": "1,25", "b": "1,25", "A": "30,0000000000001"}),
    # Huge and tiny scales.
    (",", "deg", {"a": "3E300", "b": "4E300", "c": "5E300"}),
    (",", "deg", {"a": "3E-300", "b": "4E-300", "c": "5E-300"}),
    (",", "deg", {"a": "1E-300", "b": "1E300", "C": "90"}),
    (",", "deg", {"a": "1E4000", "b": "1E4000", "C": "1E-4000"}),
    (",", "rad", {"a": "1E-4000", "B": "1", "C": "2"}),
    (",", "deg", {"a": "1", "b": "1", "c": "1"}),
    (",", "deg", {"a": "0", "b": "1", "c": "1"}),
]


# --------------------------------------------------------------------------


def run_driver(driver, cases):
    lines = []
    for separator, unit, names in cases:
        lines.append("\t".join([separator, unit] + [f"{n}={v}" for n, v in names.items()]))
    out = subprocess.run([driver], input="\n".join(lines) + "\n", capture_output=True, text=True, check=True)
    rows = out.stdout.split("\n")
    results = []
    i = 0
    for _ in cases:
        head = rows[i].split("\t")
        i += 1
        if head[0] != "ok":
            results.append((head[0], head[1]))
            continue
        sols = []
        for _ in range(int(head[1])):
            fields = rows[i].split("\t")
            i += 1
            values = {}
            for q, name in enumerate(QUANTITIES):
                values[name] = (fields[3 * q], fields[3 * q + 1], float(fields[3 * q + 2]))
            sols.append((values, int(fields[-1])))
        results.append(("ok", sols))
    return results


def expected_for(case):
    separator, unit, names = case
    sides = {n: read_decimal(v, separator) for n, v in names.items() if n in SIDE_NAMES}
    angles = {n: (read_angle(v, separator) if unit == "deg" else read_decimal(v, separator))
              for n, v in names.items() if n in ANGLE_NAMES}
    # Enough digits for needles whose sides or angles differ by many orders.
    def decade(v):
        return len(str(v.numerator)) - len(str(v.denominator))

    side_decades = [decade(v) for v in sides.values() if v > 0]
    spread = max(side_decades) - min(side_decades) if side_decades else 0
    spread += max([abs(decade(v)) for v in angles.values() if v > 0], default=0)
    with mpmath.workdps(BASE_DIGITS + 2 * spread):
        return reference(sides, angles, unit)


def beyond_doubles(case, solutions):
    """A side given, or a value of a solution, that rounds to infinity as a
    double: the solver ends with a fault rather than write it."""
    separator, _, names = case
    for n, v in names.items():
        if n in SIDE_NAMES and math.isinf(nearest_double(read_decimal(v, separator))):
            return True
    return any(math.isinf(nearest_double(s[q])) for s in solutions for q in QUANTITIES)


def main():
    args = [a for a in sys.argv[1:] if a != "-v"]
    verbose = "-v" in sys.argv[1:]
    driver = args[0]
    rng = random.Random(SEED)
    cases = list(FIXED) + near_boundary_cases()
    for kind in ("SSS", "SAS", "ASA", "AAS", "SSA"):
        cases += [random_case(rng, kind) for _ in range(RANDOM_CASES_PER_KIND)]
    results = run_driver(driver, cases)
    failures = 0
    solutions = 0
    warnings = 0
    for case, got in zip(cases, results):
        want = expected_for(case)
        if not isinstance(want, tuple) and beyond_doubles(case, want):
            want = ("fault", "Floating point overflow")
        label = " ".join(f"{n}={v}" for n, v in case[2].items()) + f" ({case[1]}, '{case[0]}')"
        if isinstance(want, tuple):
            warnings += 1
            if got != want:
                failures += 1
                print(f"FAIL {label}: expected {want}, got {got}")
            continue
        if got[0] != "ok" or len(got[1]) != len(want):
            failures += 1
            print(f"FAIL {label}: expected {len(want)} solutions, got {got}")
            continue
        for n, (values, precision) in enumerate(got[1]):
            solutions += 1
            if precision >= PRECISION_LIMIT:
                failures += 1
                print(f"FAIL {label}: solution {n + 1} needed the last-resort precision")
            for q in QUANTITIES:
                exp = want[n][q]
                triple = (report_text(exp), json_text(exp), nearest_double(exp))
                if values[q] != triple:
                    failures += 1
                    print(f"FAIL {label}: solution {n + 1} {q}: expected {triple}, got {values[q]}")
    print(f"{len(cases)} cases, {solutions} solutions of 13 values each, {warnings} warnings: "
          f"{failures} disagreements")
    if verbose:
        print(f"seed {SEED}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
