// The quick route's verdict on a 15-digit text: the decade and the digit
// unit of a value and the value its text stands for, worked out in 80 bits
// without writing the text where that can be done exactly.

#include "geometry/quick_settle.hpp"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "geometry/accurate.hpp"
#include "geometry/bounded.hpp"
#include "numeric/numtext.hpp"

namespace geomer::settling {

namespace {

// The value that the 15-digit text of `value` stands for, in 80 bits: the
// text's digits D and exponent k read as D x 10^k, correctly rounded.
//
// The digits come from one product or quotient with an exact power of ten,
// which puts the value at y in [1e14, 1e15) within 1e-4: D is y rounded,
// unless y lies within kTieMargin of a half, where the text's rounding (to
// 18 digits, then half up to 15) decides, or unless the scale needs a power
// beyond the exact ones; there, and at the edges of the decade, the text is
// written and read back.  D x 10^k is then one correctly rounded operation
// with an exact power, as the reading of the text gives it.
//   0.1 -> 0.1 (the 80-bit value nearest 1/10);  1/3 -> 0.333333333333333
long double TextQuickly(long double value) {
    const auto written = [value] {
        return std::strtold(FloatToStr(value, TFormatSettings{"."}).c_str(), nullptr);
    };
    if (value == 0) return 0;
    if (!std::isfinite(value)) return written();
    const long double magnitude = std::fabs(value);
    const int scale = kReportDigits - 1 - Decade(magnitude);
    if (scale > kExactPowers || scale < -kExactPowers) return written();
    const long double power = PowerOfTen(std::abs(scale));
    const long double y = scale >= 0 ? magnitude * power : magnitude / power;
    constexpr long double kLeastDigits = 1e14L;
    constexpr long double kReportDigitsEnd = 1e15L - 1;
    if (!(y >= kLeastDigits && y < kReportDigitsEnd)) return written();
    const auto whole = static_cast<long double>(static_cast<std::int64_t>(y));
    constexpr long double kTieMargin = 0.01L;
    const long double fraction = y - whole;
    if (std::fabs(fraction - 0.5L) < kTieMargin) return written();
    const long double digits = fraction > 0.5L ? whole + 1 : whole;
    const long double text = scale >= 0 ? digits / power : digits * power;
    return value < 0 ? -text : text;
}

}  // namespace

// The 15-digit text of `value` against the true value, known to lie within
// `bound` of `quick`: within one unit of its 15th digit, or beyond it.  The
// text is read back in 80 bits, so its reading adds a unit of their last
// place to the bound.
TTextVerdict QuickText(long double value, long double quick, long double bound) {
    const long double least = std::fabs(quick) - bound;
    if (!(least > 0)) return TTextVerdict::Open;
    // Clear of a power of ten by more than the powers' own rounding.
    constexpr long double kMargin = 1e-15L;
    const int decade = Decade(least * (1 - kMargin));
    if (Decade((std::fabs(quick) + bound) * (1 + kMargin)) != decade) return TTextVerdict::Open;
    const long double unit = PowerOfTen(decade - (kReportDigits - 1));
    const long double text = TextQuickly(value);
    const long double reading = std::fabs(text) * kBoundRounding;
    const long double distance = std::fabs(text - quick);
    if (distance + bound + reading < unit) return TTextVerdict::Right;
    if (distance - bound - reading > unit) return TTextVerdict::Wrong;
    return TTextVerdict::Open;
}

}  // namespace geomer::settling
