#pragma once
// The sines and cosines of rational angles that are rational themselves.
//
// Niven's theorem: for a rational number of degrees, the sine is rational
// only at multiples of 30 degrees and the cosine only at multiples of 60 and
// 90 degrees (values 0, +-1/2, +-1).  A rational non-zero number of radians
// has a transcendental sine and cosine (Lindemann).  So these functions
// return a value exactly when it is rational, and nullopt means irrational.

#include <gmpxx.h>

#include <optional>

#include "numeric/angle_unit.hpp"

namespace geomer {

// 90 -> 0, 120 -> -1/2, 420 -> 1/2, 45 -> nullopt (degrees); 0 -> 1, 1 -> nullopt (radians).
std::optional<mpq_class> RationalCos(const mpq_class& angle, TAngleUnit unit);
// 30 -> 1/2, 90 -> 1, 180 -> 0, 210 -> -1/2, 45 -> nullopt (degrees).
std::optional<mpq_class> RationalSin(const mpq_class& angle, TAngleUnit unit);
// The square of the sine, rational also at multiples of 45 degrees:
// 45 -> 1/2, 60 -> 3/4, 15 -> nullopt.
std::optional<mpq_class> RationalSinSquared(const mpq_class& angle, TAngleUnit unit);

// The rational square root of a rational, when there is one: 9/4 -> 3/2, 2 -> nullopt.
std::optional<mpq_class> RationalSqrt(const mpq_class& value);

}  // namespace geomer
