// The bounds that the short classic formulas give of their own error: each
// must hold the true value (the exact value for the doubles as read, within
// its 80-bit rounding), on ordinary triangles and on those where the bound is
// hardest to keep (far from the origin, tiny, huge, results below the normal
// doubles); and on a well-shaped triangle they must be tight enough to
// settle the value alone.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "classic_route.hpp"
#include "geometry/accurate.hpp"
#include "geometry/classic_bounds.hpp"
#include "geometry/quick_settle.hpp"
#include "numeric/extended.hpp"

namespace geomer {
namespace {

using TVertices = std::array<double, 6>;

// The true value as TrueValue gives it, rounded to 80 bits: the bound is
// widened by that rounding.
void ExpectHeld(long double classic, long double bound, long double truth, const std::string& what) {
    const long double reach = bound + std::fabs(truth) * kExtendedUnit;
    EXPECT_LE(std::fabs(classic - truth), reach) << what << ": classic " << static_cast<double>(classic)
                                                 << ", true " << static_cast<double>(truth);
}

// Every bounded value of one triangle against its true value.  Returns how
// many of them the bound settles alone.
int CheckTriangle(const TVertices& v) {
    const std::string where = "triangle " + std::to_string(v[0]) + " " + std::to_string(v[1]) + " " +
                              std::to_string(v[2]) + " " + std::to_string(v[3]) + " " + std::to_string(v[4]) +
                              " " + std::to_string(v[5]);
    const classic::TClassicTriangle r(v[0], v[1], v[2], v[3], v[4], v[5]);
    TAccurateValues truth(TTriangleDefinition::OfVertices(v));
    if (truth.Flat()) return 0;
    int settled = 0;
    const auto check = [&](long double classic, long double bound, TMeasure measure, const char* what) {
        ExpectHeld(classic, bound, truth.TrueValue(measure), where + ", " + what);
        settled += settling::ClassicStands(classic, bound) ? 1 : 0;
    };
    using M = TMeasure;
    const double ab = r.DistAB(), bc = r.DistBC(), ac = r.DistAC();
    check(ab, ClassicDistanceBound(ab), M::SideC, "c");
    check(bc, ClassicDistanceBound(bc), M::SideA, "a");
    check(ac, ClassicDistanceBound(ac), M::SideB, "b");
    check(r.Perimeter(), ClassicPerimeterBound(ab, bc, ac, r.Perimeter()), M::Perimeter, "perimeter");
    const struct {
        TFPoint foot;
        double xFrom, xTo, yFrom, yTo;
        M x, y;
    } feet[] = {
            {r.MedianeA(), v[2], v[4], v[3], v[5], M::MedianAX, M::MedianAY},
            {r.MedianeB(), v[0], v[4], v[1], v[5], M::MedianBX, M::MedianBY},
            {r.MedianeC(), v[0], v[2], v[1], v[3], M::MedianCX, M::MedianCY},
    };
    for (const auto& f : feet) {
        check(f.foot.x, ClassicMidpointBound(f.xFrom, f.xTo, f.foot.x), f.x, "median foot x");
        check(f.foot.y, ClassicMidpointBound(f.yFrom, f.yTo, f.foot.y), f.y, "median foot y");
    }
    const long double cx = (((Extended(v[0]) + v[2]) + v[4]) / 3).Raw();
    const long double cy = (((Extended(v[1]) + v[3]) + v[5]) / 3).Raw();
    check(cx, ClassicCentroidBound(v[0], v[2], v[4], cx), M::CentroidX, "centroid x");
    check(cy, ClassicCentroidBound(v[1], v[3], v[5], cy), M::CentroidY, "centroid y");
    return settled;
}

TEST(ClassicBounds, HoldTheTrueValue) {
    const TVertices cases[] = {
            {0, 0, 4, 0, 0, 3},
            {-10, -10, 6, -7, -5, 2},
            {0.1, 0.2, 0.7, -0.3, 0.45, 0.9},
            // Far from the origin: the midpoints' and the centroid's
            // roundings are those of the coordinates, not of the triangle.
            {1e6, 1e6, 1e6 + 1, 1e6, 1e6, 1e6 + 0.7},
            {-3e15, 2e15, -3e15 + 7, 2e15 + 1, -3e15 + 2, 2e15 + 9},
            // Symmetric about the origin: exact zeros.
            {-2, -1, 2, -1, 0, 1},
            {1e-150, 2e-150, 5e-150, -1e-150, 3e-150, 4e-150},
            {1e150, 2e150, 5e150, -1e150, 3e150, 4e150},
            // Midpoints and sides below the normal doubles.
            {1e-310, 0, 3e-310, 1e-310, 0, 2e-310},
            {5e-324, 0, 0, 5e-324, 1e-323, 1e-323},
    };
    for (const TVertices& v : cases) CheckTriangle(v);
}

TEST(ClassicBounds, HoldTheTrueValueOnRandomTriangles) {
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> exponent(-300, 300);
    std::uniform_int_distribution<int> offset(-8, 16);
    for (int i = 0; i < 3000; ++i) {
        const double scale = std::ldexp(1.0, exponent(random));
        const double shiftX = unit(random) * std::pow(10.0, offset(random)) * scale;
        const double shiftY = unit(random) * std::pow(10.0, offset(random)) * scale;
        TVertices v{};
        for (std::size_t k = 0; k < 3; ++k) {
            v[2 * k] = shiftX + unit(random) * scale;
            v[2 * k + 1] = shiftY + unit(random) * scale;
        }
        CheckTriangle(v);
    }
}

TEST(ClassicBounds, SettleAWellShapedTriangle) {
    // Every one of the 12 bounded values: three sides, the perimeter, six
    // coordinates of median feet (two of them exact zeros here) and two of
    // the centroid.
    EXPECT_EQ(CheckTriangle({0, 0, 4, 0, 0, 3}), 12);
    EXPECT_EQ(CheckTriangle({-10, -10, 6, -7, -5, 2}), 12);
}

TEST(ClassicBounds, Stands) {
    const struct {
        long double classic, bound;
        bool stands;
    } cases[] = {
            {5, 1e-15L, true},
            {5, 1e-14L, false},
            {9.99999999999999L, 1e-15L, true},
            {0, 0, true},
            {1e-17L, 1e-16L, false},
            {1, std::numeric_limits<long double>::infinity(), false},
            {-2.5L, 1e-16L, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(settling::ClassicStands(c.classic, c.bound), c.stands)
                << static_cast<double>(c.classic) << " within " << static_cast<double>(c.bound);
    }
}

}  // namespace
}  // namespace geomer
