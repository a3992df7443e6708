// The readers of the solver's arguments: angles in degrees, radians and
// degrees-minutes-seconds, and the NAME=VALUE texts.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "solve/solve_input.hpp"

namespace geomer::test {
namespace {

constexpr auto kDeg = TAngleUnit::Degrees;
constexpr auto kRad = TAngleUnit::Radians;

TEST(ReadAngle, ReadsDegreesMinutesAndSecondsExactly) {
    // Minutes count 1/60 and seconds 1/3600 of a degree: 30°15'20" is 30 + 920/3600 = 2723/90. A
    // sign covers the whole angle, so -0°30' is -1/2 although its degrees are zero, and minutes
    // may pass 59, as 0d90m = 3/2 shows. GMP compares rationals in canonical form and its
    // two-number constructor does not reduce, so keep the expected fractions in lowest terms.
    const std::pair<const char*, mpq_class> cases[] = {
            {"30", mpq_class(30)},
            {"30,5", mpq_class(61, 2)},
            {"30\u00B0", mpq_class(30)},
            {"30\u00B015'20\"", mpq_class(2723, 90)},
            {"30d15m20s", mpq_class(2723, 90)},
            {" 30\u00B0 15' 20\" ", mpq_class(2723, 90)},
            {"30\u00B015\u203220\u2033", mpq_class(2723, 90)},
            {"30\u00B020\"", mpq_class(5401, 180)},
            {"10\u00B00,5'", mpq_class(1201, 120)},
            {"29\u00B059'60\"", mpq_class(30)},
            {"-0\u00B030'", mpq_class(-1, 2)},
            {"-10d30m", mpq_class(-21, 2)},
            {"1E1d", mpq_class(10)},
            {"0d90m", mpq_class(3, 2)},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ReadAngle(text, kDeg, ","), value) << text;
    }
    EXPECT_EQ(ReadAngle("0,5", kRad, ","), mpq_class(1, 2));
}

TEST(ReadAngle, RejectsMalformedAngles) {
    // Degree, minute and second marks must come in that order, once each, all letters or all
    // signs, each after a number. A minus may stand only in front of the whole angle, and minutes
    // or seconds need degrees before them.
    const char* const cases[] = {
            "",
            "30\u00B015m",
            "30d15'",
            "30\u00B0-15'",
            "30\u00B015'-20\"",
            "15'",
            "20\"",
            "30\u00B0x",
            "30\u00B0\u00B0",
            "30\u00B015'15'",
            "30,5,5\u00B0",
            "30\u00B0'",
            "30\u00B015\"20'",
            "d",
            "30D",
    };
    for (const char* text : cases) {
        EXPECT_THROW(ReadAngle(text, kDeg, ","), EConvertError) << text;
    }
    // Both texts are good angles in degrees; under radians a degree mark is refused rather than
    // converted.
    EXPECT_THROW(ReadAngle("30\u00B0", kRad, ","), EConvertError);
    EXPECT_THROW(ReadAngle("1d", kRad, ","), EConvertError);
}

TEST(ReadSolveArguments, ReadsThreeDistinctParts) {
    const std::vector<std::string> args = {"a=3", "C=90\u00B0", "b=4,5"};
    const TSolveInput input = ReadSolveArguments(args, kDeg, ",");
    // The slot follows from the name, not from the place in the list: C comes second here and
    // lands in angles[2]. Parts not given stay empty, which keeps them apart from a given zero.
    EXPECT_EQ(input.sides[0], mpq_class(3));
    EXPECT_EQ(input.sides[1], mpq_class(9, 2));
    EXPECT_FALSE(input.sides[2].has_value());
    EXPECT_FALSE(input.angles[0].has_value());
    EXPECT_FALSE(input.angles[1].has_value());
    EXPECT_EQ(input.angles[2], mpq_class(90));
    EXPECT_EQ(input.unit, kDeg);
}

// Every element by its name, an angle also by its sine, cosine, tangent or
// cotangent: each lands in its own slot with the form it was given in.
TEST(ReadSolveArguments, ReadsEveryElement) {
    struct TCase {
        std::vector<std::string> args;
        std::vector<TGivenElement> given;
    };
    // The expected lists follow the order of TElement, which Given() keeps whatever the typing
    // order: P, S, r come back as r, S, P. Elements other than angles carry the form Angle as
    // their default.
    const std::vector<TCase> cases = {
            {{"hb=2", "ma=3", "lc=0,5"},
             {{TElement::AltitudeB, TAngleForm::Angle, 2},
              {TElement::MedianA, TAngleForm::Angle, 3},
              {TElement::BisectorC, TAngleForm::Angle, mpq_class(1, 2)}}},
            {{"P=12", "S=6", "r=1"},
             {{TElement::Inradius, TAngleForm::Angle, 1},
              {TElement::Area, TAngleForm::Angle, 6},
              {TElement::Perimeter, TAngleForm::Angle, 12}}},
            {{"R=2,5", "sinA=0,28", "c=5"},
             {{TElement::SideC, TAngleForm::Angle, 5},
              {TElement::AngleA, TAngleForm::Sine, mpq_class(7, 25)},
              {TElement::Circumradius, TAngleForm::Angle, mpq_class(5, 2)}}},
            {{"cosB=-0,5", "tgC=1", "ctgA=0"},
             {{TElement::AngleA, TAngleForm::Cotangent, 0},
              {TElement::AngleB, TAngleForm::Cosine, mpq_class(-1, 2)},
              {TElement::AngleC, TAngleForm::Tangent, 1}}},
            {{"A=30\u00B0", "B=60", "C=90"},
             {{TElement::AngleA, TAngleForm::Angle, 30},
              {TElement::AngleB, TAngleForm::Angle, 60},
              {TElement::AngleC, TAngleForm::Angle, 90}}},
    };
    for (const TCase& c : cases) {
        const TSolveInput input = ReadSolveArguments(c.args, kDeg, ",");
        const std::vector<TGivenElement> given = input.Given();
        // The loop indexes both lists by i, so unequal sizes have to stop the test here.
        ASSERT_EQ(given.size(), c.given.size()) << c.args[0];
        for (std::size_t i = 0; i < given.size(); ++i) {
            EXPECT_EQ(given[i].element, c.given[i].element) << c.args[i];
            EXPECT_EQ(given[i].form, c.given[i].form) << c.args[i];
            EXPECT_EQ(given[i].value, c.given[i].value) << c.args[i];
        }
        // Three angles A, B, C count as non-classic too, while two sides with an angle, tested
        // below, are classic.
        EXPECT_FALSE(input.IsClassicKind()) << c.args[0];
    }
    EXPECT_EQ(ReadSolveArguments(std::vector<std::string>{"hb=2", "ma=3", "lc=4"}, kDeg, ",").medians[0],
              mpq_class(3));
    EXPECT_TRUE(ReadSolveArguments(std::vector<std::string>{"a=2", "B=3", "c=4"}, kDeg, ",").IsClassicKind());
}

TEST(ReadSolveArguments, NamesEveryElementAsTyped) {
    EXPECT_EQ(GivenName(TElement::AngleA, TAngleForm::Sine), "sinA");
    EXPECT_EQ(GivenName(TElement::AngleC, TAngleForm::Cotangent), "ctgC");
    EXPECT_EQ(GivenName(TElement::AngleB, TAngleForm::Angle), "B");
    EXPECT_EQ(GivenName(TElement::Inradius, TAngleForm::Angle), "r");
    std::string all;
    // The loop turns each number from 0 into a TElement, so the string below pins both the names
    // and the numbering of the enum. The lists expected from Given() above follow the same
    // sequence.
    for (std::size_t e = 0; e < kElementCount; ++e)
        all += std::string(ElementName(static_cast<TElement>(e))) + " ";
    EXPECT_EQ(all, "a b c A B C ha hb hc ma mb mc la lb lc R r S P ");
}

// Each refusal names the argument at fault, where there is one (from 0).
TEST(ReadSolveArguments, RejectsMalformedArguments) {
    // No index means that the set as a whole is refused, as with a wrong number of parts, and no
    // single argument can be blamed.
    constexpr std::optional<std::size_t> kWhole = std::nullopt;
    struct Case {
        std::vector<std::string> args;
        std::optional<std::size_t> at;
    };
    // For a repeated element the later argument is the one named: the second hb has index 2. A and
    // cosA fill one slot, so they clash. C=1E5000 is well formed yet refused.
    const Case cases[] = {
            {{"a=1", "a=2", "b=3"}, 1},        // a twice
            {{"A=30", "cosA=0,5", "b=3"}, 1},  // the angle A twice
            {{"sinD=1", "b=2", "c=3"}, 0},
            {{"sina=1", "b=2", "c=3"}, 0},
            {{"ha=1", "hb=2", "hb=3"}, 2},
            {{"A=1", "B=2", "sinC=x"}, 2},
            {{"a=1", "b=2", "tgC=30\u00B0"}, 2},  // a tangent is a number
            {{"a=1", "b=2"}, kWhole},             // two parts
            {{"a=1", "b=2", "c=3", "A=4"}, kWhole},
            {{"d=1", "b=2", "c=3"}, 0},
            {{"a=x", "b=2", "c=3"}, 0},
            {{"a=", "b=2", "c=3"}, 0},
            {{"a=1.5", "b=2", "c=3"}, 0},  // the separator is a comma
            {{"a=1\u00B0", "b=2", "c=3"}, 0},
            {{"a1", "b=2", "c=3"}, 0},
            {{"=1", "b=2", "c=3"}, 0},
            {{"aa=1", "b=2", "c=3"}, 0},
            {{"a=1", "b=2", "C=1E5000"}, 2},
    };
    const auto refusal = [](const std::vector<std::string>& args,
                            TAngleUnit unit) -> std::optional<ESolveArguments> {
        try {
            ReadSolveArguments(args, unit, ",");
        } catch (const ESolveArguments& e) {
            // Returning a copy lets the checks run after the handler has ended. An accepted input
            // gives nullopt instead, and another kind of exception escapes and fails the test.
            return e;
        }
        return std::nullopt;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const std::optional<ESolveArguments> e = refusal(c.args, kDeg);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->Argument(), c.at);
    }
    // The same C=30° is accepted in degrees, so this refusal comes from the unit alone.
    const std::optional<ESolveArguments> dms = refusal({"a=1", "b=2", "C=30\u00B0"}, kRad);
    ASSERT_TRUE(dms.has_value());
    EXPECT_EQ(dms->Argument(), std::optional<std::size_t>(2));
}
TEST(ReadSolveArguments, SaysWhatIsWrong) {
    const std::vector<std::string> args = {"a=1", "b=x", "c=3"};
    // EXPECT_THROW would check the type only, and the wording matters here: the whole argument is
    // quoted first, then the text that could not be read as a number.
    try {
        ReadSolveArguments(args, kDeg, ",");
        FAIL();
    } catch (const ESolveArguments& e) {
        EXPECT_EQ(e.Message(), "bad solve argument 'b=x': 'x' is not a valid floating point value");
    }
}

}  // namespace
}  // namespace geomer::test
