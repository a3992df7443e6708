// A line through two points, cut to the part that a box shows.

#include "scene/line_clip.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace geomer {
namespace {

// The segment lists x1, y1, x2, y2, while the box lists xmin, xmax, ymin, ymax, so the two brace
// lists read differently.
struct TClipCase {
    const char* name;
    TSegment through;
    TBox box;
    std::optional<TSegment> want;
};

// The two points only fix a line and its direction, and the result may reach beyond them: (0, 0)
// and (1, 1) give y = x, which the box -2..2 x -1..3 cuts at (-1, -1) and (2, 2). A single shared
// point still counts as a hit, with both ends equal. Coinciding points give no direction and so no
// result, even inside the box.
TEST(ClipLine, CutsTheLineAtTheBoxEdges) {
    const TBox square{0, 10, 0, 10};
    const std::vector<TClipCase> cases = {
            {"diagonal, leaving through top and right", {0, 0, 1, 1}, {-2, 2, -1, 3}, TSegment{-1, -1, 2, 2}},
            {"the ends follow the direction of the points",
             {1, 1, 0, 0},
             {-2, 2, -1, 3},
             TSegment{2, 2, -1, -1}},
            {"horizontal, leftwards", {3, 5, 1, 5}, square, TSegment{10, 5, 0, 5}},
            {"vertical", {4, 0, 4, 1}, square, TSegment{4, 0, 4, 10}},
            {"along an edge", {0, 3, 0, 4}, square, TSegment{0, 0, 0, 10}},
            {"both points far outside", {-100, -95, 100, 105}, square, TSegment{0, 5, 5, 10}},
            {"touching a corner only", {0, 10, 1, 11}, square, TSegment{0, 10, 0, 10}},
            {"a box of zero height", {0, 0, 1, 1}, {-5, 5, 2, 2}, TSegment{2, 2, 2, 2}},
            {"misses the box", {0, 20, 1, 21}, square, std::nullopt},
            {"vertical, beside the box", {11, 0, 11, 1}, square, std::nullopt},
            {"horizontal, below the box", {0, -1, 1, -1}, square, std::nullopt},
            {"the two points coincide", {5, 5, 5, 5}, square, std::nullopt},
    };
    for (const TClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<TSegment> got = ClipLine(c.through, c.box);
        ASSERT_EQ(got.has_value(), c.want.has_value());
        if (!got) continue;
        // Compared exactly, without a tolerance, so an end that rounding moves off its edge fails.
        EXPECT_EQ(got->x1, c.want->x1);
        EXPECT_EQ(got->y1, c.want->y1);
        EXPECT_EQ(got->x2, c.want->x2);
        EXPECT_EQ(got->y2, c.want->y2);
    }
}

// A steep line through a wide box: the ends are on the bottom and top edges
// exactly, and the x that rounding gives stays inside the box.
TEST(ClipLine, EndsLieOnTheEdgesOfAFigureBox) {
    const TBox box{-1e6, 1e6, -0.5, 0.5};
    const std::optional<TSegment> got = ClipLine({0.1, 0.3, 0.1 + 1e-9, 0.3 + 1}, box);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->y1, -0.5);
    EXPECT_EQ(got->y2, 0.5);
    // From y = 0.3 the line goes 0.8 down and 0.2 up, and x changes by 1e-9 per unit of y. Doubles
    // near 0.1 are about 1.4e-17 apart, so this tolerance accepts no neighbouring value.
    EXPECT_NEAR(got->x1, 0.1 - 0.8e-9, 1e-17);
    EXPECT_NEAR(got->x2, 0.1 + 0.2e-9, 1e-17);
}

}  // namespace
}  // namespace geomer
