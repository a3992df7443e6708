// The triangle's special points: centres, median feet, altitude feet.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "expected_value.hpp"
#include "geometry/triangle.hpp"

namespace geomer {
namespace {

using test::Exact;
using test::ExpectFault;
using test::ExpectPoint;
using test::Prints;
using test::TExpected;
using test::TFault;

using TPointRead = TFPoint (TTriangle::*)() const;

struct TPointRow {
    const char* name;
    TPointRead read;
    TExpected x, y;
};

struct TPointCase {
    const char* name;
    TTriangle triangle;
    std::vector<TPointRow> points;
};

void CheckCases(const std::vector<TPointCase>& cases) {
    for (const TPointCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const TPointRow& row : c.points) {
            SCOPED_TRACE(row.name);
            ExpectPoint((c.triangle.*row.read)(), row.x, row.y);
        }
    }
}

TEST(SpecialPoints, RightAndEquilateralTriangles) {
    const std::vector<TPointCase> cases = {
            {"right angle at A, A(0,0) B(4,0) C(0,3)",
             TTriangle(0, 0, 4, 0, 0, 3),
             {
                     {"CenterIn", &TTriangle::CenterIn, Exact(1), Exact(1)},
                     {"CenterOut", &TTriangle::CenterOut, Exact(2), Exact(1.5)},
                     {"MedianeA", &TTriangle::MedianeA, Exact(2), Exact(1.5)},
                     {"MedianeB", &TTriangle::MedianeB, Exact(0), Exact(1.5)},
                     {"MedianeC", &TTriangle::MedianeC, Exact(2), Exact(0)},
                     // The first candidate lies on BC.
                     {"HeightA", &TTriangle::HeightA, Prints("1.44"), Prints("1.92")},
                     // The first candidate (8, 0) is off AC and is reflected through B.
                     {"HeightB", &TTriangle::HeightB, Exact(0), Exact(0)},
                     // AB is horizontal: the foot is (x3, y2) at once.
                     {"HeightC", &TTriangle::HeightC, Exact(0), Exact(0)},
             }},
            {"from sides 5, 3, 4: A(0,0) B(0,4) C(3,0)",
             TTriangle(5.0, 3.0, 4.0),
             {
                     {"CenterIn", &TTriangle::CenterIn, Exact(1), Exact(1)},
                     // AB is vertical and gets the slope 1e95.
                     {"CenterOut", &TTriangle::CenterOut, Exact(1.5), Exact(2)},
                     {"MedianeA", &TTriangle::MedianeA, Exact(1.5), Exact(2)},
                     {"MedianeB", &TTriangle::MedianeB, Exact(1.5), Exact(0)},
                     {"MedianeC", &TTriangle::MedianeC, Exact(0), Exact(2)},
                     {"HeightA", &TTriangle::HeightA, Prints("1.92"), Prints("1.44")},
                     {"HeightB", &TTriangle::HeightB, Exact(0), Exact(0)},
                     {"HeightC", &TTriangle::HeightC, Exact(0), Exact(0)},
             }},
            {"from sides 1, 1, 1",
             TTriangle(1.0, 1.0, 1.0),
             {
                     {"CenterIn", &TTriangle::CenterIn, Prints("0.288675134594813"), Prints("0.5")},
                     {"CenterOut", &TTriangle::CenterOut, Prints("0.288675134594813"), Prints("0.5")},
                     {"HeightA", &TTriangle::HeightA, Prints("0.433012701892219"), Prints("0.75")},
                     {"MedianeA", &TTriangle::MedianeA, Prints("0.433012701892219"), Prints("0.75")},
                     {"HeightB", &TTriangle::HeightB, Prints("0.433012701892219"), Prints("0.25")},
                     {"MedianeB", &TTriangle::MedianeB, Prints("0.433012701892219"), Prints("0.25")},
                     {"HeightC", &TTriangle::HeightC, Prints("0"), Prints("0.5")},
                     {"MedianeC", &TTriangle::MedianeC, Prints("0"), Prints("0.5")},
             }},
    };
    CheckCases(cases);
}

TEST(SpecialPoints, ObtuseTriangleHasFeetOutsideItsSides) {
    CheckCases({
            {"A(0,0) B(4,0) C(5,2)",
             TTriangle(0, 0, 4, 0, 5, 2),
             {
                     {"HeightA beyond B on BC", &TTriangle::HeightA, Prints("3.2"), Prints("-1.6")},
                     {"HeightC beyond B on AB", &TTriangle::HeightC, Exact(5), Exact(0)},
                     {"CenterOut", &TTriangle::CenterOut, Exact(2), Exact(2.25)},
             }},
    });
}

// A vertical line gets a huge finite slope instead of a special case; at
// x = 0 the intersection leaves a tiny x of the order of 1e-96, and the
// true centre's 0 takes its place.
TEST(SpecialPoints, VerticalLinesInTheCentres) {
    CheckCases({
            {"bisector from C vertical at x = 1",
             TTriangle(0, 0, 2, 0, 1, 1),
             {{"CenterIn", &TTriangle::CenterIn, Exact(1), Prints("0.414213562373095")}}},
            {"bisector from C vertical at x = 0",
             TTriangle(-1, 0, 1, 0, 0, 1),
             {{"CenterIn", &TTriangle::CenterIn, Exact(0), Prints("0.414213562373095")}}},
            {"bisector from B vertical at x = 0",
             TTriangle(-1, 0, 0, 2, 1, 0),
             {{"CenterIn", &TTriangle::CenterIn, Exact(0), Prints("0.618033988749895")}}},
            {"AB vertical, its bisector at y = 0",
             TTriangle(0, -2, 0, 2, 3, 0),
             {{"CenterOut", &TTriangle::CenterOut, Prints("0.833333333333333"), Exact(0)}}},
            {"AB horizontal, BC vertical",
             TTriangle(0, 0, 4, 0, 4, 3),
             {{"CenterOut", &TTriangle::CenterOut, Exact(2), Exact(1.5)}}},
    });
}

// Each coordinate is the first end plus half the difference; the mean of the
// two ends rounds to the neighbouring double for these values.
TEST(SpecialPoints, MedianFeetStepHalfwayFromTheFirstEnd) {
    constexpr double first = 0x1.8bf6594a02006p-14;
    constexpr double second = 0x1.5311b70575056p+0;
    constexpr double foot = 0x1.5317e6deda2d6p-1;  // (first + second) / 2 gives ...d7p-1
    CheckCases({
            {"MedianeA from B to C",
             TTriangle(0, 7, first, first, second, second),
             {{"MedianeA", &TTriangle::MedianeA, Exact(foot), Exact(foot)}}},
            {"MedianeB from A to C",
             TTriangle(first, first, 0, 7, second, second),
             {{"MedianeB", &TTriangle::MedianeB, Exact(foot), Exact(foot)}}},
            {"MedianeC from A to B",
             TTriangle(first, first, second, second, 0, 7),
             {{"MedianeC", &TTriangle::MedianeC, Exact(foot), Exact(foot)}}},
    });
}

TEST(SpecialPoints, FaultsPropagate) {
    struct TRow {
        const char* name;
        TTriangle triangle;
        TPointRead read;
        TFault fault;
    };
    const TRow rows[] = {
            {"CenterOut, collinear on a horizontal line (0/0)", TTriangle(0, 0, 2, 0, 4, 0),
             &TTriangle::CenterOut, TFault::InvalidOp},
            {"CenterOut, collinear on a diagonal", TTriangle(0, 0, 1, 1, 2, 2), &TTriangle::CenterOut,
             TFault::ZeroDivide},
            {"CenterIn, A on B", TTriangle(1, 1, 1, 1, 4, 5), &TTriangle::CenterIn, TFault::ZeroDivide},
            {"CenterIn, all three on one point", TTriangle(2, 3, 2, 3, 2, 3), &TTriangle::CenterIn,
             TFault::InvalidOp},
            // The altitude length is read before the horizontal shortcut.
            {"HeightC, A on B on a horizontal side", TTriangle(0, 0, 0, 0, 3, 0), &TTriangle::HeightC,
             TFault::InvalidOp},
            // A nearly flat triangle (D = 1) whose cosine quotient at A rounds
            // beyond -1: the true angle stands in for the faulted one.
            {"HeightB reads that angle", TTriangle(-7479, -4678, 1805, 1129, 0, 0), &TTriangle::HeightB,
             TFault::None},
            {"HeightA reads another angle", TTriangle(-7479, -4678, 1805, 1129, 0, 0), &TTriangle::HeightA,
             TFault::None},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectFault([&] { (row.triangle.*row.read)(); }, row.fault);
    }
}

// With coordinates far from 1 the rounding of a foot that is on the line
// already leaves a cross product far above the absolute bound 1e-9, so the
// bound alone cannot tell the foot from its mirror image through the vertex.
// Every altitude foot must still be the true one.
TEST(SpecialPoints, AltitudeFeetOfLargeTrianglesAreTrueFeet) {
    std::mt19937_64 random(20240611);
    const auto coordinate = [&random] {
        const long double unit = static_cast<long double>(random() >> 11) * 0x1p-53L;
        const double magnitude = static_cast<double>(1e4L + unit * (1e6L - 1e4L));
        return (random() & 1) != 0 ? -magnitude : magnitude;
    };
    struct TAltitude {
        const char* name;
        TPointRead read;
        int vertex, from, to;  // the vertex and the ends of the opposite side
    };
    const TAltitude altitudes[] = {
            {"HeightA", &TTriangle::HeightA, 0, 1, 2},
            {"HeightB", &TTriangle::HeightB, 1, 0, 2},
            {"HeightC", &TTriangle::HeightC, 2, 0, 1},
    };
    int feet_left_of_vertex = 0;
    int feet_right_of_vertex = 0;
    for (int n = 0; n < 300; ++n) {
        double x[3], y[3];
        for (int i = 0; i < 3; ++i) {
            x[i] = coordinate();
            y[i] = coordinate();
        }
        const TTriangle t(x[0], y[0], x[1], y[1], x[2], y[2]);
        long double scale = 0;
        for (int i = 0; i < 3; ++i) scale = std::fmax(scale, std::fmax(std::fabs(x[i]), std::fabs(y[i])));
        const long double tolerance = 1e-9L * scale;

        for (const TAltitude& a : altitudes) {
            SCOPED_TRACE(testing::Message()
                         << "triangle " << n << ", " << a.name << ", A(" << x[0] << ", " << y[0] << ") B("
                         << x[1] << ", " << y[1] << ") C(" << x[2] << ", " << y[2] << ")");
            const TFPoint foot = (t.*a.read)();
            // The true foot: the vertex projected onto the line of the side.
            const long double px = x[a.from], py = y[a.from];
            const long double dx = x[a.to] - px, dy = y[a.to] - py;
            const long double length = std::hypot(dx, dy);
            const long double along = ((x[a.vertex] - px) * dx + (y[a.vertex] - py) * dy) / (length * length);
            const long double true_x = px + along * dx;
            const long double true_y = py + along * dy;

            const long double off_line = ((foot.x - px) * dy - (foot.y - py) * dx) / length;
            EXPECT_LE(std::fabs(off_line), tolerance) << "foot (" << foot.x << ", " << foot.y << ")";
            EXPECT_LE(std::hypot(foot.x - true_x, foot.y - true_y), tolerance)
                    << "foot (" << foot.x << ", " << foot.y << "), true foot (" << true_x << ", " << true_y
                    << ")";
            if (foot.x < x[a.vertex]) ++feet_left_of_vertex;
            if (foot.x > x[a.vertex]) ++feet_right_of_vertex;
        }
    }
    // The sample exercises both choices: the first candidate and its mirror.
    EXPECT_GT(feet_left_of_vertex, 0);
    EXPECT_GT(feet_right_of_vertex, 0);
}

}  // namespace
}  // namespace geomer
