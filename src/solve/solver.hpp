#pragma once
// Solving a triangle from any three of its parts with at least one side:
// three sides (SSS), two sides and the angle between them (SAS), a side and
// two angles (ASA, AAS), two sides and an angle facing one of them (SSA).
//
// Every decision (is there a triangle, one or two, is it flat) is exact on
// the values as typed, and every number given out is the exact value
// correctly rounded: to 15 and 17 significant digits (halfway cases away
// from zero) and to the nearest double.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "exact/rounding.hpp"
#include "solve/solve_input.hpp"

namespace geomer {

// The values of one solution, in this order.  The angles A, B, C are in
// radians; DegreesA .. DegreesC are the same angles in degrees; the
// altitudes, medians and bisectors are those from A, B, C (ha, hb, hc, ...).
enum class TQuantity {
    SideA,
    SideB,
    SideC,
    AngleA,
    AngleB,
    AngleC,
    DegreesA,
    DegreesB,
    DegreesC,
    Perimeter,
    Area,
    Inradius,
    Circumradius,
    AltitudeA,
    AltitudeB,
    AltitudeC,
    MedianA,
    MedianB,
    MedianC,
    BisectorA,
    BisectorB,
    BisectorC,
};
inline constexpr std::size_t kQuantityCount = 22;
// The quantities a report of the classic kinds gives: SideA .. Circumradius.
inline constexpr std::size_t kClassicQuantityCount = 13;

// One exact value, rounded three ways.
struct TRoundedValue {
    TDecimal text;   // 15 significant digits
    TDecimal json;   // 17 significant digits
    double nearest;  // the double nearest the exact value (ties to even)
};

// The working precision at which a rounding still undecided is taken to lie
// on a rounding boundary (see solver.cpp); no value met so far needs it.
inline constexpr long kSolvePrecisionLimit = 1L << 16;

// Where the certified search proved a solution the only root of its system:
// bounds of x = (p - a) / p, y = (p - b) / p, z = (p - c) / p (p the
// semiperimeter), rounded outwards to doubles.
struct TShapeBox {
    std::array<double, 3> lo{};
    std::array<double, 3> hi{};
};

struct TSolution {
    std::array<TRoundedValue, kQuantityCount> values;
    // The search's box of the solution; none for the classic and closed forms.
    std::optional<TShapeBox> box;
    // The largest working precision (bits) that the roundings needed; 0 when
    // every value was rational.  kSolvePrecisionLimit means a guess.
    long precision = 0;
    const TRoundedValue& operator[](TQuantity q) const { return values[static_cast<std::size_t>(q)]; }
};

// No solution: `warning` says why, in the program's words, e.g.
//   "Треугольник не существует: a + b < c"
//   "Треугольник вырожден: A + B = 180°"
//   "Треугольник не существует: a < b·sin A"
//   "Треугольник не определён: A + B + C = 180°" (infinitely many)
// Solutions: `warning` is empty.  Of two sides and an angle facing one of
// them, the first is the one whose angle facing the given side that does not
// face the given angle is acute (a = 1,5, b = 2, A = 30: the solution with B
// acute first); of every other kind they come by a, then b, then c,
// ascending.  `common`: with two or more solutions, the quantities not given
// that are the same in every one (a = 1,5, b = 2, A = 30: hc and R), in the
// order of TQuantity.
struct TSolveOutcome {
    std::vector<TSolution> solutions;
    std::string warning;
    std::vector<TQuantity> common;
    // The solutions give every element and the common ones (every kind but
    // the classic ones, whose report and values stay as they were).
    bool allElements = false;
};

// Solves the triangle.  The input holds exactly three elements (as
// ReadSolveArguments gives); std::invalid_argument otherwise.
// A side, or a value of a solution, beyond the range of doubles raises
// EOverflow, as a number read beyond it does on the other pages.
TSolveOutcome SolveTriangle(const TSolveInput& input);

}  // namespace geomer
