// Reset, Demo and the unit switch: the texts they write.

#include <gtest/gtest.h>

#include "calc/calc_command.hpp"
#include "calc/input_helpers.hpp"
#include "calc_test_support.hpp"
#include "golden_data.hpp"
#include "numeric/random.hpp"

namespace geomer::test {
namespace {

using Six = std::array<std::string, 6>;
using Three = std::array<std::string, 3>;

// The golden data holds whole numbers while the helpers return texts. N is deduced, so the same
// function serves six vertex texts and three side texts.
template <std::size_t N>
std::array<std::string, N> Texts(const std::array<int, N>& values) {
    std::array<std::string, N> texts;
    for (std::size_t i = 0; i < N; ++i) texts[i] = std::to_string(values[i]);
    return texts;
}

// Every Demo case starts from the program's start-up seed, as a fresh window does.
class InputHelpers : public ::testing::Test {
protected:
    // A new fixture is built for each test, so draws in one test cannot shift the sequence of
    // another. Within a test every press moves it on.
    TRandom random;
};

TEST_F(InputHelpers, ResetWritesTheStartingTexts) {
    EXPECT_EQ(ResetVertexTexts(), Six({"0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(ResetSideTexts(), Three({"1", "1", "1"}));
    for (const TAngleUnit unit : {TAngleUnit::Degrees, TAngleUnit::Radians}) {
        const TAngleTexts texts = ResetAngleTexts(unit, kComma);
        EXPECT_EQ(texts.sideAB, "1");
        EXPECT_EQ(texts.sideAC, "1");
        // This is pi / 2 to 15 significant digits, 1,57079632679490, with the trailing zero
        // dropped.
        EXPECT_EQ(texts.angle, unit == TAngleUnit::Degrees ? "90" : "1,5707963267949");
    }
}

// The start texts of every page are the texts a fresh input holds.
TEST_F(InputHelpers, ResetTextsAreTheTextsOfAFreshInput) {
    // Ties the reset functions to the defaults of TCalcInput: a start text changed in one place
    // must be changed in the other.
    const TCalcInput fresh;
    EXPECT_EQ(ResetVertexTexts(), fresh.vertices);
    EXPECT_EQ(ResetSideTexts(), fresh.sides);
    const TAngleTexts angle = ResetAngleTexts(fresh.unit, fresh.format);
    EXPECT_EQ(angle.sideAB, fresh.angleSideAB);
    EXPECT_EQ(angle.sideAC, fresh.angleSideAC);
    EXPECT_EQ(angle.angle, fresh.angle);
}

// The radian text follows the separator in use, so the calculation can read
// it back whatever the locale.
TEST_F(InputHelpers, ResetRadianTextReadsBackUnderAnySeparator) {
    for (const std::string sep : {",", "."}) {
        SCOPED_TRACE(sep);
        const TFormatSettings format{sep};
        // The same format is used for writing here and for reading below; a text with the other
        // separator would not convert.
        const std::string text = ResetAngleTexts(TAngleUnit::Radians, format).angle;
        EXPECT_EQ(text, "1" + sep + "5707963267949");
        EXPECT_NE(TriangleOf(BuildTriangle(AngleInput("1", "1", text, TAngleUnit::Radians, format))),
                  nullptr);
    }
}

TEST_F(InputHelpers, CoordinateDemoFollowsTheSharedSequence) {
    // All presses draw from one generator, so the golden cases match only in their listed order.
    for (const auto& demo : golden::kFirstVertexDemos) EXPECT_EQ(DemoVertexTexts(random), Texts(demo));
}

TEST_F(InputHelpers, SeventiethCoordinateDemoGivesCollinearPoints) {
    Six texts;
    // Presses count from 1 and every result overwrites the one before, so texts ends up holding
    // the last press alone.
    for (int press = 1; press <= golden::kCollinearVertexDemoPress; ++press) texts = DemoVertexTexts(random);
    EXPECT_EQ(texts, Texts(golden::kCollinearVertexDemo));
    // The calculation then rejects them.
    EXPECT_EQ(WarningOf(BuildTriangle(CoordInput(texts))), kWarnNotTriangle);
}

TEST_F(InputHelpers, CoordinateDemoStaysInItsRange) {
    for (int press = 0; press < 500; ++press) {
        for (const std::string& text : DemoVertexTexts(random)) {
            const int v = std::stoi(text);
            // Both ends are included, which makes 19 possible values.
            ASSERT_GE(v, -10);
            ASSERT_LE(v, 8);
        }
    }
}

// (1, 1, 9) and (3, 3, 7) are drawn and rejected first: nine draws in all,
// which the next coordinate press continues from.
TEST_F(InputHelpers, SideDemoRedrawsFlatTriplesAndSharesTheSequence) {
    EXPECT_EQ(DemoSideTexts(random), Texts(golden::kFirstSideDemo));
    // Guards the number of draws: a side demo that used more or fewer than nine could still pass
    // the line above but would shift this one.
    EXPECT_EQ(DemoVertexTexts(random), Texts(golden::kVertexDemoAfterSideDemo));
}

TEST_F(InputHelpers, SideDemoAlwaysGivesAProperTriangle) {
    for (int press = 0; press < 500; ++press) {
        const Three t = DemoSideTexts(random);
        const int a = std::stoi(t[0]), b = std::stoi(t[1]), c = std::stoi(t[2]);
        ASSERT_TRUE(a >= 1 && a <= 10 && b >= 1 && b <= 10 && c >= 1 && c <= 10);
        // The strict comparisons refuse flat triples too: for 1, 2, 3 the sum 1 + 2 is not greater
        // than 3.
        ASSERT_TRUE(b + c > a && a + c > b && a + b > c) << a << ' ' << b << ' ' << c;
    }
}

TEST_F(InputHelpers, AngleDemoFirstPress) {
    const auto sides = Texts(golden::kFirstAngleDemoSides);
    const TAngleTexts degrees = DemoAngleTexts(random, TAngleUnit::Degrees, kComma);
    EXPECT_EQ(degrees.sideAB, sides[0]);
    EXPECT_EQ(degrees.sideAC, sides[1]);
    EXPECT_EQ(degrees.angle, std::to_string(golden::kFirstAngleDemoDegrees));

    // The degree press has already moved random on. A second generator starts again from the same
    // seed, so the radian press must draw the same two sides.
    TRandom fresh;
    const TAngleTexts radians = DemoAngleTexts(fresh, TAngleUnit::Radians, kComma);
    EXPECT_EQ(radians.sideAB, sides[0]);
    EXPECT_EQ(radians.sideAC, sides[1]);
    EXPECT_EQ(radians.angle, golden::kFirstAngleDemoRadiansText);
}

// k / 100 + 0.05: from 0.05 to 3.14 in hundredths, written with at most two
// decimals and no trailing zero.
TEST_F(InputHelpers, RadianDemoHasAtMostTwoDecimals) {
    // Indexed by hundredths from 0 to 314, hence 315 places; those below 5 must stay unused.
    std::array<bool, 315> seen{};
    // The seed is fixed, so whether both ends turn up in 3000 presses is not left to chance.
    for (int press = 0; press < 3000; ++press) {
        const std::string text = DemoAngleTexts(random, TAngleUnit::Radians, kComma).angle;
        SCOPED_TRACE(text);
        // The allowed forms are "3", "0,5" and "0,05", of length 1, 3 and 4. Length 2 would be a
        // separator with no digit after it.
        ASSERT_TRUE(text.size() == 1 || (text.size() >= 3 && text.size() <= 4 && text[1] == ','));
        const std::string fraction = text.size() == 1 ? "" : text.substr(2);
        // The length test comes first because back() must not be called on an empty fraction.
        ASSERT_TRUE(text.size() == 1 || fraction.back() != '0');
        int hundredths = (text[0] - '0') * 100;
        for (std::size_t i = 0; i < fraction.size(); ++i) {
            ASSERT_TRUE(fraction[i] >= '0' && fraction[i] <= '9');
            // The first decimal counts ten hundredths, the second one: "3,1" gives 300 + 10 = 310
            // and "0,05" gives 0 + 0 + 5 = 5.
            hundredths += (fraction[i] - '0') * (i == 0 ? 10 : 1);
        }
        // These bounds also keep the index into seen within the array.
        ASSERT_GE(hundredths, 5);
        ASSERT_LE(hundredths, 314);
        seen[static_cast<std::size_t>(hundredths)] = true;
    }
    // Both ends of the range come up.
    EXPECT_TRUE(seen[5]);
    EXPECT_TRUE(seen[314]);
}

struct TSwitchCase {
    std::string text;
    bool toDegrees;
    // No value when the text is empty: there is nothing to convert, and it is no fault either.
    std::optional<std::string> result;
};

TEST_F(InputHelpers, UnitSwitchConvertsTheAngleText) {
    for (const golden::TAngleConversion& c : golden::kAngleConversions) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ConvertAngleText(c.text, c.toDegrees ? TAngleUnit::Degrees : TAngleUnit::Radians, kComma),
                  c.result);
    }
    // Spaces around a number are accepted, as in " 45 ". 1E-400 is too small for a double and
    // gives 0 instead of a fault.
    const TSwitchCase cases[] = {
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
        // The quotes make empty texts and outer spaces visible in a failure message.
        SCOPED_TRACE("'" + c.text + "' to " + (c.toDegrees ? "degrees" : "radians"));
        EXPECT_EQ(ConvertAngleText(c.text, c.toDegrees ? TAngleUnit::Degrees : TAngleUnit::Radians, kComma),
                  c.result);
    }
}

TEST_F(InputHelpers, UnitSwitchFaultsOnTextsThatAreNoNumber) {
    for (const TAngleUnit to : {TAngleUnit::Degrees, TAngleUnit::Radians}) {
        EXPECT_THROW(ConvertAngleText("abc", to, kComma), EConvertError);
        EXPECT_THROW(ConvertAngleText("1.5", to, kComma), EConvertError);  // full stop under a comma
        // Blanks alone differ from an empty text: they throw, while an empty text gives no result.
        EXPECT_THROW(ConvertAngleText("   ", to, kComma), EConvertError);
        // The text is a well-formed number, but its value is beyond the double range, so the
        // exception is of another type.
        EXPECT_THROW(ConvertAngleText("1e400", to, kComma), EOverflow);
    }
    // EXPECT_STREQ compares the characters, where EXPECT_EQ on two character pointers would
    // compare addresses.
    EXPECT_STREQ(kWarnAngleUnit, "Некорректно задан угол треугольника");
}

}  // namespace
}  // namespace geomer::test
