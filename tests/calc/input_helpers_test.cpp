// Reset, Demo and the unit switch: the texts they write.

#include <gtest/gtest.h>

#include "calc/calc_command.hpp"
#include "calc/input_helpers.hpp"
#include "calc_test_support.hpp"
#include "numeric/random.hpp"

namespace geomer::test {
namespace {

using Six = std::array<std::string, 6>;
using Three = std::array<std::string, 3>;

// Every Demo case starts from the program's start-up seed.
class InputHelpers : public ::testing::Test {
protected:
    void SetUp() override { SetRandSeed(0); }
    void TearDown() override { SetRandSeed(0); }
    TSeparatorGuard comma_{","};
};

TEST_F(InputHelpers, ResetWritesTheStartingTexts) {
    EXPECT_EQ(ResetCoordTexts(), Six({"0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(ResetSideTexts(), Three({"1", "1", "1"}));
    EXPECT_EQ(ResetAngleText(true), "90");
    EXPECT_EQ(ResetAngleText(false), "1,5707963267949");
}

// The radian text follows the separator in use, so the calculation can read
// it back whatever the locale.
TEST_F(InputHelpers, ResetRadianTextReadsBackUnderAnySeparator) {
    for (const std::string sep : {",", "."}) {
        SCOPED_TRACE(sep);
        TSeparatorGuard guard(sep);
        const std::string text = ResetAngleText(false);
        EXPECT_EQ(text, "1" + sep + "5707963267949");
        std::string warning;
        EXPECT_NE(TCalcCommand::BuildTriangle(AngleInput("1", "1", text, false), warning), nullptr);
        EXPECT_EQ(warning, "");
    }
}

TEST_F(InputHelpers, CoordinateDemoFollowsTheSharedSequence) {
    EXPECT_EQ(DemoCoordTexts(), Six({"-10", "-10", "6", "-7", "-5", "2"}));
    EXPECT_EQ(DemoCoordTexts(), Six({"-4", "-7", "-3", "-2", "-9", "-1"}));
}

TEST_F(InputHelpers, SeventiethCoordinateDemoGivesCollinearPoints) {
    Six texts;
    for (int press = 1; press <= 70; ++press) texts = DemoCoordTexts();
    EXPECT_EQ(texts, Six({"-9", "1", "5", "-6", "-1", "-3"}));
    // The calculation then rejects them.
    std::string warning;
    EXPECT_EQ(TCalcCommand::BuildTriangle(CoordInput(texts), warning), nullptr);
    EXPECT_EQ(warning, kWarnNotTriangle);
}

TEST_F(InputHelpers, CoordinateDemoStaysInItsRange) {
    for (int press = 0; press < 500; ++press) {
        for (const std::string& text : DemoCoordTexts()) {
            const int v = std::stoi(text);
            ASSERT_GE(v, -10);
            ASSERT_LE(v, 8);
        }
    }
}

// (1, 1, 9) and (3, 3, 7) are drawn and rejected first: nine draws in all,
// which the next coordinate press continues from.
TEST_F(InputHelpers, SideDemoRedrawsFlatTriplesAndSharesTheSequence) {
    EXPECT_EQ(DemoSideTexts(), Three({"4", "2", "4"}));
    EXPECT_EQ(DemoCoordTexts(), Six({"-2", "-9", "-1", "-9", "5", "-9"}));
}

TEST_F(InputHelpers, SideDemoAlwaysGivesAProperTriangle) {
    for (int press = 0; press < 500; ++press) {
        const Three t = DemoSideTexts();
        const int a = std::stoi(t[0]), b = std::stoi(t[1]), c = std::stoi(t[2]);
        ASSERT_TRUE(a >= 1 && a <= 10 && b >= 1 && b <= 10 && c >= 1 && c <= 10);
        ASSERT_TRUE(b + c > a && a + c > b && a + b > c) << a << ' ' << b << ' ' << c;
    }
}

TEST_F(InputHelpers, AngleDemoFirstPress) {
    const TAngleDemo degrees = DemoAngleTexts(true);
    EXPECT_EQ(degrees.edAB, "1");
    EXPECT_EQ(degrees.edAC, "1");
    EXPECT_EQ(degrees.edBAC, "155");

    SetRandSeed(0);
    const TAngleDemo radians = DemoAngleTexts(false);
    EXPECT_EQ(radians.edAB, "1");
    EXPECT_EQ(radians.edAC, "1");
    EXPECT_EQ(radians.edBAC, "2,71");  // k = 266
}

// k / 100 + 0.05: from 0.05 to 3.14 in hundredths, written with at most two
// decimals and no trailing zero.
TEST_F(InputHelpers, RadianDemoHasAtMostTwoDecimals) {
    std::array<bool, 315> seen{};
    for (int press = 0; press < 3000; ++press) {
        const std::string text = DemoAngleTexts(false).edBAC;
        SCOPED_TRACE(text);
        ASSERT_TRUE(text.size() == 1 || (text.size() >= 3 && text.size() <= 4 && text[1] == ','));
        const std::string fraction = text.size() == 1 ? "" : text.substr(2);
        ASSERT_TRUE(text.size() == 1 || fraction.back() != '0');
        int hundredths = (text[0] - '0') * 100;
        for (std::size_t i = 0; i < fraction.size(); ++i) {
            ASSERT_TRUE(fraction[i] >= '0' && fraction[i] <= '9');
            hundredths += (fraction[i] - '0') * (i == 0 ? 10 : 1);
        }
        ASSERT_GE(hundredths, 5);
        ASSERT_LE(hundredths, 314);
        seen[hundredths] = true;
    }
    // Both ends of the range come up.
    EXPECT_TRUE(seen[5]);
    EXPECT_TRUE(seen[314]);
}

struct TSwitchCase {
    std::string text;
    bool toDegrees;
    std::optional<std::string> result;
};

TEST_F(InputHelpers, UnitSwitchConvertsTheAngleText) {
    const TSwitchCase cases[] = {
            {"90", false, "1,5707963267949"},
            // Back again the 15-digit text is not exactly pi/2.
            {"1,5707963267949", true, "90,0000000000002"},
            {"1", false, "0,0174532925199433"},
            {"1", true, "57,2957795130823"},
            // Multiplication before division, in both directions.
            {"35597", false, "621,284853832421"},
            {"16709", true, "957355,179884092"},
            {"-180", false, "-3,14159265358979"},
            {" 45 ", false, "0,785398163397448"},
            {"0", true, "0"},
            {"1E-400", true, "0"},
            {"", true, std::nullopt},
            {"", false, std::nullopt},
    };
    for (const TSwitchCase& c : cases) {
        SCOPED_TRACE("'" + c.text + "' to " + (c.toDegrees ? "degrees" : "radians"));
        EXPECT_EQ(ConvertAngleText(c.text, c.toDegrees), c.result);
    }
}

TEST_F(InputHelpers, UnitSwitchFaultsOnTextsThatAreNoNumber) {
    for (const bool toDegrees : {true, false}) {
        EXPECT_THROW(ConvertAngleText("abc", toDegrees), EConvertError);
        EXPECT_THROW(ConvertAngleText("1.5", toDegrees), EConvertError);  // full stop under a comma
        EXPECT_THROW(ConvertAngleText("   ", toDegrees), EConvertError);
        EXPECT_THROW(ConvertAngleText("1e400", toDegrees), EOverflow);
    }
    EXPECT_STREQ(kWarnAngleUnit, "Некорректно задан угол треугольника");
}

}  // namespace
}  // namespace geomer::test
