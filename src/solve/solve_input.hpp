#pragma once
// What the solver is given: three of the six parts of a triangle, read from
// NAME=VALUE texts.

#include <gmpxx.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "numeric/angle_unit.hpp"
#include "numeric/errors.hpp"

namespace geomer {

// Three parts of a triangle, exact as typed: sides a = BC, b = AC, c = AB and
// the angles A, B, C at those vertices, in the unit.
struct TSolveInput {
    std::array<std::optional<mpq_class>, 3> sides;
    std::array<std::optional<mpq_class>, 3> angles;
    TAngleUnit unit = TAngleUnit::Degrees;
};

// Arguments that are not three NAME=VALUE texts of the accepted form; the
// message says which and why (for a usage error, exit status 64).
class ESolveArguments : public Exception {
public:
    using Exception::Exception;
};

// Reads an angle exactly; EConvertError when the text is not one.
//
// In radians the text is a number (ReadExactDecimal).  In degrees it is a
// number, or degrees with minutes and seconds: D°[M'][S"] or Dd[Mm][Ss]
// (one style throughout; ′ and ″ stand for ' and "), each part a number by
// the same rules, blanks allowed around each, minutes and seconds not
// negative; a minus sign on the degrees applies to the whole angle.
//
// Examples in degrees under a comma separator:
//   "30"            -> 30             "30°15'20\""   -> 5446/180
//   "30d15m20s"     -> 5446/180       "30° 30'"      -> 61/2
//   "10°0,5'"       -> 1201/120       "-0°30'"       -> -1/2
//   "1E1°"          -> 10             "30°20\""      -> 5401/180
//   "30°15m"        -> EConvertError (styles mixed)
//   "30°-15'"       -> EConvertError (negative minutes)
//   "15'"           -> EConvertError (no degrees)
// In radians: "0,5" -> 1/2; "30°" -> EConvertError.
mpq_class ReadAngle(std::string_view text, TAngleUnit unit, std::string_view separator);

// Reads exactly three NAME=VALUE arguments: NAME one of a, b, c, A, B, C,
// the three names distinct, at least one of them a side; sides by
// ReadExactDecimal, angles by ReadAngle.  ESolveArguments otherwise.
//   {"a=3", "b=4", "C=90"}   -> sides a = 3, b = 4, angle C = 90
//   {"a=1", "a=2", "b=3"}    -> ESolveArguments (a twice)
//   {"A=30", "B=60", "C=90"} -> ESolveArguments (no side)
//   {"a=1", "b=2"}           -> ESolveArguments (two parts)
//   {"d=1", "b=2", "c=3"}    -> ESolveArguments (no part d)
//   {"a=x", "b=2", "c=3"}    -> ESolveArguments (x is not a number)
TSolveInput ReadSolveArguments(std::span<const std::string> arguments, TAngleUnit unit,
                               std::string_view separator);

}  // namespace geomer
