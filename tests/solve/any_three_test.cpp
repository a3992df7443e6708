// The kinds beyond sides and angles: how many triangles and why none, the
// five kinds that fix no triangle, renamings that keep the values, the
// common elements, and the report's and the values' further lines.  Every
// digit of every kind is held against mpmath by tests/reference.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "numeric/numtext.hpp"
#include "solve/solve_output.hpp"
#include "solve/solver.hpp"
#include "solve_test_support.hpp"

namespace geomer::test {
namespace {

struct TKindCase {
    std::vector<std::string> args;
    TAngleUnit unit;
    std::size_t solutions;
    const char* warning;  // when there is none
};

TEST(SolveAnyThree, CountsTheTrianglesOrSaysWhy) {
    const TKindCase cases[] = {
            // Three medians of the 3-4-5 triangle; two sides and the median to
            // the third; the side, altitude and median to it (the mirror image
            // keeps the values: one solution).
            {{"ma=4,27200187265877", "mb=3,60555127546399", "mc=2,5"}, kDeg, 1, ""},
            {{"a=3", "b=4", "mc=2,5"}, kDeg, 1, ""},
            {{"c=5", "hc=2,4", "mc=2,5"}, kDeg, 1, ""},
            // A sine leaves the angle acute or obtuse.
            {{"a=3", "S=6", "sinB=0,8"}, kDeg, 2, ""},
            {{"a=3", "S=6", "cosB=0,6"}, kDeg, 1, ""},
            {{"b=3", "c=2", "hb=1,99"}, kDeg, 2, ""},
            // hb = c·sin A: at hb = c the two triangles merge into the right one.
            {{"b=3", "c=2", "hb=2"}, kDeg, 1, ""},
            {{"b=3", "c=2", "hb=1,9999999999"}, kDeg, 2, ""},
            {{"b=3", "c=2", "hb=2,01"}, kDeg, 0, "Треугольник не существует: hb > c"},
            // S = a·b·sin C / 2: at S = a·b/2 the two merge into the right one.
            {{"a=3", "b=4", "S=6"}, kDeg, 1, ""},
            {{"a=3", "b=4", "S=5,9999999999"}, kDeg, 2, ""},
            {{"c=4", "a=3", "S=6,01"}, kDeg, 0, "Треугольник не существует: S > a·c/2"},
            {{"a=3", "R=1,5", "mb=2"}, kDeg, 1, ""},
            {{"a=3", "R=1,4", "mb=2"}, kDeg, 0, "Треугольник не существует: a > 2R"},
            // h ≤ l ≤ m from one vertex, equal only in an isosceles triangle,
            // where the mirror images merge.
            {{"c=5", "hc=2,5", "mc=2,5"}, kDeg, 1, ""},
            {{"c=5", "hc=2,5", "mc=2,5000001"}, kDeg, 1, ""},
            {{"ha=2", "la=2", "R=3"}, kDeg, 1, ""},
            {{"c=5", "hc=2,6", "mc=2,5"}, kDeg, 0, "Треугольник не существует: hc > mc"},
            {{"P=9", "lb=3", "mb=2,9"}, kDeg, 0, "Треугольник не существует: lb > mb"},
            // The area with an altitude fixes its side, with r the perimeter.
            {{"S=6", "hc=2,4", "lb=3,35410196624968"}, kDeg, 1, ""},
            {{"S=6", "r=1", "ma=4,27200187265877"}, kDeg, 1, ""},
            // The same shapes at any size.
            {{"ha=1", "mb=1", "R=1"}, kDeg, 2, ""},
            {{"ha=1E-300", "mb=1E-300", "R=1E-300"}, kDeg, 2, ""},
            {{"a=1E-4000", "hb=1E-4000", "mc=1E-4000"}, kDeg, 1, ""},
            // Impossible values.
            {{"ma=1", "mb=1", "mc=3"},
             kDeg,
             0,
             "Треугольник не существует: нет треугольника с такими ma, mb и mc"},
            {{"ha=1", "mb=0", "R=3"}, kDeg, 0, "Треугольник не существует: mb ≤ 0"},
            {{"a=1", "sinB=1,5", "R=3"}, kDeg, 0, "Треугольник не существует: sinB > 1"},
            {{"a=1", "cosB=-1", "R=3"}, kDeg, 0, "Треугольник не существует: cosB ≤ −1"},
            {{"a=1", "tgB=0", "R=3"}, kDeg, 0, "Треугольник не существует: tgB = 0"},
            {{"A=100", "B=80", "ha=1"}, kDeg, 0, "Треугольник вырожден: A + B = 180°"},
            {{"A=100", "cosB=0", "ha=1"}, kDeg, 0, "Треугольник не существует: A + B > 180°"},
            {{"A=2", "B=1,5", "ma=1"}, kRad, 0, "Треугольник не существует: A + B > π"},
            {{"sinA=1", "cosB=0", "c=1"}, kRad, 0, "Треугольник вырожден: A + B = π"},
            {{"tgA=-1", "B=45", "c=1"}, kDeg, 0, "Треугольник вырожден: A + B = 180°"},
            {{"sinA=0,5", "ctgB=-1", "c=1"}, kDeg, 1, ""},
            // The five kinds that fix no triangle, relabelled, exact or not.
            {{"A=30", "B=60", "C=90"}, kDeg, 0, "Треугольник не определён: A + B + C = 180°"},
            {{"cosA=0,5", "sinB=1", "C=30"}, kDeg, 0, "Треугольник не определён: A + B + C = 180°"},
            {{"A=1", "B=1", "C=1,1415926535897932"}, kRad, 0, "Треугольник не существует: A + B + C ≠ π"},
            {{"b=1,2", "sinB=0,6", "R=1"}, kDeg, 0, "Треугольник не определён: b = 2R·sin B"},
            {{"c=1", "C=0,5", "R=1"}, kRad, 0, "Треугольник не существует: c ≠ 2R·sin C"},
            {{"a=5", "cosC=0,6", "hb=4"}, kDeg, 0, "Треугольник не определён: hb = a·sin C"},
            {{"a=5", "C=37", "hb=3"}, kDeg, 0, "Треугольник не существует: hb ≠ a·sin C"},
            {{"P=12", "S=6", "r=1"}, kDeg, 0, "Треугольник не определён: S = r·P/2"},
            {{"P=12", "S=7", "r=1"}, kDeg, 0, "Треугольник не существует: S ≠ r·P/2"},
            {{"P=1", "S=0,5", "r=1"}, kDeg, 0, "Треугольник не существует: P < 6√3·r"},
            {{"c=4", "hc=3", "S=6"}, kDeg, 0, "Треугольник не определён: S = c·hc/2"},
            {{"b=4", "hb=3", "S=6,5"}, kDeg, 0, "Треугольник не существует: S ≠ b·hb/2"},
    };
    for (const TKindCase& c : cases) {
        const TSolveOutcome outcome = Solve(c.args, c.unit);
        EXPECT_EQ(outcome.solutions.size(), c.solutions) << c.args[0] << " " << c.args[1] << " " << c.args[2];
        EXPECT_EQ(outcome.warning, c.warning) << c.args[0] << " " << c.args[1] << " " << c.args[2];
        EXPECT_TRUE(outcome.allElements);
    }
}

// The ascending order, and what two given elements tie to the same value in
// every solution.
TEST(SolveAnyThree, OrdersTheSolutionsAndNamesTheCommonElements) {
    const TSolveOutcome outcome = Solve({"a=1,5", "b=2", "sinA=0,5"});
    ASSERT_EQ(outcome.solutions.size(), 2U);
    EXPECT_EQ(Text(outcome.solutions[0], TQuantity::SideC), "0,614016818818982");
    EXPECT_EQ(Text(outcome.solutions[1], TQuantity::SideC), "2,85008479631877");
    const std::vector<TQuantity> common = {TQuantity::Circumradius, TQuantity::AltitudeC};
    EXPECT_EQ(outcome.common, common);
    for (const TSolution& s : outcome.solutions) {
        EXPECT_EQ(Text(s, TQuantity::AltitudeC), "1");
        EXPECT_EQ(Text(s, TQuantity::Circumradius), "1,5");
    }
    // P, S and r bind one another: given two, the third is common and exact
    // (S = r·P/2 = 25,847222055763645 rounds away from zero).
    const TSolveOutcome pr = Solve({"ctgB=-0,48194456", "P=28,106619", "r=1,8392267"});
    ASSERT_FALSE(pr.solutions.empty());
    EXPECT_EQ(Text(pr.solutions[0], TQuantity::Area), "25,8472220557637");
}

// Elements fixed by a chain of relations from the given ones are common, with
// the same digits in every solution; an angle whose sine is fixed is common
// only where every solution has it on the same side of a right angle.
TEST(SolveAnyThree, NamesWhatAChainOfRelationsFixes) {
    struct TCommonCase {
        std::vector<std::string> args;
        const char* line;  // the report's list of common elements
        TQuantity shown;
        const char* value;
    };
    const TCommonCase cases[] = {
            // sin A = a/2R, A acute (a < b) in both; hc = b·sin A = ab/2R.
            {{"R=5", "a=6", "b=8"}, " Общие для всех решений: A, hc", TQuantity::AltitudeC, "4,8"},
            // S = b·c·sin A/2, hb = c·sin A, hc = b·sin A; a, and so R, differ.
            {{"b=2", "c=3", "sinA=0,5"}, " Общие для всех решений: S, hb, hc", TQuantity::Area, "1,5"},
            // S = a·ha/2, hb = 2S/b; sin C = ha/b, but C is acute in one only.
            {{"a=4", "b=3", "ha=2"},
             " Общие для всех решений: S, hb",
             TQuantity::AltitudeB,
             "2,66666666666667"},
            // b = 2S/(c·sin A), then hb = c·sin A and hc = b·sin A.
            {{"c=5", "sinA=0,28", "S=7"}, " Общие для всех решений: b, hb, hc", TQuantity::SideB, "10"},
    };
    for (const TCommonCase& c : cases) {
        const TSolveOutcome outcome = Solve(c.args);
        ASSERT_GE(outcome.solutions.size(), 2U) << c.args[0];
        EXPECT_EQ(SolveReportLines(outcome, ",")[2], c.line) << c.args[0];
        for (const TSolution& s : outcome.solutions) EXPECT_EQ(Text(s, c.shown), c.value) << c.args[0];
    }
}

// Three equal bisectors, and R, r and P, keep their values under every
// renaming: one solution, its sides ascending.
TEST(SolveAnyThree, GivesOnceWhatARenamingKeeps) {
    const TSolveOutcome equal = Solve({"la=2", "lb=2", "lc=2"});
    ASSERT_EQ(equal.solutions.size(), 1U);
    EXPECT_EQ(Text(equal.solutions[0], TQuantity::SideA), "2,3094010767585");
    const TSolveOutcome radii = Solve({"R=2,5", "r=1", "P=12"});
    ASSERT_EQ(radii.solutions.size(), 1U);
    EXPECT_EQ(Text(radii.solutions[0], TQuantity::SideA), "3");
    EXPECT_EQ(Text(radii.solutions[0], TQuantity::SideB), "4");
    EXPECT_EQ(Text(radii.solutions[0], TQuantity::SideC), "5");
}

// The further lines of a report and the further values of JSON come with
// every kind but the classic ones, whose report stays as it was.
TEST(SolveAnyThree, ReportsEveryElementAndTheCommonOnes) {
    const TSolveOutcome two = Solve({"a=1,5", "b=2", "sinA=0,5"});
    const std::vector<std::string> lines = SolveReportLines(two, ",");
    EXPECT_EQ(lines[2], " Общие для всех решений: R, hc");
    EXPECT_NE(std::find(lines.begin(), lines.end(), " Высота из C (hc) = 1"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), " Биссектриса из C (lc) = 1,70518896046976"),
              lines.end());
    const TSolveOutcome classic = Solve({"a=1,5", "b=2", "A=30"});
    const std::vector<std::string> old = SolveReportLines(classic, ",");
    EXPECT_EQ(old[2], " ");
    EXPECT_EQ(std::count_if(old.begin(), old.end(),
                            [](const std::string& l) { return l.find("Высота") != std::string::npos; }),
              0);
}

// The working names the case and the method, shows the third angle of two,
// and for the search each root's box and its x from the printed sides.
TEST(SolveAnyThree, ShowsTheWorking) {
    TSolveInput twoAngles = ReadSolveArguments(std::vector<std::string>{"A=30", "B=60", "ha=2"}, kDeg, ",");
    const TReadingAids steps{true, false, kPlacesAsIs};
    std::vector<std::string> lines = SolveReportLines(SolveTriangle(twoAngles), ",", steps, &twoAngles);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "     C° = 180 − A° − B° = 180 − 30 − 60 = 90"),
              lines.end());
    TSolveInput search = ReadSolveArguments(std::vector<std::string>{"a=3", "S=6", "sinB=0,8"}, kDeg, ",");
    lines = SolveReportLines(SolveTriangle(search), ",", steps, &search);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.starts_with(" Решение ") && l.find(" ≤ x ≤ ") != std::string::npos;
                            }),
              2);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "     x = (b + c − a) / (a + b + c) = (4 + 5 − 3) / (3 + 4 + 5) = 0,5"),
              lines.end());
    // Every value not given has its working from the sides found: the
    // angles by the law of cosines, the area, the radii, ha .. lc.
    TSolveInput area = ReadSolveArguments(std::vector<std::string>{"a=3", "b=4", "R=2,5"}, kDeg, ",");
    lines = SolveReportLines(SolveTriangle(area), ",", steps, &area);
    for (const char* chain : {"       cos A = (b² + c² − a²) / (2·b·c) = (4² + 5² − 3²) / (2·4·5) = 0,8",
                              "       A° = A·180 / π = 0,643501108793284·180 / π = 36,869897645844",
                              "     r = 2·S / P = 2·6 / 12 = 1", "     hc = 2·S / c = 2·6 / 5 = 2,4",
                              "     S = b·c·sin A / 2 = 4·5·sin(36,869897645844°) / 2 = 6",
                              "     mc = √(2·a² + 2·b² − c²) / 2 = √(2·3² + 2·4² − 5²) / 2 = 2,5"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), chain), lines.end()) << chain;
    }
    // Given values have none.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("     R = "); }),
              0);
}

}  // namespace
}  // namespace geomer::test
