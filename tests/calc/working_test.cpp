// The working of the report, read for what a student meets: each step
// worked out from the numbers it shows (a right angle's cosine is 0), every
// number put in keeping its digits under a chosen count of places, the
// classic constructions said in words where a line is vertical, one unit
// for the angles of one expression and one meaning for each name.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc_test_support.hpp"
#include "report_fixture.hpp"

namespace geomer {
namespace {

using test::Calculate;

// The working lines of a report with every list ticked, trimmed of their
// indent.
std::vector<std::string> Working(TCalcInput input, int places) {
    input.sections = TReportSections::All();
    input.aids.steps = true;
    input.aids.places = places;
    const auto run = Calculate(input);
    std::vector<std::string> lines;
    for (const std::string& line : run->report.lines) {
        const std::size_t text = line.find_first_not_of(' ');
        if (text != std::string::npos && text >= 5) lines.push_back(line.substr(text));
    }
    return lines;
}

bool Holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Each case: a triangle, a count of places, and lines its working must
// hold word for word.
TEST(Working, StepsAreWorkedOutFromTheNumbersShown) {
    const struct {
        const char* what;
        TCalcInput input;
        int places;
        std::vector<std::string> lines;
    } cases[] = {
            // The printed vertex C(2,4; 3,2) makes the cosine exactly 0.
            {"the right angle of 3 4 5",
             test::SidesInput({"3", "4", "5"}),
             kPlacesAsIs,
             {"cos C = ((x2 − x3)·(x1 − x3) + (y2 − y3)·(y1 − y3)) / (a·b) = ((0 − 2,4)·(0 − 2,4) + (5 − "
              "3,2)·(0 − "
              "3,2)) / (3·4) = 0",
              "C = arccos(cos C) = arccos(0) = 1,5707963267949"}},
            // Under two places the numbers put in keep their 15 digits; the
            // value closing a result is the printed one.
            {"two places",
             test::CoordInput({"0", "0", "0", "6", "3", "0"}),
             2,
             {"A° = A·180 / π = 1,5707963267949·180 / π = 90,00",
              "B° = B·180 / π = 0,463647609000806·180 / π = 26,57",
              "p = P / 2 = 15,7082039324994 / 2 = 7,8541019662497",
              "S = √(p·(p − a)·(p − b)·(p − c)) = √(7,8541019662497·(7,8541019662497 − 6,70820393249937)·"
              "(7,8541019662497 − 3)·(7,8541019662497 − 6)) = √81,0000000000021 = 9,00",
              "ha = c·sin B = 6·sin(0,463647609000806) = 2,68",
              "cos B = ((x1 − x2)·(x3 − x2) + (y1 − y2)·(y3 − y2)) / (c·a) = ((0 − 0)·(3 − 0) + (0 − 6)·(0 − "
              "6)) / "
              "(6·6,70820393249937) = 0,894427190999916"}},
            // A vertical AB: its bisector is horizontal, said in words; the
            // slopes are named after their lines, not like the medians.
            {"a vertical side AB",
             test::CoordInput({"0", "0", "0", "6", "3", "0"}),
             2,
             {"x2 = x1: сторона AB вертикальна, серединный перпендикуляр к ней горизонтален",
              "mBC = (y3 − y2) / (x3 − x2) = (0 − 6) / (3 − 0) = -2",
              "xCo = ((x2 + x3) − mBC·(y1 − y3)) / 2 = ((0 + 3) − (-2)·(0 − 0)) / 2 = 1,50",
              "yCo = (y1 + y2) / 2 = (0 + 6) / 2 = 3,00",
              "mCP = (yP − y3) / (xP − x3) = (1,85410196624968 − 0) / (0 − 3) = -0,618033988749893"}},
            // A vertical BC and a horizontal AB: both bisectors straight.
            {"a vertical side BC",
             test::CoordInput({"0", "0", "4", "0", "4", "3"}),
             kPlacesAsIs,
             {"x3 = x2: сторона BC вертикальна, серединный перпендикуляр к ней горизонтален",
              "xCo = ((x1 + x2) + mAB·(y1 − y3)) / 2 = ((0 + 4) + 0·(0 − 3)) / 2 = 2",
              "yCo = (y2 + y3) / 2 = (0 + 3) / 2 = 1,5"}},
            // A vertical bisector BQ of the incentre's construction.
            {"a vertical line BQ",
             test::CoordInput({"0", "0", "2", "3", "4", "0"}),
             kPlacesAsIs,
             {"xQ = x2: прямая BQ вертикальна, центр лежит на ней", "xCi = x2 = 2",
              "yCi = (xCi − x3)·mCP + y3 = (2 − 4)·(-0,535183758487995) + 0 = 1,07036751697599"}},
            // The Fermat point's angles in degrees, as the 60° beside them.
            {"the Fermat point",
             test::SidesInput({"3", "4", "5"}),
             kPlacesAsIs,
             {"xF = ((a / sin(A° + 60°))·x1 + (b / sin(B° + 60°))·x2 + (c / sin(C° + 60°))·x3) / ((a / "
              "sin(A° + "
              "60°)) + (b / sin(B° + 60°)) + (c / sin(C° + 60°))) = ((3 / sin(36,869897645844° + 60°))·0 + "
              "(4 / "
              "sin(53,130102354156° + 60°))·0 + (5 / sin(90° + 60°))·2,4) / ((3 / sin(36,869897645844° + "
              "60°)) + "
              "(4 / sin(53,130102354156° + 60°)) + (5 / sin(90° + 60°))) = (3,02169479251962·0 + "
              "4,34964517347866·0 + 10·2,4) / (3,02169479251962 + 4,34964517347866 + 10) = "
              "1,38158599434334"}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines = Working(c.input, c.places);
        for (const std::string& line : c.lines) EXPECT_TRUE(Holds(lines, line)) << c.what << ": " << line;
    }
}

// No stand-in number, no slope under a median's name, under any rounding.
TEST(Working, NoStandInAndOneMeaningPerName) {
    for (const int places : {kPlacesAsIs, 0, 2, kMaxPlaces}) {
        for (const TCalcInput& input :
             {test::SidesInput({"3", "4", "5"}), test::CoordInput({"0", "0", "0", "6", "3", "0"}),
              test::CoordInput({"0", "0", "2", "3", "4", "0"})}) {
            for (const std::string& line : Working(input, places)) {
                EXPECT_EQ(line.find("E95"), std::string::npos) << line;
                EXPECT_EQ(line.find("вместо"), std::string::npos) << line;
                for (const char* median : {"ma = ", "mb = ", "mc = "}) {
                    if (line.starts_with(median)) {
                        EXPECT_TRUE(line.starts_with(std::string(median) + "√(")) << line;
                    }
                }
                EXPECT_FALSE(line.starts_with("xI = ") && line.find("mAB") != std::string::npos) << line;
            }
        }
    }
}

}  // namespace
}  // namespace geomer
