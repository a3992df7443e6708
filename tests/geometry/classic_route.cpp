// The reference route's storage, constructors and scalar measures.
//
// Every formula below is evaluated in extended precision in the order it is
// written, and ToDouble marks each place where a value is rounded to a
// double.  Those rounding points and the order of the operations decide the
// last digits that the report prints, so they must not be rearranged.
//
// A measure that needs another one calls its method again and works with the
// returned double.  Where two such reads (or two operations) could each raise
// a fault, they are made in separate statements, because C++ does not fix the
// evaluation order of operands and function arguments: the first fault in
// the order written here is the one that must come out.

#include "classic_route.hpp"

namespace geomer::classic {

namespace {

// The cosine of the angle at V between the rays to P and to Q: the dot product
// is formed and rounded first, then the two side lengths are read, in the
// order given, and the quotient is rounded once more.  The angle is the
// arc cosine of that double, which faults when rounding has carried the
// quotient beyond +-1 or when a side at V has zero length (0/0).
template <class FirstSide, class SecondSide>
double AngleAt(double xv, double yv, double xp, double yp, double xq, double yq, FirstSide first_side,
               SecondSide second_side) {
    const double d =
            ToDouble((Extended(xp) - xv) * (Extended(xq) - xv) + (Extended(yp) - yv) * (Extended(yq) - yv));
    const double first = first_side();
    const double second = second_side();
    const double q = ToDouble((Extended(d) / first) / second);
    return ToDouble(ArcCos(q));
}

}  // namespace

TClassicTriangle::TClassicTriangle(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3)
    : FX1(ax1), FY1(ay1), FX2(ax2), FY2(ay2), FX3(ax3), FY3(ay3) {}

TClassicTriangle::TClassicTriangle(double a, double b, double c) {
    FX1 = 0;
    FY1 = 0;
    FX2 = 0;
    FY2 = c;
    // Law of cosines: k is the cosine of the angle at A.  Zero b or c divides
    // by zero; lengths that break the triangle inequality give |k| > 1, and
    // the arc cosine below faults.
    const Extended eb(b);
    const Extended ec(c);
    const Extended ea(a);
    const double k = ToDouble(((eb * eb + ec * ec) - ea * ea) / ((Extended(2) * eb) * ec));
    FY3 = ToDouble(eb * k);
    // The arc cosine goes into the sine unrounded.
    FX3 = ToDouble(Sin(ArcCos(k)) * eb);
}

double TClassicTriangle::Dist(double ax1, double ay1, double ax2, double ay2) {
    const Extended dx = Extended(ax2) - ax1;
    const Extended dy = Extended(ay2) - ay1;
    return ToDouble(Sqrt(dx * dx + dy * dy));
}

double TClassicTriangle::Det(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3) {
    return ToDouble((Extended(ax2) - ax1) * (Extended(ay3) - ay1) -
                    (Extended(ax3) - ax1) * (Extended(ay2) - ay1));
}

namespace {

// The kept value, or `compute()` kept when it returns (a fault keeps nothing).
template <class Compute>
double Kept(std::optional<double>& slot, Compute compute) {
    if (!slot) slot = compute();
    return *slot;
}

}  // namespace

double TClassicTriangle::DistAB() const {
    return Kept(FKept.ab, [this] { return Dist(FX1, FY1, FX2, FY2); });
}
double TClassicTriangle::DistBC() const {
    return Kept(FKept.bc, [this] { return Dist(FX2, FY2, FX3, FY3); });
}
double TClassicTriangle::DistAC() const {
    return Kept(FKept.ac, [this] { return Dist(FX1, FY1, FX3, FY3); });
}

double TClassicTriangle::Perimeter() const {
    return Kept(FKept.perimeter, [this] {
        const double ab = DistAB();
        const double bc = DistBC();
        const double ac = DistAC();
        return ToDouble((Extended(bc) + ab) + ac);
    });
}

// Heron's formula.  Each half-perimeter is a separate read of Perimeter, and
// the product is not clamped: when rounding has made it negative, as for
// some extremely flat triangles, the square root faults.
double TClassicTriangle::Area() const {
    return Kept(FKept.area, [this] { return HeronArea(); });
}

double TClassicTriangle::HeronArea() const {
    const Extended s1 = Extended(Perimeter()) / 2;
    const Extended s2 = Extended(Perimeter()) / 2;
    const double ab = DistAB();
    const Extended s3 = Extended(Perimeter()) / 2;
    const double bc = DistBC();
    const Extended s4 = Extended(Perimeter()) / 2;
    const double ac = DistAC();
    Extended product = s1 * (s2 - ab);
    product = product * (s3 - bc);
    product = product * (s4 - ac);
    return ToDouble(Sqrt(product));
}

double TClassicTriangle::AngleA() const {
    return Kept(FKept.angleA, [this] {
        return AngleAt(
                FX1, FY1, FX2, FY2, FX3, FY3, [this] { return DistAB(); }, [this] { return DistAC(); });
    });
}

double TClassicTriangle::AngleB() const {
    return Kept(FKept.angleB, [this] {
        return AngleAt(
                FX2, FY2, FX1, FY1, FX3, FY3, [this] { return DistAB(); }, [this] { return DistBC(); });
    });
}

double TClassicTriangle::AngleC() const {
    return Kept(FKept.angleC, [this] {
        return AngleAt(
                FX3, FY3, FX2, FY2, FX1, FY1, [this] { return DistBC(); }, [this] { return DistAC(); });
    });
}

Extended TClassicTriangle::SineA() const {
    if (!FKept.sineA) FKept.sineA = Sin(AngleA()).Raw();
    return Extended::FromRaw(*FKept.sineA);
}

Extended TClassicTriangle::SineB() const {
    if (!FKept.sineB) FKept.sineB = Sin(AngleB()).Raw();
    return Extended::FromRaw(*FKept.sineB);
}

// A degenerate triangle gets the same formula as any other: a tiny triangle
// built from three sides then reports its true radius, and a flat one faults
// in the formula.  The degeneracy test still runs first, so that its rounding
// of D is the first thing to overflow for coordinates near the double range.
double TClassicTriangle::RadiusIn() const {
    static_cast<void>(IsDegenerate());
    const double area = Area();
    const double perimeter = Perimeter();
    return ToDouble((Extended(area) * 2) / perimeter);
}

double TClassicTriangle::RadiusOut() const {
    static_cast<void>(IsDegenerate());
    const double ab = DistAB();
    const double bc = DistBC();
    const double ac = DistAC();
    const double area = Area();
    return ToDouble(((Extended(bc) * ab) * ac) / (Extended(area) * 4));
}

// D is twice the signed area, accumulated term by term in this order.  The
// band is centred on 1e-8, not on 0, so the same three points can be
// degenerate in one vertex order and a triangle in the other.
bool TClassicTriangle::IsDegenerate() const {
    if (!FKept.degenerate) FKept.degenerate = TestDegenerate();
    return *FKept.degenerate;
}

bool TClassicTriangle::TestDegenerate() const {
    const Extended x1(FX1), y1(FY1), x2(FX2), y2(FY2), x3(FX3), y3(FY3);
    const double d = ToDouble(x1 * y2 + x2 * y3 + x3 * y1 - x3 * y2 - x2 * y1 - x1 * y3);
    return Abs(Extended(d) - Extended::FromRaw(1e-8L)) < Extended::FromRaw(1e-7L);
}

}  // namespace geomer::classic
// The triangle's special points: centres, median feet and altitude feet.
//
// The same arithmetic rules hold as for the scalar measures: extended
// precision in the written order, ToDouble at each rounding point, and a
// measure read inside a formula enters as the double its method returns.

namespace geomer::classic {

namespace {

// Slopes that stand in for a vertical line, so that the line intersections
// need no special case.  The two constructions use different values on
// purpose, and neither may be replaced by the other or by an exact vertical
// case: each one shows in the last digits that the report prints for a
// triangle with a vertical line (the incentre's x of order 1e-96 where it
// would be 0, the circumcentre's bisector slope -1e-95 instead of 0).
constexpr double kVerticalSlopeIn = 1e96;
constexpr double kVerticalSlopeOut = 1e95;

// A candidate altitude foot counts as on the opposite line when the cross
// product below is at most this, in absolute terms.
constexpr Extended kOnLineBound = Extended::FromRaw(1e-9L);

// The first endpoint plus half the difference, not the mean of the two.
double Halfway(double from, double to) {
    return ToDouble(Extended(from) + (Extended(to) - from) / 2);
}

// How far a point lies off a line, as the cross product
// (x - xs) * (yd1 - yd2) - (y - ys) * (xd1 - xd2), with (xs, ys) a vertex on
// the line and (xd1 - xd2, yd1 - yd2) its direction.  It is formed in
// extended precision and never rounded.
struct TLine {
    double xs, ys;
    double xd1, xd2;
    double yd1, yd2;

    Extended Offset(double x, double y) const {
        return (Extended(x) - xs) * (Extended(yd1) - yd2) - (Extended(y) - ys) * (Extended(xd1) - xd2);
    }
};

// One altitude: the vertex V it starts from, the ends P and Q of the opposite
// side (its direction taken as P - Q), the foot's y when that side is
// horizontal, and the opposite line for the on-line test.
struct TAltitude {
    double xv, yv;
    double xp, yp, xq, yq;
    double horizontal_y;
    TLine line;
};

// The foot of an altitude of length h.
//
// When the opposite side is horizontal the foot is straight below or above V.
// Otherwise the candidate is the point at distance h from V on the
// perpendicular, on the side of larger x.  When it is off the line by more
// than the bound, its mirror image through V is the other choice, and it is
// taken only if it is closer to the line: with large coordinates a candidate
// that is on the line can miss the absolute bound by rounding alone, while
// its mirror image is then far off.
TFPoint AltitudeFoot(double h, const TAltitude& a) {
    if (a.yp == a.yq) return TFPoint{a.xv, a.horizontal_y};

    const Extended dx = Extended(a.xp) - a.xq;
    const Extended dy = Extended(a.yp) - a.yq;
    const Extended t = (dx * dx) / (dy * dy) + 1;
    const double x = ToDouble(Extended(h) / Sqrt(t) + a.xv);
    const double y = ToDouble(Extended(a.yv) -
                              ((Extended(x) - a.xv) * (Extended(a.xp) - a.xq)) / (Extended(a.yp) - a.yq));

    const Extended e = Abs(a.line.Offset(x, y));
    if (e <= kOnLineBound) return TFPoint{x, y};

    const double mx = ToDouble(Extended(2) * a.xv - x);
    const double my = ToDouble(Extended(2) * a.yv - y);
    const Extended mirrored_e = Abs(a.line.Offset(mx, my));
    if (mirrored_e < e) return TFPoint{mx, my};
    return TFPoint{x, y};
}

}  // namespace

TFPoint TClassicTriangle::MedianeA() const {
    const double x = Halfway(FX2, FX3);
    const double y = Halfway(FY2, FY3);
    return TFPoint{x, y};
}

TFPoint TClassicTriangle::MedianeB() const {
    const double x = Halfway(FX1, FX3);
    const double y = Halfway(FY1, FY3);
    return TFPoint{x, y};
}

TFPoint TClassicTriangle::MedianeC() const {
    const double x = Halfway(FX1, FX2);
    const double y = Halfway(FY1, FY2);
    return TFPoint{x, y};
}

// The incentre, where the bisector from C (through its foot P on AB) meets
// the bisector from B (through its foot Q on AC).  A vertical bisector gets
// the slope 1e96: the intersection then comes out exactly at its x, or, when
// that x is 0, as a tiny number of the order of 1e-96.
TFPoint TClassicTriangle::CenterIn() const {
    const double bc1 = DistBC();
    const double ab = DistAB();
    const double k1 = ToDouble(Extended(bc1) / ab);
    const double bc2 = DistBC();
    const double ac = DistAC();
    const double k2 = ToDouble(Extended(bc2) / ac);

    // The foot P divides AB in the ratio AC : BC, the foot Q divides AC in
    // the ratio AB : BC (angle-bisector theorem).
    const double px = ToDouble((Extended(k2) * FX1 + FX2) / (Extended(k2) + 1));
    const double py = ToDouble((Extended(k2) * FY1 + FY2) / (Extended(k2) + 1));
    const double qx = ToDouble((Extended(k1) * FX1 + FX3) / (Extended(k1) + 1));
    const double qy = ToDouble((Extended(k1) * FY1 + FY3) / (Extended(k1) + 1));

    const double m1 = px == FX3 ? kVerticalSlopeIn : ToDouble((Extended(py) - FY3) / (Extended(px) - FX3));
    const double m2 = qx == FX2 ? kVerticalSlopeIn : ToDouble((Extended(qy) - FY2) / (Extended(qx) - FX2));

    const double x = ToDouble(((Extended(m1) * FX3 - Extended(m2) * FX2) + (Extended(FY2) - FY3)) /
                              (Extended(m1) - m2));
    // y from the rounded x, on CP unless x is exactly C's, where CP may be
    // the vertical one.
    const double y =
            x != FX3 ? ToDouble((Extended(x) - FX3) * m1 + FY3) : ToDouble((Extended(x) - FX2) * m2 + FY2);
    return TFPoint{x, y};
}

// The circumcentre, where the perpendicular bisectors of AB and BC meet.  A
// vertical side gets the slope 1e95, so its bisector's slope is -1e-95
// instead of 0.  Collinear vertices make the two slopes equal and divide by
// zero (or 0/0 on a horizontal line).
TFPoint TClassicTriangle::CenterOut() const {
    const double ma =
            FX2 == FX1 ? kVerticalSlopeOut : ToDouble((Extended(FY2) - FY1) / (Extended(FX2) - FX1));
    const double mb =
            FX3 == FX2 ? kVerticalSlopeOut : ToDouble((Extended(FY3) - FY2) / (Extended(FX3) - FX2));

    const Extended ema(ma), emb(mb);
    const Extended numerator =
            ((ema * emb) * (Extended(FY1) - FY3) + (Extended(FX1) + FX2) * emb) - (Extended(FX2) + FX3) * ema;
    const double x = ToDouble(numerator / ((emb - ema) * 2));

    // y from the rounded x, on the bisector of AB unless AB is horizontal.
    double y;
    if (ma != 0) {
        const Extended slope = Extended(-1) / ema;
        y = ToDouble(slope * (Extended(x) - (Extended(FX1) + FX2) / 2) + (Extended(FY1) + FY2) / 2);
    } else {
        const Extended slope = Extended(-1) / emb;
        y = ToDouble(slope * (Extended(x) - (Extended(FX2) + FX3) / 2) + (Extended(FY2) + FY3) / 2);
    }
    return TFPoint{x, y};
}

// The altitude lengths are AB sin B from A, AB sin A from B and BC sin B from
// C.  The angle is read before the side, and its double goes into the sine.

TFPoint TClassicTriangle::HeightA() const {
    const Extended sine = SineB();
    const double h = ToDouble(Extended(DistAB()) * sine);
    return AltitudeFoot(h, {.xv = FX1,
                            .yv = FY1,
                            .xp = FX2,
                            .yp = FY2,
                            .xq = FX3,
                            .yq = FY3,
                            .horizontal_y = FY3,
                            .line = {.xs = FX2, .ys = FY2, .xd1 = FX2, .xd2 = FX3, .yd1 = FY2, .yd2 = FY3}});
}

TFPoint TClassicTriangle::HeightB() const {
    const Extended sine = SineA();
    const double h = ToDouble(Extended(DistAB()) * sine);
    return AltitudeFoot(h, {.xv = FX2,
                            .yv = FY2,
                            .xp = FX1,
                            .yp = FY1,
                            .xq = FX3,
                            .yq = FY3,
                            .horizontal_y = FY1,
                            .line = {.xs = FX1, .ys = FY1, .xd1 = FX3, .xd2 = FX1, .yd1 = FY3, .yd2 = FY1}});
}

TFPoint TClassicTriangle::HeightC() const {
    const Extended sine = SineB();
    const double h = ToDouble(Extended(DistBC()) * sine);
    return AltitudeFoot(h, {.xv = FX3,
                            .yv = FY3,
                            .xp = FX1,
                            .yp = FY1,
                            .xq = FX2,
                            .yq = FY2,
                            .horizontal_y = FY2,
                            .line = {.xs = FX1, .ys = FY1, .xd1 = FX2, .xd2 = FX1, .yd1 = FY2, .yd2 = FY1}});
}

}  // namespace geomer::classic
