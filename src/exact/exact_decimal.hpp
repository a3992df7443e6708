#pragma once
// Exact reading of a number text: the decimal value as typed, as a rational.
//
// The solver and the classification decide on the decimals a person typed,
// not on their binary roundings: "0,1" is exactly 1/10 here.

#include <gmpxx.h>

#include <cstddef>
#include <string_view>

#include "numeric/numtext.hpp"

namespace geomer {

// Reads a number text exactly; EConvertError (with StrToFloat's message) when
// the text is not one.
//
// Accepts exactly the texts that StrToFloat accepts under the same separator:
// those ScanNumberText takes apart, and no value that would round beyond the
// extended range.  The value is the exact decimal, also where StrToFloat
// rounds (or flushes a tiny value to 0).
//
// Examples under a comma separator:
//   "0,1"       -> 1/10           "-2,50"     -> -5/2
//   " +3E2 "    -> 300            ","         -> 0
//   "1E-400"    -> 1/10^400       "1,5E400"   -> 15 * 10^399
//   "1.5"       -> EConvertError  ""          -> EConvertError
//   "1E5000"    -> EConvertError  "1,2E4932"  -> EConvertError (beyond extended)
mpq_class ReadExactDecimal(std::string_view text, std::string_view separator);

// The bounds of ReadBoundedDecimal: what a value of this many digits costs
// the solver stays within a little memory and time.
inline constexpr std::size_t kMaxExactDigits = 1000;
inline constexpr long long kMinExactDecade = -5000;

// ReadExactDecimal for a text that goes on to the solver, which refuses, with
// an EConvertError that names the bound, a value of more than
// kMaxExactDigits significant digits or smaller than 10^kMinExactDecade:
//   "1" followed by 1000 zeros and ",5" -> "'1000000000…' has more than 1000 significant digits"
//   "0," followed by 6000 zeros and "1" -> "'0,00000000…' is below 1E-5000"
mpq_class ReadBoundedDecimal(std::string_view text, std::string_view separator);

inline mpq_class ReadExactDecimal(std::string_view text, const TFormatSettings& format) {
    return ReadExactDecimal(text, format.decimalSeparator);
}

}  // namespace geomer
