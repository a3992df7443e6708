// The quick route's confirmation of a classic text from its digits alone:
// it must only ever confirm a text that is right for every true value its
// bound allows (checked exactly in MPFR), never one the full verdict calls
// wrong, and it must confirm the plain cases it is there for.

#include <gtest/gtest.h>

#include <mpfr.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>

#include "geometry/quick_settle.hpp"
#include "numeric/numtext.hpp"

namespace geomer {
namespace {

using settling::QuickText;
using settling::TextSurelyRight;
using settling::TTextVerdict;

// Bits that hold the text, the quick value, the bound and their sums exactly.
constexpr mpfr_prec_t kOracleBits = 512;

// True when the 15-digit text of `classic` is within one unit of the 15th
// digit of every value within `bound` of `quick`, the unit taken from the
// least of them: the condition that TextSurelyRight claims.
//   (1.23456789012345, 1.234567890123455, 1e-16) -> true
bool TextRightForEvery(long double classic, long double quick, long double bound) {
    mpfr_t text, low, high, b, least, unit, spread;
    for (mpfr_ptr x : {text, low, high, b, least, unit, spread}) mpfr_init2(x, kOracleBits);
    mpfr_set_str(text, FloatToStr(classic, TFormatSettings{"."}).c_str(), 10, MPFR_RNDN);
    mpfr_set_ld(low, quick, MPFR_RNDN);
    mpfr_set_ld(high, quick, MPFR_RNDN);
    mpfr_set_ld(b, bound, MPFR_RNDN);
    mpfr_sub(low, low, b, MPFR_RNDN);
    mpfr_add(high, high, b, MPFR_RNDN);
    bool right = mpfr_sgn(low) == mpfr_sgn(high) && mpfr_sgn(low) != 0;
    if (right) {
        mpfr_abs(least, mpfr_sgn(low) > 0 ? low : high, MPFR_RNDN);
        mpfr_log10(unit, least, MPFR_RNDD);
        mpfr_floor(unit, unit);
        mpfr_sub_si(unit, unit, kReportDigits - 1, MPFR_RNDN);
        mpfr_exp10(unit, unit, MPFR_RNDD);
        mpfr_sub(spread, text, low, MPFR_RNDN);
        mpfr_abs(spread, spread, MPFR_RNDN);
        right = mpfr_lessequal_p(spread, unit) != 0;
        mpfr_sub(spread, text, high, MPFR_RNDN);
        mpfr_abs(spread, spread, MPFR_RNDN);
        right = right && mpfr_lessequal_p(spread, unit) != 0;
    }
    for (mpfr_ptr x : {text, low, high, least, unit, spread, b}) mpfr_clear(x);
    return right;
}

struct TConfirmCase {
    long double classic, quick, bound;
    bool confirmed;
};

// Powers of ten, ties of the 15th digit, zeros and -0, values beyond the
// exact powers, negative values, a sign that differs, bounds too wide.
// A value is judged by its own 15th digit where that is the finer unit: a
// value just below a power of ten is held to the decade it lies in.
TEST(ValueWithinUnit, JudgesAValueByItsOwnDigitsBelowAPowerOfTen) {
    const struct {
        long double value, quick;
        bool within;
    } cases[] = {
            {-0.09999999999999988L, -0.1L, false},  // 1.2 units of its own 15th digit
            {-0.09999999999999992L, -0.1L, true},
            {0.1000000000000008L, 0.1L, true},  // 0.8 of a unit of both
            {0.1000000000000012L, 0.1L, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(c.value));
        EXPECT_EQ(settling::ValueWithinUnit(c.value, c.quick, 0), c.within);
    }
}

TEST(TextSurelyRight, ConfirmsOnlyTextsRightForEveryTrueValue) {
    constexpr long double kHuge = 1e300L;
    const TConfirmCase cases[] = {
            {1.23456789012345L, 1.234567890123455L, 1e-16L, true},
            {-1.23456789012345L, -1.234567890123455L, 1e-16L, true},
            {2.00000000000001, 2.000000000000019L, 0, true},
            {2.00000000000001, 2.000000000000021L, 0, false},
            {2.00000000000001, 2.000000000000019L, 2e-15L, false},
            {123456.789012345, 123456.7890123458L, 1e-11L, true},
            {0.00123456789012345, 0.001234567890123459L, 0, true},
            {1234567890123.45, 1234567890123.459L, 0, true},
            // 1000 and 999.999999999999 are the edges of their decades.
            {1000, 1000.0000000000009L, 0, false},
            {1000, 999.9999999999991L, 0, false},
            {999.999999999999L, 999.9999999999995L, 0, false},
            // The classic value a decade below the true values.
            {9.99999999999999L, 10.000000000000001L, 0, false},
            // The 15th digit a tie, and a half away from it.
            {123456789012345.5L, 123456789012345.5L, 0, false},
            {1.234567890123455L, 1.23456789012344L, 1e-16L, false},
            {0, 0, 0, false},
            {-0.0L, 1e-20L, 0, false},
            {0, 1, 0.5L, false},
            {1.5L, -1.5L, 0, false},
            {-1.5L, 1.5L, 0, false},
            {1.5L, 1.5L, 2, false},
            {1e-20L, 1e-20L, 0, false},
            {kHuge, kHuge, 0, false},
            {std::numeric_limits<long double>::quiet_NaN(), 1, 0, false},
            {std::numeric_limits<long double>::infinity(), 1, 0, false},
    };
    for (const TConfirmCase& c : cases) {
        SCOPED_TRACE(FloatToStr(c.classic, TFormatSettings{"."}) + " against " +
                     FloatToStr(c.quick, TFormatSettings{"."}));
        EXPECT_EQ(TextSurelyRight(c.classic, c.quick, c.bound), c.confirmed);
        if (c.confirmed) {
            EXPECT_TRUE(TextRightForEvery(c.classic, c.quick, c.bound));
        }
    }
}

// A value of 15 significant digits or more scaled into a decade `k`, its
// classic value up to two units of the 15th digit away (as a double, or
// kept in 80 bits), and a bound up to a unit: the confirmation must be right
// for every true value, and the full verdict must never call it wrong.
TEST(TextSurelyRight, NeverConfirmsAWrongTextOnRandomValues) {
    std::mt19937_64 random(20261230);
    std::uniform_real_distribution<long double> mantissa(1, 10);
    std::uniform_int_distribution<int> decade(-16, 44);
    std::uniform_real_distribution<long double> units(-2, 2);
    std::uniform_real_distribution<long double> share(0, 1);
    constexpr int kDraws = 200000;
    constexpr long double kTen = 10;
    for (int i = 0; i < kDraws; ++i) {
        const int k = decade(random);
        const long double unit = std::pow(kTen, k - (kReportDigits - 1));
        const long double quick = mantissa(random) * std::pow(kTen, k) * (i % 3 == 0 ? -1 : 1);
        long double classic = quick + units(random) * unit;
        if (i % 2 == 0) classic = static_cast<double>(classic);
        // Texts on a tie of the 15th digit or at its edges.
        if (i % 5 == 0) classic = std::round(classic / unit) * unit + (i % 10 == 0 ? unit / 2 : 0);
        const long double bound = i % 4 == 0 ? 0 : share(random) * share(random) * unit;
        if (!TextSurelyRight(classic, quick, bound)) continue;
        SCOPED_TRACE(FloatToStr(classic, TFormatSettings{"."}) + " against " +
                     FloatToStr(quick, TFormatSettings{"."}) + " within " +
                     FloatToStr(bound, TFormatSettings{"."}));
        ASSERT_TRUE(TextRightForEvery(classic, quick, bound));
        ASSERT_NE(QuickText(classic, quick, bound), TTextVerdict::Wrong);
    }
}

}  // namespace
}  // namespace geomer
