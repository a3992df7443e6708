// The report's text of a value worked out from shown numbers: correctly
// rounded to 15 digits from an exact rational or a narrowing enclosure.

#include "exact/shown_number.hpp"

#include "exact/exact_decimal.hpp"

#include <gtest/gtest.h>

#include <gmpxx.h>
#include <mpfr.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>

namespace geomer::test {
namespace {

TEST(ShownText, RoundsAnExactValueOnce) {
    const struct {
        const char* value;  // a rational, as GMP reads it
        const char* text;
    } cases[] = {
            {"0", "0"},
            {"-1/8", "-0,125"},
            {"2/3", "0,666666666666667"},
            {"-2/3", "-0,666666666666667"},
            {"1000000000000000", "1E15"},
            {"1/100000", "1E-5"},
            // 1 + 5·10^-15, halfway: away from zero; just below it: down.
            {"200000000000001/200000000000000", "1,00000000000001"},
            {"-200000000000001/200000000000000", "-1,00000000000001"},
            {"2000000000000009/2000000000000000", "1"},
            // 5,76 − 5,76 from 2,4·2,4 and 1,8·3,2: the right angle's cosine.
            {"0/12", "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShownText(mpq_class(c.value), ","), c.text) << c.value;
}

TEST(ShownText, SettlesAnEnclosure) {
    const auto root = [](long n) {
        return [n](TInterval& r) {
            TInterval x(r.Precision());
            Set(x, n);
            Sqrt(r, x);
        };
    };
    EXPECT_EQ(SettledText(root(2), ","), "1,4142135623731");
    EXPECT_EQ(SettledText(root(81), ","), "9");
    // sin 30° is one half: the enclosure narrows onto a rational that is
    // no rounding boundary.
    EXPECT_EQ(SettledText(
                      [](TInterval& r) {
                          TInterval angle(r.Precision());
                          Set(angle, 30);
                          Sin(r, angle, TAngleUnit::Degrees);
                      },
                      "."),
              "0.5");
    // An enclosure on both sides of a rounding boundary, or of zero, is
    // not settled.
    TInterval wide;
    Set(wide, mpq_class("1/3"));
    mpfr_set_d(wide.Hi(), 0.5, MPFR_RNDU);
    EXPECT_EQ(ShownText(wide, ","), std::nullopt);
    mpfr_set_d(wide.Lo(), -0.5, MPFR_RNDD);
    EXPECT_EQ(ShownText(wide, ","), std::nullopt);
}

// Shown numbers read, combined and rounded as decimals agree with the same
// done in rationals, through 128-bit overflow and quotients alike.
TEST(ShownValue, AgreesWithRationals) {
    // The report's texts, as the exact reader reads them: a long exponent
    // or more digits than 64 bits hold go to it.
    for (const char* text : {"0", "-0", "2,4", "-1,5E-7", "1E15", "0,000123", "123456789012345", "1,7E308",
                             "-4,9E-324", "12345678901234567890,5"}) {
        EXPECT_EQ(TShownValue::Read(text, ",").Rational(), ReadExactDecimal(text, ",")) << text;
    }
    EXPECT_EQ(TShownValue::Read("2,4", ",").Rational(), mpq_class(12, 5));

    std::mt19937_64 random(20270105);
    const auto shownNumber = [&] {
        std::uniform_int_distribution<std::int64_t> units(-999999999999999, 999999999999999);
        std::uniform_int_distribution<int> exponent(-40, 40);
        std::string text = std::to_string(units(random)) + "E" + std::to_string(exponent(random));
        return std::pair{TShownValue::Read(text, ","), ReadExactDecimal(text, ",")};
    };
    for (int i = 0; i < 2000; ++i) {
        auto [x, qx] = shownNumber();
        auto [y, qy] = shownNumber();
        auto [z, qz] = shownNumber();
        // Products of three overflow 128 bits; sums of far exponents too.
        const TShownValue value = (x * y + z) * (x - y) - z * z * x;
        const mpq_class exact = (qx * qy + qz) * (qx - qy) - qz * qz * qx;
        ASSERT_EQ(value.Rational(), exact) << i;
        ASSERT_EQ(value.Text(","), ShownText(exact, ",")) << i;
        ASSERT_EQ(value.Rounded().Rational(), ReadExactDecimal(ShownText(exact, ","), ",")) << i;
        if (sgn(qy) != 0) {
            ASSERT_EQ((x / y).Rational(), qx / qy) << i;
            ASSERT_EQ((x / 2).Rational(), qx / 2) << i;
        }
    }
}

}  // namespace
}  // namespace geomer::test
