#pragma once
// The numbers of a triangle's definition as the user typed them, and the
// exact decisions taken on them: the triangle is the one of the decimals as
// typed, not of the doubles they read as.
//
// A typed number keeps the double that its text reads as (the classic
// formulas and the quick route work on it), a bound on that double's
// distance from the typed decimal (the quick route carries it), and the
// decimal's digits, from which the exact route forms the rational value.
//
// Examples (under a comma separator):
//   ReadTypedNumber("0,5")   -> 0.5, error 0 (the double is the decimal)
//   ReadTypedNumber("0,1")   -> 0.1, error about 1.1e-17 (0.1 x 2^-53),
//                               in 80 bits within 0.1 x 2^-64
//   ReadTypedNumber("1E-400") -> 0, error 2^-1074 (the decimal is not 0)
//   ReadTypedNumber("x")     -> nullopt
//   VerticesCollinear("0" "0" "1" "1" "2" "2")            -> true
//   VerticesCollinear("0" "0" "1" "0" "0" "0,000000105")  -> false
//   SidesFormTriangle("5278,64055" "94721,35941" "99999,99996") -> false (a + b = c)
//   AngleIsStraight(180 degrees) -> true; AngleIsStraight(179,9999999 degrees) -> false

#include <gmpxx.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "numeric/angle_unit.hpp"
#include "numeric/numtext.hpp"

namespace geomer {

struct TTypedNumber {
    // The double the text reads as, and a bound on |value - typed decimal|
    // (the classic formulas read it).
    double value = 0;
    long double error = 0;
    // The text read in 80 bits, correctly rounded, and a bound on its
    // distance from the decimal (the quick route reads it).
    long double extended = 0;
    long double extendedError = 0;
    // The typed decimal: digits D (no leading or trailing zeros, empty for
    // zero) and scale k, the value (-1)^negative D x 10^k.  A number that
    // was not typed (`binary`) is the double `value` itself.
    bool negative = false;
    std::string digits;
    long long scale = 0;
    bool binary = false;

    // The double itself, exactly: OfDouble(0.1) is 0.1000000000000000055...
    static TTypedNumber OfDouble(double v);
};

// Reads a text as StrToFloat does and rounds it to a double (EOverflow beyond
// the doubles, as that rounding raises); nullopt when it is not a number.
std::optional<TTypedNumber> ReadTypedNumber(std::string_view text, const TFormatSettings& format);

// The exact value of a typed number.
//   "0,1" -> 1/10;  OfDouble(0.5) -> 1/2
mpq_class ExactValue(const TTypedNumber& number);

// The numbers as integers over one common denominator: x_i = X_i / L.
//   1/10, 3, 1/4 -> 2, 60, 5 over L = 20
struct TCommonIntegers {
    std::array<mpz_class, 6> integers;
    mpz_class denominator;
};
TCommonIntegers CommonIntegers(const TTypedNumber* numbers, std::size_t count);

// The numbers as 128-bit integers X_i over one power of ten, x_i = X_i
// 10^scale, each below 2^61 in magnitude; nullopt where one was not typed
// as a decimal of at most 18 digits or the common scale takes it beyond.
//   "0,5" "-2" "1,25E1" -> 5, -20, 125 over 10^-1
__extension__ typedef __int128 TInt128;
struct TSmallIntegers {
    std::array<TInt128, 6> integers{};
    long long scale = 0;
};
std::optional<TSmallIntegers> SmallCommonIntegers(std::span<const TTypedNumber, 6> numbers);

// The three vertices x1 y1 x2 y2 x3 y3 lie on one line, exactly (two that
// coincide too).
bool VerticesCollinear(std::span<const TTypedNumber, 6> v);
// The sides a, b, c satisfy the three strict triangle inequalities exactly.
bool SidesFormTriangle(std::span<const TTypedNumber, 3> s);
// The typed angle is a whole number of straight angles (0, 180, -540
// degrees; 0 radians): the sides lie on one line.
bool AngleIsStraight(const TTypedNumber& angle, TAngleUnit unit);
// False when the angle's sine and cosine are surely both irrational (Niven:
// in degrees, rational ones come only at whole multiples of 30; a non-zero
// rational number of radians has none), told from the digits without
// rationals; true where they may be rational.
//   45 degrees -> false;  150 degrees -> true;  1 radian -> false
bool TrigMayBeRational(const TTypedNumber& angle, TAngleUnit unit);

}  // namespace geomer
