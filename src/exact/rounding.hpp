#pragma once
// Correct rounding of exact values to a number of significant decimal digits,
// and the texts written from the rounded digits.

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "exact/interval.hpp"

namespace geomer {

// A decimal 0.d1d2...dn x 10^exponent with d1 != 0 and dn != 0, or zero
// (no digits).  The sign is not kept: every value written is positive.
struct TDecimal {
    std::string digits;
    long exponent = 0;
    bool operator==(const TDecimal&) const = default;
};

// A positive value pinned down to its first 18 significant digits:
// floor(value x 10^(17 - e)) with value in [10^e, 10^(e+1)).
struct TLeadingDigits {
    std::uint64_t digits = 0;
    long e = 0;
    bool operator==(const TLeadingDigits&) const = default;
};

// The leading digits of a positive exact value.
TLeadingDigits LeadingDigits(const mpq_class& value);
// The leading digits of a positive MPFR number (exact, not rounded).
TLeadingDigits LeadingDigits(mpfr_srcptr value);

// The value rounded to n <= 17 significant digits, halfway cases away from
// zero; rounding to n digits needs only the first 18.
//   digits 123456789012345650, e 2 (123,45678901234565), n 15 -> "12345678901235" x 10^3
//   digits 999999999999999950, e 0, n 17 -> "1" x 10^1
TDecimal RoundDigits(const TLeadingDigits& leading, int n);

// The rounding to n digits of every number between two values given by
// their leading digits (an enclosure's bounds), when it is the same for all
// of them; nullopt while they straddle a rounding boundary.
std::optional<TDecimal> RoundBetween(const TLeadingDigits& lo, const TLeadingDigits& hi, int n);

// The report's number style: fixed notation for -3 <= exponent <= 15, else
// "d,ddd...E<exponent - 1>", with the given separator.
//   "5" x 10^1      -> "5"          "15" x 10^1   -> "1,5"
//   "1" x 10^-3     -> "0,0001"     "1" x 10^-4   -> "1E-5"
//   "1" x 10^16     -> "1E15"       "12" x 10^3   -> "120"
std::string ReportNumberText(const TDecimal& value, std::string_view separator);

// A JSON number: fixed notation for -3 <= exponent <= 17 (as printf's %.17g
// chooses), else "d.ddd...e<exponent - 1>".
//   "15" x 10^1  -> "1.5"      "1" x 10^-3  -> "0.0001"     "25" x 10^-6 -> "2.5e-7"
//   "1" x 10^17  -> "10000000000000000"                      "1" x 10^22  -> "1e21"
std::string JsonNumberText(const TDecimal& value);

}  // namespace geomer
