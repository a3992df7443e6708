// The triangle's special points: centres, median feet and altitude feet.
//
// The same arithmetic rules hold as for the scalar measures: extended
// precision in the written order, ToDouble at each rounding point, and a
// measure read inside a formula enters as the double its method returns.

#include "geometry/triangle.hpp"

namespace geomer {

namespace {

// Slopes that stand in for a vertical line, so that the line intersections
// need no special case.  The two constructions use different values.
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

TFPoint TTriangle::MedianeA() const {
    const double x = Halfway(fx2, fx3);
    const double y = Halfway(fy2, fy3);
    return TFPoint{x, y};
}

TFPoint TTriangle::MedianeB() const {
    const double x = Halfway(fx1, fx3);
    const double y = Halfway(fy1, fy3);
    return TFPoint{x, y};
}

TFPoint TTriangle::MedianeC() const {
    const double x = Halfway(fx1, fx2);
    const double y = Halfway(fy1, fy2);
    return TFPoint{x, y};
}

// The incentre, where the bisector from C (through its foot P on AB) meets
// the bisector from B (through its foot Q on AC).  A vertical bisector gets
// the slope 1e96: the intersection then comes out exactly at its x, or, when
// that x is 0, as a tiny number of the order of 1e-96.
TFPoint TTriangle::CenterIn() const {
    const double bc1 = DistBC();
    const double ab = DistAB();
    const double k1 = ToDouble(Extended(bc1) / ab);
    const double bc2 = DistBC();
    const double ac = DistAC();
    const double k2 = ToDouble(Extended(bc2) / ac);

    // The foot P divides AB in the ratio AC : BC, the foot Q divides AC in
    // the ratio AB : BC (angle-bisector theorem).
    const double px = ToDouble((Extended(k2) * fx1 + fx2) / (Extended(k2) + 1));
    const double py = ToDouble((Extended(k2) * fy1 + fy2) / (Extended(k2) + 1));
    const double qx = ToDouble((Extended(k1) * fx1 + fx3) / (Extended(k1) + 1));
    const double qy = ToDouble((Extended(k1) * fy1 + fy3) / (Extended(k1) + 1));

    const double m1 = px == fx3 ? kVerticalSlopeIn : ToDouble((Extended(py) - fy3) / (Extended(px) - fx3));
    const double m2 = qx == fx2 ? kVerticalSlopeIn : ToDouble((Extended(qy) - fy2) / (Extended(qx) - fx2));

    const double x = ToDouble(((Extended(m1) * fx3 - Extended(m2) * fx2) + (Extended(fy2) - fy3)) /
                              (Extended(m1) - m2));
    // y from the rounded x, on CP unless x is exactly C's, where CP may be
    // the vertical one.
    const double y =
            x != fx3 ? ToDouble((Extended(x) - fx3) * m1 + fy3) : ToDouble((Extended(x) - fx2) * m2 + fy2);
    return TFPoint{x, y};
}

// The circumcentre, where the perpendicular bisectors of AB and BC meet.  A
// vertical side gets the slope 1e95, so its bisector's slope is -1e-95
// instead of 0.  Collinear vertices make the two slopes equal and divide by
// zero (or 0/0 on a horizontal line).
TFPoint TTriangle::CenterOut() const {
    const double ma =
            fx2 == fx1 ? kVerticalSlopeOut : ToDouble((Extended(fy2) - fy1) / (Extended(fx2) - fx1));
    const double mb =
            fx3 == fx2 ? kVerticalSlopeOut : ToDouble((Extended(fy3) - fy2) / (Extended(fx3) - fx2));

    const Extended ema(ma), emb(mb);
    const Extended numerator =
            ((ema * emb) * (Extended(fy1) - fy3) + (Extended(fx1) + fx2) * emb) - (Extended(fx2) + fx3) * ema;
    const double x = ToDouble(numerator / ((emb - ema) * 2));

    // y from the rounded x, on the bisector of AB unless AB is horizontal.
    double y;
    if (ma != 0) {
        const Extended slope = Extended(-1) / ema;
        y = ToDouble(slope * (Extended(x) - (Extended(fx1) + fx2) / 2) + (Extended(fy1) + fy2) / 2);
    } else {
        const Extended slope = Extended(-1) / emb;
        y = ToDouble(slope * (Extended(x) - (Extended(fx2) + fx3) / 2) + (Extended(fy2) + fy3) / 2);
    }
    return TFPoint{x, y};
}

// The altitude lengths are AB sin B from A, AB sin A from B and BC sin B from
// C.  The angle is read before the side, and its double goes into the sine.

TFPoint TTriangle::HeightA() const {
    const Extended sine = Sin(AngleB());
    const double h = ToDouble(Extended(DistAB()) * sine);
    return AltitudeFoot(h, {.xv = fx1,
                            .yv = fy1,
                            .xp = fx2,
                            .yp = fy2,
                            .xq = fx3,
                            .yq = fy3,
                            .horizontal_y = fy3,
                            .line = {.xs = fx2, .ys = fy2, .xd1 = fx2, .xd2 = fx3, .yd1 = fy2, .yd2 = fy3}});
}

TFPoint TTriangle::HeightB() const {
    const Extended sine = Sin(AngleA());
    const double h = ToDouble(Extended(DistAB()) * sine);
    return AltitudeFoot(h, {.xv = fx2,
                            .yv = fy2,
                            .xp = fx1,
                            .yp = fy1,
                            .xq = fx3,
                            .yq = fy3,
                            .horizontal_y = fy1,
                            .line = {.xs = fx1, .ys = fy1, .xd1 = fx3, .xd2 = fx1, .yd1 = fy3, .yd2 = fy1}});
}

TFPoint TTriangle::HeightC() const {
    const Extended sine = Sin(AngleB());
    const double h = ToDouble(Extended(DistBC()) * sine);
    return AltitudeFoot(h, {.xv = fx3,
                            .yv = fy3,
                            .xp = fx1,
                            .yp = fy1,
                            .xq = fx2,
                            .yq = fy2,
                            .horizontal_y = fy2,
                            .line = {.xs = fx1, .ys = fy1, .xd1 = fx2, .xd2 = fx1, .yd1 = fy2, .yd2 = fy1}});
}

}  // namespace geomer
