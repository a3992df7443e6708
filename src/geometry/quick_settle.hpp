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

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace geomer::settling {

// A text is kept by the quick route when the classic value lies within this
// part of a unit of the 15th digit: rounding to 15 digits adds at most half a
// unit, so the text stays within one unit of the true value.
constexpr long double kQuickShare = 0.45L;

// What the quick value and its bound decide of a text: right, wrong, or
// open (the exact route decides).
enum class TTextVerdict : std::uint8_t { Right, Wrong, Open };

// One unit of the 15th significant digit of x > 0, or a little less.
//   DigitUnit(5) -> 1e-14;  DigitUnit(123456) -> 1e-9
long double DigitUnit(long double x);

// The 15-digit text of `value` against the true value, known to lie within
// `bound` of `quick`: within one unit of its 15th digit, or beyond it.  The
// text is read back in 80 bits, so its reading adds a unit of their last
// place to the bound.
TTextVerdict QuickText(long double value, long double quick, long double bound);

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
    const TTextVerdict verdict = QuickText(classic, quick, bound);
    if (verdict == TTextVerdict::Right) return classic;
    if (verdict == TTextVerdict::Open) return std::nullopt;
    const Real replacement = static_cast<Real>(quick);
    if (!std::isfinite(replacement) || std::fabs(replacement) < std::numeric_limits<Real>::min()) {
        return std::nullopt;
    }
    if (QuickText(replacement, quick, bound) != TTextVerdict::Right) return std::nullopt;
    return replacement;
}

}  // namespace geomer::settling
