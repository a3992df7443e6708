#!/usr/bin/env python3
"""Rows for geomer-calc batch, of one kind or of every kind, from a fixed seed.

    batch_rows.py KIND COUNT [SEED] > rows.csv

KIND: integers (coordinates, whole numbers in [-1000, 1000]), decimals
(coordinates with three decimals), sides, angle, solve, needles (a vertex a
hair off the line through the other two, or sides that nearly close up),
caps (an angle a hair under 180 degrees), tiny (near 1E-150 and 1E-300),
huge (near 1E150 and 1E300), or mixed (every kind in turn, every list ticked on a third of the
rows).  The header names every column batch reads, and an id column.
"""
import random
import sys

HEADER = "id,page,x1,y1,x2,y2,x3,y3,a,b,c,ab,ac,bac,A,B,C,radians,tick"
COLUMNS = HEADER.split(",")


def row(rng, values):
    cells = dict.fromkeys(COLUMNS, "")
    cells.update(values)
    return ",".join(cells[c] for c in COLUMNS)


def coord(rng, xs):
    return {"page": "coord", **{k: v for k, v in zip(["x1", "y1", "x2", "y2", "x3", "y3"], xs)}}


def decimal(rng, scale=1000, places=3):
    return f"{rng.uniform(-scale, scale):.{places}f}"


def integers(rng):
    return coord(rng, [str(rng.randint(-1000, 1000)) for _ in range(6)])


def decimals(rng):
    return coord(rng, [decimal(rng) for _ in range(6)])


def sides(rng):
    a = rng.randint(1, 1000000) / 1000
    b = rng.randint(1, 1000000) / 1000
    c = rng.uniform(abs(a - b), a + b)
    return {"page": "sides", "a": f"{a:g}", "b": f"{b:g}", "c": f"{c:.3f}"}


def angle(rng):
    radians = rng.random() < 0.3
    bac = f"{rng.uniform(0.01, 3.13):.4f}" if radians else f"{rng.uniform(0.1, 179.9):.3f}"
    return {"page": "angle", "ab": decimal(rng, 500).lstrip("-") or "1", "ac": f"{rng.uniform(0.001, 500):.3f}",
            "bac": bac, "radians": "1" if radians else "0"}


def solve(rng):
    a = f"{rng.uniform(1, 100):.2f}"
    b = f"{rng.uniform(1, 100):.2f}"
    choice = rng.randrange(3)
    if choice == 0:
        return {"page": "solve", "a": a, "b": b, "A": f"{rng.uniform(1, 150):.1f}"}
    if choice == 1:
        return {"page": "solve", "a": a, "b": b, "C": f"{rng.uniform(1, 170):.1f}"}
    x, y = float(a), float(b)
    return {"page": "solve", "a": a, "b": b, "c": f"{rng.uniform(abs(x - y), x + y):.2f}"}


def needles(rng):
    if rng.random() < 0.5:
        x = rng.randint(-1000, 1000)
        return coord(rng, ["0", "0", "1000", "0", f"{x}.{rng.randint(0, 999):03d}",
                           f"{rng.choice(['', '-'])}0.00{rng.randint(1, 9)}"])
    a = rng.randint(1000, 1000000)
    b = rng.randint(1, a - 1)
    return {"page": "sides", "a": str(a), "b": str(b), "c": f"{a - b}.{rng.randint(1, 9):03d}"}


def caps(rng):
    return {"page": "angle", "ab": str(rng.randint(1, 1000)), "ac": str(rng.randint(1, 1000)),
            "bac": f"179.{rng.randint(9900, 9999)}", "radians": "0"}


def tiny(rng):
    power = rng.choice([-150, -300])  # the second underflows where a value decides digits
    return coord(rng, [f"{rng.uniform(-9, 9):.6f}E{power}" for _ in range(6)])


def huge(rng):
    power = rng.choice([150, 300])  # the second overflows
    return coord(rng, [f"{rng.uniform(-9, 9):.6f}E{power}" for _ in range(6)])


KINDS = {"integers": integers, "decimals": decimals, "sides": sides, "angle": angle, "solve": solve,
         "needles": needles, "caps": caps, "tiny": tiny, "huge": huge}


def main():
    kind, count = sys.argv[1], int(sys.argv[2])
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 20270105)
    makers = list(KINDS.values()) if kind == "mixed" else [KINDS[kind]]
    out = [HEADER]
    for i in range(count):
        values = makers[i % len(makers)](rng)
        if kind == "mixed" and i % 3 == 0:
            values["tick"] = "all"
        out.append(row(rng, {"id": f"r{i + 1}", **values}))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
