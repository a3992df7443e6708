// Correct rounding to decimal digits, the texts written from the digits, and
// the sines and cosines that are rational.

#include <gtest/gtest.h>

#include <gmpxx.h>
#include <mpfr.h>

#include <optional>
#include <random>
#include <string>

#include "exact/exact_trig.hpp"
#include "exact/rounding.hpp"

namespace geomer::test {
namespace {

// One rounding: leading holds 18 digits whose first stands at 10^e, n is the number of digits to
// keep, and expected reads as 0.digits times 10^exponent. So {123456789012345500, 2} is
// 123.4567890123455, and at n = 15 it becomes "123456789012346" with exponent 3. Without a carry
// the exponent is e + 1.
struct TRoundCase {
    TLeadingDigits leading;
    int n;
    TDecimal expected;
};

// Halfway cases away from zero, a carry that adds a digit, trailing zeros
// dropped.
TEST(RoundDigits, RoundsHalfwayAwayFromZero) {
    // At 16 digits 999999999999999950 leaves 50 over, exactly half, so the carry runs through all
    // sixteen nines and gives "1" with exponent 2 instead of 1. One unit less, ...949, keeps the
    // nines.
    const TRoundCase cases[] = {
            {{123456789012345500ULL, 2}, 15, {"123456789012346", 3}},
            {{123456789012345499ULL, 2}, 15, {"123456789012345", 3}},
            {{999999999999999950ULL, 0}, 16, {"1", 2}},
            {{999999999999999949ULL, 0}, 16, {"9999999999999999", 1}},
            {{999999999999999950ULL, 0}, 17, {"99999999999999995", 1}},
            {{150000000000000000ULL, 0}, 1, {"2", 1}},
            {{149999999999999999ULL, 0}, 1, {"1", 1}},
            {{100000000000000000ULL, -5}, 15, {"1", -4}},
            {{250000000000000000ULL, 3}, 15, {"25", 4}},
    };
    for (const TRoundCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.leading.digits) + " e" + std::to_string(c.leading.e) + " n" +
                     std::to_string(c.n));
        EXPECT_EQ(RoundDigits(c.leading, c.n), c.expected);
    }
}

// An enclosure is rounded only when both its bounds round alike.
TEST(RoundBetween, RoundsOnlyWhatBothBoundsAgreeOn) {
    // The four bounds differ only in their 18th digit. At 15 digits that digit cannot matter,
    // since 640 and 649 are both over half; at 17 digits it alone decides.
    const TLeadingDigits lo{123456789012345640ULL, 0};
    const TLeadingDigits hi{123456789012345649ULL, 0};
    const TLeadingDigits below{123456789012345644ULL, 0};
    const TLeadingDigits above{123456789012345645ULL, 0};
    EXPECT_EQ(RoundBetween(lo, hi, 15), (TDecimal{"123456789012346", 1}));
    EXPECT_EQ(RoundBetween(lo, lo, 17), (TDecimal{"12345678901234564", 1}));
    // One unit apart is enough to split the result: a last 4 rounds down to ...564, a last 5 up to
    // ...565, so neither text is certain.
    EXPECT_EQ(RoundBetween(below, above, 17), std::nullopt);
    // The same split at 15 digits: 499 left over rounds down, 500 is half and rounds up.
    EXPECT_EQ(RoundBetween(TLeadingDigits{123456789012345499ULL, 0}, TLeadingDigits{123456789012345500ULL, 0},
                           15),
              std::nullopt);
}

// The exact reading of a rational and of an MPFR number agree on every
// dyadic value, the short fast route and the long one alike.
TEST(LeadingDigits, RationalAndMpfrAgree) {
    // Fixed answers come first, because the loop below only compares the two readings with each
    // other and would miss an error common to both. The digits of 1/3 are cut after 18 places,
    // those of 1000 are filled up with zeros.
    EXPECT_EQ(LeadingDigits(mpq_class(1, 3)), (TLeadingDigits{333333333333333333ULL, -1}));
    EXPECT_EQ(LeadingDigits(mpq_class(1000)), (TLeadingDigits{100000000000000000ULL, 3}));

    std::mt19937_64 rng(2026);
    std::uniform_int_distribution<long> exponent(-1200, 1200);
    mpfr_t x;
    // 128 bits hold every m made below, so x and q are the same number and the rounding mode has
    // no effect. With less precision the two could differ before their digits are read.
    mpfr_init2(x, 128);
    for (int i = 0; i < 3000; ++i) {
        // A significand of up to 128 bits times 2^k.
        mpz_class m = 0;
        for (int limb = 0; limb < 2; ++limb) m = (m << 64) + mpz_class(std::to_string(rng()));
        // Shifting out 100 of at most 128 bits leaves no more than 28.
        if (i % 3 == 0) m >>= 100;  // short significands too
        // Zero has no first non-zero digit to start from.
        if (m == 0) m = 1;
        // Even rounds take k from the whole range, odd ones from -30 to 30, so short and long
        // significands each meet both large and small exponents.
        const long k = i % 2 == 0 ? exponent(rng) : exponent(rng) / 40;
        mpfr_set_z_2exp(x, m.get_mpz_t(), k, MPFR_RNDN);
        mpq_class q(m);
        // A shift count cannot be negative, so a negative k divides by 2^-k; the rational stays
        // exact either way.
        if (k >= 0) {
            q *= mpq_class(mpz_class(1) << static_cast<mp_bitcnt_t>(k));
        } else {
            q /= mpq_class(mpz_class(1) << static_cast<mp_bitcnt_t>(-k));
        }
        ASSERT_EQ(LeadingDigits(x), LeadingDigits(q)) << m.get_str() << " 2^" << k;
    }
    mpfr_clear(x);
}

// The two styles leave plain notation at different sizes: 10^15 is already "1E15" in the report,
// while JSON still writes 10^16 in full and has an exponent at 10^21. Both write 0.0001 plainly
// and 0.00001 with an exponent.
TEST(DecimalTexts, WriteTheReportAndJsonStyles) {
    const struct {
        TDecimal value;
        const char* report;
        const char* json;
    } cases[] = {
            {{"5", 1}, "5", "5"},
            {{"15", 1}, "1,5", "1.5"},
            {{"1", -3}, "0,0001", "0.0001"},
            {{"1", -4}, "1E-5", "1e-5"},
            {{"25", -6}, "2,5E-7", "2.5e-7"},
            {{"1", 16}, "1E15", "1000000000000000"},
            {{"1", 17}, "1E16", "10000000000000000"},
            {{"1", 22}, "1E21", "1e21"},
            {{"12", 3}, "120", "120"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.digits + " x 10^" + std::to_string(c.value.exponent));
        EXPECT_EQ(ReportNumberText(c.value, ","), c.report);
        EXPECT_EQ(JsonNumberText(c.value), c.json);
    }
}

// Niven: rational only at the multiples named; a non-zero rational number of
// radians never.
TEST(RationalTrig, RationalExactlyWhereNivenSays) {
    constexpr auto kDeg = TAngleUnit::Degrees;
    constexpr auto kRad = TAngleUnit::Radians;
    const struct {
        mpq_class angle;
        TAngleUnit unit;
        std::optional<mpq_class> cos;
        std::optional<mpq_class> sin;
        // Rational at more angles than the sine itself: at 45 degrees the sine is irrational but
        // its square is 1/2, at 60 degrees the square is 3/4.
        std::optional<mpq_class> sinSquared;
    } cases[] = {
            {0, kDeg, mpq_class(1), mpq_class(0), mpq_class(0)},
            {30, kDeg, std::nullopt, mpq_class(1, 2), mpq_class(1, 4)},
            {45, kDeg, std::nullopt, std::nullopt, mpq_class(1, 2)},
            {60, kDeg, mpq_class(1, 2), std::nullopt, mpq_class(3, 4)},
            {90, kDeg, mpq_class(0), mpq_class(1), mpq_class(1)},
            {120, kDeg, mpq_class(-1, 2), std::nullopt, mpq_class(3, 4)},
            {180, kDeg, mpq_class(-1), mpq_class(0), mpq_class(0)},
            {210, kDeg, std::nullopt, mpq_class(-1, 2), mpq_class(1, 4)},
            {-60, kDeg, mpq_class(1, 2), std::nullopt, mpq_class(3, 4)},
            {420, kDeg, mpq_class(1, 2), std::nullopt, mpq_class(3, 4)},
            {15, kDeg, std::nullopt, std::nullopt, std::nullopt},
            {mpq_class(601, 10), kDeg, std::nullopt, std::nullopt, std::nullopt},
            {0, kRad, mpq_class(1), mpq_class(0), mpq_class(0)},
            {1, kRad, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle.get_str() + (c.unit == kDeg ? " degrees" : " radians"));
        EXPECT_EQ(RationalCos(c.angle, c.unit), c.cos);
        EXPECT_EQ(RationalSin(c.angle, c.unit), c.sin);
        EXPECT_EQ(RationalSinSquared(c.angle, c.unit), c.sinSquared);
    }
    EXPECT_EQ(RationalSqrt(mpq_class(9, 4)), mpq_class(3, 2));
    EXPECT_EQ(RationalSqrt(mpq_class(0)), mpq_class(0));
    EXPECT_EQ(RationalSqrt(mpq_class(2)), std::nullopt);
    // A fraction in lowest terms has a rational root only if numerator and denominator are both
    // squares: 9/4 gives 3/2, but in 1/8 the 8 is not a square.
    EXPECT_EQ(RationalSqrt(mpq_class(1, 8)), std::nullopt);
}

}  // namespace
}  // namespace geomer::test
