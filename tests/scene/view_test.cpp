#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "render.hpp"
#include "scene/hit.hpp"
#include "scene/scene.hpp"
#include "scene/view.hpp"

namespace geomer {
namespace {

using test::Parse;
using test::Render;
using test::TCall;

TEST(ViewWindow, RectangleIsShownWholeAndCentred) {
    struct TCase {
        double x0, y0, x1, y1;
        int width, height;
        std::optional<TViewWindow> window;
    };
    const TCase cases[] = {
            {0, 0, 4, 3, 400, 300, TViewWindow{2, 1.5L, 100}},
            {0, 0, 4, 3, 400, 600, TViewWindow{2, 1.5L, 100}},  // x decides
            {4, 3, 0, 0, 800, 300, TViewWindow{2, 1.5L, 100}},  // y decides, corners swapped
            {0, 0, 4, 0, 400, 300, std::nullopt},
            {0, 0, INFINITY, 3, 400, 300, std::nullopt},
            {0, 0, 4, 3, 0, 300, std::nullopt},
    };
    for (const TCase& c : cases) {
        const std::optional<TViewWindow> w = WindowForRect(c.x0, c.y0, c.x1, c.y1, c.width, c.height);
        ASSERT_EQ(w.has_value(), c.window.has_value()) << c.x0 << " " << c.x1 << " " << c.width;
        if (!w) continue;
        EXPECT_EQ(w->centreX, c.window->centreX);
        EXPECT_EQ(w->centreY, c.window->centreY);
        EXPECT_EQ(w->scale, c.window->scale);
    }
}

TEST(Viewport, MapsBothWaysAndFollowsTheFitting) {
    const std::vector<TPointScene> none;
    const TViewport view(none, TViewWindow{2, 1.5L, 100}, 400, 300);
    EXPECT_FALSE(view.Fitted());
    EXPECT_EQ(view.Column(0), 0);
    EXPECT_EQ(view.Column(4), 400);
    EXPECT_EQ(view.Row(0), 300);
    EXPECT_EQ(view.Row(3), 0);
    EXPECT_EQ(view.ModelX(200), 2);
    EXPECT_EQ(view.ModelY(0), 3);

    // The fitted figure of the worked example: every vertex lands within
    // half a pixel of where the fitting draws it, (29, 335) (324, 335) (29, 115).
    TDrawScene scene;
    scene.Triangle(0, 0, 4, 0, 0, 3, clBlack);
    const TViewport fitted(scene.Nodes(), std::nullopt, 353, 450);
    EXPECT_TRUE(fitted.Fitted());
    const double points[][4] = {{0, 0, 29, 335}, {4, 0, 324, 335}, {0, 3, 29, 115}};
    for (const auto& p : points) {
        EXPECT_NEAR(static_cast<double>(fitted.Column(p[0])), p[2], 0.5);
        EXPECT_NEAR(static_cast<double>(fitted.Row(p[1])), p[3], 0.5);
    }
}

TEST(ViewWindow, ZoomKeepsThePointUnderThePointerAndStaysInItsLimits) {
    const TViewWindow start{0, 0, 1};
    const TViewWindow zoomed = ZoomedAbout(start, 2, 100, 50, 100, 100, 1e-3L, 1e6L);
    EXPECT_EQ(zoomed.centreX, 25);
    EXPECT_EQ(zoomed.centreY, 0);
    EXPECT_EQ(zoomed.scale, 2);
    const std::vector<TPointScene> none;
    // The model point under (37, 81) stays under it, at every factor.
    for (const long double factor : {3.0L, 0.25L, 1e5L}) {
        const TViewWindow w = ZoomedAbout(TViewWindow{1.25L, -7, 40}, factor, 37, 81, 200, 120, 1e-3L, 1e9L);
        const TViewport before(none, TViewWindow{1.25L, -7, 40}, 200, 120);
        const TViewport after(none, w, 200, 120);
        EXPECT_NEAR(static_cast<double>(after.ModelX(37) - before.ModelX(37)), 0, 1e-15);
        EXPECT_NEAR(static_cast<double>(after.ModelY(81) - before.ModelY(81)), 0, 1e-15);
    }
    EXPECT_EQ(ZoomedAbout(start, 1e9L, 0, 0, 100, 100, 1e-3L, 1e6L).scale, 1e6L);
    EXPECT_EQ(ZoomedAbout(start, 1e-9L, 0, 0, 100, 100, 1e-3L, 1e6L).scale, 1e-3L);

    const TViewWindow panned = Panned(TViewWindow{0, 0, 2}, 10, -4);
    EXPECT_EQ(panned.centreX, -5);
    EXPECT_EQ(panned.centreY, -2);
}

TEST(DecimalSteps, CoarsestFinerAndFinestAtLeast) {
    struct TCase {
        long double span;
        int finerMantissa, finerExponent;
        int atLeastMantissa, atLeastExponent;
    };
    const TCase cases[] = {
            {1, 5, -1, 1, 0},      {0.3L, 2, -1, 5, -1}, {7, 5, 0, 1, 1},
            {0.01L, 5, -3, 1, -2}, {250, 200, 0, 5, 2},  {0.011L, 1, -2, 2, -2},
    };
    for (const TCase& c : cases) {
        const TDecimalStep finer = StepFinerThan(c.span);
        const TDecimalStep atLeast = StepAtLeast(c.span);
        const long double expectedFiner = c.finerMantissa * std::pow(10.0L, c.finerExponent);
        EXPECT_NEAR(static_cast<double>(finer.Value() / expectedFiner), 1, 1e-15)
                << static_cast<double>(c.span);
        EXPECT_EQ(atLeast.mantissa, c.atLeastMantissa) << static_cast<double>(c.span);
        EXPECT_EQ(atLeast.exponent, c.atLeastExponent) << static_cast<double>(c.span);
    }
}

TEST(DecimalSteps, SnappedTextHasJustTheDigitsOfTheStep) {
    struct TCase {
        long double value;
        TDecimalStep step;
        const char* text;  // nullptr: no text
    };
    const TCase cases[] = {
            {2.50037841796875L, {1, -2}, "2,5"}, {2.514L, {1, -2}, "2,51"},   {-0.004L, {5, -3}, "-0,005"},
            {1234.4L, {2, 2}, "1200"},           {0.0001L, {1, -1}, "0"},     {-0.0001L, {1, -1}, "0"},
            {0.071L, {2, -2}, "0,08"},           {-12.25L, {5, -1}, "-12,5"}, {3e-7L, {1, -7}, "0,0000003"},
            {1e30L, {1, -2}, nullptr},           {NAN, {1, 0}, nullptr},
    };
    for (const TCase& c : cases) {
        const std::optional<std::string> text = SnappedText(c.value, c.step, ",");
        if (c.text == nullptr) {
            EXPECT_FALSE(text) << static_cast<double>(c.value);
        } else {
            EXPECT_EQ(text.value_or("none"), c.text) << static_cast<double>(c.value);
        }
    }
}

// The incircle of the 3-4-5 triangle: centre (1, 1), radius 1.
void FillIncircleFigure(TDrawScene& scene) {
    scene.Circle(0, 0, 2, 2, clLime);
    scene.Point(1, 1, "Ci");
    scene.Triangle(0, 0, 4, 0, 0, 3, clBlack);
    scene.Point(0, 0, "A");
    scene.Point(4, 0, "B");
    scene.Point(0, 3, "C");
}

// Every coordinate of the drawing calls after the axis marks.
std::vector<TCall> FigureCalls(const std::vector<std::string>& calls) {
    std::vector<TCall> out;
    for (std::size_t i = 6; i < calls.size(); ++i) out.push_back(Parse(calls[i]));
    return out;
}

TEST(DrawThroughWindow, AMillionfoldZoomOnTheIncircleDrawsItsArcAlone) {
    TDrawScene scene;
    FillIncircleFigure(scene);
    // The area 400 x 300 around the incircle's lowest point (1, 0), which is
    // also on side AB: at 10^8 pixels per unit the circle's box is far
    // beyond any integer; what shows is a nearly straight arc and the side.
    const long double scale = 1e8L;
    scene.SetViewWindow(TViewWindow{1, 1e-6L, scale});
    const std::vector<std::string> calls = Render(scene, 400, 300);
    int arcPoints = 0;
    for (const TCall& call : FigureCalls(calls)) {
        EXPECT_NE(call.name, "Ellipse") << "no ellipse and no dot: the points are far away";
        EXPECT_NE(call.name, "TextOut");
        if (call.name != "MoveTo" && call.name != "LineTo") continue;
        // Every point lies in the area or just at its edge.
        EXPECT_GE(call.args[0], -4);
        EXPECT_LE(call.args[0], 404);
        EXPECT_GE(call.args[1], -4);
        EXPECT_LE(call.args[1], 304);
        ++arcPoints;
    }
    EXPECT_GE(arcPoints, 4);
    // The side AB (y = 0) runs across at row 150 + 100 = 250; the arc touches it at column 200
    // and rises by x^2 / 2 model units: at 200 pixels off, (2e-6)^2 / 2 * 1e8 = 0.0002 pixels.
    bool side = false;
    for (std::size_t i = 1; i < calls.size(); ++i) {
        if (calls[i] == "LineTo 404 250" && calls[i - 1] == "MoveTo -4 250") side = true;
    }
    EXPECT_TRUE(side);
}

TEST(DrawThroughWindow, ACircleAroundTheWholeAreaDrawsNothing) {
    TDrawScene scene;
    scene.Circle(-1, -1, 1, 1, clLime);
    scene.SetViewWindow(TViewWindow{0, 0, 1e6L});
    const std::vector<std::string> calls = Render(scene, 400, 300);
    EXPECT_EQ(calls.size(), 7u);  // the axis marks and the pen colour
}

TEST(DrawThroughWindow, NearFiguresAreDrawnAsEver) {
    TDrawScene scene;
    FillIncircleFigure(scene);
    scene.SetViewWindow(TViewWindow{2, 1.5L, 50});
    const std::vector<std::string> calls = Render(scene, 400, 300);
    // Circle box (0, 0)-(2, 2) -> columns 100..200, rows 225..125.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Ellipse 100 225 200 125"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "TextOut 90 227 A"), calls.end());
}

TEST(DrawGrid, LinesOnTheStepsOfTheScaleWithLabels) {
    TDrawScene scene;
    FillIncircleFigure(scene);
    scene.SetGrid(TFormatSettings{","});
    struct TCase {
        long double scale;
        const char* label;  // one tick label that must be there
        std::size_t lines;  // vertical grid lines, the y axis included
    };
    // 400 pixels wide around x 2.005, lines 60 pixels or more apart: 0, 2, 4, 6
    // at 50 pixels per unit; 1.98, 2, 2.02, 2.04 at 5000.
    const TCase cases[] = {{50, "2", 4}, {5000, "2,02", 4}};
    for (const TCase& c : cases) {
        scene.SetViewWindow(TViewWindow{2.005L, 1.5L, c.scale});
        const std::vector<std::string> calls = Render(scene, 400, 300);
        std::size_t vertical = 0;
        bool labelled = false;
        for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
            const TCall call = Parse(calls[i]);
            const TCall next = Parse(calls[i + 1]);
            if (call.name == "MoveTo" && call.args[1] == 0 && next.name == "LineTo" && next.args[1] == 300 &&
                next.args[0] == call.args[0])
                ++vertical;
            if (call.name == "TextOut" && calls[i].ends_with(std::string(" ") + c.label)) labelled = true;
        }
        EXPECT_EQ(vertical, c.lines) << static_cast<double>(c.scale);
        EXPECT_TRUE(labelled) << static_cast<double>(c.scale);
    }
}

TEST(HitNode, NearestElementWithinReachPointsFirst) {
    TDrawScene scene;
    FillIncircleFigure(scene);  // nodes: 0-1 circle, 2 Ci, 3-8 sides, 9-11 A B C
    const std::vector<std::size_t> candidates{1, 2, 4, 6, 8, 9, 10, 11};
    // 100 pixels per unit, the origin at pixel (200, 300) of a 400 x 400 area.
    const std::vector<TPointScene> none;
    const TViewport view(none, TViewWindow{0, 1, 100}, 400, 400);
    struct TCase {
        long double column, row;
        std::optional<std::size_t> node;
    };
    const TCase cases[] = {
            {300, 298, 4},             // 2 pixels above AB (node 4 ends A-B)
            {200, 301, 9},             // on A: the point, not the sides through it
            {300, 99, 1},              // 1 pixel outside the incircle's top (1, 2)
            {300, 200, 2},             // on Ci
            {300, 150, std::nullopt},  // inside the incircle, 50 pixels from everything
            {350, 250, std::nullopt},  // nothing within 5 pixels
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(HitNode(scene.Nodes(), candidates, view, c.column, c.row, 5), c.node)
                << static_cast<double>(c.column) << "," << static_cast<double>(c.row);
    }
    // The same place at a millionfold zoom: the reach shrinks with the pixels.
    const TViewport close(none, TViewWindow{1, 2, 1e8L}, 400, 400);
    EXPECT_EQ(HitNode(scene.Nodes(), candidates, close, 200, 197, 5), std::optional<std::size_t>(1));
    EXPECT_EQ(HitNode(scene.Nodes(), candidates, close, 200, 190, 5), std::nullopt);
}

}  // namespace
}  // namespace geomer
