#pragma once
// Numbers written with a chosen count of places after the separator, and
// angles in degrees, minutes and seconds: both from the exact value of the
// binary number, rounded once, halfway cases away from zero.
//
// A binary floating-point number m x 2^p has a finite decimal expansion
// (for p < 0 it is m x 5^-p / 10^-p), so the rounding needs no guess about
// digits further on: the first digit dropped decides.

#include <string>
#include <string_view>

namespace geomer {

// Places after the separator: none chosen, the report's own 15-digit style.
inline constexpr int kPlacesAsIs = -1;
// The most places a user may choose.
inline constexpr int kMaxPlaces = 10;
// A magnitude of 10^kFixedPlacesMaxDecade or more is written with an exponent.
inline constexpr int kFixedPlacesMaxDecade = 15;

// `value` correctly rounded to `places` (0..kMaxPlaces) digits after the
// separator, trailing zeros kept.  A magnitude of 10^15 or more (after the
// rounding), or one below 10^-places other than zero, is written as
// "d,ddd...E<exponent>" with places + 1 significant digits.
// Examples with the separator ",":
//   5, 2           -> "5,00"          0.125, 2       -> "0,13" (0.125 is exact)
//   -0.125, 2      -> "-0,13"         0.1, 2         -> "0,10"
//   2.675, 2       -> "2,67" (the double is 2.67499999999999982236431605997495353221893310546875)
//   0.004, 2       -> "4,00E-3"       1e15, 1        -> "1,0E15"
//   999999999999999.5, 0 -> "1E15"    0, 3 and -0, 3 -> "0,000"
//   12.5, 0        -> "13"            infinity       -> "INF", not a number -> "NAN"
std::string FixedPlacesText(long double value, int places, std::string_view separator);

// An angle in degrees as degrees, minutes and seconds: the seconds rounded
// once from the exact value, to `places` digits (kPlacesAsIs: two, with
// trailing zeros dropped), carries passed up to the minutes and degrees.
// Examples with the separator ",":
//   90, kPlacesAsIs                 -> "90°0′0″"
//   36.86989764584402, kPlacesAsIs  -> "36°52′11,63″"
//   36.86989764584402, 0            -> "36°52′12″"
//   29.99999999, kPlacesAsIs        -> "30°0′0″" (59,99996″ carries)
//   0.5, 3                          -> "0°30′0,000″"
std::string DegreesMinutesSecondsText(long double degrees, int places, std::string_view separator);

}  // namespace geomer
