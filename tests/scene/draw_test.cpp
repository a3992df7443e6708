/*
 * Checks how Draw turns the node list into canvas calls: the fit to the area, rounding to pixels,
 * placing of labels, pen and brush state, and input that cannot be fitted. Most tests build a
 * scene, pass it to Render with a size and compare the returned lines, either whole or through
 * Dots and Labels. The first six calls are the axis marks, so figures start at index 6. The scale
 * is the smaller of width / (1.2 * extent) and height / (1.2 * extent), with the box centred in
 * the area. Fixed cases come first, then a property test over random scenes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "golden_data.hpp"
#include "render.hpp"
#include "scene/recording_canvas.hpp"
#include "scene/scene.hpp"

namespace geomer {
namespace {

using test::Dots;
using test::Labels;
using test::Parse;
using test::Render;

using TDots = std::vector<std::pair<int, int>>;

using golden::kAxisMarks353x450;

// The calls of two draws in a row on one canvas.
struct TTwoDraws {
    std::vector<std::string> first;
    std::vector<std::string> second;
};
// The canvas should come with an empty log, as earlier calls would be counted into the first draw.
// It stays bound to the scene afterwards and its log holds the second draw.
TTwoDraws DrawTwice(TDrawScene& scene, TRecordingCanvas& canvas) {
    scene.SetPicture(&canvas);
    scene.Draw();
    TTwoDraws draws{canvas.Calls(), {}};
    // The first log has been copied by now; without clearing, the second list would hold both
    // draws.
    canvas.ClearCalls();
    scene.Draw();
    draws.second = canvas.Calls();
    return draws;
}

void FillRightTriangle(TDrawScene& scene) {
    scene.Triangle(0, 0, 4, 0, 0, 3, clBlack);
    scene.Point(0, 0, "A");
    scene.Point(4, 0, "B");
    scene.Point(0, 3, "C");
}

TEST(Draw, RightTriangleOn353x450PixelForPixel) {
    TDrawScene scene;
    FillRightTriangle(scene);

    std::vector<std::string> expected = kAxisMarks353x450;
    const std::vector<std::string>& figure = golden::kRightTriangleFigure353x450;
    // The axis marks come before the figure, so the figure's lines are appended to a copy of them.
    expected.insert(expected.end(), figure.begin(), figure.end());

    EXPECT_EQ(Render(scene, 353, 450), expected);
}

TEST(Draw, BoxCentreMapsToAreaCentre) {
    TDrawScene scene;
    FillRightTriangle(scene);
    // The point (2, 1.5) is the middle of the box 0..4 x 0..3 and lies inside it, so adding it
    // does not change the fit. The exact centre is (176.5, 225), and 176.5 rounds to the even 176.
    scene.Point(2, 1.5, "M");
    EXPECT_EQ(Dots(Render(scene, 353, 450)).back(), std::make_pair(176, 225));
}

TEST(Draw, NothingIsCachedBetweenCalls) {
    TDrawScene scene;
    FillRightTriangle(scene);
    TRecordingCanvas canvas(353, 450);
    const TTwoDraws draws = DrawTwice(scene, canvas);
    EXPECT_EQ(draws.second, draws.first);

    // After a resize the next call fits the figure to the new size.
    canvas.Resize(600, 300);
    // Leaves only the third draw in the log for the comparison with a fresh Render at the new
    // size.
    canvas.ClearCalls();
    scene.Draw();
    EXPECT_EQ(canvas.Calls(), Render(scene, 600, 300));
    EXPECT_NE(canvas.Calls(), draws.first);
    // Drawing reads the list without using it up: six nodes for the sides and three for the
    // labels.
    EXPECT_EQ(scene.Nodes().size(), 9u);
}

// A frame in which the mapping is plain: on 353 x 450 the vertical fit gives
// scale 1 (450 / (375 + 75)) and the box 171.5..181.5 x 0..375 makes
// MapX(x) = x and MapY(y) = 412.5 - y, both rounded half to even.
void AddUnitFrame(TDrawScene& scene) {
    // Points added to this frame must lie inside its box, or the fit changes and the simple
    // formulas no longer hold. The horizontal fit, 353 / 12, is about 29 and so never governs.
    scene.Line(171.5, 0, 181.5, 375, clLightGrey);
}

TEST(DrawMapping, HalfwayValuesGoToTheEvenPixel) {
    struct TCase {
        int width;
        double x;
        int column;
    };
    // On 354 the centre 177 replaces 176.5, so x maps to x + 0.5.
    const TCase cases[] = {{353, 176.5, 176},  {353, 175.5, 176}, {353, 177.5, 178}, {353, 176.25, 176},
                           {353, 176.75, 177}, {354, 176.5, 177}, {354, 176, 176},   {354, 175, 176}};
    for (const TCase& c : cases) {
        TDrawScene scene;
        AddUnitFrame(scene);
        scene.Point(c.x, 187.5, "P");
        const TDots dots = Dots(Render(scene, c.width, 450));
        // The frame is a line and gives no dot, so the point's dot is the only one.
        ASSERT_EQ(dots.size(), 1u);
        EXPECT_EQ(dots[0].first, c.column) << "width " << c.width << ", x " << c.x;
    }
}

TEST(DrawMapping, RowsAreFlippedAndRoundedToEven) {
    // Larger y means a smaller row: 412.5 - 187 = 225.5 gives 226, while 412.5 - 0.5 = 412 needs
    // no rounding. The top edge 375 gives 37.5 and so row 38.
    const std::pair<double, int> cases[] = {{187.5, 225}, {187, 226},  {0.5, 412},
                                            {375, 38},    {374.5, 38}, {373.5, 39}};
    for (const auto& [y, row] : cases) {
        TDrawScene scene;
        AddUnitFrame(scene);
        scene.Point(176, y, "P");
        EXPECT_EQ(Dots(Render(scene, 353, 450)).at(0).second, row) << "y " << y;
    }
}

TEST(DrawLabels, SideOfTheLabelFollowsTheHalfOfTheArea) {
    struct TCase {
        double x;
        double y;
        std::string label;  // the expected TextOut line
    };
    // Middle column 176 (353 / 2), middle row 225: on them the label goes right / below.
    const TCase cases[] = {
            {176, 187.5, "TextOut 178 227 P"},                                       // column 176, row 225
            {175, 187.5, "TextOut 165 227 P"},                                       // column 175
            {176, 188.5, "TextOut 178 210 P"},                                       // row 224
            {175, 188.5, "TextOut 165 210 P"}, {176.5, 187.5, "TextOut 178 227 P"},  // 176.5 rounds to 176
    };
    for (const TCase& c : cases) {
        TDrawScene scene;
        AddUnitFrame(scene);
        scene.Point(c.x, c.y, "P");
        const std::vector<std::string> labels = Labels(Render(scene, 353, 450));
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0], c.label) << "x " << c.x << ", y " << c.y;
    }
}

TEST(DrawLabels, CyrillicLabelIsWrittenAsUtf8) {
    TDrawScene scene;
    AddUnitFrame(scene);
    // Row 112.5 rounds to 112, above the middle, so the text starts at 112 - 14 = 98; column 180
    // is right of the middle and gives 182.
    scene.Point(180, 300, "\u041E\u043C");
    EXPECT_EQ(Labels(Render(scene, 353, 450)).at(0), "TextOut 182 98 \u041E\u043C");
}

TEST(DrawScale, TighterDirectionGoverns) {
    struct TCase {
        const char* what;
        int width, height;
        double dx, dy;  // a segment from (0, 0) to (dx, dy)
        int left, right, bottom, top;
    };
    // In the last case the centre is (150, 300) and the scale 250, so the ends lie 125 columns and
    // 250 rows away from it: 25..275 and 550..50.
    const TCase cases[] = {
            // 353 / 4.8 < 450 / 3.6: the width is filled to 5/6, the height less.
            {"horizontal", 353, 450, 4, 3, 29, 324, 335, 115},
            // 450 / 3.6 = 125 < 353 / 1.2: the height is filled to 5/6 (37.5..412.5).
            {"vertical", 353, 450, 1, 3, 114, 239, 412, 38},
            // Equal fits, 250 both ways: both directions filled to 5/6.
            {"equal", 300, 600, 1, 2, 25, 275, 550, 50},
    };
    for (const TCase& c : cases) {
        TDrawScene scene;
        scene.Line(0, 0, c.dx, c.dy, clBlack);
        const std::vector<std::string> calls = Render(scene, c.width, c.height);
        // Six axis calls and three for the line, of which the last two are its MoveTo and LineTo.
        ASSERT_EQ(calls.size(), 9u) << c.what;
        EXPECT_EQ(calls[7], "MoveTo " + std::to_string(c.left) + ' ' + std::to_string(c.bottom)) << c.what;
        EXPECT_EQ(calls[8], "LineTo " + std::to_string(c.right) + ' ' + std::to_string(c.top)) << c.what;
    }
}

// Records the brush style at each Ellipse.
class TBrushSpy : public TRecordingCanvas {
public:
    using TRecordingCanvas::TRecordingCanvas;
    void Ellipse(int x1, int y1, int x2, int y2) override {
        // The state is read at the moment of the call because Draw changes the brush between
        // figures, and the state after the draw would show only the last setting. The base call
        // keeps the log complete.
        styles.push_back(State().brushStyle);
        colors.push_back(State().brushColor);
        TRecordingCanvas::Ellipse(x1, y1, x2, y2);
    }
    std::vector<TBrushStyle> styles;
    std::vector<TColor> colors;
};

TEST(DrawState, DotIsFilledAndLaterCirclesAreNot) {
    TDrawScene scene;
    // The order matters: the circle after the dot shows that the solid brush used for the dot is
    // switched back to clear.
    scene.Circle(0, 0, 2, 2, clLime);
    scene.Point(1, 1, "O");
    scene.Circle(0.5, 0.5, 1.5, 1.5, clLime);
    TBrushSpy canvas(353, 450);
    scene.SetPicture(&canvas);
    scene.Draw();

    EXPECT_EQ(canvas.styles, (std::vector{TBrushStyle::bsClear, TBrushStyle::bsSolid, TBrushStyle::bsClear}));
    EXPECT_EQ(canvas.colors.at(1), clBlack);
}

TEST(DrawState, PenAndBrushAreLeftAsTheLastNodesSetThem) {
    TDrawScene scene;
    scene.Point(0, 0, "A");
    scene.Line(0, 0, 3, 3, clRed);
    scene.Circle(1, 1, 2, 2, clBlue);
    scene.Point(3, 0, "B");  // sets the pen back to black
    scene.Line(1, 0, 2, 3, clLime);
    TRecordingCanvas canvas(353, 450);
    // Red before the draw, so the black found below must come from the dots. The style is clear
    // again at the end, yet the colour of the last dot stays.
    canvas.SetBrushColor(clRed);
    scene.SetPicture(&canvas);
    scene.Draw();

    EXPECT_EQ(canvas.State().penColor, clLime);
    EXPECT_EQ(canvas.State().penStyle, TPenStyle::psSolid);
    EXPECT_EQ(canvas.State().brushColor, clBlack);
    EXPECT_EQ(canvas.State().brushStyle, TBrushStyle::bsClear);
}

TEST(DrawState, RectangleNodesAreDrawnWithTheirColour) {
    // No operation appends rectangles; a scene may still hold them, so the
    // renderer's handling is checked through a scene built by hand.
    TDrawScene scene;
    // A circle supplies the two nodes with corners and colour; changing their kinds turns the pair
    // into a rectangle.
    scene.Circle(0, 0, 4, 3, clBlue);
    scene.Nodes()[0].node = TTypeNode::br;
    scene.Nodes()[1].node = TTypeNode::er;
    const std::vector<std::string> calls = Render(scene, 353, 450);
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[6], "PenColor 0xFF0000");
    // The corners keep their order from the nodes, so the lower left one comes first and the first
    // row, 335, is the larger.
    EXPECT_EQ(calls[7], "Rectangle 29 335 324 115");
}

TEST(DrawDomain, WithoutPictureNothingHappens) {
    TDrawScene scene;
    FillRightTriangle(scene);
    // Without a picture Draw must return without failing and leave the list as it was.
    EXPECT_NO_THROW(scene.Draw());
    EXPECT_EQ(scene.Nodes().size(), 9u);
}

TEST(DrawDomain, EmptySceneDrawsTheAxisMarksOnly) {
    TDrawScene scene;
    EXPECT_EQ(Render(scene, 353, 450), kAxisMarks353x450);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Serves as an unfittable coordinate and as the start value for the minimum and maximum in the
// property test.
constexpr double kInf = std::numeric_limits<double>::infinity();

// One row of the table below: the points to add, the area, and the dots expected in the same
// order. The text in what also becomes the test's name.
struct TDomainCase {
    const char* what;
    std::vector<std::pair<double, double>> points;
    int width, height;
    TDots dots;
};

// GoogleTest finds this function by argument lookup, so it has to stay in the namespace of
// TDomainCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const TDomainCase& c, std::ostream* os) {
    *os << c.what;
}

class DrawOutsideDomain : public testing::TestWithParam<TDomainCase> {};

TEST_P(DrawOutsideDomain, NeverFailsAndCentresWhatItCannotFit) {
    const TDomainCase& c = GetParam();
    TDrawScene scene;
    for (const auto& [x, y] : c.points) scene.Point(x, y, "P");
    std::vector<std::string> calls;
    ASSERT_NO_THROW(calls = Render(scene, c.width, c.height));
    // A point that cannot be placed still gets its dot, so the list must have as many entries as
    // the case has points.
    EXPECT_EQ(Dots(calls), c.dots);
    ASSERT_GE(calls.size(), 6u);
    EXPECT_EQ(calls[2], "TextOut 1 1 ^ Y");
}

// Where no fit exists, dots go to the centre, 176.5 and 225 rounded to (176, 225); on 354 x 451
// the centre row 225.5 rounds to 226. A NaN coordinate is left out of the box and centred in its
// own direction only: the point (NaN, 1) keeps row 262, and the other two points land as they
// would alone. An infinite coordinate is different: it sends both points to the centre, even
// though their y values 0 and 1 are finite.
INSTANTIATE_TEST_SUITE_P(
        Cases, DrawOutsideDomain,
        testing::Values(
                TDomainCase{"one node", {{5, 7}}, 353, 450, {{176, 225}}},
                TDomainCase{"one node on an even width", {{-5, 1e300}}, 354, 451, {{177, 226}}},
                // Only the vertical fit exists: 450 / 3.6 = 125.
                TDomainCase{"vertical line",
                            {{2, 0}, {2, 3}, {2, 1.5}},
                            353,
                            450,
                            {{176, 412}, {176, 38}, {176, 225}}},
                // Only the horizontal fit exists: 353 / 4.8.
                TDomainCase{"horizontal line", {{0, 5}, {4, 5}}, 353, 450, {{29, 225}, {324, 225}}},
                TDomainCase{"same point twice", {{1, 1}, {1, 1}}, 353, 450, {{176, 225}, {176, 225}}},
                // 353 / 1.2e-320 is beyond the double range: no fit at all.
                TDomainCase{
                        "denormal extent", {{0, 0}, {1e-320, 1e-320}}, 353, 450, {{176, 225}, {176, 225}}},
                TDomainCase{"denormal width, normal height",
                            {{0, 0}, {1e-320, 3}},
                            353,
                            450,
                            {{176, 412}, {176, 38}}},
                // Extents beyond the double range still fit: the same pixels as -1.7..1.7.
                TDomainCase{"extent near the double limit",
                            {{-1.7e308, -1.7e308}, {1.7e308, 1.7e308}, {0, 0}},
                            353,
                            450,
                            {{29, 372}, {324, 78}, {176, 225}}},
                TDomainCase{"not a number alone", {{kNaN, kNaN}}, 353, 450, {{176, 225}}},
                TDomainCase{"not a number among others",
                            {{0, 0}, {kNaN, 1}, {4, 3}},
                            353,
                            450,
                            {{29, 335}, {176, 262}, {324, 115}}},
                TDomainCase{"infinite coordinate", {{0, 0}, {kInf, 1}}, 353, 450, {{176, 225}, {176, 225}}},
                TDomainCase{"opposite infinities",
                            {{-kInf, -kInf}, {kInf, kInf}},
                            353,
                            450,
                            {{176, 225}, {176, 225}}},
                TDomainCase{"empty area", {{0, 0}, {4, 3}}, 0, 0, {{0, 0}, {0, 0}}}),
        [](const testing::TestParamInfo<TDomainCase>& testInfo) {
            // GoogleTest accepts only letters, digits and underscores in these names, and they
            // must be unique. "one node" becomes "one_node", so two texts that differ only in
            // punctuation would clash.
            std::string name = testInfo.param.what;
            for (char& ch : name) {
                if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
            }
            return name;
        });

// Both ends are the same point, so there is no extent to fit in either direction and the line
// collapses onto the centre pixel.
TEST(DrawDomain, RepeatedDrawOfDegenerateSceneIsStable) {
    TDrawScene scene;
    scene.Line(1, 1, 1, 1, clRed);
    TRecordingCanvas canvas(353, 450);
    const TTwoDraws draws = DrawTwice(scene, canvas);
    EXPECT_EQ(draws.second, draws.first);
    EXPECT_EQ(draws.first.back(), "LineTo 176 225");
}

// Every scene inside the fitting domain lands inside the area, with at least
// a twelfth of the size as margin on each side (one pixel for rounding).
TEST(DrawProperty, RandomScenesStayInsideTheArea) {
    // The fixed seed makes a failing round repeatable with the same build. Another standard
    // library may turn the same generator output into other scenes, since the distributions are
    // not specified to the bit.
    std::mt19937_64 rng(20240601);
    std::uniform_int_distribution<int> size(1, 2000);
    // Together with the offset of at most 8 the largest power of ten is 299 + 8 = 307, so
    // coordinates stay finite. At 1e8 spreads from zero a double still has about eight digits left
    // for the spread itself.
    std::uniform_int_distribution<int> exponent(-300, 299);
    std::uniform_int_distribution<int> offset(0, 8);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> figure(0, 3);
    std::uniform_int_distribution<int> count(1, 6);

    int checked = 0;
    for (int round = 0; round < 500; ++round) {
        // Spreads from 1e-300 to 1e299, the box centred up to 1e8 spreads away.
        const double spreadX = std::pow(10.0, exponent(rng));
        const double spreadY = std::pow(10.0, exponent(rng));
        const double centreX = spreadX * unit(rng) * std::pow(10.0, offset(rng));
        const double centreY = spreadY * unit(rng) * std::pow(10.0, offset(rng));
        // Each call draws a new random number, so X() and Y() give fresh coordinates for every
        // argument.
        auto X = [&] { return centreX + spreadX * unit(rng); };
        auto Y = [&] { return centreY + spreadY * unit(rng); };

        TDrawScene scene;
        for (int n = count(rng); n > 0; --n) {
            switch (figure(rng)) {
                case 0: scene.Line(X(), Y(), X(), Y(), clBlue); break;
                case 1: scene.Circle(X(), Y(), X(), Y(), clLime); break;
                case 2: scene.Triangle(X(), Y(), X(), Y(), X(), Y(), clBlack); break;
                default: scene.Point(X(), Y(), "P"); break;
            }
        }
        // Starts as an inverted box, so the first node sets both the lower and the upper limits.
        double xmin = kInf, xmax = -kInf, ymin = kInf, ymax = -kInf;
        for (const auto& node : scene.Nodes()) {
            xmin = std::min(xmin, node.x);
            xmax = std::max(xmax, node.x);
            ymin = std::min(ymin, node.y);
            ymax = std::max(ymax, node.y);
        }
        // Skips a box without extent in one direction, above all a scene of a single point. That
        // is one scene in 24 on average: one figure (1/6) which is a point (1/4).
        if (!(xmax > xmin && ymax > ymin)) continue;  // outside the domain
        ++checked;

        const int width = size(rng);
        const int height = size(rng);
        const std::vector<std::string> calls = Render(scene, width, height);
        std::vector<std::pair<long long, long long>> points;
        // Starts after the six axis calls, whose positions lie in the margin and would break the
        // limits below.
        for (std::size_t i = 6; i < calls.size(); ++i) {
            const test::TCall call = Parse(calls[i]);
            // An Ellipse right after a BrushColor is the dot of a point. Its box reaches two
            // pixels beyond the centre and may enter the margin, so it is left out here; other
            // ellipses are circles, and both their corners are checked.
            if (call.name == "MoveTo" || call.name == "LineTo") {
                points.emplace_back(call.args[0], call.args[1]);
            } else if (call.name == "Ellipse" && calls[i - 1].rfind("BrushColor", 0) != 0) {
                points.emplace_back(call.args[0], call.args[1]);
                points.emplace_back(call.args[2], call.args[3]);
            }
        }
        // Dots are held to the limits by their centres only.
        for (const auto& [x, y] : Dots(calls)) points.emplace_back(x, y);
        ASSERT_FALSE(points.empty());

        for (const auto& [x, y] : points) {
            // The box fills at most 5/6 of the area, leaving 1/12 on each side: on a width of 1200
            // columns 99 to 1101 pass, including the pixel for rounding. The divisor is 12.0
            // because integer division would cut the margin.
            ASSERT_GE(x, width / 12.0 - 1) << "round " << round << " on " << width << "x" << height;
            ASSERT_LE(x, width - width / 12.0 + 1) << "round " << round;
            ASSERT_GE(y, height / 12.0 - 1) << "round " << round;
            ASSERT_LE(y, height - height / 12.0 + 1) << "round " << round;
        }
    }
    // Guards against a run that skips nearly everything and so proves nothing; about 21 of the 500
    // rounds are expected to be skipped.
    EXPECT_GT(checked, 400);
}

}  // namespace
}  // namespace geomer
