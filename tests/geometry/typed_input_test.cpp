// The typed numbers: the bound on a double's distance from its decimal, and
// the exact decisions on the decimals.

#include "geometry/typed_input.hpp"

#include "geometry/accurate.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace geomer::test {
namespace {

const TFormatSettings kComma{","};

TTypedNumber Typed(const std::string& text) {
    const std::optional<TTypedNumber> n = ReadTypedNumber(text, kComma);
    EXPECT_TRUE(n.has_value()) << text;
    return n.value_or(TTypedNumber{});
}

// A decimal that a double holds has no error; any other has a bound that
// covers the distance of its double, also where it flushes to 0.
TEST(TypedInput, TheBoundCoversTheReadingAndNoMore) {
    for (const char* exact :
         {"0", "3", "-0,5", "0,375", "1E20", "-7,25E2", "4503599627370497", "6,103515625E-5"}) {
        SCOPED_TRACE(exact);
        const TTypedNumber n = Typed(exact);
        EXPECT_EQ(n.error, 0);
        EXPECT_EQ(ExactValue(n), mpq_class(n.value));
    }
    for (const char* inexact : {"0,1", "-99999,99979", "1E-400", "1,0000000000000000001", "1E23",
                                "123456789012345678", "-7,25E-3", "9007199254740993"}) {
        SCOPED_TRACE(inexact);
        const TTypedNumber n = Typed(inexact);
        const mpq_class distance = abs(ExactValue(n) - mpq_class(n.value));
        EXPECT_GT(n.error, 0);
        EXPECT_LE(distance, mpq_class(static_cast<double>(n.error)));
    }
    EXPECT_FALSE(ReadTypedNumber("1.5", kComma).has_value());
    EXPECT_EQ(ExactValue(Typed("-2,50")), mpq_class(-5, 2));
}

TEST(TypedInput, FlatnessAndTheTriangleInequalityAreExact) {
    const auto vertices = [](std::array<const char*, 6> t) {
        std::array<TTypedNumber, 6> v;
        for (std::size_t i = 0; i < 6; ++i) v[i] = Typed(t[i]);
        return v;
    };
    EXPECT_TRUE(VerticesCollinear(vertices({"0", "0", "1", "1", "2", "2"})));
    EXPECT_TRUE(VerticesCollinear(vertices({"0,1", "0,3", "0,2", "0,6", "0,3", "0,9"})));
    // Beyond the 128-bit integers: the rationals decide.
    EXPECT_TRUE(VerticesCollinear(vertices({"1E300", "1E-300", "2E300", "2E-300", "3E300", "3E-300"})));
    EXPECT_FALSE(VerticesCollinear(
            vertices({"1E300", "1E-300", "2E300", "2E-300", "3E300", "3,0000000001E-300"})));
    EXPECT_FALSE(VerticesCollinear(vertices({"0", "0", "1", "0", "0", "0,000000105"})));
    const auto sides = [](const char* a, const char* b, const char* c) {
        const std::array<TTypedNumber, 3> s{Typed(a), Typed(b), Typed(c)};
        return SidesFormTriangle(s);
    };
    EXPECT_FALSE(sides("5278,64055", "94721,35941", "99999,99996"));
    EXPECT_TRUE(sides("100000", "99999,99979", "0,00029"));
    EXPECT_TRUE(sides("1", "0,5", "0,50000000000000000001"));
    EXPECT_FALSE(sides("-1", "1", "1"));
    EXPECT_FALSE(sides("0", "0", "0"));
    EXPECT_TRUE(sides("1E-4000", "1E-4000", "1E-4000"));
    EXPECT_TRUE(AngleIsStraight(Typed("180"), TAngleUnit::Degrees));
    EXPECT_TRUE(AngleIsStraight(Typed("-720"), TAngleUnit::Degrees));
    EXPECT_FALSE(AngleIsStraight(Typed("179,9999999"), TAngleUnit::Degrees));
    EXPECT_FALSE(AngleIsStraight(Typed("180"), TAngleUnit::Radians));
}

}  // namespace
}  // namespace geomer::test

namespace geomer::test {
namespace {

// The classic foot 9,1914999999999906777 of a median that is 9,1915 exactly
// writes 9,19149999999999, one unit off: right.  The text stays; the value
// itself (the JSON value) is moved to within a unit, writing the same text.
TEST(TypedInput, ATextOneUnitOffTheTypedDigitsStaysWithItsValueWithinTheUnit) {
    TTriangleDefinition d;
    const std::array<const char*, 6> texts = {"0", "0", "9", "0", "9,383", "1"};
    for (std::size_t i = 0; i < texts.size(); ++i) d.numbers[i] = Typed(texts[i]);
    TAccurateValues truth(d);
    const double classic = 9.1914999999999906777;
    ASSERT_EQ(FloatToStr(classic, kComma), "9,19149999999999");
    const double settled = truth.Settle(TMeasure::MedianAX, classic);
    EXPECT_EQ(FloatToStr(settled, kComma), "9,19149999999999");
    EXPECT_LT(std::fabs(settled - 9.1915), 1e-14 * (1 - 0x1p-40));
    EXPECT_NE(settled, classic);
}

}  // namespace
}  // namespace geomer::test
