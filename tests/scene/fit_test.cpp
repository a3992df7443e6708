// The fitting of a figure to the drawing area, unit by unit: the box, the
// scale of one axis, the common scale and the mapping to pixels.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "scene/fit.hpp"

namespace geomer {
namespace {

// Infinity serves both as a box corner and as a point to map; the two give different results,
// since only the infinite box makes the arithmetic lose its number.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Builds scene nodes from bare coordinate pairs, setting x and y and leaving every other field as
// a new node has it. The order of the pairs is kept, and the box test depends on that: a NaN in
// first place gives another result than one further on.
std::vector<TPointScene> Nodes(std::initializer_list<std::pair<double, double>> points) {
    std::vector<TPointScene> nodes;
    for (const auto& [x, y] : points) {
        TPointScene node;
        node.x = x;
        node.y = y;
        nodes.push_back(node);
    }
    return nodes;
}

// No points give no box at all, which is distinct from a box of zero extent around a single point.
TEST(FitBox, HoldsEveryPointAndStartsFromTheFirst) {
    EXPECT_FALSE(BoundingBox({}).has_value());

    const auto box = BoundingBox(Nodes({{0, 0}, {4, 0}, {0, 3}, {-1, 2}}));
    ASSERT_TRUE(box.has_value());
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The last point, (-1, 2), moves xmin alone, so a box that merely kept its first
    // corner would fail here.
    EXPECT_EQ((std::array{box->xmin, box->xmax, box->ymin, box->ymax}), (std::array{-1.0, 4.0, 0.0, 3.0}));

    // A NaN later on never wins a comparison; a NaN first stays in the box.
    const auto later = BoundingBox(Nodes({{0, 0}, {kNaN, 1}, {4, 3}}));
    EXPECT_EQ((std::array{later->xmin, later->xmax, later->ymin, later->ymax}),
              (std::array{0.0, 4.0, 0.0, 3.0}));
    EXPECT_TRUE(std::isnan(BoundingBox(Nodes({{kNaN, 0}, {4, 3}}))->xmin));
}

// The scale is size / (hi - lo) / 1.2, so the extent takes up 1/1.2 of the pixels: 450 / 3 / 1.2 =
// 125. The sign follows the direction of the extent.
TEST(FitScale, FillsFiveSixthsOrGivesNone) {
    struct {
        const char* what;
        int size;
        double lo, hi;
        // Empty means the axis sets no scale, while 0 is a real result: an infinite extent or an
        // empty area still yields a value.
        std::optional<double> scale;
    } const cases[] = {
            {"width of the right triangle", 353, 0, 4, 353 / 4.8},
            {"height of the right triangle", 450, 0, 3, 125},
            {"reversed extent", 450, 3, 0, -125},
            {"zero extent", 353, 2, 2, std::nullopt},
            {"quotient beyond the double range", 353, 0, 1e-320, std::nullopt},
            {"extent beyond the double range", 353, -1.7e308, 1.7e308, 353 / 1.7e308 / 2 / 1.2},
            {"infinite extent", 353, 0, kInf, 0},
            {"opposite infinities", 353, -kInf, kInf, 0},
            {"not a number", 353, 0, kNaN, std::nullopt},
            {"empty area", 0, 0, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<double> scale = FitScale(c.size, c.lo, c.hi);
        // Must stop the test on a mismatch, because the comparison below dereferences both
        // optionals after checking just one.
        ASSERT_EQ(scale.has_value(), c.scale.has_value());
        if (scale) {
            EXPECT_DOUBLE_EQ(*scale, *c.scale);
        }
    }
}

// The smaller of the two axis scales wins: for the box 1 x 3 the width would allow 353 / 1.2,
// about 294, but the height allows 125. An axis without a scale drops out, and with neither the
// scale is 1.
TEST(FitScale, TheTighterAxisGovernsBoth) {
    struct {
        const char* what;
        TBox box;
        int width, height;
        double scale;
    } const cases[] = {
            {"horizontal is tighter", {0, 4, 0, 3}, 353, 450, 353 / 4.8},
            {"vertical is tighter", {0, 1, 0, 3}, 353, 450, 125},
            {"only a vertical extent", {2, 2, 0, 3}, 353, 450, 125},
            {"only a horizontal extent", {0, 4, 5, 5}, 353, 450, 353 / 4.8},
            {"no extent at all", {1, 1, 1, 1}, 353, 450, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(TFit(c.box, c.width, c.height).Scale(), c.scale);
    }
}

// A pixel is the area's centre plus the scaled distance from the box's centre, with the sign
// turned for rows. Vertex A: 176.5 - 2 * 73.54 = 29.42 gives column 29, and 225 + 1.5 * 73.54 =
// 335.3 gives row 335.
TEST(FitMapping, ModelPointsToPixels) {
    struct {
        const char* what;
        TBox box;
        int width, height;
        double x, y;
        int column, row;
    } const cases[] = {
            {"vertex A of the right triangle", {0, 4, 0, 3}, 353, 450, 0, 0, 29, 335},
            {"vertex B", {0, 4, 0, 3}, 353, 450, 4, 0, 324, 335},
            {"vertex C: rows grow downwards", {0, 4, 0, 3}, 353, 450, 0, 3, 29, 115},
            {"the box centre is the area centre", {0, 4, 0, 3}, 353, 450, 2, 1.5, 176, 225},
            // The frame 171.5..181.5 x 0..375 on 353 x 450 has the scale 1 and
            // maps x to x, y to 412.5 - y: halves go to the even pixel.
            {"halfway down to the even column", {171.5, 181.5, 0, 375}, 353, 450, 176.5, 187.5, 176, 225},
            {"halfway up to the even column and row",
             {171.5, 181.5, 0, 375},
             353,
             450,
             177.5,
             374.5,
             178,
             38},
            // Left of and below the area the halves go to the even pixel too.
            {"negative halves to the even column and row",
             {171.5, 181.5, 0, 375},
             353,
             450,
             -1.5,
             412.5 + 0.5,
             -2,
             0},
            {"just short of a half stays below it",
             {171.5, 181.5, 0, 375},
             353,
             450,
             2.4999999,
             9.75,
             2,
             403},
            {"an axis of zero extent maps to its centre", {2, 2, 0, 3}, 353, 450, 2, 1.5, 176, 225},
            {"not a number goes to the centre", {0, 4, 0, 3}, 353, 450, kNaN, kNaN, 176, 225},
            // inf - inf on an infinite box is no number.
            {"infinity in an infinite box goes to the centre",
             {0, kInf, 0, kInf},
             353,
             450,
             kInf,
             1,
             176,
             225},
            {"far points are held to 2^30", {0, 4, 0, 3}, 353, 450, 1e300, 1e300, 1 << 30, -(1 << 30)},
            {"infinity in a finite box is held to 2^30",
             {0, 4, 0, 3},
             353,
             450,
             kInf,
             -kInf,
             1 << 30,
             1 << 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TFit fit(c.box, c.width, c.height);
        EXPECT_EQ(fit.Column(c.x, c.width), c.column);
        EXPECT_EQ(fit.Row(c.y, c.height), c.row);
        // Every node at once, the point between the box's corners: the
        // same pixels as one at a time.
        const std::vector<TPointScene> nodes =
                Nodes({{c.box.xmin, c.box.ymin}, {c.x, c.y}, {c.box.xmax, c.box.ymax}});
        // Sized beforehand, one pixel per node, since the results are read back by the node's
        // index.
        std::vector<TPixel> pixels(nodes.size());
        fit.Place(nodes, c.width, c.height, pixels);
        EXPECT_EQ((std::array{pixels[1].column, pixels[1].row}), (std::array{c.column, c.row}));
        // The first corner is checked against the single-point calls instead of fixed numbers, so
        // it also covers the infinite box.
        EXPECT_EQ((std::array{pixels[0].column, pixels[0].row}),
                  (std::array{fit.Column(c.box.xmin, c.width), fit.Row(c.box.ymin, c.height)}));
    }
}

}  // namespace
}  // namespace geomer
