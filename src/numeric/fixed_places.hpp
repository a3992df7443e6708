#pragma once
// Numbers written with a chosen count of places after the separator, and
// angles in degrees, minutes and seconds: both from the exact value of the
// binary number, rounded once, halfway cases away from zero.
//
// A binary floating-point number m x 2^p has a finite decimal expansion
// (for p < 0 it is m x 5^-p / 10^-p), so the rounding needs no guess about
// digits further on: the first digit dropped decides.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <gmpxx.h>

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

// Whether the magnitude of a true value lies below (-1), on (0) or above
// (+1) a bound; nullopt where that cannot be decided.
using TMagnitudeTest = std::function<std::optional<int>(const mpq_class& bound)>;

// The text FixedPlacesText would write for a true value known only through
// `test`, with `near` (not zero, of the value's sign) as the first guess:
// each rounding boundary the text depends on (10^-places, the decades, the
// halfway points between neighbouring texts) is put to `test`, so the text
// is that of the true value, a value exactly halfway rounded away from zero.
// nullopt where a test cannot decide.
// Examples with the separator "," (test: the exact value v against the bound):
//   v = 2.675,   near 2.67499999999999982, 2   -> "2,68"
//   v = 0.65,    near 0.65000000000000002, 0   -> "7E-1"
//   v = 1.4999999999999999985, near 1.5, 0     -> "1"
//   v = -0.075,  near -0.075, 0                -> "-8E-2"
std::optional<std::string> ProvenPlacesText(long double near, int places, std::string_view separator,
                                            const TMagnitudeTest& test);

// Who knows the true values behind the numbers a report prints, so that a
// number rounded to places is its true value's rounding, not its double's.
class TPlacesTruth {
public:
    // The text of the true value printed as `printed`, rounded to `places`;
    // nullopt where the double's own text (FixedPlacesText) stands.
    virtual std::optional<std::string> PlacesText(long double printed, int places,
                                                  std::string_view separator) const = 0;

protected:
    ~TPlacesTruth() = default;
};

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
