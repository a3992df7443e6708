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

// Powers of ten from 10^-kTableSpan to 10^kTableSpan, within a few units of
// the last place of the 80-bit significand: the quick route asks for one
// for nearly every value, and the library's powl costs more than the rest
// of the route.
constexpr int kTableSpan = 400;
constexpr std::array<long double, 2 * kTableSpan + 1> kPowersOfTen = [] {
    std::array<long double, 2 * kTableSpan + 1> table{};
    table[kTableSpan] = 1;
    for (int k = 1; k <= kTableSpan; ++k) {
        table[static_cast<std::size_t>(kTableSpan + k)] =
                table[static_cast<std::size_t>(kTableSpan + k - 1)] * 10;
        table[static_cast<std::size_t>(kTableSpan - k)] =
                table[static_cast<std::size_t>(kTableSpan - k + 1)] / 10;
    }
    return table;
}();

long double PowerOfTen(int k) {
    if (k < -kTableSpan || k > kTableSpan) return std::pow(10.0L, k);
    return kPowersOfTen[static_cast<std::size_t>(k + kTableSpan)];
}

// The power of two of x > 0: 2^r <= x < 2^(r + 1), read from the exponent
// field of the 80-bit format (its two bytes after the 64-bit significand),
// or by frexp for a subnormal value.
//   1 -> 0;  0.75 -> -1;  1e300 -> 996
int BinaryExponent(long double x) {
    static_assert(LDBL_MANT_DIG == 64, "the 80-bit extended format");
    constexpr int kExponentBias = 16383;
    constexpr unsigned kExponentMask = 0x7fff;
    std::array<unsigned char, sizeof(long double)> bytes{};
    std::memcpy(bytes.data(), &x, bytes.size());
    const unsigned field = ((static_cast<unsigned>(bytes[9]) << 8) | bytes[8]) & kExponentMask;
    if (field == 0) {
        int binary = 0;
        static_cast<void>(std::frexp(x, &binary));
        return binary - 1;
    }
    return static_cast<int>(field) - kExponentBias;
}

// The decade of x > 0: 10^e <= x < 10^(e + 1), from the binary exponent
// (log10(2) within 1e-6, as 78913 / 2^18) checked against the powers.
//   1 -> 0;  9.99 -> 0;  10 -> 1;  0.05 -> -2
int Decade(long double x) {
    constexpr int kLog10Of2Scaled = 78913;
    constexpr int kLog10Of2Shift = 18;
    int e = (BinaryExponent(x) * kLog10Of2Scaled) >> kLog10Of2Shift;
    while (PowerOfTen(e) > x) --e;
    while (PowerOfTen(e + 1) <= x) ++e;
    return e;
}

// Powers of ten that the 80-bit format holds exactly (5^27 < 2^64).
constexpr int kExactPowers = 27;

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

// One unit of the 15th significant digit of x > 0, or a little less.
long double DigitUnit(long double x) {
    return PowerOfTen(Decade(x) - (kReportDigits - 1));
}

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
