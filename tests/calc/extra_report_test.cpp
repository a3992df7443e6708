// The sections of the list `extra`: their texts on triangles whose elements
// are known exactly, undefined elements in words, the figure each item adds,
// and the first four lists left as they were.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "report_fixture.hpp"

namespace geomer::test {
namespace {

// The input with the extra items of `digits` ticked and nothing else.
TCalcInput Extra(TCalcInput input, const char* digits) {
    // The input is taken by value, so a shared one such as right345 keeps its own ticks from case
    // to case. The input builders leave the start-up ticks set; None() takes them off first,
    // otherwise lines of the other lists would mix with the item under test.
    input.sections = TReportSections::None();
    // Each character is one index into the list: "046" ticks items 0, 4 and 6. The order of the
    // characters does not matter and a repeated one changes nothing, but each must be a digit that
    // is a valid index, since the subtraction is used as the subscript directly.
    for (const char* d = digits; *d != '\0'; ++d)
        input.sections.extra[static_cast<std::size_t>(*d - '0')] = true;
    return input;
}

// The first line of `want` that is not found in `lines` after the lines
// found before it; empty when every line is there, in order.
std::string FirstMissing(const std::vector<std::string>& lines, const std::vector<std::string>& want) {
    // One iterator serves all wanted lines and only moves forward, which is what turns a plain
    // search into a check of order.
    auto at = lines.begin();
    for (const std::string& w : want) {
        // The search resumes where the last match ended, so lines in between are skipped, and a
        // wanted line that stands only earlier in the report counts as missing.
        at = std::find(at, lines.end(), w);
        if (at == lines.end()) return w;
        // Step past the match so that a repeated entry needs a line of its own. Without this the
        // second " " in a list would be satisfied by the same blank line as the first.
        ++at;
    }
    // Empty means success, also for an empty `want`. Blank report lines are a single space, not an
    // empty string, so a missing one can still be told from success.
    return {};
}

// One triangle with its ticked items and the lines its report must hold. The name is shown with a
// failure, because all cases run through the same checks.
struct TTextCase {
    const char* name;
    TCalcInput input;
    std::vector<std::string> want;  // in this order, other lines between them allowed
};

TEST(ExtraReport, KnownTrianglesGiveTheirElements) {
    // Sides are a, b, c in that order, with A at the origin and B at (0; c). Here B is (0; 5) and
    // C is (2,4; 3,2): AC = 4 and BC = 3, so the right angle is at C.
    const TCalcInput right345 = SidesInput({"3", "4", "5"});
    // The expected numbers follow from the sides. For 3 4 5 the half perimeter and the area are
    // both 6, so the exradii are 6/(6-3) = 2, 6/(6-4) = 3 and 6/(6-5) = 6. L1 divides BC from B as
    // c to b, 5 to 4, which gives (1,3333; 4). The nine-point radius is half the circumradius 2,5.
    // For side 2 the common centre lies 1/sqrt(3) = 0,57735 from AB.
    const std::vector<TTextCase> cases = {
            {"3 4 5: the orthocentre is the right-angle vertex C",
             Extra(right345, "0"),
             {" Вершина 3: C(2,4; 3,2)", " ", "ОРТОЦЕНТР", " Координаты H(2,4; 3,2)"}},
            {"3 4 5: bisectors",
             Extra(right345, "1"),
             {" ", "БИССЕКТРИСЫ ТРЕУГОЛЬНИКА", " Биссектриса AL1 из вершины A:",
              "   Координаты L1(1,33333333333333; 4)", "   Длина AL1 = 4,21637021355784",
              " Биссектриса BL2 из вершины B:", "   Координаты L2(1,5; 2)", "   Длина BL2 = 3,35410196624968",
              " Биссектриса CL3 из вершины C:", "   Длина CL3 = 2,42436610692531"}},
            {"3 4 5: exradii 2, 3 and 6",
             Extra(right345, "2"),
             {" ", "ВНЕВПИСАННЫЕ ОКРУЖНОСТИ", " Окружность, касающаяся стороны BC (a):", "   Центр Ea(2; 6)",
              "   Радиус = 2", " Окружность, касающаяся стороны AC (b):", "   Центр Eb(3; -1)",
              "   Радиус = 3", " Окружность, касающаяся стороны AB (c):", "   Центр Ec(-6; 2)",
              "   Радиус = 6"}},
            {"3 4 5: nine-point circle of radius 1,25",
             Extra(right345, "3"),
             {" ", "ОКРУЖНОСТЬ ДЕВЯТИ ТОЧЕК", " Центр N(1,2; 2,85)", " Радиус = 1,25"}},
            {"3 4 5: the Euler line through the circumcentre, centroid and C",
             Extra(right345, "4"),
             {" ", "ПРЯМАЯ ЭЙЛЕРА", " Проходит через точки:", "   центр тяжести Om(0,8; 2,73333333333333)",
              "   ортоцентр H(2,4; 3,2)"}},
            {"3 4 5: right at C, scalene",
             Extra(right345, "6"),
             {" ", "ВИД ТРЕУГОЛЬНИКА", " По углам: прямоугольный (прямой угол при вершине C)",
              " По сторонам: разносторонний"}},
            {"0,3 0,4 0,5 is exactly right, though its doubles are not",
             Extra(SidesInput({"0,3", "0,4", "0,5"}), "6"),
             {" По углам: прямоугольный (прямой угол при вершине C)", " По сторонам: разносторонний"}},
            {"equilateral: every centre in one point, no Euler line",
             Extra(SidesInput({"2", "2", "2"}), "0456"),
             {" Координаты H(0,577350269189626; 1)", "ПРЯМАЯ ЭЙЛЕРА",
              " Не существует: треугольник равносторонний, точки Co, Om и H совпадают",
              " Точка пересечения симедиан K(0,577350269189626; 1)",
              " Точка Жергонна Ge(0,577350269189626; 1)", " Точка Нагеля Na(0,577350269189626; 1)",
              " Точка Ферма F(0,577350269189626; 1)", " По углам: остроугольный",
              " По сторонам: равносторонний"}},
            {"equilateral on the angle page, in degrees",
             Extra(AngleInput("1", "1", "60"), "46"),
             {" Не существует: треугольник равносторонний, точки Co, Om и H совпадают",
              " По сторонам: равносторонний"}},
            {"nearly equilateral vertices: isosceles, with its axis as the Euler line",
             Extra(CoordInput({"0", "0", "1", "0", "0,5", "0,8660254"}), "46"),
             {" Проходит через точки:", "   центр описанной окружности Co(0,5; 0,288675132071854)",
              "   центр тяжести Om(0,5; 0,288675133333333)", "   ортоцентр H(0,5; 0,288675135856292)",
              " По углам: остроугольный", " По сторонам: равнобедренный (AC = BC)"}},
            {"60 degrees typed in radians is not quite 60 degrees",
             Extra(AngleInput("1", "1", "1,0471975511966", TAngleUnit::Radians), "6"),
             {" По углам: остроугольный", " По сторонам: равнобедренный (AB = AC)"}},
            {"isosceles: the Euler line is the axis x = 2",
             Extra(CoordInput({"0", "0", "4", "0", "2", "5"}), "46"),
             {"   центр описанной окружности Co(2; 2,1)", "   центр тяжести Om(2; 1,66666666666667)",
              "   ортоцентр H(2; 0,8)", " По сторонам: равнобедренный (AC = BC)"}},
            {"obtuse at C(1; 2): the orthocentre lies outside, beyond C",
             Extra(CoordInput({"0", "0", "6", "0", "1", "2"}), "06"),
             {" Координаты H(1; 2,5)", " По углам: тупоугольный (тупой угол при вершине C)",
              " По сторонам: разносторонний"}},
            {"an angle of 120 degrees: the Fermat point is its vertex",
             Extra(AngleInput("1", "1", "120"), "56"),
             {" Точка Ферма F(0; 0)", " По углам: тупоугольный (тупой угол при вершине A)",
              " По сторонам: равнобедренный (AB = AC)"}},
            {"an angle of 150 degrees: the Fermat point is its vertex",
             Extra(AngleInput("2", "3", "150"), "5"),
             {" Точка Ферма F(0; 0)"}},
            // The true vertex C lies 1E-10 off AB: the needle stays a
            // triangle in doubles too.
            {"a needle of sides 1E-10, 1, 1",
             Extra(SidesInput({"1E-10", "1", "1"}), "0123456"),
             {" Вершина 2: B(0; 1)", " Вершина 3: C(1E-10; 1)", " По углам: остроугольный",
              " По сторонам: равнобедренный (AB = AC)"}},
    };
    for (const TTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = Calculate(c.input);
        // A failed ASSERT leaves the whole test, so the cases after it do not run; the EXPECT
        // checks below let the loop go on.
        ASSERT_EQ(run->outcome.stage, TCalcStage::Completed) << run->outcome.message;
        // Comparing the returned line with "" instead of testing a flag makes a failure print the
        // very line that was not found.
        EXPECT_EQ(FirstMissing(run->report.lines, c.want), "");
        // Every line is searched, not just the wanted ones, so an undefined value is also caught
        // in a line the case does not list.
        for (const std::string& line : run->report.lines) {
            EXPECT_EQ(line.find("NAN"), std::string::npos) << line;
            EXPECT_EQ(line.find("INF"), std::string::npos) << line;
        }
    }
}

// Every section in the report's order, each after a blank line, after the
// sections of the other lists.
TEST(ExtraReport, SectionsFollowTheAltitudesInTheirOrder) {
    // Scalene and obtuse at C: the squared sides are 29, 5 and 36, and 29 + 5 < 36.
    TCalcInput input = CoordInput({"0", "0", "6", "0", "1", "2"});
    input.sections = TReportSections::All();
    const auto run = Calculate(input);
    ASSERT_EQ(run->outcome.stage, TCalcStage::Completed);
    // Each " " must be found after the heading before it, so at least one blank line has to
    // separate two neighbouring sections. The lines of their contents are passed over.
    EXPECT_EQ(FirstMissing(run->report.lines,
                           {" ", "ВЫСОТЫ ТРЕУГОЛЬНИКА", " ", "ОРТОЦЕНТР", " ", "БИССЕКТРИСЫ ТРЕУГОЛЬНИКА",
                            " ", "ВНЕВПИСАННЫЕ ОКРУЖНОСТИ", " ", "ОКРУЖНОСТЬ ДЕВЯТИ ТОЧЕК", " ",
                            "ПРЯМАЯ ЭЙЛЕРА", " ", "ЗАМЕЧАТЕЛЬНЫЕ ТОЧКИ", " ", "ВИД ТРЕУГОЛЬНИКА"}),
              "");
    // The forward search ignores whatever follows its last match; this pins the end of the report
    // to the kind of the triangle.
    EXPECT_EQ(run->report.lines.back(), " По сторонам: разносторонний");
}

// Ticking the fifth list adds its lines and nodes after those of the other
// four and changes none of them; the triangle is still drawn last.
TEST(ExtraReport, TheOtherListsAreLeftAsTheyWere) {
    // One base for each input page: vertices, sides, and two sides with an angle.
    for (const TCalcInput& base : {CoordInput({"-10", "-10", "6", "-7", "-5", "2"}),
                                   SidesInput({"3", "4", "5"}), AngleInput("2", "3", "150")}) {
        TCalcInput four = base;
        four.sections = TReportSections::All();
        // All() ticks the fifth list too, so it is emptied here; `five` is then copied from `four`
        // and differs in nothing but that list.
        four.sections.extra = {};
        TCalcInput five = four;
        five.sections.extra.fill(true);
        const auto without = Calculate(four);
        const auto with = Calculate(five);
        ASSERT_EQ(with->outcome.stage, TCalcStage::Completed);
        const auto& shorter = without->report.lines;
        // This must come before std::equal, which takes no end for the second range and would read
        // past it if the longer report were in fact the shorter one.
        ASSERT_GT(with->report.lines.size(), shorter.size());
        EXPECT_TRUE(std::equal(shorter.begin(), shorter.end(), with->report.lines.begin()));

        const auto& a = without->scene.Nodes();
        const auto& b = with->scene.Nodes();
        ASSERT_GT(b.size(), a.size());
        // Coordinates are compared exactly, with no tolerance: the same input must give the same
        // nodes whether or not the extra items are ticked.
        const auto same = [](const TPointScene& p, const TPointScene& q) {
            return p.node == q.node && p.x == q.x && p.y == q.y && p.color == q.color &&
                   p.label.ToUtf8() == q.label.ToUtf8();
        };
        // The nodes before the closing triangle must match from the front. The sum on the left
        // keeps the unsigned arithmetic from wrapping, as a.size() - kTriangleNodes would for a
        // shorter list.
        for (std::size_t i = 0; i + kTriangleNodes < a.size(); ++i) EXPECT_TRUE(same(a[i], b[i])) << i;
        // The triangle's nodes are matched from the back, i = 1 being the last one, because the
        // added nodes push them to higher indices in `b`. Whatever the fifth list draws must
        // therefore lie between the two matched stretches.
        for (std::size_t i = 1; i <= kTriangleNodes; ++i) {
            EXPECT_TRUE(same(a[a.size() - i], b[b.size() - i])) << i;
        }
    }
}

// One string of ticked items, in the form Extra takes, and the complete list of nodes expected for
// it, in drawing order.
struct TFigureCase {
    const char* name;
    const char* digits;
    std::vector<TNode> want;
};

// A(0, 0), B(4, 0), C(0, 3): right at A, a = 5, b = 3, c = 4, s = 6.
TEST(ExtraReport, EachItemDrawsItsElementsInItsColours) {
    const TCalcInput right = CoordInput({"0", "0", "4", "0", "0", "3"});
    // L1 divides BC from B as 4 to 3, giving (12/7, 12/7); L2 lies 3 * 4/9 = 4/3 up AC; L3 lies 4
    // * 3/8 = 1.5 along AB. The area is 6, so the exradii are 6, 2 and 3. A circle is given by two
    // opposite corners of its box: centre (6, 6) with radius 6 gives (0, 0) and (12, 12). AB is
    // extended past B by s - c = 2 to (6, 0).
    const std::vector<TFigureCase> cases = {
            {"orthocentre: every vertex joined to H = A",
             "0",
             {{bl, 0, 0, clMaroon, ""},
              {el, 0, 0, clMaroon, ""},
              {bl, 4, 0, clMaroon, ""},
              {el, 0, 0, clMaroon, ""},
              {bl, 0, 3, clMaroon, ""},
              {el, 0, 0, clMaroon, ""},
              {tx, 0, 0, clBlack, "H"}}},
            {"bisectors: each vertex to the foot that divides the opposite side",
             "1",
             {{bl, 0, 0, clOrange, ""},
              {el, 12.0 / 7, 12.0 / 7, clOrange, ""},
              {tx, 12.0 / 7, 12.0 / 7, clBlack, "L1"},
              {bl, 4, 0, clOrange, ""},
              {el, 0, 4.0 / 3, clOrange, ""},
              {tx, 0, 4.0 / 3, clBlack, "L2"},
              {bl, 0, 3, clOrange, ""},
              {el, 1.5, 0, clOrange, ""},
              {tx, 1.5, 0, clBlack, "L3"}}},
            {"excircles: the two sides extended to the points of contact, then the circle",
             "2",
             {{bl, 4, 0, clLightGrey, ""},      {el, 6, 0, clLightGrey, ""},
              {bl, 0, 3, clLightGrey, ""},      {el, 0, 6, clLightGrey, ""},
              {bc, 0, 0, clTeal, ""},           {ec, 12, 12, clTeal, ""},
              {tx, 6, 6, clBlack, "Ea"},        {bl, 0, 0, clLightGrey, ""},
              {el, -2, 0, clLightGrey, ""},     {bl, 0, 3, clLightGrey, ""},
              {el, -0.8, 3.6, clLightGrey, ""}, {bc, -4, 0, clTeal, ""},
              {ec, 0, 4, clTeal, ""},           {tx, -2, 2, clBlack, "Eb"},
              {bl, 0, 0, clLightGrey, ""},      {el, 0, -3, clLightGrey, ""},
              {bl, 4, 0, clLightGrey, ""},      {el, 4.8, -0.6, clLightGrey, ""},
              {bc, 0, -6, clTeal, ""},          {ec, 6, 0, clTeal, ""},
              {tx, 3, -3, clBlack, "Ec"}}},
            {"nine-point circle: centre halfway between Co and H, radius 1,25",
             "3",
             {{bc, -0.25, -0.5, clPurple, ""}, {ec, 2.25, 2, clPurple, ""}, {tx, 1, 0.75, clBlack, "N"}}},
            {"Euler line: from Co towards H, across the box of the figure",
             "4",
             {{bl, 4, 3, clOlive, ""}, {el, 0, 0, clOlive, ""}}},
            {"the kind draws nothing", "6", {}},
    };
    for (const TFigureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = Calculate(Extra(right, c.digits));
        ASSERT_EQ(run->outcome.stage, TCalcStage::Completed);
        // The whole list is compared, so a node too many, or one out of order, fails as well; for
        // the kind the list has to be empty.
        EXPECT_EQ(ItemNodes(run->scene), c.want);
    }
}

// The classical centres are labelled points; K = (b^2 B + c^2 C) / (a^2 + b^2 + c^2).
TEST(ExtraReport, ClassicalCentresAreLabelledPoints) {
    // With squared sides 25, 9 and 16 the divisor is 50, so K is (9 * 4 / 50, 16 * 3 / 50) =
    // (0.72, 0.96).
    const auto run = Calculate(Extra(CoordInput({"0", "0", "4", "0", "0", "3"}), "5"));
    const std::vector<TNode> nodes = ItemNodes(run->scene);
    // The fixed subscripts below rely on this size, so the test has to stop here if it differs.
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_EQ(nodes[0], (TNode{tx, 0.72, 0.96, clBlack, "K"}));
    EXPECT_EQ(nodes[1].label, "Ge");
    EXPECT_EQ(nodes[2].label, "Na");
    EXPECT_EQ(nodes[3].label, "F");
}

// The excircles lie far outside the triangle; the fitting takes them in, so
// everything drawn stays on the drawing area, and the Euler line runs from
// edge to edge of the figure's box and no further.
TEST(ExtraReport, TheFigureFitsTheExcirclesAndTheEulerLine) {
    const auto run = Calculate(Extra(CoordInput({"0", "0", "6", "0", "1", "2"}), "24"));
    ASSERT_EQ(run->outcome.stage, TCalcStage::Completed);
    int ellipses = 0;
    // The recorded calls are text, a name followed by its whole numbers, so each is split at the
    // blanks. Calls other than these three are passed over.
    for (const std::string& call : run->picture.Calls()) {
        std::istringstream words(call);
        std::string name;
        words >> name;
        if (name != "MoveTo" && name != "LineTo" && name != "Ellipse") continue;
        if (name == "Ellipse") ++ellipses;
        int v = 0;
        // The numbers alternate between x and y: even positions are held against the width, odd
        // ones against the height, and both limits are themselves allowed. The loop ends when no
        // further number can be read.
        for (int i = 0; words >> v; ++i) {
            EXPECT_GE(v, 0) << call;
            EXPECT_LE(v, i % 2 == 0 ? kPictureWidth : kPictureHeight) << call;
        }
    }
    // Without this the bounds check could pass on a picture in which the three excircles were
    // never drawn.
    EXPECT_GE(ellipses, 3);

    // The olive segment: its ends on the box of every other node.
    double xmin = INFINITY, xmax = -INFINITY, ymin = INFINITY, ymax = -INFINITY;
    // These point into the scene's own node list, so `run` must stay alive and its scene unchanged
    // while they are used.
    std::vector<const TPointScene*> olive;
    for (const auto& n : run->scene.Nodes()) {
        // The olive ends are kept out of the box. If they counted, a line that ran too far would
        // widen the box and then be found on its edge.
        if (n.color == clOlive) {
            olive.push_back(&n);
            continue;
        }
        xmin = std::min(xmin, n.x);
        xmax = std::max(xmax, n.x);
        ymin = std::min(ymin, n.y);
        ymax = std::max(ymax, n.y);
    }
    // Both ends are needed: olive[0] and olive[1] are read below.
    ASSERT_EQ(olive.size(), 2u);
    for (const TPointScene* end : olive) {
        // The comparison is exact, so an end must carry the very coordinate of the edge it stops
        // at, not a rounded neighbour.
        const bool onEdge = end->x == xmin || end->x == xmax || end->y == ymin || end->y == ymax;
        EXPECT_TRUE(onEdge) << end->x << ' ' << end->y;
        // Being level with an edge is not enough: a point with x == xmin but y above ymax passes
        // the check before and fails here.
        EXPECT_TRUE(end->x >= xmin && end->x <= xmax && end->y >= ymin && end->y <= ymax);
    }
    // Through the circumcentre (3; -0,25) and the orthocentre (1; 2,5).
    const double dx = olive[1]->x - olive[0]->x;
    const double dy = olive[1]->y - olive[0]->y;
    for (const TFPoint p : {TFPoint{3, -0.25}, TFPoint{1, 2.5}}) {
        // The cross product is the segment's length times the distance of p from its line. With
        // the squared length in the tolerance, the distance allowed is 1e-12 of the length,
        // whatever the size of the figure.
        EXPECT_NEAR(dx * (p.y - olive[0]->y) - dy * (p.x - olive[0]->x), 0, 1e-12 * (dx * dx + dy * dy));
    }
}

}  // namespace
}  // namespace geomer::test
