#pragma once
// What the quick route's 80-bit value and its error bound decide of the
// 15-digit text of a classic value: right (the classic value is printed),
// surely wrong with the quick value's own text surely right (the quick value
// is printed), or open (the exact route decides).
//
// A text is right when it is within one unit of its 15th significant digit
// of the true value, which lies within `bound` of `quick`.
//
// Examples (classic, quick, bound):
//   QuickSettles(5, 5, 1e-15)                    -> true
//   QuickSettles(0, 0, 0)                        -> true  (an exact zero)
//   QuickChoice(500001.903619969, 500000, 1e-10) -> 500000
//   QuickChoice(0.1, 0.1, 1e-3)                  -> nullopt (the bound is too wide)

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "geometry/accurate.hpp"
#include "geometry/bounded.hpp"

namespace geomer::settling {

// A text is kept by the quick route when the classic value lies within this
// part of a unit of the 15th digit: rounding to 15 digits adds at most half a
// unit, so the text stays within one unit of the true value.
constexpr long double kQuickShare = 0.45L;

// What the quick value and its bound decide of a text: right, wrong, or
// open (the exact route decides).
enum class TTextVerdict : std::uint8_t { Right, Wrong, Open };

// Powers of ten from 10^-kTableSpan to 10^kTableSpan, within a few units of
// the last place of the 80-bit significand: the quick route asks for one
// for nearly every value, and the library's powl costs more than the rest
// of the route.
constexpr int kTableSpan = 400;
inline constexpr std::array<long double, 2 * kTableSpan + 1> kPowersOfTen = [] {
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

//   PowerOfTen(3) -> 1000;  PowerOfTen(-2) -> 0.01 (within a few units of its last place)
inline long double PowerOfTen(int k) {
    if (k < -kTableSpan || k > kTableSpan) return std::pow(10.0L, k);
    return kPowersOfTen[static_cast<std::size_t>(k + kTableSpan)];
}

// The power of two of x > 0 or one more: 2^r <= x < 2^(r + 2), read from x
// rounded to a double (which may round up to the next power of two), or
// from frexp where x lies outside the normal doubles.  The double is read
// from a register: the 80-bit value is not stored and read back in pieces.
//   1 -> 0;  0.75 -> -1;  1e300 -> 996;  1e-4000 -> -13288
inline int BinaryExponentNear(long double x) {
    constexpr int kFractionBits = 52;
    constexpr std::uint64_t kExponentMask = 0x7ff;
    constexpr int kExponentBias = 1023;
    const auto field =
            (std::bit_cast<std::uint64_t>(static_cast<double>(x)) >> kFractionBits) & kExponentMask;
    if (field == 0 || field == kExponentMask) {
        int binary = 0;
        static_cast<void>(std::frexp(x, &binary));
        return binary - 1;
    }
    return static_cast<int>(field) - kExponentBias;
}

// The decade of x > 0: 10^e <= x < 10^(e + 1), from the binary exponent
// (log10(2) within 1e-6, as 78913 / 2^18) checked against the powers.
//   1 -> 0;  9.99 -> 0;  10 -> 1;  0.05 -> -2
inline int Decade(long double x) {
    constexpr int kLog10Of2Scaled = 78913;
    constexpr int kLog10Of2Shift = 18;
    int e = (BinaryExponentNear(x) * kLog10Of2Scaled) >> kLog10Of2Shift;
    while (PowerOfTen(e) > x) --e;
    while (PowerOfTen(e + 1) <= x) ++e;
    return e;
}

// Powers of ten that the 80-bit format holds exactly (5^27 < 2^64): the
// table gives them without rounding.
constexpr int kExactPowers = 27;

// One unit of the 15th significant digit of x > 0, or a little less.
// Inline, as QuickSettles is: its argument stays in a register.
//   DigitUnit(5) -> 1e-14;  DigitUnit(123456) -> 1e-9
inline long double DigitUnit(long double x) {
    return PowerOfTen(Decade(x) - (kReportDigits - 1));
}

// The value that the 15-digit text of `value` stands for, written out and
// read back in 80 bits: the route of TextQuickly for the values it cannot
// work out exactly.  Not inline: it is rarely taken.
//   WrittenText(0.1) -> 0.1 (the 80-bit value nearest 1/10)
long double WrittenText(long double value);

// The decade of x > 0 where it is `decade` or else worked out: one pair of
// comparisons for the value that a caller expects in a known decade.
//   DecadeNear(5, 0) -> 0;  DecadeNear(50, 0) -> 1
inline int DecadeNear(long double x, int decade) {
    // Within the table the powers rise strictly, so that a value between two
    // neighbours lies in the decade of the lower one.
    const bool tabled = decade >= -kTableSpan && decade < kTableSpan;
    if (tabled && PowerOfTen(decade) <= x && x < PowerOfTen(decade + 1)) return decade;
    return Decade(x);
}

// The value that the 15-digit text of `value` stands for, in 80 bits: the
// text's digits D and exponent k read as D x 10^k, correctly rounded;
// `decade` is where the value most likely lies.
//
// The digits come from one product or quotient with an exact power of ten,
// which puts the value at y in [1e14, 1e15) within 1e-4: D is y rounded,
// unless y lies within kTieMargin of a half, where the text's rounding (to
// 18 digits, then half up to 15) decides, or unless the scale needs a power
// beyond the exact ones; there, and at the edges of the decade, the text is
// written and read back.  D x 10^k is then one correctly rounded operation
// with an exact power, as the reading of the text gives it.
//   TextQuickly(0.1, -1) -> 0.1 (the 80-bit value nearest 1/10)
//   TextQuickly(1.0L / 3, -1) -> 0.333333333333333
// Inline, as QuickText is: its arguments stay in registers.
inline long double TextQuickly(long double value, int decade) {
    if (value == 0) return 0;
    if (!std::isfinite(value)) return WrittenText(value);
    const long double magnitude = std::fabs(value);
    const int scale = kReportDigits - 1 - DecadeNear(magnitude, decade);
    if (scale > kExactPowers || scale < -kExactPowers) return WrittenText(value);
    const long double power = PowerOfTen(std::abs(scale));
    const long double y = scale >= 0 ? magnitude * power : magnitude / power;
    constexpr long double kLeastDigits = 1e14L;
    constexpr long double kReportDigitsEnd = 1e15L - 1;
    if (!(y >= kLeastDigits && y < kReportDigitsEnd)) return WrittenText(value);
    // The whole part of y: adding and taking away 2^63 rounds y to the
    // nearest whole number, one less where that lies above y.
    constexpr long double kWholeShift = 0x1p63L;
    const long double nearest = (y + kWholeShift) - kWholeShift;
    const long double whole = nearest > y ? nearest - 1 : nearest;
    constexpr long double kTieMargin = 0.01L;
    const long double fraction = y - whole;
    if (std::fabs(fraction - 0.5L) < kTieMargin) return WrittenText(value);
    const long double digits = fraction > 0.5L ? whole + 1 : whole;
    const long double text = scale >= 0 ? digits / power : digits * power;
    return value < 0 ? -text : text;
}

// The 15-digit text of `value` against the true value, known to lie within
// `bound` of `quick`: within one unit of its 15th digit, or beyond it.  The
// text is read back in 80 bits, so its reading adds a unit of their last
// place to the bound.
// Forced inline: called, it would pass its 80-bit arguments through memory.
[[gnu::always_inline]] inline TTextVerdict QuickText(long double value, long double quick,
                                                     long double bound) {
    const long double least = std::fabs(quick) - bound;
    if (!(least > 0)) return TTextVerdict::Open;
    // Clear of a power of ten by more than the powers' own rounding.
    constexpr long double kMargin = 1e-15L;
    const int decade = Decade(least * (1 - kMargin));
    if (DecadeNear((std::fabs(quick) + bound) * (1 + kMargin), decade) != decade) return TTextVerdict::Open;
    const long double unit = PowerOfTen(decade - (kReportDigits - 1));
    const long double text = TextQuickly(value, decade);
    const long double reading = std::fabs(text) * kBoundRounding;
    const long double distance = std::fabs(text - quick);
    if (distance + bound + reading < unit) return TTextVerdict::Right;
    if (distance - bound - reading > unit) return TTextVerdict::Wrong;
    return TTextVerdict::Open;
}

// The classic value settles by the quick route when it lies so close to the
// quick value that, whatever the quick value's error, its text is right.
inline bool QuickSettles(long double classic, long double quick, long double bound) {
    // A zero without error: every operation was exact.
    if (quick == 0 && bound == 0) return classic == 0;
    const long double least = std::fabs(quick) - bound;
    if (!(least > 0)) return false;
    const long double gap = std::fabs(classic - quick) + bound;
    // 1e-15 of the value is at most one unit of its 15th digit.
    constexpr long double kLeastUnit = 1e-15L;
    if (gap <= kQuickShare * kLeastUnit * least) return true;
    return gap <= kQuickShare * DigitUnit(least);
}

// True when the 15-digit text of `classic` is within one unit of its last
// digit of every value within `bound` of it: a classic formula that bounds
// its own error that closely settles its value without a true value worked
// out (an infinite bound settles nothing).
//   ClassicStands(5, 1e-15) -> true;  ClassicStands(5, 1e-14) -> false
//   ClassicStands(0, 0) -> true;  ClassicStands(1e-17, 1e-16) -> false
// Inline: called, it would pass its 80-bit arguments through memory.
inline bool ClassicStands(long double classic, long double bound) {
    return std::isfinite(bound) && QuickSettles(classic, classic, bound);
}

// The classic value's text is surely right, seen from its digits without
// writing it: where the classic value and the true values allowed all lie in
// one decade of units u, and the text's digits D are the classic value over u
// rounded (held clear of a half, where the text's own two roundings decide),
// the text D x u is within one unit of every true value when
// |D - quick / u| + bound / u <= 1.  The scale by 1 / u is one operation
// with an exact power of ten, and a margin covers the rounding of each
// operation; a value outside those powers, or near a half, is not confirmed.
// The true values' unit is at least u, as u is taken from the decade of the
// least of them, narrowed by more than the powers' own rounding.
//   TextSurelyRight(1.23456789012345, 1.234567890123455, 1e-16) -> true
//   TextSurelyRight(1.234567890123455, 1.23456789012344, 1e-16) -> false (a half)
//   TextSurelyRight(1.23456789012346, 1.23456789012344, 1e-16) -> false (2 units)
// Inline: called, it would pass its 80-bit arguments through memory.
inline bool TextSurelyRight(long double classic, long double quick, long double bound) {
    const long double least = std::fabs(quick) - bound;
    if (!(least > 0) || (classic > 0) != (quick > 0)) return false;
    constexpr long double kMargin = 1e-15L;
    const int scale = kReportDigits - 1 - Decade(least * (1 - kMargin));
    if (scale > kExactPowers || scale < -kExactPowers) return false;
    const long double power = PowerOfTen(scale >= 0 ? scale : -scale);
    const auto inUnits = [scale, power](long double x) { return scale >= 0 ? x * power : x / power; };
    const long double digitsExact = inUnits(std::fabs(classic));
    // Past 10^14 + 1 and below 10^15 - 1 after the rounding of the scale: the
    // classic value lies in the decade of u, and its text has 15 digits.
    constexpr long double kLeastDigits = 1e14L + 1;
    constexpr long double kDigitsEnd = 1e15L - 1;
    if (!(digitsExact >= kLeastDigits && digitsExact < kDigitsEnd)) return false;
    // Adding and taking away 2^63 rounds a value below it to a whole number.
    constexpr long double kWholeShift = 0x1p63L;
    const long double digits = (digitsExact + kWholeShift) - kWholeShift;
    constexpr long double kTieMargin = 0.01L;
    if (std::fabs(digitsExact - digits) > 0.5L - kTieMargin) return false;
    const long double quickInUnits = inUnits(std::fabs(quick));
    // The scale's rounding of the quick value and of the bound, and that of
    // the sum itself.
    constexpr long double kScaleRounding = 0x1p-62L;
    constexpr long double kSumMargin = 1 + 0x1p-40L;
    const long double reach =
            (std::fabs(digits - quickInUnits) + inUnits(bound) + quickInUnits * kScaleRounding) * kSumMargin;
    return reach <= 1;
}

// The value itself lies within one unit of the 15th digit of every true
// value allowed and of its own, and so does its shortest text, within half a unit in the
// last place of a double of it (a little less, for the unit's own
// rounding).
//   ValueWithinUnit(0.16686017322123106, 0.16686017322123001, 1e-19) -> false
inline bool ValueWithinUnit(long double value, long double quick, long double bound) {
    // The unit of the value's own 15th digit, where that is the smaller.
    const long double least = std::min(std::fabs(quick) - bound, std::fabs(value));
    if (!(least > 0)) return false;
    constexpr long double kUnitShare = 1 - 1e-12L;
    constexpr long double kShortestText = 0x1p-53L;
    return std::fabs(value - quick) + bound + std::fabs(value) * kShortestText <=
           DigitUnit(least) * kUnitShare;
}

// For a value whose text is right but which may itself lie beyond one unit:
// the quick value moved to within 0.35 of a unit of the text and rounded to
// `Real`, where that is checked to write the same text (within 0.45 of a
// unit of it) and to lie within one unit of every true value allowed;
// nullopt otherwise (the exact route decides).
//   NearerSameText(0.16686017322123106, 0.16686017322123001, 1e-20)
//     -> 0.16686017322123001 (writes 0,166860173221231 as the classic value does)
template <class Real>
std::optional<Real> NearerSameText(Real classic, long double quick, long double bound) {
    const long double least = std::fabs(quick) - bound;
    if (!(least > 0) || (classic > 0) != (quick > 0)) return std::nullopt;
    constexpr long double kMargin = 1e-15L;
    const int decade = Decade(least * (1 - kMargin));
    const long double unit = PowerOfTen(decade - (kReportDigits - 1));
    constexpr long double kBand = 0.35L;
    constexpr long double kWidestBound = 0.05L;
    constexpr long double kSameText = 0.45L;
    if (bound > kWidestBound * unit) return std::nullopt;
    const long double text = TextQuickly(classic, decade);
    const long double moved = std::clamp(quick, text - kBand * unit, text + kBand * unit);
    const Real candidate = static_cast<Real>(moved);
    if (!(std::fabs(candidate - text) <= kSameText * unit)) return std::nullopt;
    if (!ValueWithinUnit(candidate, quick, bound)) return std::nullopt;
    return candidate;
}

// The value to print settled by the quick route alone, if it can be: the
// classic value where its text is surely right, else the quick value as a
// `Real` where the classic text is surely wrong and that value's text surely
// right.  A value that leaves the normal range goes to the exact route, which
// says the fault.
// Forced inline: called, it would pass its 80-bit arguments through memory.
template <class Real>
[[gnu::always_inline]] inline std::optional<Real> QuickChoice(Real classic, long double quick,
                                                              long double bound) {
    if (QuickSettles(classic, quick, bound)) return classic;
    // A right text of a value that may itself lie beyond one unit (the JSON
    // value is the number itself) goes to the exact route.
    const bool within = ValueWithinUnit(classic, quick, bound);
    if (within && TextSurelyRight(classic, quick, bound)) return classic;
    const TTextVerdict verdict = QuickText(classic, quick, bound);
    if (verdict == TTextVerdict::Right)
        return within ? std::optional<Real>(classic) : NearerSameText(classic, quick, bound);
    if (verdict == TTextVerdict::Open) return std::nullopt;
    const Real replacement = static_cast<Real>(quick);
    if (!std::isfinite(replacement) || std::fabs(replacement) < std::numeric_limits<Real>::min()) {
        return std::nullopt;
    }
    if (QuickText(replacement, quick, bound) != TTextVerdict::Right) return std::nullopt;
    return replacement;
}

}  // namespace geomer::settling
