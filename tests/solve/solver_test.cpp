// The solver: how many triangles, why none, and the digits of each value,
// at the boundaries where a decision or a rounding could tip either way.

#include <gtest/gtest.h>

#include <vector>

#include "numeric/errors.hpp"
#include "numeric/numtext.hpp"
#include "solve/solve_output.hpp"
#include "solve/solver.hpp"
#include "solve_test_support.hpp"

namespace geomer::test {
namespace {

struct TCountCase {
    std::vector<std::string> args;
    TAngleUnit unit;
    std::size_t solutions;
    const char* warning;  // when there is none
};

TEST(SolveTriangle, FindsEveryTriangleOrSaysWhyThereIsNone) {
    // With b = 2 and A = 30°, b sin A is 1. Below 1 the side a falls short, at 1 it gives one
    // right triangle, between 1 and 2 two triangles, and from 2 on one. The rows step 1E-13 to
    // either side of both limits. At A of 90° or more, a must exceed b. The letters in a warning
    // follow those given, so c against a sin C is the same rule.
    const TCountCase cases[] = {
            // Two sides and an angle facing one: a against b sin A and b.
            {{"a=1", "b=2", "A=30"}, kDeg, 1, ""},
            {{"a=1,0000000000001", "b=2", "A=30"}, kDeg, 2, ""},
            {{"a=0,9999999999999", "b=2", "A=30"}, kDeg, 0, "Треугольник не существует: a < b·sin A"},
            {{"a=0,9", "b=2", "A=30"}, kDeg, 0, "Треугольник не существует: a < b·sin A"},
            {{"a=1,5", "b=2", "A=30"}, kDeg, 2, ""},
            {{"a=2", "b=2", "A=30"}, kDeg, 1, ""},
            {{"a=1,9999999999999", "b=2", "A=30"}, kDeg, 2, ""},
            {{"a=2,0000000000001", "b=2", "A=30"}, kDeg, 1, ""},
            // 2 sin 45 = 1,41421356237309504...: no equality, the sign settles it.
            {{"a=1,41421356237310", "b=2", "A=45"}, kDeg, 2, ""},
            {{"a=1,41421356237309", "b=2", "A=45"}, kDeg, 0, "Треугольник не существует: a < b·sin A"},
            // pi/6 = 0,52359877559829887...
            {{"c=1", "a=2", "C=0,5235987755982"}, kRad, 2, ""},
            {{"c=1", "a=2", "C=0,5235987755983"}, kRad, 0, "Треугольник не существует: c < a·sin C"},
            {{"b=3", "c=2", "B=90"}, kDeg, 1, ""},
            {{"a=2", "b=2", "A=120"}, kDeg, 0, "Треугольник не существует: a ≤ b при A ≥ 90°"},
            {{"a=2", "c=3", "A=1,5707963267949"}, kRad, 0, "Треугольник не существует: a ≤ c при A ≥ π/2"},
            // Two angles: their sum against a straight angle, exactly.
            {{"a=1", "A=60,5", "B=119,5"}, kDeg, 0, "Треугольник вырожден: A + B = 180°"},
            {{"a=1", "A=60,5", "B=119,50001"}, kDeg, 0, "Треугольник не существует: A + B > 180°"},
            {{"a=1", "C=60\u00B030'", "B=119\u00B029'59,9\""}, kDeg, 1, ""},
            {{"a=1", "A=1,5", "B=1,6415926535897932"}, kRad, 1, ""},
            {{"a=1", "A=1,5", "B=1,6415926535897933"}, kRad, 0, "Треугольник не существует: A + B > π"},
            // Three sides.
            {{"a=0,1", "b=0,2", "c=0,3"}, kDeg, 0, "Треугольник вырожден: a + b = c"},
            {{"a=1", "b=4", "c=2"}, kDeg, 0, "Треугольник не существует: a + c < b"},
            {{"a=3", "b=4", "c=5"}, kDeg, 1, ""},
            // Values that are no part of any triangle.
            {{"a=0", "b=1", "c=1"}, kDeg, 0, "Треугольник не существует: a ≤ 0"},
            {{"a=1", "b=-1", "C=30"}, kDeg, 0, "Треугольник не существует: b ≤ 0"},
            {{"a=1", "b=1", "C=0"}, kDeg, 0, "Треугольник не существует: C ≤ 0"},
            {{"a=1", "b=1", "C=180"}, kDeg, 0, "Треугольник не существует: C ≥ 180°"},
            {{"a=1", "b=1", "C=3,1415926535898"}, kRad, 0, "Треугольник не существует: C ≥ π"},
            {{"a=1", "b=1", "C=3,1415926535897"}, kRad, 1, ""},
    };
    // The rows need decisions on exact values, which doubles would blur: 0.1 + 0.2 in doubles
    // exceeds 0.3 and would yield a triangle where the sides only form a segment. The sums
    // 3.1415926535897932 and 3.1415926535897933 both round to the double nearest pi, yet the first
    // lies below pi and has a solution and the second lies above and has none.
    for (const TCountCase& c : cases) {
        const TSolveOutcome outcome = Solve(c.args, c.unit);
        const std::string what = c.args[0] + " " + c.args[1] + " " + c.args[2];
        EXPECT_EQ(outcome.solutions.size(), c.solutions) << what;
        // The empty string is checked too: a solved input must leave no warning.
        EXPECT_EQ(outcome.warning, c.warning) << what;
    }
}

TEST(SolveTriangle, TwoSolutionsComeWithTheOtherAngleAcuteFirst) {
    // sin B = 2·0.5/1.5 = 2/3 holds for 41.81° and for 180° − 41.81° = 138.19°. Both leave room
    // beside A = 30°, so both count.
    const TSolveOutcome outcome = Solve({"a=1,5", "b=2", "A=30"});
    ASSERT_EQ(outcome.solutions.size(), 2u);
    const TSolution& first = outcome.solutions[0];
    const TSolution& second = outcome.solutions[1];
    EXPECT_EQ(Text(first, TQuantity::DegreesB), "41,8103148957786");
    EXPECT_EQ(Text(second, TQuantity::DegreesB), "138,189685104221");
    EXPECT_EQ(Text(first, TQuantity::SideC), "2,85008479631877");
    EXPECT_EQ(Text(second, TQuantity::SideC), "0,614016818818982");
    // The cosine rule gives 49 = 64 + c² − 8c, or c² − 8c + 15 = 0, with roots 5 and 3. Bare
    // digits are expected, with no trace of rounding through the irrational sine of 60°.
    const TSolveOutcome rational = Solve({"a=7", "b=8", "A=60"});
    ASSERT_EQ(rational.solutions.size(), 2u);
    EXPECT_EQ(Text(rational.solutions[0], TQuantity::SideC), "5");
    EXPECT_EQ(Text(rational.solutions[1], TQuantity::SideC), "3");
    // The given parts are the same in both triangles. So is the circumradius, since a/(2 sin A)
    // uses nothing but those parts.
    for (const TSolution* s : {&first, &second}) {
        EXPECT_EQ(Text(*s, TQuantity::SideA), "1,5");
        EXPECT_EQ(Text(*s, TQuantity::DegreesA), "30");
        EXPECT_EQ(Text(*s, TQuantity::Circumradius), "1,5");  // a / (2 sin 30)
    }
}

// text holds 15 digits under a comma, json 17 under a full stop. The two can look far apart:
// 74.99999999999995 is 75 in the first, because the tie after the 15th digit goes up.
struct TDigitsCase {
    std::vector<std::string> args;
    TAngleUnit unit;
    TQuantity quantity;
    const char* text;
    const char* json;
};

TEST(SolveTriangle, EveryValueIsTheExactOneCorrectlyRounded) {
    // Where the exact value is rational, a tie can be met exactly. C = 30.0000000000001° leaves
    // 149.9999999999999° for two equal angles, 74.99999999999995° each. 8.000001²/4 =
    // 16.00000400000025 has a lone 5 after the 15th digit and goes up to 16.0000040000003; an
    // approximation a hair too low would print 16.0000040000002.
    const TDigitsCase cases[] = {
            // At the boundary a = b sin A the triangle is right-angled at B.
            {{"a=1", "b=2", "A=30"}, kDeg, TQuantity::DegreesB, "90", "90"},
            {{"a=1", "b=2", "A=30"}, kDeg, TQuantity::DegreesC, "60", "60"},
            {{"a=1", "b=2", "A=30"}, kDeg, TQuantity::SideC, "1,73205080756888", "1.7320508075688773"},
            {{"a=1", "b=2", "A=30"}, kDeg, TQuantity::Area, "0,866025403784439", "0.86602540378443865"},
            {{"a=1", "b=2", "A=30"}, kDeg, TQuantity::AngleB, "1,5707963267949", "1.5707963267948966"},
            // Kahan's needle: Heron in double gets barely 8 digits right.
            {{"a=100000", "b=99999,99979", "c=0,00029"},
             kDeg,
             TQuantity::Area,
             "9,9999999895",
             "9.9999999895"},
            {{"a=100000", "b=99999,99979", "c=0,00029"},
             kDeg,
             TQuantity::DegreesC,
             "1,14591559146486E-7",
             "1.1459155914648578e-7"},
            // The exact value lies halfway: away from zero, from the rational.
            {{"a=1,000000000000005", "b=1", "c=1"},
             kDeg,
             TQuantity::SideA,
             "1,00000000000001",
             "1.000000000000005"},
            {{"a=1,000000000000005", "b=1", "c=1"},
             kDeg,
             TQuantity::Perimeter,
             "3,00000000000001",
             "3.000000000000005"},
            {{"a=1,00000000000000005", "b=1", "c=1"}, kDeg, TQuantity::SideA, "1", "1.0000000000000001"},
            {{"a=1", "b=1", "C=30,0000000000001"}, kDeg, TQuantity::DegreesB, "75", "74.99999999999995"},
            {{"a=1", "b=1", "C=30,0000000000001"}, kDeg, TQuantity::DegreesA, "75", "74.99999999999995"},
            {{"c=1", "A=30,0000000000001", "B=30,0000000000001"},
             kDeg,
             TQuantity::DegreesC,
             "120",
             "119.9999999999998"},
            {{"c=2", "A=90", "B=44,99999999999995"},
             kDeg,
             TQuantity::DegreesC,
             "45,0000000000001",
             "45.00000000000005"},
            // Right isosceles: the area a^2/4 is rational, halfway at 15 digits.
            {{"a=8,000001", "B=45", "C=45"}, kDeg, TQuantity::Area, "16,0000040000003", "16.00000400000025"},
            // Sides from a rational cosine: 60 degrees between 3 and 8 gives 7.
            {{"b=3", "c=8", "A=60"}, kDeg, TQuantity::SideA, "7", "7"},
            {{"b=3", "c=8", "A=60"}, kDeg, TQuantity::Area, "10,3923048454133", "10.392304845413264"},
            {{"a=5", "b=3", "A=90"}, kDeg, TQuantity::SideC, "4", "4"},
            // In radians the given angle stays exact, its degrees do not.
            {{"a=1", "b=1", "C=1"}, kRad, TQuantity::AngleC, "1", "1"},
            {{"a=1", "b=1", "C=1"}, kRad, TQuantity::DegreesC, "57,2957795130823", "57.295779513082321"},
            {{"a=1", "b=1", "C=1"}, kRad, TQuantity::AngleA, "1,0707963267949", "1.0707963267948966"},
            // DMS: 29 59' 60" is 30 exactly.
            {{"a=1", "b=2", "A=29\u00B059'60\""}, kDeg, TQuantity::DegreesB, "90", "90"},
            // Huge and tiny scales.
            {{"a=3E150", "b=4E150", "c=5E150"}, kDeg, TQuantity::Area, "6E300", "6e300"},
            {{"a=3E-300", "b=4E-300", "c=5E-300"}, kDeg, TQuantity::Inradius, "1E-300", "1e-300"},
            {{"a=1E-300", "b=1E300", "C=90"},
             kDeg,
             TQuantity::DegreesA,
             "5,72957795130823E-599",
             "5.7295779513082321e-599"},
    };
    // The texts are not bound to the range of a double: sides 1E-300 and 1E300 at a right angle
    // give A = 1E-600 radians, or 5.73E-599 degrees, which is far below the smallest double yet is
    // expected with all its digits.
    for (const TDigitsCase& c : cases) {
        const TSolveOutcome outcome = Solve(c.args, c.unit);
        const std::string what = c.args[0] + " " + c.args[1] + " " + c.args[2] + " #" +
                                 std::to_string(static_cast<int>(c.quantity));
        // solutions[0] is read below, so a row with no triangle has to stop here; its warning is
        // printed to say why.
        ASSERT_EQ(outcome.solutions.size(), 1u) << what << ": " << outcome.warning;
        // Narrowing an interval around a tie never settles which way to round, because the tie
        // stays inside at any precision. Staying under the limit shows that such rows were decided
        // without running out of bits.
        EXPECT_LT(outcome.solutions[0].precision, kSolvePrecisionLimit) << what;
        EXPECT_EQ(Text(outcome.solutions[0], c.quantity), c.text) << what;
        EXPECT_EQ(Json(outcome.solutions[0], c.quantity), c.json) << what;
    }
}

TEST(SolveTriangle, KeepsTheDoubleNearestEachValue) {
    const TSolveOutcome outcome = Solve({"a=0,1", "b=0,2", "C=90"});
    ASSERT_EQ(outcome.solutions.size(), 1u);
    const TSolution& s = outcome.solutions[0];
    EXPECT_EQ(s[TQuantity::SideA].nearest, 0.1);
    EXPECT_EQ(s[TQuantity::SideB].nearest, 0.2);
    // c^2 = 0,05 exactly: c = 0,2236067977499789696...
    EXPECT_EQ(s[TQuantity::SideC].nearest, 0.22360679774997896);
    // 0.1 * 0.2 / 2 in doubles comes to 0.010000000000000002. Equality with 0.01 therefore needs
    // the exact area 1/100, rounded once.
    EXPECT_EQ(s[TQuantity::Area].nearest, 0.01);
}

// A side or a value beyond the doubles is a fault (EOverflow); below their
// largest value, and below their smallest, values are numbers.
TEST(SolveTriangle, ValuesBeyondTheDoublesRaiseOverflow) {
    // The largest double is about 1.7976931348623157E308, and the second row lies more than half a
    // step above it. In the last two rows the sides fit and a derived value does not: the area is
    // 6E600 and the perimeter 3E308. One such value fails the whole solve.
    const std::vector<std::vector<std::string>> beyond = {
            {"a=1E4000", "b=1E4000", "c=1E-4000"},
            {"a=1,7976931348623159E308", "b=1", "C=90"},  // rounds up past the largest double
            {"a=3E300", "b=4E300", "c=5E300"},            // the area
            {"a=1E308", "B=60", "C=60"},                  // the perimeter
    };
    for (const auto& args : beyond) EXPECT_THROW(Solve(args), EOverflow) << args[0];
    // Being too small is not an overflow, so sides of 1E-4000 still give a triangle. For sides of
    // 1E154 the area √3/4·1E308 comes close to the limit but fits.
    const std::vector<std::vector<std::string>> within = {
            {"a=1E154", "b=1E154", "c=1E154"},  // the area 4,3E307
            {"a=1E-4000", "b=1E-4000", "c=1E-4000"},
    };
    for (const auto& args : within) EXPECT_EQ(Solve(args).solutions.size(), 1u) << args[0];
}

TEST(SolveReportLines, WritesEachSolutionInTheReportsStyle) {
    // The first two lines belong to the whole report. The other 18 form the block of one solution,
    // opened by a line holding a single space. Leading spaces count, since whole strings are
    // compared.
    const std::vector<std::string> expected = {
            "РЕШЕНИЕ ТРЕУГОЛЬНИКА",
            " Число решений: 1",
            " ",
            "РЕШЕНИЕ 1",
            " Длина BC (a) = 3",
            " Длина AC (b) = 4",
            " Длина AB (c) = 5",
            " Угол BAC при вершине A:",
            "   в радианах = 0,643501108793284",
            "   в градусах = 36,869897645844",
            " Угол ABC при вершине B:",
            "   в радианах = 0,927295218001612",
            "   в градусах = 53,130102354156",
            " Угол BCA при вершине C:",
            "   в радианах = 1,5707963267949",
            "   в градусах = 90",
            " Периметр = 12",
            " Площадь = 6",
            " Радиус вписанной окружности = 1",
            " Радиус описанной окружности = 2,5",
    };
    EXPECT_EQ(SolveReportLines(Solve({"a=3", "b=4", "c=5"}), ","), expected);

    const std::vector<std::string> two = SolveReportLines(Solve({"a=1,5", "b=2", "A=30"}), ".");
    ASSERT_EQ(two.size(), 2 + 2 * (expected.size() - 2));
    EXPECT_EQ(two[1], " Число решений: 2");
    // The first block fills 2 to 19 and the second starts with its spacer line at 20, so its
    // heading is at 21 and a, b, c follow at 22 to 24.
    EXPECT_EQ(two[21], "РЕШЕНИЕ 2");
    EXPECT_EQ(two[23], " Длина AC (b) = 2");
    EXPECT_EQ(two[24], " Длина AB (c) = 0.614016818818982");
    // a + b = c is degenerate: without a solution the report has no lines at all, not even the
    // title.
    EXPECT_TRUE(SolveReportLines(Solve({"a=1", "b=2", "c=3"}), ",").empty());
}

// The text read back under the same separator gives the same double.
TEST(ShortestDoubleText, ReadsBackToTheSameDouble) {
    // Plain notation holds for 1e16 and 2e-9, while 1e21 and 1.5e-300 take an exponent. 5e-324 is
    // the smallest positive double, and one digit is enough to tell it from its neighbours.
    const std::pair<double, const char*> cases[] = {
            {1.5, "1,5"},
            {2.850084796318772, "2,850084796318772"},
            {0.6140168188189824, "0,6140168188189824"},
            {0.1, "0,1"},
            {1e21, "1e+21"},
            {2e-9, "0,000000002"},
            {1.5e-300, "1,5e-300"},
            {5e-324, "5e-324"},
            {100000, "100000"},
            {1e16, "10000000000000000"},
            {123456789, "123456789"},
    };
    const TFormatSettings comma{","};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ShortestDoubleText(value, ","), text);
        // The comparison is exact because too few digits would land on a neighbouring double.
        EXPECT_EQ(ToDouble(StrToFloat(text, comma)), value) << text;
    }
    // The separator is text, not one character: U+00B7 takes two bytes in UTF-8.
    EXPECT_EQ(ShortestDoubleText(0.25, "\u00B7"), "0\u00B725");
}

}  // namespace
}  // namespace geomer::test
