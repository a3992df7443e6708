#pragma once
// The reference route: the triangle's classic formulas exactly as the report
// used them before every value was settled against the true one (Heron's
// area, angles through the arc cosine, the incentre from two bisector slopes,
// altitude feet with an absolute on-line bound, each rounding point in
// place).  Where these formulas give the right 15 digits the program must
// print their very texts; tests compare the two on well-shaped triangles.

#include <optional>

#include "numeric/extended.hpp"
#include "numeric/point.hpp"

namespace geomer::classic {

class TClassicTriangle {
public:
    // Stores the six coordinates unchanged: A(ax1, ay1), B(ax2, ay2), C(ax3, ay3).
    TClassicTriangle(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3);
    // Places the triangle with BC = a, AC = b, AB = c: A = (0, 0), B = (0, c),
    // C = (b sin(alpha), b cos(alpha)).  Faults when the sides do not form a
    // triangle (the calculation checks them first).
    TClassicTriangle(double a, double b, double c);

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

    TFPoint CenterOut() const;
    TFPoint CenterIn() const;
    TFPoint MedianeA() const;  // midpoint of BC
    TFPoint MedianeB() const;  // midpoint of AC
    TFPoint MedianeC() const;  // midpoint of AB
    TFPoint HeightA() const;   // foot of the altitude from A on line BC
    TFPoint HeightB() const;   // foot of the altitude from B on line AC
    TFPoint HeightC() const;   // foot of the altitude from C on line AB

    // Distance between two points.
    static double Dist(double ax1, double ay1, double ax2, double ay2);
    // Twice the signed area of three points, positive counter-clockwise.
    static double Det(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3);

    // True when twice the signed area D lies in the band |D - 1e-8| < 1e-7:
    // the points are taken for collinear and the calculation refuses them.
    // Faults (EOverflow) when D exceeds the double range.
    bool IsDegenerate() const;

private:
    // A coordinate changes: every kept measure is forgotten.
    void SetCoordinate(double& coordinate, double v) {
        coordinate = v;
        FKept = {};
    }
    double HeronArea() const;
    // sin(AngleA()) and sin(AngleB()), unrounded: the altitudes read them.
    Extended SineA() const;
    Extended SineB() const;
    bool TestDegenerate() const;

    double FX1 = 0, FY1 = 0;
    double FX2 = 0, FY2 = 0;
    double FX3 = 0, FY3 = 0;

    struct TKeptMeasures {
        std::optional<double> ab, bc, ac, perimeter, area, angleA, angleB, angleC;
        std::optional<bool> degenerate;
        std::optional<long double> sineA, sineB;
    };
    mutable TKeptMeasures FKept;
};

}  // namespace geomer::classic
