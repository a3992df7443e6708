// The report's text of a value worked out from shown numbers: correctly
// rounded to 15 digits from an exact rational or a narrowing enclosure.

#include "exact/shown_number.hpp"

#include <gtest/gtest.h>

#include <gmpxx.h>
#include <mpfr.h>

#include <string>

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

}  // namespace
}  // namespace geomer::test
