// Orthocentre, bisectors, excircles, nine-point circle, Euler line and the
// classical centres: exact cases, thin, huge, tiny and far-off triangles, the
// Fermat point's defining property, undefined elements and faults.

#include "geometry/extra_elements.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "expected_value.hpp"

namespace geomer {
namespace {

using test::Exact;
using test::ExpectFault;
using test::ExpectValue;
using test::Printed;
using test::Prints;
using test::TExpected;
using test::TFault;

enum class TElement { H, L1, L2, L3, Ea, Eb, Ec, N, Euler, K, Ge, Na, F };

const char* Name(TElement e) {
    switch (e) {
        case TElement::H: return "H";
        case TElement::L1: return "L1";
        case TElement::L2: return "L2";
        case TElement::L3: return "L3";
        case TElement::Ea: return "Ea";
        case TElement::Eb: return "Eb";
        case TElement::Ec: return "Ec";
        case TElement::N: return "N";
        case TElement::Euler: return "Euler";
        case TElement::K: return "K";
        case TElement::Ge: return "Ge";
        case TElement::Na: return "Na";
        case TElement::F: return "F";
    }
    return "?";
}

std::vector<double> Values(const TFPoint& p) {
    return {p.x, p.y};
}
std::vector<double> Values(const std::optional<TFPoint>& p) {
    return p ? Values(*p) : std::vector<double>{};
}
std::vector<double> Values(const TBisector& b) {
    return {b.foot.x, b.foot.y, b.length};
}
std::vector<double> Values(const std::optional<TCircle>& c) {
    if (!c) return {};
    return {c->center.x, c->center.y, c->radius};
}
std::vector<double> Values(const std::optional<TEulerLine>& line) {
    if (!line) return {};
    return {line->first.x, line->first.y, line->second.x, line->second.y};
}

// The element as a list of numbers: x, y of a point; x, y and the length of a
// bisector; x, y and the radius of a circle; two points of the Euler line.
// Empty when the triangle leaves the element undefined.
std::vector<double> Values(const TTriangle& t, TElement e) {
    switch (e) {
        case TElement::H: return Values(Orthocenter(t));
        case TElement::L1: return Values(BisectorA(t));
        case TElement::L2: return Values(BisectorB(t));
        case TElement::L3: return Values(BisectorC(t));
        case TElement::Ea: return Values(ExcircleA(t));
        case TElement::Eb: return Values(ExcircleB(t));
        case TElement::Ec: return Values(ExcircleC(t));
        case TElement::N: return Values(NinePointCircle(t));
        case TElement::Euler: return Values(EulerLine(t));
        case TElement::K: return Values(SymmedianPoint(t));
        case TElement::Ge: return Values(GergonnePoint(t));
        case TElement::Na: return Values(NagelPoint(t));
        case TElement::F: return Values(FermatPoint(t));
    }
    return {};
}

struct TRow {
    TElement element;
    std::vector<TExpected> want;  // empty: the element is undefined
};

struct TCase {
    const char* name;
    TTriangle triangle;
    std::vector<TRow> rows;
};

void CheckCases(const std::vector<TCase>& cases) {
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const TRow& row : c.rows) {
            SCOPED_TRACE(Name(row.element));
            const std::vector<double> got = Values(c.triangle, row.element);
            ASSERT_EQ(got.size(), row.want.size());
            for (std::size_t i = 0; i < got.size(); ++i) {
                SCOPED_TRACE(i);
                ExpectValue(got[i], row.want[i]);
            }
        }
    }
}

constexpr double kTwo40 = 1099511627776.0;  // 2^40

TEST(ExtraElements, RightTriangle345) {
    CheckCases({
            {"right angle at C: A(4,0) B(0,3) C(0,0)",
             TTriangle(4, 0, 0, 3, 0, 0),
             {
                     // The orthocentre is the right-angle vertex.
                     {TElement::H, {Exact(0), Exact(0)}},
                     // Feet dividing the opposite side as 5:4, 3:5 and 4:3.
                     {TElement::L1, {Exact(0), Prints("1.33333333333333"), Prints("4.21637021355784")}},
                     {TElement::L2, {Exact(1.5), Exact(0), Prints("3.35410196624968")}},
                     {TElement::L3,
                      {Prints("1.71428571428571"), Prints("1.71428571428571"), Prints("2.42436610692531")}},
                     // Exradii area / (s - a) = 6 / 3, 6 / 2, 6 / 1.
                     {TElement::Ea, {Exact(-2), Exact(2), Exact(2)}},
                     {TElement::Eb, {Exact(3), Exact(-3), Exact(3)}},
                     {TElement::Ec, {Exact(6), Exact(6), Exact(6)}},
                     // Halfway between the hypotenuse's midpoint and C; R / 2.
                     {TElement::N, {Exact(1), Exact(0.75), Exact(1.25)}},
                     // Through the circumcentre (2, 1.5) and C, 5 further on.
                     {TElement::Euler, {Exact(2), Exact(1.5), Exact(-2), Exact(-1.5)}},
                     // The midpoint of the altitude from the right angle.
                     {TElement::K, {Prints("0.72"), Prints("0.96")}},
                     {TElement::Ge, {Prints("0.727272727272727"), Prints("0.818181818181818")}},
                     // 3 G - 2 I with G = (4/3, 1) and I = (1, 1).
                     {TElement::Na, {Exact(2), Exact(1)}},
             }},
            {"from sides 3, 4, 5: C(2.4, 3.2) is the right-angle vertex",
             TTriangle(3.0, 4.0, 5.0),
             {
                     {TElement::H, {Prints("2.4"), Prints("3.2")}},
                     {TElement::Ea, {Prints("2"), Prints("6"), Prints("2")}},
                     {TElement::Eb, {Prints("3"), Prints("-1"), Prints("3")}},
                     {TElement::Ec, {Prints("-6"), Prints("2"), Prints("6")}},
                     {TElement::N, {Prints("1.2"), Prints("2.85"), Exact(1.25)}},
             }},
    });
}

TEST(ExtraElements, EulerLineThroughCentroidAndOrthocentre) {
    CheckCases({
            // Circumcentre (0, 0.875), orthocentre (0, 2.25): the axis x = 0.
            {"isosceles A(-3,0) B(3,0) C(0,4)",
             TTriangle(-3, 0, 3, 0, 0, 4),
             {
                     {TElement::Euler, {Exact(0), Exact(0.875), Exact(0), Exact(6.875)}},
                     {TElement::H, {Exact(0), Exact(2.25)}},
                     {TElement::N, {Exact(0), Prints("1.5625"), Prints("1.5625")}},
                     {TElement::K, {Exact(0), Prints("1.67441860465116")}},
             }},
            // Close to equilateral, but not within rounding: the line is the axis.
            {"isosceles A(0,0) B(1,0) C(0.5, 0.8660254)",
             TTriangle(0, 0, 1, 0, 0.5, 0.8660254),
             {{TElement::Euler,
               {Exact(0.5), Prints("0.288675132071854"), Exact(0.5), Prints("1.28867513207185")}}}},
            // Obtuse at C: the orthocentre (1, 3) lies outside, above C.
            {"obtuse A(0,0) B(4,0) C(1,1)",
             TTriangle(0, 0, 4, 0, 1, 1),
             {
                     {TElement::H, {Exact(1), Exact(3)}},
                     {TElement::N, {Exact(1.5), Exact(1), Prints("1.11803398874989")}},
                     {TElement::Euler,
                      {Exact(2), Exact(-1), Prints("1.02985749985467"), Prints("2.88057000058133")}},
             }},
    });

    // The centroid lies on the line of a scalene triangle too.
    const TTriangle t(-10, -10, 6, -7, -5, 2);
    const std::optional<TEulerLine> line = EulerLine(t);
    ASSERT_TRUE(line.has_value());
    const long double gx = (-10.0L + 6 - 5) / 3;
    const long double gy = (-10.0L - 7 + 2) / 3;
    const long double dx = line->second.x - line->first.x;
    const long double dy = line->second.y - line->first.y;
    const long double off = (dx * (gy - line->first.y) - dy * (gx - line->first.x)) / std::hypot(dx, dy);
    EXPECT_LT(std::fabs(off), 1e-14L);
}

// The three sides as doubles are equilateral to rounding only; every centre
// is the centroid to a few units in the last place, and there is no Euler line.
TEST(ExtraElements, EquilateralTriangleHasOneCentreAndNoEulerLine) {
    const struct {
        const char* name;
        TTriangle triangle;
    } cases[] = {
            {"from sides 1, 1, 1", TTriangle(1.0, 1.0, 1.0)},
            {"A(0,0) B(1,0) C(0.5, sqrt(3)/2)", TTriangle(0, 0, 1, 0, 0.5, 0.8660254037844386)},
            {"side 1000 at (1000, 1000)",
             TTriangle(1000, 1000, 2000, 1000, 1500, 1000 + 500 * 1.7320508075688772)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TTriangle& t = c.triangle;
        const long double gx = (static_cast<long double>(t.X1()) + t.X2() + t.X3()) / 3;
        const long double gy = (static_cast<long double>(t.Y1()) + t.Y2() + t.Y3()) / 3;
        const long double side = t.DistAB();
        for (TElement e : {TElement::H, TElement::N, TElement::K, TElement::Ge, TElement::Na, TElement::F}) {
            SCOPED_TRACE(Name(e));
            const std::vector<double> p = Values(t, e);
            ASSERT_GE(p.size(), 2u);
            EXPECT_LT(std::hypot(p[0] - gx, p[1] - gy), 4e-16L * side);
        }
        EXPECT_FALSE(EulerLine(t).has_value());
    }
    // Exradii sqrt(3)/2 and the nine-point radius sqrt(3)/6 of a unit side.
    const TTriangle unit(1.0, 1.0, 1.0);
    for (TElement e : {TElement::Ea, TElement::Eb, TElement::Ec}) {
        EXPECT_EQ(Printed(Values(unit, e)[2]), "0.866025403784439") << Name(e);
    }
    EXPECT_EQ(Printed(Values(unit, TElement::N)[2]), "0.288675134594813");
}

// A triangle with an angle of 120 degrees or more has its Fermat point at
// that vertex, whichever vertex it is.
TEST(ExtraElements, FermatPointAtTheObtuseVertexFrom120Degrees) {
    CheckCases({
            {"153 degrees at A", TTriangle(0, 0, 1, 0, -1, 0.5), {{TElement::F, {Exact(0), Exact(0)}}}},
            {"153 degrees at B", TTriangle(1, 0, 0, 0, -1, 0.5), {{TElement::F, {Exact(0), Exact(0)}}}},
            {"153 degrees at C", TTriangle(-1, 0.5, 1, 0, 0, 0), {{TElement::F, {Exact(0), Exact(0)}}}},
            {"flat, B between A and C", TTriangle(0, 0, 1, 0, 3, 0), {{TElement::F, {Exact(1), Exact(0)}}}},
    });
    // At 120 degrees to rounding the point is the vertex, or next to it.
    const TTriangle at120(0, 0, 2, 0, -1, 1.7320508075688772);
    const TFPoint f = FermatPoint(at120);
    EXPECT_LT(std::hypot(f.x, f.y), 1e-15);
}

// Below 120 degrees every side is seen from the Fermat point at 120 degrees.
TEST(ExtraElements, FermatPointSeesEverySideAt120Degrees) {
    const struct {
        const char* name;
        TTriangle triangle;
    } cases[] = {
            {"right angle, 3-4-5", TTriangle(4, 0, 0, 3, 0, 0)},
            {"116.6 degrees at C", TTriangle(0, 0, 4, 0, 1, 1)},
            {"119.9 degrees at A", TTriangle(0, 0, 1, 0, std::cos(2.0926), std::sin(2.0926))},
            {"acute, far off", TTriangle(1e6 - 10, 1e6 - 10, 1e6 + 6, 1e6 - 7, 1e6 - 5, 1e6 + 2)},
    };
    const long double third = 2 * 3.14159265358979323846L / 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TTriangle& t = c.triangle;
        const TFPoint f = FermatPoint(t);
        const long double px[3] = {t.X1() - static_cast<long double>(f.x),
                                   t.X2() - static_cast<long double>(f.x),
                                   t.X3() - static_cast<long double>(f.x)};
        const long double py[3] = {t.Y1() - static_cast<long double>(f.y),
                                   t.Y2() - static_cast<long double>(f.y),
                                   t.Y3() - static_cast<long double>(f.y)};
        for (int i = 0; i < 3; ++i) {
            const int j = (i + 1) % 3;
            const long double angle =
                    std::atan2(std::fabs(px[i] * py[j] - py[i] * px[j]), px[i] * px[j] + py[i] * py[j]);
            EXPECT_NEAR(static_cast<double>(angle), static_cast<double>(third), 1e-9)
                    << "vertices " << i << j;
        }
    }
}

// Thin, far, huge and tiny triangles with values known exactly: formulas that
// subtract nearly equal sides, or multiply coordinates before shifting them
// to a vertex, lose these digits.
TEST(ExtraElements, ThinFarHugeAndTinyTriangles) {
    const double h = 0x1p-20;
    const double big = 0x1p1000;
    const double small = 0x1p-1000;
    CheckCases({
            // Angle C is 180 degrees less 2^-19 radians.
            {"thin isosceles A(0,0) B(2,0) C(1, 2^-20)",
             TTriangle(0, 0, 2, 0, 1, h),
             {
                     {TElement::H, {Exact(1), Exact(0x1p20)}},
                     {TElement::N, {Exact(1), Exact(0x1p18 + 0x1p-22), Exact(0x1p18 + 0x1p-22)}},
                     {TElement::L3, {Exact(1), Exact(0), Exact(h)}},
                     // s - a = 1: the exradius is the area, 2^-20.
                     {TElement::Ea, {Exact(2 + 0x1p-41), Exact(h), Exact(h)}},
                     // s - c = sqrt(1 + 2^-40) - 1, about 2^-41.
                     {TElement::Ec, {Exact(1), Exact(-(0x1p21 + 0x1p-21)), Exact(0x1p21 + 0x1p-21)}},
             }},
            {"3-4-5 moved by (2^40, 2^40)",
             TTriangle(kTwo40 + 4, kTwo40, kTwo40, kTwo40 + 3, kTwo40, kTwo40),
             {
                     {TElement::H, {Exact(kTwo40), Exact(kTwo40)}},
                     {TElement::Ea, {Exact(kTwo40 - 2), Exact(kTwo40 + 2), Exact(2)}},
                     {TElement::N, {Exact(kTwo40 + 1), Exact(kTwo40 + 0.75), Exact(1.25)}},
                     {TElement::Euler,
                      {Exact(kTwo40 + 2), Exact(kTwo40 + 1.5), Exact(kTwo40 - 2), Exact(kTwo40 - 1.5)}},
                     {TElement::K, {Prints("1099511627776.72"), Prints("1099511627776.96")}},
                     {TElement::Na, {Exact(kTwo40 + 2), Exact(kTwo40 + 1)}},
             }},
            {"3-4-5 times 2^1000",
             TTriangle(4 * big, 0, 0, 3 * big, 0, 0),
             {
                     {TElement::H, {Exact(0), Exact(0)}},
                     {TElement::Ea, {Exact(-2 * big), Exact(2 * big), Exact(2 * big)}},
                     {TElement::Ec, {Exact(6 * big), Exact(6 * big), Exact(6 * big)}},
                     {TElement::N, {Exact(big), Exact(0.75 * big), Exact(1.25 * big)}},
                     {TElement::Euler,
                      {Exact(2 * big), Exact(1.5 * big), Exact(-2 * big), Exact(-1.5 * big)}},
                     {TElement::Na, {Exact(2 * big), Exact(big)}},
             }},
            {"3-4-5 times 2^-1000",
             TTriangle(4 * small, 0, 0, 3 * small, 0, 0),
             {
                     {TElement::H, {Exact(0), Exact(0)}},
                     {TElement::Eb, {Exact(3 * small), Exact(-3 * small), Exact(3 * small)}},
                     {TElement::N, {Exact(small), Exact(0.75 * small), Exact(1.25 * small)}},
                     {TElement::Na, {Exact(2 * small), Exact(small)}},
             }},
    });
}

// Every printed value is the true one to its 15 digits, where the formulas
// in doubles round away from it: a point on an axis through the rounded
// vertex C of a triangle given by its sides, an angle of exactly 120 degrees,
// a needle whose semiperimeter exceeds its long sides by 5e-11.
TEST(ExtraElements, TrueValuesOfTrianglesGivenBySides) {
    CheckCases({
            // L3 lies on AB, the y axis; the formula from C printed 6.09E-17.
            {"sides 3 4 5",
             TTriangle(3, 4, 5),
             {{TElement::L3, {Exact(0), Prints("2.85714285714286"), Prints("2.42436610692531")}}}},
            // a^2 = b^2 + c^2 + b c: the angle at A = (0, 0) is 120 degrees.
            {"sides 7 3 5", TTriangle(7, 3, 5), {{TElement::F, {Exact(0), Exact(0)}}}},
            // s - b = 5e-11 and the area 5e-11: both exradii at the long sides
            // are 1 (1.00000000005 before).
            {"sides 1E-10 1 1",
             TTriangle(1e-10, 1, 1),
             {
                     {TElement::Eb, {Prints("1"), Prints("-5E-11"), Prints("1")}},
                     {TElement::Ec, {Prints("-1"), Prints("5E-11"), Prints("1")}},
                     {TElement::L3, {Exact(0), Prints("0.9999999999"), Prints("1.41421356226703E-10")}},
             }},
    });
}

// A flat triangle leaves the elements at infinity undefined; values beyond
// the double range fault when they are rounded.
TEST(ExtraElements, UndefinedElementsAndFaults) {
    CheckCases({{"flat, B between A and C",
                 TTriangle(0, 0, 1, 0, 3, 0),
                 {
                         {TElement::H, {}},
                         {TElement::N, {}},
                         {TElement::Euler, {}},
                         {TElement::Eb, {}},
                         // The bisector at the straight angle has length zero.
                         {TElement::L2, {Exact(1), Exact(0), Exact(0)}},
                 }},
                {"flat, B and C in one point",
                 TTriangle(0, 0, 0, 1, 0, 1),
                 {
                         {TElement::H, {}},
                         {TElement::Ge, {}},
                         {TElement::Eb, {}},
                         {TElement::Ec, {}},
                         {TElement::K, {Exact(0), Exact(1)}},
                 }}});

    // Nearly flat at a vertex near the double limit: the orthocentre lies
    // near 2.5e315 and the excircle opposite C is as large.
    const TTriangle huge(0, 0, 1e308, 0, 0.5e308, 1e300);
    ExpectFault([&] { Orthocenter(huge); }, TFault::Overflow);
    ExpectFault([&] { ExcircleC(huge); }, TFault::Overflow);
    ExpectFault([&] { NinePointCircle(huge); }, TFault::Overflow);
    ExpectFault([&] { SymmedianPoint(huge); }, TFault::None);

    // Side AB of 2e308 is beyond the double range and its reading faults;
    // the elements that the formulas read it for lie within the range (the
    // bisector from A is 1.53e308 long) and come out without a fault, the
    // orthocentre (the right-angle vertex C) too.
    const TTriangle wide(-1e308, 0, 1e308, 0, 0, 1e308);
    ExpectFault([&] { static_cast<void>(wide.DistAB()); }, TFault::Overflow);
    ExpectFault([&] { BisectorA(wide); }, TFault::None);
    ExpectFault([&] { static_cast<void>(GergonnePoint(wide)); }, TFault::None);
    ASSERT_EQ(Values(wide, TElement::H), (std::vector<double>{0, 1e308}));
}

}  // namespace
}  // namespace geomer
