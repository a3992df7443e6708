// The triangle's special points: centres, median feet and altitude feet.
//
// The same arithmetic rules hold as for the scalar measures: extended
// precision in the written order, ToDouble at each rounding point, and a
// measure read inside a formula enters as the double its method returns.

#include "geometry/triangle.hpp"

#include <array>

#include "geometry/classic_bounds.hpp"
#include "geometry/quick_settle.hpp"

namespace geomer {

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

TFPoint TTriangle::ClassicMedianeA() const {
    return Kept(FKept.medianeA, [this] {
        const double x = Halfway(FX2, FCX3);
        const double y = Halfway(FY2, FCY3);
        return TFPoint{x, y};
    });
}

TFPoint TTriangle::MedianeA() const {
    return SettledPoint(
            TMeasure::MedianAX, TMeasure::MedianAY, [this] { return ClassicMedianeA(); },
            [this](TFPoint p) {
                return std::array<long double, 2>{ClassicMidpointBound(FX2, FCX3, p.x) + Typing({2, 4}) / 2,
                                                  ClassicMidpointBound(FY2, FCY3, p.y) + Typing({3, 5}) / 2};
            });
}

TFPoint TTriangle::ClassicMedianeB() const {
    return Kept(FKept.medianeB, [this] {
        const double x = Halfway(FX1, FCX3);
        const double y = Halfway(FY1, FCY3);
        return TFPoint{x, y};
    });
}

TFPoint TTriangle::MedianeB() const {
    return SettledPoint(
            TMeasure::MedianBX, TMeasure::MedianBY, [this] { return ClassicMedianeB(); },
            [this](TFPoint p) {
                return std::array<long double, 2>{ClassicMidpointBound(FX1, FCX3, p.x) + Typing({0, 4}) / 2,
                                                  ClassicMidpointBound(FY1, FCY3, p.y) + Typing({1, 5}) / 2};
            });
}

TFPoint TTriangle::ClassicMedianeC() const {
    return Kept(FKept.medianeC, [this] {
        const double x = Halfway(FX1, FX2);
        const double y = Halfway(FY1, FY2);
        return TFPoint{x, y};
    });
}

TFPoint TTriangle::MedianeC() const {
    return SettledPoint(
            TMeasure::MedianCX, TMeasure::MedianCY, [this] { return ClassicMedianeC(); },
            [this](TFPoint p) {
                return std::array<long double, 2>{ClassicMidpointBound(FX1, FX2, p.x) + Typing({0, 2}) / 2,
                                                  ClassicMidpointBound(FY1, FY2, p.y) + Typing({1, 3}) / 2};
            });
}

// The incentre, where the bisector from C (through its foot P on AB) meets
// the bisector from B (through its foot Q on AC).  A vertical bisector gets
// the slope 1e96: the intersection then comes out exactly at its x, or, when
// that x is 0, as a tiny number of the order of 1e-96.
TTriangle::TIncentreRoute TTriangle::ClassicIncentreRoute() const {
    TIncentreRoute r;
    r.c = TFPoint{FCX3, FCY3};
    const double bc1 = ClassicBC();
    const double ab = ClassicAB();
    r.k1 = ToDouble(Extended(bc1) / ab);
    const double bc2 = ClassicBC();
    const double ac = ClassicAC();
    r.k2 = ToDouble(Extended(bc2) / ac);

    // The foot P divides AB in the ratio AC : BC, the foot Q divides AC in
    // the ratio AB : BC (angle-bisector theorem).
    r.p.x = ToDouble((Extended(r.k2) * FX1 + FX2) / (Extended(r.k2) + 1));
    r.p.y = ToDouble((Extended(r.k2) * FY1 + FY2) / (Extended(r.k2) + 1));
    r.q.x = ToDouble((Extended(r.k1) * FX1 + FCX3) / (Extended(r.k1) + 1));
    r.q.y = ToDouble((Extended(r.k1) * FY1 + FCY3) / (Extended(r.k1) + 1));

    r.verticalCP = r.p.x == FCX3;
    r.verticalBQ = r.q.x == FX2;
    r.m1 = r.verticalCP ? kVerticalSlopeIn : ToDouble((Extended(r.p.y) - FCY3) / (Extended(r.p.x) - FCX3));
    r.m2 = r.verticalBQ ? kVerticalSlopeIn : ToDouble((Extended(r.q.y) - FY2) / (Extended(r.q.x) - FX2));

    r.centre.x = ToDouble(((Extended(r.m1) * FCX3 - Extended(r.m2) * FX2) + (Extended(FY2) - FCY3)) /
                          (Extended(r.m1) - r.m2));
    // y from the rounded x, on CP unless x is exactly C's, where CP may be
    // the vertical one.
    r.yOnBQ = r.centre.x == FCX3;
    r.centre.y = r.yOnBQ ? ToDouble((Extended(r.centre.x) - FX2) * r.m2 + FY2)
                         : ToDouble((Extended(r.centre.x) - FCX3) * r.m1 + FCY3);
    return r;
}

TFPoint TTriangle::ClassicCenterIn() const {
    return Kept(FKept.centerIn, [this] { return ClassicIncentreRoute().centre; });
}

// The circumcentre, where the perpendicular bisectors of AB and BC meet.  A
// vertical side gets the slope 1e95, so its bisector's slope is -1e-95
// instead of 0.  Collinear vertices make the two slopes equal and divide by
// zero (or 0/0 on a horizontal line).
TTriangle::TCircumcentreRoute TTriangle::ClassicCircumcentreRoute() const {
    TCircumcentreRoute r;
    r.c = TFPoint{FCX3, FCY3};
    r.verticalAB = FX2 == FX1;
    r.verticalBC = FCX3 == FX2;
    r.ma = r.verticalAB ? kVerticalSlopeOut : ToDouble((Extended(FY2) - FY1) / (Extended(FX2) - FX1));
    r.mb = r.verticalBC ? kVerticalSlopeOut : ToDouble((Extended(FCY3) - FY2) / (Extended(FCX3) - FX2));

    const Extended ema(r.ma), emb(r.mb);
    const Extended numerator = ((ema * emb) * (Extended(FY1) - FCY3) + (Extended(FX1) + FX2) * emb) -
                               (Extended(FX2) + FCX3) * ema;
    r.centre.x = ToDouble(numerator / ((emb - ema) * 2));

    // y from the rounded x, on the bisector of AB unless AB is horizontal.
    r.yOnBC = r.ma == 0;
    if (!r.yOnBC) {
        const Extended slope = Extended(-1) / ema;
        r.centre.y = ToDouble(slope * (Extended(r.centre.x) - (Extended(FX1) + FX2) / 2) +
                              (Extended(FY1) + FY2) / 2);
    } else {
        const Extended slope = Extended(-1) / emb;
        r.centre.y = ToDouble(slope * (Extended(r.centre.x) - (Extended(FX2) + FCX3) / 2) +
                              (Extended(FY2) + FCY3) / 2);
    }
    return r;
}

TFPoint TTriangle::ClassicCenterOut() const {
    return Kept(FKept.centerOut, [this] { return ClassicCircumcentreRoute().centre; });
}

// The altitude lengths are AB sin B from A, AB sin A from B and BC sin B from
// C.  The angle is read before the side, and its double goes into the sine.

TFPoint TTriangle::ClassicHeightA() const {
    return Kept(FKept.heightA, [this] {
        const Extended sine = SineB();
        const double h = ToDouble(Extended(ClassicAB()) * sine);
        return AltitudeFoot(
                h, {.xv = FX1,
                    .yv = FY1,
                    .xp = FX2,
                    .yp = FY2,
                    .xq = FCX3,
                    .yq = FCY3,
                    .horizontal_y = FCY3,
                    .line = {.xs = FX2, .ys = FY2, .xd1 = FX2, .xd2 = FCX3, .yd1 = FY2, .yd2 = FCY3}});
    });
}

TFPoint TTriangle::HeightA() const {
    return SettledPoint(TMeasure::HeightAX, TMeasure::HeightAY, [this] { return ClassicHeightA(); });
}

TFPoint TTriangle::ClassicHeightB() const {
    return Kept(FKept.heightB, [this] {
        const Extended sine = SineA();
        const double h = ToDouble(Extended(ClassicAB()) * sine);
        return AltitudeFoot(
                h, {.xv = FX2,
                    .yv = FY2,
                    .xp = FX1,
                    .yp = FY1,
                    .xq = FCX3,
                    .yq = FCY3,
                    .horizontal_y = FY1,
                    .line = {.xs = FX1, .ys = FY1, .xd1 = FCX3, .xd2 = FX1, .yd1 = FCY3, .yd2 = FY1}});
    });
}

TFPoint TTriangle::HeightB() const {
    return SettledPoint(TMeasure::HeightBX, TMeasure::HeightBY, [this] { return ClassicHeightB(); });
}

TFPoint TTriangle::ClassicHeightC() const {
    return Kept(FKept.heightC, [this] {
        const Extended sine = SineB();
        const double h = ToDouble(Extended(ClassicBC()) * sine);
        return AltitudeFoot(h,
                            {.xv = FCX3,
                             .yv = FCY3,
                             .xp = FX1,
                             .yp = FY1,
                             .xq = FX2,
                             .yq = FY2,
                             .horizontal_y = FY2,
                             .line = {.xs = FX1, .ys = FY1, .xd1 = FX2, .xd2 = FX1, .yd1 = FY2, .yd2 = FY1}});
    });
}

TFPoint TTriangle::HeightC() const {
    return SettledPoint(TMeasure::HeightCX, TMeasure::HeightCY, [this] { return ClassicHeightC(); });
}

// A point's two coordinates, each settled on its own; a fault of the classic
// construction leaves both to the true point.  A coordinate whose classic
// formula bounds its own error (`bounds`, read only for a triangle given by
// its vertices) is settled without a true value where that bound decides.
template <class Classic, class Bounds>
TFPoint TTriangle::SettledPoint(TMeasure x, TMeasure y, Classic classic, Bounds bounds) const {
    std::optional<double>& keptX = FSettled[static_cast<std::size_t>(x)];
    std::optional<double>& keptY = FSettled[static_cast<std::size_t>(y)];
    if (keptX && keptY) {
        return TFPoint{static_cast<double>(Printed(x, *keptX)), static_cast<double>(Printed(y, *keptY))};
    }
    if (Accurate().Flat()) return classic();
    std::optional<TFPoint> point;
    try {
        point = classic();
    } catch (const EMathError&) {}
    const std::array<long double, 2> bound =
            point && ClassicBoundsHold() ? bounds(*point)
                                         : std::array<long double, 2>{kNoClassicBound, kNoClassicBound};
    const auto settle = [&](TMeasure m, std::optional<double> value, long double b) {
        if (value && settling::ClassicStands(*value, b)) return *value;
        return Accurate().Settle(m, value);
    };
    const double px = settle(x, point ? std::optional<double>(point->x) : std::nullopt, bound[0]);
    const double py = settle(y, point ? std::optional<double>(point->y) : std::nullopt, bound[1]);
    FClassicKept[static_cast<std::size_t>(x)] = point && point->x == px;
    FClassicKept[static_cast<std::size_t>(y)] = point && point->y == py;
    keptX = Printed(x, px);
    keptY = Printed(y, py);
    return TFPoint{px, py};
}

template <class Classic>
TFPoint TTriangle::SettledPoint(TMeasure x, TMeasure y, Classic classic) const {
    return SettledPoint(x, y, classic, [](TFPoint) {
        return std::array<long double, 2>{kNoClassicBound, kNoClassicBound};
    });
}

TFPoint TTriangle::CenterIn() const {
    return SettledPoint(TMeasure::CenterInX, TMeasure::CenterInY, [this] { return ClassicCenterIn(); });
}

TFPoint TTriangle::CenterOut() const {
    return SettledPoint(TMeasure::CenterOutX, TMeasure::CenterOutY, [this] { return ClassicCenterOut(); });
}

}  // namespace geomer
