#pragma once
// Bounds on the distance of a classic formula's value from the true value,
// for the formulas short enough to be bounded once, so that their value
// settles without the true value being worked out (settling::
// ClassicStands).
//
// Every 80-bit operation rounds by at most kExtendedUnit (2^-64) of its
// result, the rounding to a double by at most kDoubleUnit (2^-53) of it for a
// normal result and by half the least subnormal below.  The bounds add these
// up along each formula, with a few units to spare for their second-order
// terms, and a sum of bounds is widened by kBoundPadding for its own
// roundings.  The operands are the doubles as read: a bound holds for a
// triangle given by its vertices, not for the classic vertex C of one given
// by its sides.

#include <limits>

namespace geomer {

inline constexpr long double kExtendedUnit = 0x1p-64L;
inline constexpr long double kDoubleUnit = 0x1p-53L;
inline constexpr long double kBoundPadding = 1 + 0x1p-50L;

// No bound: the classic value is settled against the true one.
inline constexpr long double kNoClassicBound = std::numeric_limits<long double>::infinity();

// The classic distance between two given points (the two differences, their
// squares, the sum and the square root in 80 bits, then the rounding to a
// double); infinite for a distance below the normal doubles.
//   ClassicDistanceBound(5) -> 5 (2^-53 + 2^-61);  ClassicDistanceBound(1e-310) -> inf
long double ClassicDistanceBound(double distance);

// The classic perimeter (bc + ab) + ac from the three classic distances,
// summed in 80 bits and rounded to a double.
//   ClassicPerimeterBound(3, 4, 5, 12) -> about 12 x 2^-52
long double ClassicPerimeterBound(double ab, double bc, double ac, double perimeter);

// The classic midpoint coordinate from + (to - from) / 2 in 80 bits, rounded
// to a double; exact when the two are equal.
//   ClassicMidpointBound(0, 4, 2) -> about 2 x 2^-53 + 4 x 2^-63;  ClassicMidpointBound(3, 3, 3) -> 0
long double ClassicMidpointBound(double from, double to, double mid);

// The classic centroid coordinate ((first + second) + third) / 3, kept in
// 80 bits.
//   ClassicCentroidBound(0, 4, 0, 4/3) -> about 4 x 2^-64 + (8/3) x 2^-64
long double ClassicCentroidBound(double first, double second, double third, long double centroid);

}  // namespace geomer
