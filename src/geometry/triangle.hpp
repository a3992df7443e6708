#pragma once
// The triangle model: three vertices and every measure computed from them.
//
// Vertex 1 is A, 2 is B, 3 is C; a side is named by the opposite vertex
// (a = BC, b = AC, c = AB).  Every measure is computed from the six stored
// doubles in extended precision and rounded to a double when returned.
// Floating-point faults (EInvalidOp, EZeroDivide, EOverflow) propagate out of
// the call that causes them.
//
// The three sides, the perimeter, the area, the angles (with the sines of A
// and B, which the altitudes read) and the degeneracy test are kept once
// computed: other measures read them again and again (the area alone reads
// the perimeter four times), and each is a pure function of the six doubles,
// so a kept value is the very value a new computation would give.  A fault is
// never kept: the next read computes again and faults again, in the same
// place.  Setting a coordinate forgets them.
//
// Every printed value is settled against the true value of the triangle (see
// geometry/accurate.hpp): the classic formula's value stays wherever its 15
// digits are right, the true value takes its place elsewhere; faults remain
// only where the true value lies beyond the doubles.  A triangle built from
// three sides is the triangle of those sides, and its vertex C the settled
// true vertex.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>

#include "geometry/accurate.hpp"
#include "numeric/angle_unit.hpp"
#include "numeric/extended.hpp"
#include "numeric/point.hpp"

namespace geomer {

class TTriangle {
public:
    // Stores the six coordinates unchanged: A(ax1, ay1), B(ax2, ay2), C(ax3, ay3).
    TTriangle(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3);
    // Places the triangle with BC = a, AC = b, AB = c: A = (0, 0), B = (0, c),
    // C = (b sin(alpha), b cos(alpha)).  Faults when the sides do not form a
    // triangle (the calculation checks them first).
    TTriangle(double a, double b, double c);
    // The triangle as typed: its vertices, its sides (placed as above), or
    // two sides and the angle between them (A = (0, 0), B = (c, 0) and the
    // classic C = (b cos(alpha), b sin(alpha)) of the angle as a double).
    // Every printed value is the true one of the typed decimals, and so are
    // the vertices of the last two: C is the true vertex, rounded.
    explicit TTriangle(TTriangleDefinition definition);

    double X1() const { return FX1; }
    double Y1() const { return FY1; }
    double X2() const { return FX2; }
    double Y2() const { return FY2; }
    double X3() const { return FX3; }
    double Y3() const { return FY3; }
    void SetX1(double v) { SetCoordinate(FX1, v); }
    void SetY1(double v) { SetCoordinate(FY1, v); }
    void SetX2(double v) { SetCoordinate(FX2, v); }
    void SetY2(double v) { SetCoordinate(FY2, v); }
    void SetX3(double v) { SetCoordinate(FX3, v); }
    void SetY3(double v) { SetCoordinate(FY3, v); }

    double DistAB() const;  // c
    double DistBC() const;  // a
    double DistAC() const;  // b
    double Perimeter() const;
    double Area() const;
    double AngleA() const;  // radians, 0 to pi
    double AngleB() const;
    double AngleC() const;
    double RadiusIn() const;
    double RadiusOut() const;
    // The angles in degrees, as the report prints them.
    long double DegreesA() const;
    long double DegreesB() const;
    long double DegreesC() const;
    // The centroid, in extended precision.
    long double CentroidX() const;
    long double CentroidY() const;
    // Lengths of the medians and altitudes from A, B and C.
    double MedianLengthA() const;
    double MedianLengthB() const;
    double MedianLengthC() const;
    double HeightLengthA() const;
    double HeightLengthB() const;
    double HeightLengthC() const;

    TFPoint CenterOut() const;
    TFPoint CenterIn() const;
    TFPoint MedianeA() const;  // midpoint of BC
    TFPoint MedianeB() const;  // midpoint of AC
    TFPoint MedianeC() const;  // midpoint of AB
    TFPoint HeightA() const;   // foot of the altitude from A on line BC
    TFPoint HeightB() const;   // foot of the altitude from B on line AC
    TFPoint HeightC() const;   // foot of the altitude from C on line AB

    // The classic construction of the incentre, step by step: the ratios
    // k1 = a / c and k2 = a / b, the bisector feet P on AB and Q on AC, the
    // slopes m1 of CP and m2 of BQ (a vertical line takes the stand-in
    // slope, flagged), the centre where CP and BQ meet (its y on CP, or on
    // BQ when its x is C's).  Faults where ClassicCenterIn faults.
    // Both routes read the vertex C as the classic formulas placed it (`c`:
    // on a triangle given by its sides it may differ from C in the last
    // digits, on a needle in more).
    struct TIncentreRoute {
        TFPoint c;
        double k1 = 0, k2 = 0;
        TFPoint p, q;
        double m1 = 0, m2 = 0;
        bool verticalCP = false, verticalBQ = false;
        TFPoint centre;
        bool yOnBQ = false;
    };
    TIncentreRoute ClassicIncentreRoute() const;
    // The classic construction of the circumcentre: the slopes ma of AB and
    // mb of BC (a vertical side takes the stand-in slope, flagged), the
    // centre where the perpendicular bisectors of AB and BC meet (its y on
    // the bisector of AB, or of BC when AB is horizontal).
    struct TCircumcentreRoute {
        TFPoint c;
        double ma = 0, mb = 0;
        bool verticalAB = false, verticalBC = false;
        TFPoint centre;
        bool yOnBC = false;
    };
    TCircumcentreRoute ClassicCircumcentreRoute() const;

    // Distance between two points.
    static double Dist(double ax1, double ay1, double ax2, double ay2);
    // Twice the signed area of three points, positive counter-clockwise.
    static double Det(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3);

    // Whether the value printed for `measure` (read before) is the classic
    // formula's own; false where the true value took its place.  The
    // working of a report shows the route that this names.
    bool ClassicKept(TMeasure measure) const {
        return FClassicKept[static_cast<std::size_t>(measure)].value_or(true);
    }
    // Whether the triangle was built from three sides, and those sides.
    bool BySides() const { return FBySides; }
    std::array<double, 3> GivenSides() const { return {FA, FB, FC}; }

    // True when twice the signed area D lies in the band |D - 1e-8| < 1e-7:
    // the points are taken for collinear and the calculation refuses them.
    // Faults (EOverflow) when D exceeds the double range.
    bool IsDegenerate() const;

    // The value to print for a measure that other code computes (the further
    // elements): `classic` where its 15 digits are right, the true value
    // otherwise (see TAccurateValues::Settle); an absent `classic` (its
    // formula faulted or found the triangle flat) takes the true value.
    double SettledValue(TMeasure measure, std::optional<double> classic) const;
    // True when the vertices lie exactly on one line: nothing is settled and
    // the classic formulas answer, faults and all.
    bool ExactlyFlat() const;

    // The text of a printed value rounded to `places`, from the true value
    // behind it (a typed number or a settled measure that printed as
    // exactly `printed`), where the double's own rounding may differ from
    // the true value's; nullopt where the double's text stands, or where no
    // proof decides (then that text stands too).
    //   coordinates 0 0 2.675 0 0.125 1.0005, PlacesText(2.675, 2) -> "2,68"
    std::optional<std::string> PlacesText(long double printed, int places, std::string_view separator) const;

private:
    // A coordinate changes: every kept measure is forgotten.
    // The triangle is then the one of its six coordinates.
    void SetCoordinate(double& coordinate, double v) {
        coordinate = v;
        FKept = {};
        FSettled = {};
        FClassicKept = {};
        FPrinted = {};
        FBySides = false;
        FClassicOnTyped = true;
        FInputError = {};
        FCX3 = FX3;
        FCY3 = FY3;
        FAccurate.reset();
    }
    void PlaceBySides();
    void PlaceByAngle(double c, double b, double angle, TAngleUnit unit);
    // Whether the classic formulas read the typed vertices (not a classic
    // vertex C placed from sides or an angle), so that their own bounds,
    // with the typing's, hold for the true values.
    bool ClassicBoundsHold() const { return FClassicOnTyped && !FBySides; }
    // The bound on the distance of the listed coordinates (x1 y1 x2 y2 x3
    // y3 by index) from the typed decimals, summed.
    long double Typing(std::initializer_list<std::size_t> coordinates) const;
    // The value to print: the classic formula's, if its digits are right.
    template <class Classic>
    double Settled(TMeasure measure, Classic classic) const;
    template <class Classic>
    long double SettledExtended(TMeasure measure, Classic classic) const;
    template <class Classic>
    TFPoint SettledPoint(TMeasure x, TMeasure y, Classic classic) const;
    // The same for a classic formula short enough to bound its own distance
    // from the true value: `bound(value)` gives that bound for the value it
    // returned, and where ClassicStands holds for it no true value is worked
    // out.  Only a triangle given by its vertices reads the bounds: the
    // classic vertex C of one given by its sides is not the true one.
    template <class Classic, class Bound>
    double Settled(TMeasure measure, Classic classic, Bound bound) const;
    template <class Classic, class Bound>
    long double SettledExtended(TMeasure measure, Classic classic, Bound bound) const;
    template <class Classic, class Bounds>
    TFPoint SettledPoint(TMeasure x, TMeasure y, Classic classic, Bounds bounds) const;
    // A median's length from its classic foot: the distance's own bound and
    // the foot's (see classic_bounds.hpp).
    long double MedianLengthBound(double length, TFPoint foot, double xFrom, double xTo, double yFrom,
                                  double yTo) const;
    // The classic formulas, faults and all, each reading the others' classic
    // values: where they are right, the report prints their very digits.
    double ClassicAB() const;
    double ClassicBC() const;
    double ClassicAC() const;
    double ClassicPerimeter() const;
    double ClassicArea() const;
    double ClassicAngleA() const;
    double ClassicAngleB() const;
    double ClassicAngleC() const;
    TFPoint ClassicCenterIn() const;
    TFPoint ClassicCenterOut() const;
    TFPoint ClassicMedianeA() const;
    TFPoint ClassicMedianeB() const;
    TFPoint ClassicMedianeC() const;
    TFPoint ClassicHeightA() const;
    TFPoint ClassicHeightB() const;
    TFPoint ClassicHeightC() const;
    TAccurateValues& Accurate() const;
    long double Degrees(TMeasure measure, double (TTriangle::*radians)() const) const;
    template <class Foot, class Bound>
    double Length(TMeasure measure, Foot foot, double x, double y, Bound bound) const;
    double HeronArea() const;
    // sin(AngleA()) and sin(AngleB()), unrounded: the altitudes read them.
    Extended SineA() const;
    Extended SineB() const;
    bool TestDegenerate() const;

    double FX1 = 0, FY1 = 0;
    double FX2 = 0, FY2 = 0;
    double FX3 = 0, FY3 = 0;
    // Vertex C as the classic formulas placed it from three sides (the
    // stored C otherwise): the classic formulas read it.
    double FCX3 = 0, FCY3 = 0;
    // The sides a, b, c when the triangle was built from them.
    bool FBySides = false;
    double FA = 0, FB = 0, FC = 0;
    // False on the angle page, whose classic C is not the typed triangle's.
    bool FClassicOnTyped = true;
    // How far each stored coordinate may lie from the typed decimal.
    std::array<long double, 6> FInputError{};

    struct TKeptMeasures {
        std::optional<double> ab, bc, ac, perimeter, area, angleA, angleB, angleC;
        std::optional<bool> degenerate;
        std::optional<long double> sineA, sineB;
        // The classic points: the report and the figure read each of them
        // more than once, and a median's or altitude's length reads its foot.
        std::optional<TFPoint> centerIn, centerOut, medianeA, medianeB, medianeC, heightA, heightB, heightC;
    };
    // The kept value, or `compute()` kept when it returns (a fault keeps nothing).
    template <class T, class Compute>
    static T Kept(std::optional<T>& slot, Compute compute) {
        if (!slot) slot = compute();
        return *slot;
    }
    mutable TKeptMeasures FKept;
    mutable std::array<std::optional<double>, kMeasureCount> FSettled;
    mutable std::array<std::optional<bool>, kMeasureCount> FClassicKept;
    // The value each settled measure printed as, for PlacesText, and when
    // it was last read (a count of reads): a report prints a value just
    // after reading it, so where two measures print as one double, the one
    // read last is the one being printed.
    mutable std::array<std::optional<long double>, kMeasureCount> FPrinted;
    mutable std::array<std::uint64_t, kMeasureCount> FReadAt{};
    mutable std::uint64_t FReads = 0;
    // `value`, kept as the printed value of `measure`, read now.
    long double Printed(TMeasure measure, long double value) const {
        FPrinted[static_cast<std::size_t>(measure)] = value;
        FReadAt[static_cast<std::size_t>(measure)] = ++FReads;
        return value;
    }
    // Made on the first value that needs it; copies share it, as it depends
    // on the definition alone.
    mutable std::shared_ptr<TAccurateValues> FAccurate;
};

}  // namespace geomer
