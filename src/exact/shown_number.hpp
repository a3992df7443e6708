#pragma once
// The arithmetic a reader does on numbers as the report shows them: a shown
// text read as the exact decimal it is, and a value worked out from such
// numbers written back with the report's 15 significant digits, correctly
// rounded (halfway cases away from zero), so that a step of a working is
// exact for the numbers it shows.
//
// Examples under a comma separator:
//   ShownText(0)                        -> "0"
//   ShownText(-1/8)                     -> "-0,125"
//   ShownText(2/3)                      -> "0,666666666666667"
//   ShownText(10^15)                    -> "1E15"
//   ShownText(1000000000000000,5 / 10^15)  -> "1" (the 16th digit is dropped)
//   SettledText of √2 (an enclosure that narrows as the precision grows)
//                                       -> "1,4142135623731"

#include <gmpxx.h>
#include <mpfr.h>

#include <optional>
#include <string>
#include <string_view>

#include "exact/interval.hpp"
#include "exact/rounding.hpp"

namespace geomer {

// The report's text of an exact value rounded to 15 significant digits.
std::string ShownText(const mpq_class& value, std::string_view separator);

// A value a working shows or works out from shown numbers, exact: a decimal
// units x 10^exponent in 128 bits while sums, differences and products of
// shown numbers fit there (as they mostly do), a rational from the first
// quotient or overflow on.  The arithmetic a reader does, without a
// rational's greatest common divisors where none is needed.
//   Read("2,4", ",") * Read("2,4", ",") - Read("5,76", ",") -> 0 (a decimal)
//   TShownValue(1) / 3                                        -> 1/3 (a rational)
class TShownValue {
public:
    TShownValue() = default;
    TShownValue(long value);  // NOLINT(google-explicit-constructor): 2·x, x + 1
    explicit TShownValue(const mpq_class& value);

    // A number in the report's style ("-1,5E-7"), or any text ReadExactDecimal reads.
    static TShownValue Read(std::string_view text, std::string_view separator);

    int Sign() const;
    mpq_class Rational() const;
    // Near the value (for comparisons with a bound, not for digits).
    long double Approximate() const;

    friend TShownValue operator+(const TShownValue& a, const TShownValue& b);
    friend TShownValue operator-(const TShownValue& a, const TShownValue& b);
    friend TShownValue operator*(const TShownValue& a, const TShownValue& b);
    // b must not be 0.
    friend TShownValue operator/(const TShownValue& a, const TShownValue& b);
    friend bool operator<(const TShownValue& a, const TShownValue& b) { return (a - b).Sign() < 0; }
    friend bool operator==(const TShownValue& a, const TShownValue& b) { return (a - b).Sign() == 0; }

    // The text rounded to 15 significant digits, and the value of that text.
    std::string Text(std::string_view separator) const;
    TShownValue Rounded() const;

private:
    __extension__ typedef __int128 TWide;
    bool FDecimal = true;
    TWide FUnits = 0;
    long FExponent = 0;
    mpq_class FRational;

    // The 15-digit rounding of the magnitude (the sign is Sign()'s).
    TDecimal RoundedDigits() const;
    static TShownValue FromDigits(bool negative, const TDecimal& digits);
    // Drops trailing zeros of the units.
    void Trim();
};

inline int sgn(const TShownValue& value) {
    return value.Sign();
}

// The same text for every number of an enclosure, or nullopt while the
// enclosure straddles a rounding boundary (or holds numbers of both signs).
std::optional<std::string> ShownText(const TInterval& value, std::string_view separator);

// The text of a value that `enclose(r)` encloses in r at r's precision: the
// precision doubles until the rounding is settled; from kMaxSettlingPrecision
// on, the rounding of the bound farther from zero (an irrational value is never on a
// boundary; a rational one is given to ShownText exactly).
inline constexpr mpfr_prec_t kMaxSettlingPrecision = 4096;
template <class TEnclose>
std::string SettledText(const TEnclose& enclose, std::string_view separator) {
    for (mpfr_prec_t p = TInterval::kStartPrecision;; p *= 2) {
        TInterval r(p);
        enclose(r);
        if (std::optional<std::string> text = ShownText(r, separator)) return *std::move(text);
        if (p >= kMaxSettlingPrecision) {
            if (!r.IsBounded()) return ShownText(mpq_class(0), separator);
            mpq_class outer;
            mpfr_get_q(outer.get_mpq_t(), mpfr_sgn(r.Lo()) < 0 ? r.Lo() : r.Hi());
            return ShownText(outer, separator);
        }
    }
}

}  // namespace geomer
