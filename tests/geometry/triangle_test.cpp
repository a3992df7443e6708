// The triangle model: construction, the scalar measures, the degeneracy test
// and the faults they raise.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "expected_value.hpp"
#include "geometry/triangle.hpp"

namespace geomer {

namespace {

using test::Exact;
using test::ExpectFault;
using test::ExpectValue;
using test::Prints;
using test::TExpected;
using test::TFault;

using TMeasureReader = double (TTriangle::*)() const;

struct TMeasureRow {
    const char* name;
    TMeasureReader read;
    TExpected want;
};

void ExpectMeasures(const TTriangle& t, const std::vector<TMeasureRow>& rows) {
    for (const TMeasureRow& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectValue((t.*row.read)(), row.want);
    }
}

TTriangle FromPoints(const std::array<double, 6>& p) {
    return TTriangle(p[0], p[1], p[2], p[3], p[4], p[5]);
}

// The 3-4-5 right triangle, whichever way it is built.
const std::vector<TMeasureRow> kRightTriangleMeasures = {
        {"DistAB", &TTriangle::DistAB, Exact(4)},
        {"DistBC", &TTriangle::DistBC, Exact(5)},
        {"DistAC", &TTriangle::DistAC, Exact(3)},
        {"Perimeter", &TTriangle::Perimeter, Exact(12)},
        {"Area", &TTriangle::Area, Exact(6)},
        {"AngleA", &TTriangle::AngleA, Prints("1.5707963267949")},
        {"AngleB", &TTriangle::AngleB, Prints("0.643501108793284")},
        {"AngleC", &TTriangle::AngleC, Prints("0.927295218001612")},
        {"RadiusIn", &TTriangle::RadiusIn, Prints("1")},
        {"RadiusOut", &TTriangle::RadiusOut, Prints("2.5")},
};

TEST(TriangleMeasures, RightTriangleFromCoordinates) {
    const TTriangle t(0, 0, 4, 0, 0, 3);
    ExpectMeasures(t, kRightTriangleMeasures);
    EXPECT_FALSE(t.IsDegenerate());  // D = 12
}

TEST(TriangleMeasures, RightTriangleFromSidesRunsClockwise) {
    const TTriangle t(5.0, 3.0, 4.0);
    EXPECT_EQ((std::array{t.X1(), t.Y1(), t.X2(), t.Y2(), t.X3(), t.Y3()}),
              (std::array{0.0, 0.0, 0.0, 4.0, 3.0, 0.0}));
    ExpectMeasures(t, kRightTriangleMeasures);
    EXPECT_FALSE(t.IsDegenerate());  // D = -12
}

TEST(TriangleMeasures, EquilateralFromSides) {
    const TTriangle t(1.0, 1.0, 1.0);
    EXPECT_EQ((std::array{t.X1(), t.Y1(), t.X2(), t.Y2()}), (std::array{0.0, 0.0, 0.0, 1.0}));
    test::ExpectPoint(TFPoint{t.X3(), t.Y3()}, Prints("0.866025403784439"), Prints("0.5"));
    // The double nearest sqrt(3)/2.  Rounding the arc cosine to a double
    // before taking the sine would give the next double up.
    EXPECT_EQ(t.X3(), 0x1.bb67ae8584caap-1);
    ExpectMeasures(t, {
                              {"Area", &TTriangle::Area, Prints("0.433012701892219")},
                              {"AngleA", &TTriangle::AngleA, Prints("1.0471975511966")},
                              {"AngleB", &TTriangle::AngleB, Prints("1.0471975511966")},
                              {"AngleC", &TTriangle::AngleC, Prints("1.0471975511966")},
                              {"RadiusIn", &TTriangle::RadiusIn, Prints("0.288675134594813")},
                              {"RadiusOut", &TTriangle::RadiusOut, Prints("0.577350269189626")},
                      });
}

// Sides too small for the degeneracy band still report their true radii.
TEST(TriangleMeasures, TinyTriangleIsDegenerateButHasItsRadii) {
    const TTriangle t(0.0001, 0.0001, 0.0001);
    EXPECT_TRUE(t.IsDegenerate());  // D is about -8.7e-9
    ExpectMeasures(t, {
                              {"RadiusIn", &TTriangle::RadiusIn, Prints("2.88675134594813E-5")},
                              {"RadiusOut", &TTriangle::RadiusOut, Prints("5.77350269189626E-5")},
                      });
}

TEST(TriangleMeasures, DetIsTwiceTheSignedArea) {
    EXPECT_EQ(TTriangle::Det(0, 0, 4, 0, 0, 3), 12);
    EXPECT_EQ(TTriangle::Det(0, 0, 0, 3, 4, 0), -12);
}

TEST(TriangleMeasures, DistIsSymmetricAndExactForPythagoreanTriples) {
    EXPECT_EQ(TTriangle::Dist(1, 2, 4, 6), 5);
    EXPECT_EQ(TTriangle::Dist(4, 6, 1, 2), 5);
    EXPECT_EQ(TTriangle::Dist(-3, 0, 2, -12), 13);
}

// Each write must show in the next reads, which must match a triangle built
// from the new coordinates, even after every measure has been read once.
TEST(TriangleMeasures, WritesShowInLaterReads) {
    using TSetter = void (TTriangle::*)(double);
    using TGetter = double (TTriangle::*)() const;
    struct TRow {
        const char* name;
        TSetter set;
        TGetter get;
        int index;
    };
    const TRow rows[] = {
            {"X1", &TTriangle::SetX1, &TTriangle::X1, 0}, {"Y1", &TTriangle::SetY1, &TTriangle::Y1, 1},
            {"X2", &TTriangle::SetX2, &TTriangle::X2, 2}, {"Y2", &TTriangle::SetY2, &TTriangle::Y2, 3},
            {"X3", &TTriangle::SetX3, &TTriangle::X3, 4}, {"Y3", &TTriangle::SetY3, &TTriangle::Y3, 5},
    };
    const TMeasureReader measures[] = {&TTriangle::DistAB,    &TTriangle::DistBC, &TTriangle::DistAC,
                                       &TTriangle::Perimeter, &TTriangle::Area,   &TTriangle::AngleA,
                                       &TTriangle::AngleB,    &TTriangle::AngleC, &TTriangle::RadiusIn,
                                       &TTriangle::RadiusOut};
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::array<double, 6> coords{0, 0, 4, 0, 0, 3};
        TTriangle t = FromPoints(coords);
        const double perimeter_before = t.Perimeter();
        for (TMeasureReader m : measures) (t.*m)();
        static_cast<void>(t.CenterIn());
        static_cast<void>(t.HeightA());
        static_cast<void>(t.HeightB());
        static_cast<void>(t.IsDegenerate());

        (t.*row.set)(-1.5);
        coords[static_cast<std::size_t>(row.index)] = -1.5;
        EXPECT_EQ((t.*row.get)(), -1.5);
        const TTriangle fresh = FromPoints(coords);
        EXPECT_NE(t.Perimeter(), perimeter_before);
        for (TMeasureReader m : measures) EXPECT_EQ((t.*m)(), (fresh.*m)());
        EXPECT_EQ(t.CenterIn(), fresh.CenterIn());
        EXPECT_EQ(t.HeightA(), fresh.HeightA());
        EXPECT_EQ(t.HeightB(), fresh.HeightB());
        EXPECT_EQ(t.HeightC(), fresh.HeightC());
        EXPECT_EQ(t.IsDegenerate(), fresh.IsDegenerate());
    }
}

TEST(TriangleDegeneracy, BandAroundOneHundredMillionth) {
    struct TRow {
        const char* name;
        std::array<double, 6> points;
        bool degenerate;
    };
    const TRow rows[] = {
            {"D = 1e-7", {0, 0, 0.001, 0, 0, 0.0001}, true},
            {"same points, D = -1e-7", {0, 0, 0, 0.0001, 0.001, 0}, false},
            {"D = 1e-8", {0, 0, 0.0001, 0, 0, 0.0001}, true},
            {"same points, D = -1e-8", {0, 0, 0, 0.0001, 0.0001, 0}, true},
            {"collinear", {0, 0, 1, 1, 2, 2}, true},
            {"collinear on a horizontal line", {0, 0, 2, 0, 4, 0}, true},
            {"A on B", {3, 4, 3, 4, 7, 1}, true},
            {"B on C, large coordinates",
             {-987654.321, 12345.6789, 123456.789, 876543.21, 123456.789, 876543.21},
             true},
            {"A on C, large coordinates",
             {-555555.5, 333333.3, 999999.9, -777777.7, -555555.5, 333333.3},
             true},
            {"D about 1e-6", {0, 0, 1, 1, 2, 2.000001}, false},
            {"right triangle", {0, 0, 4, 0, 0, 3}, false},
            // With A at the origin and C at (0, 1), D is exactly B's x.  The band
            // is -9e-8 < D < 1.1e-7 with its limits in extended precision, so the
            // doubles next to the limits fall on the side they do only with both
            // constants extended and a strict comparison.
            {"last double below 1.1e-7", {0, 0, 0x1.d87247702c0cfp-24, 0, 0, 1}, true},
            {"first double above 1.1e-7", {0, 0, 0x1.d87247702c0d0p-24, 0, 0, 1}, false},
            {"first double above -9e-8", {0, 0, -0x1.828c0be769dc1p-24, 0, 0, 1}, true},
            {"last double below -9e-8", {0, 0, -0x1.828c0be769dc2p-24, 0, 0, 1}, false},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FromPoints(row.points).IsDegenerate(), row.degenerate);
    }
}

// Nearly flat triangles with D = 1 count as triangles.  Heron's formula
// cancels to 0 on the first, and the cosine quotient of the second rounds
// beyond 1; both get their true measures (exactly: area 1/2, and for the
// first r = 1/P, R = abc/2, C = atan2(1, dot at C)).
TEST(TriangleDegeneracy, NearlyFlatTrianglesGetTheirTrueMeasures) {
    const TTriangle cancels(0, 0, 2585, 147, 13857, 788);
    EXPECT_FALSE(cancels.IsDegenerate());
    EXPECT_EQ(cancels.Area(), 0.5);
    ExpectValue(cancels.RadiusIn(), Prints("3.60246448683682E-5"));
    ExpectValue(cancels.RadiusOut(), Prints("202863533470.026"));
    ExpectValue(cancels.AngleC(), Prints("6.38157157329453E-9"));

    const TTriangle beyond_one(0, 0, 1805, 1129, -7479, -4678);
    EXPECT_FALSE(beyond_one.IsDegenerate());
    ExpectValue(beyond_one.AngleC(), Prints("1.0351947370037E-8"));
}

TEST(TriangleFaults, MeasuresRaiseTheFaultOfTheirArithmetic) {
    struct TRow {
        const char* name;
        std::array<double, 6> points;
        TMeasureReader read;
        TFault fault;
    };
    const TRow rows[] = {
            // 0/0 in the cosine quotient.
            {"angle at a vertex on another", {0, 0, 0, 0, 1, 1}, &TTriangle::AngleA, TFault::InvalidOp},
            {"angle next to coincident vertices", {0, 0, 0, 0, 1, 1}, &TTriangle::AngleB, TFault::InvalidOp},
            // A nearly flat triangle (D = 1) whose Heron product rounds below
            // zero: the fault is the formula's, not the triangle's.
            {"negative Heron product", {0, 0, 11095, 9502, -12878, -11029}, &TTriangle::Area, TFault::None},
            {"RadiusIn reads that Area",
             {0, 0, 11095, 9502, -12878, -11029},
             &TTriangle::RadiusIn,
             TFault::None},
            // Degenerate triangles evaluate the radius formulas like any other.
            {"RadiusIn of collinear points", {0, 0, 1, 0, 2, 0}, &TTriangle::RadiusIn, TFault::None},
            {"RadiusOut of collinear points", {0, 0, 1, 0, 2, 0}, &TTriangle::RadiusOut, TFault::ZeroDivide},
            // The degeneracy test runs first; here its D is beyond the double
            // range although the radii themselves would fit.
            {"RadiusIn, D overflows", {0, 0, 1.4e154, 0, 0, 1.4e154}, &TTriangle::RadiusIn, TFault::Overflow},
            {"RadiusOut, D overflows",
             {0, 0, 1.4e154, 0, 0, 1.4e154},
             &TTriangle::RadiusOut,
             TFault::Overflow},
            {"Area of that triangle fits", {0, 0, 1.4e154, 0, 0, 1.4e154}, &TTriangle::Area, TFault::None},
            {"side beyond the double range",
             {-1e308, 0, 1e308, 0, 0, 1},
             &TTriangle::DistAB,
             TFault::Overflow},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.name);
        const TTriangle t = FromPoints(row.points);
        ExpectFault([&] { (t.*row.read)(); }, row.fault);
    }
}

TEST(TriangleFaults, SidesThatFormNoTriangle) {
    struct TRow {
        const char* name;
        double a, b, c;
        TFault fault;
    };
    const TRow rows[] = {
            {"b = 0 and a zero numerator", 1, 0, 1, TFault::InvalidOp},
            {"b = 0", 2, 0, 1, TFault::ZeroDivide},
            {"c = 0", 2, 1, 0, TFault::ZeroDivide},
            {"a too long", 5, 1, 1, TFault::InvalidOp},
            {"a too short", 0.5, 3, 1, TFault::InvalidOp},
            {"flat: a = b + c", 2, 1, 1, TFault::None},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectFault([&] { static_cast<void>(TTriangle(row.a, row.b, row.c)); }, row.fault);
    }
}

}  // namespace
}  // namespace geomer
