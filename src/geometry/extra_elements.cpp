// Orthocentre, bisectors, excircles, nine-point circle, Euler line and the
// classical centres, in forms that stay accurate for thin and large triangles.
//
// Notation: D is twice the signed area, the cross product of B - A and C - A;
// S at a vertex V is the dot product of the two sides from V (b c cos A at A,
// "S_A" in the triangle centre literature); s is the semiperimeter.  Every
// vector is formed from coordinates shifted to a vertex, so the position of
// the triangle in the plane costs no digits, and every centre is its vertex A
// plus a weighted sum of B - A and C - A divided by the sum of the weights.

#include "geometry/extra_elements.hpp"

#include <algorithm>
#include <array>

#include "numeric/errors.hpp"

namespace geomer {

namespace {

// sqrt(3) with the 64-bit significand 0xDDB3D742C265539E.
constexpr Extended kSqrt3 = Extended::FromRaw(1.73205080756887729352744634150587237L);

struct TVec {
    Extended x;
    Extended y;
};

TVec Between(double fromX, double fromY, double toX, double toY) {
    return {Extended(toX) - fromX, Extended(toY) - fromY};
}

Extended Dot(const TVec& p, const TVec& q) {
    return p.x * q.x + p.y * q.y;
}

Extended Cross(const TVec& p, const TVec& q) {
    return p.x * q.y - p.y * q.x;
}

TVec Plus(const TVec& p, const TVec& q) {
    return {p.x + q.x, p.y + q.y};
}

TVec Minus(const TVec& p, const TVec& q) {
    return {p.x - q.x, p.y - q.y};
}

TVec Scaled(const TVec& p, Extended k) {
    return {p.x * k, p.y * k};
}

TVec Divided(const TVec& p, Extended k) {
    return {p.x / k, p.y / k};
}

// (x, y) moved by `offset`, each coordinate rounded to a double once.
TFPoint Moved(double x, double y, const TVec& offset) {
    const double px = ToDouble(Extended(x) + offset.x);
    const double py = ToDouble(Extended(y) + offset.y);
    return TFPoint{px, py};
}

// The triangle seen from its vertex V: u and v lead to the other two vertices
// in cyclic order (from A to B and C, from B to C and A, from C to A and B),
// so that the cross product of u and v is the same D from every vertex.
struct TCorner {
    double x, y;
    TVec u, v;
    Extended dot;  // S at V
};

TCorner MakeCorner(double vx, double vy, double px, double py, double qx, double qy) {
    const TVec u = Between(vx, vy, px, py);
    const TVec v = Between(vx, vy, qx, qy);
    return TCorner{vx, vy, u, v, Dot(u, v)};
}

TCorner CornerA(const TTriangle& t) {
    return MakeCorner(t.X1(), t.Y1(), t.X2(), t.Y2(), t.X3(), t.Y3());
}
TCorner CornerB(const TTriangle& t) {
    return MakeCorner(t.X2(), t.Y2(), t.X3(), t.Y3(), t.X1(), t.Y1());
}
TCorner CornerC(const TTriangle& t) {
    return MakeCorner(t.X3(), t.Y3(), t.X1(), t.Y1(), t.X2(), t.Y2());
}

// The side lengths as the triangle gives them, read in the order a, b, c,
// and the semiperimeter.
struct TSides {
    Extended a, b, c;
    Extended s;
};

TSides ReadSides(const TTriangle& t) {
    const double a = t.DistBC();
    const double b = t.DistAC();
    const double c = t.DistAB();
    return TSides{a, b, c, ((Extended(a) + b) + c) / 2};
}

// The two sides at a corner, in the order of its u and v.
struct TAdjacent {
    Extended lu, lv;
};

TAdjacent AtA(const TSides& s) {
    return {s.c, s.b};
}
TAdjacent AtB(const TSides& s) {
    return {s.a, s.c};
}
TAdjacent AtC(const TSides& s) {
    return {s.b, s.a};
}

// A corner with the two sides that meet there and the semiperimeter.
//   View(t, CornerB, AtB) -> the corner at B, sides a and c, s
struct TCornerView {
    TCorner corner;
    TAdjacent sides;
    Extended s;
};

TCornerView View(const TTriangle& t, TCorner (*corner)(const TTriangle&), TAdjacent (*at)(const TSides&)) {
    const TSides sides = ReadSides(t);
    return TCornerView{corner(t), at(sides), sides.s};
}

// The two sides at a corner less the opposite one: b + c - a = 2 (s - a) at
// A.  Subtracting the lengths loses every digit that the sides share when the
// angle is near 180 degrees; instead, with P = b c,
//   b + c - a = 2 b c cos^2(A/2) / s = (P + S) / s,
// and where S < 0 the sum P + S, which cancels, is D^2 / (P - S), since
// (P + S)(P - S) = P^2 sin^2 A.  Neither form subtracts nearly equal numbers.
// Zero only for a flat triangle whose corner lies between the other two.
Extended Excess(const TCorner& k, const TAdjacent& sides, Extended s, Extended twiceArea) {
    const Extended p = sides.lu * sides.lv;
    if (k.dot >= Extended(0)) return (p + k.dot) / s;
    return (twiceArea * twiceArea) / (s * (p - k.dot));
}

// Along the internal bisector at the corner: w = lv u + lu v, of length
// 2 lu lv cos(V/2) (the sum of the two sides as unit vectors, times lu lv).
// Near 180 degrees that sum cancels, and the rounding of the two lengths
// would turn its direction, which the far excentre magnifies.  For an obtuse
// corner w is therefore taken at right angles to the external bisector
// e = lv u - lu v, which does not cancel there: since |e| = 2 lu lv sin(V/2),
// w is e turned a quarter counter-clockwise times cot(V/2) = (P + S) / D, and
// (P + S) / D = D / (P - S), with the signed D.
TVec BisectorDirection(const TCorner& k, const TAdjacent& sides) {
    if (k.dot >= Extended(0)) return Plus(Scaled(k.u, sides.lv), Scaled(k.v, sides.lu));
    const TVec e = Minus(Scaled(k.u, sides.lv), Scaled(k.v, sides.lu));
    const Extended d = Cross(k.u, k.v);
    const Extended cot = d / (sides.lu * sides.lv - k.dot);
    return TVec{-(e.y * cot), e.x * cot};
}

// The foot divides the opposite side in the ratio of the sides at the corner:
// V + (lv u + lu v) / (lu + lv).  The length is not measured from the rounded
// foot but taken as |lv u + lu v| / (lu + lv), whose square is
// 2 lu lv (lu lv + S) = 2 lu lv s Excess: exact to rounding however thin the
// triangle.
TBisector Bisector(const TCornerView& view) {
    const TCorner& k = view.corner;
    const TAdjacent& sides = view.sides;
    const Extended s = view.s;
    const Extended sum = sides.lu + sides.lv;
    const TFPoint foot = Moved(k.x, k.y, Divided(BisectorDirection(k, sides), sum));
    const Extended q = Excess(k, sides, s, Abs(Cross(k.u, k.v)));
    const double length = ToDouble(Sqrt(((Extended(2) * sides.lu) * sides.lv) * s * q) / sum);
    return TBisector{foot, length};
}

// The excentre lies on the internal bisector, at V + (lv u + lu v) / Excess
// (barycentrics -a : b : c at A); the exradius is |D| / Excess (area / (s - a)).
std::optional<TCircle> Excircle(const TCornerView& view) {
    const TCorner& k = view.corner;
    const TAdjacent& sides = view.sides;
    const Extended s = view.s;
    const Extended twiceArea = Abs(Cross(k.u, k.v));
    const Extended q = Excess(k, sides, s, twiceArea);
    if (q == Extended(0)) return std::nullopt;
    const TFPoint center = Moved(k.x, k.y, Divided(BisectorDirection(k, sides), q));
    const double radius = ToDouble(twiceArea / q);
    return TCircle{center, radius};
}

// The Excess at A, B and C, atA being the corner at A.
std::array<Extended, 3> Excesses(const TTriangle& t, const TCorner& atA) {
    const TSides sides = ReadSides(t);
    const Extended twiceArea = Abs(Cross(atA.u, atA.v));
    return {Excess(atA, AtA(sides), sides.s, twiceArea), Excess(CornerB(t), AtB(sides), sides.s, twiceArea),
            Excess(CornerC(t), AtC(sides), sides.s, twiceArea)};
}

// The point with barycentric weights wa : wb : wc: A + (wb u + wc v) / (wa + wb + wc)
// with u, v taken from A.
TFPoint FromBarycentrics(const TCorner& atA, Extended wa, Extended wb, Extended wc) {
    const Extended sum = (wa + wb) + wc;
    return Moved(atA.x, atA.y, Divided(Plus(Scaled(atA.u, wb), Scaled(atA.v, wc)), sum));
}

// H - A solves (H - A).u = (H - A).v = S_A: S_A (C - B) turned a quarter
// clockwise, over D.  D is not zero.
TVec OrthocenterFromA(const TCorner& atA, Extended d) {
    const TVec bc = Minus(atA.v, atA.u);
    return TVec{(atA.dot * bc.y) / d, -(atA.dot * bc.x) / d};
}

// O - A solves (O - A).u = |u|^2 / 2 and (O - A).v = |v|^2 / 2.  D is not zero.
TVec CircumcenterFromA(const TCorner& atA, Extended d) {
    const Extended uu = Dot(atA.u, atA.u);
    const Extended vv = Dot(atA.v, atA.v);
    const Extended twiceD = d * 2;
    return TVec{(uu * atA.v.y - vv * atA.u.y) / twiceD, (vv * atA.u.x - uu * atA.v.x) / twiceD};
}

}  // namespace

std::optional<TFPoint> ClassicOrthocenter(const TTriangle& t) {
    const TCorner atA = CornerA(t);
    const Extended d = Cross(atA.u, atA.v);
    if (d == Extended(0)) return std::nullopt;
    return Moved(atA.x, atA.y, OrthocenterFromA(atA, d));
}

TBisector ClassicBisectorA(const TTriangle& t) {
    return Bisector(View(t, CornerA, AtA));
}
TBisector ClassicBisectorB(const TTriangle& t) {
    return Bisector(View(t, CornerB, AtB));
}
TBisector ClassicBisectorC(const TTriangle& t) {
    return Bisector(View(t, CornerC, AtC));
}

std::optional<TCircle> ClassicExcircleA(const TTriangle& t) {
    return Excircle(View(t, CornerA, AtA));
}
std::optional<TCircle> ClassicExcircleB(const TTriangle& t) {
    return Excircle(View(t, CornerB, AtB));
}
std::optional<TCircle> ClassicExcircleC(const TTriangle& t) {
    return Excircle(View(t, CornerC, AtC));
}

// N = (O + H) / 2, and the radius R / 2 = a b c / (4 |D|).
std::optional<TCircle> ClassicNinePointCircle(const TTriangle& t) {
    const TSides sides = ReadSides(t);
    const TCorner atA = CornerA(t);
    const Extended d = Cross(atA.u, atA.v);
    if (d == Extended(0)) return std::nullopt;
    const TVec sum = Plus(CircumcenterFromA(atA, d), OrthocenterFromA(atA, d));
    const TFPoint center = Moved(atA.x, atA.y, Divided(sum, 2));
    const double radius = ToDouble(((sides.a * sides.b) * sides.c) / (Abs(d) * 4));
    return TCircle{center, radius};
}

std::optional<TEulerLine> ClassicEulerLine(const TTriangle& t) {
    const TSides sides = ReadSides(t);
    const TCorner atA = CornerA(t);
    const Extended d = Cross(atA.u, atA.v);
    if (d == Extended(0)) return std::nullopt;
    const TVec toO = CircumcenterFromA(atA, d);
    const TVec oh = Minus(OrthocenterFromA(atA, d), toO);
    const Extended distance = Sqrt(Dot(oh, oh));
    const Extended longest = std::max({sides.a, sides.b, sides.c});
    if (distance <= longest * kEulerLineCoincidence) return std::nullopt;
    const TFPoint first = Moved(atA.x, atA.y, toO);
    const TFPoint second = Moved(atA.x, atA.y, Plus(toO, Scaled(oh, longest / distance)));
    return TEulerLine{first, second};
}

// The squares come from the coordinates, not from the rounded sides.
TFPoint ClassicSymmedianPoint(const TTriangle& t) {
    const TCorner atA = CornerA(t);
    const TVec bc = Minus(atA.v, atA.u);
    return FromBarycentrics(atA, Dot(bc, bc), Dot(atA.v, atA.v), Dot(atA.u, atA.u));
}

// 1/(s-a) : 1/(s-b) : 1/(s-c), multiplied through by the product of the
// three Excess values so that no weight is infinite.  The weights are then
// all zero only when two Excess values are.
std::optional<TFPoint> ClassicGergonnePoint(const TTriangle& t) {
    const TCorner atA = CornerA(t);
    const auto [qa, qb, qc] = Excesses(t, atA);
    const Extended wa = qb * qc;
    const Extended wb = qa * qc;
    const Extended wc = qa * qb;
    if ((wa + wb) + wc == Extended(0)) return std::nullopt;
    return FromBarycentrics(atA, wa, wb, wc);
}

TFPoint ClassicNagelPoint(const TTriangle& t) {
    const TCorner atA = CornerA(t);
    const auto [qa, qb, qc] = Excesses(t, atA);
    return FromBarycentrics(atA, qa, qb, qc);
}

// Trilinears csc(A + 60 degrees) : ..., that is barycentrics
// a / sin(A + 60 degrees) : ..., and since
// sin(A + 60 degrees) = (|D| + sqrt(3) S_A) / (2 b c), barycentrics
// 1/E_A : 1/E_B : 1/E_C with E = |D| + sqrt(3) S.  E at a vertex is positive
// exactly when its angle is below 120 degrees; otherwise the vertex itself is
// the point.  The weights are multiplied through by E_A E_B E_C, so that an
// angle near 120 degrees moves the point smoothly onto its vertex.
TFPoint ClassicFermatPoint(const TTriangle& t) {
    const TCorner atA = CornerA(t);
    const TCorner atB = CornerB(t);
    const TCorner atC = CornerC(t);
    const Extended twiceArea = Abs(Cross(atA.u, atA.v));
    const Extended ea = twiceArea + kSqrt3 * atA.dot;
    const Extended eb = twiceArea + kSqrt3 * atB.dot;
    const Extended ec = twiceArea + kSqrt3 * atC.dot;
    if (ea <= Extended(0)) return TFPoint{t.X1(), t.Y1()};
    if (eb <= Extended(0)) return TFPoint{t.X2(), t.Y2()};
    if (ec <= Extended(0)) return TFPoint{t.X3(), t.Y3()};
    return FromBarycentrics(atA, eb * ec, ea * ec, ea * eb);
}

namespace {

// A classic value, or none where its formula faults: a fault that only the
// formula makes is no fault of the triangle's.
template <class Compute>
auto Attempt(Compute compute) -> std::optional<decltype(compute())> {
    try {
        return compute();
    } catch (const EMathError&) {
        return std::nullopt;
    }
}

std::optional<double> CoordinateOf(const std::optional<TFPoint>& p, bool x) {
    if (!p) return std::nullopt;
    return x ? p->x : p->y;
}

TFPoint SettledPoint(const TTriangle& t, TMeasure x, TMeasure y, const std::optional<TFPoint>& classic) {
    const double px = t.SettledValue(x, CoordinateOf(classic, true));
    const double py = t.SettledValue(y, CoordinateOf(classic, false));
    return TFPoint{px, py};
}

// The measures of one corner's bisector and excircle.
struct TCornerMeasures {
    TMeasure footX, footY, length;
    TMeasure centerX, centerY, radius;
};
constexpr TCornerMeasures kCornerA{TMeasure::BisectorAX, TMeasure::BisectorAY, TMeasure::BisectorLengthA,
                                   TMeasure::ExcenterAX, TMeasure::ExcenterAY, TMeasure::ExradiusA};
constexpr TCornerMeasures kCornerB{TMeasure::BisectorBX, TMeasure::BisectorBY, TMeasure::BisectorLengthB,
                                   TMeasure::ExcenterBX, TMeasure::ExcenterBY, TMeasure::ExradiusB};
constexpr TCornerMeasures kCornerC{TMeasure::BisectorCX, TMeasure::BisectorCY, TMeasure::BisectorLengthC,
                                   TMeasure::ExcenterCX, TMeasure::ExcenterCY, TMeasure::ExradiusC};

TBisector SettledBisector(const TTriangle& t, TBisector (*classic)(const TTriangle&),
                          const TCornerMeasures& m) {
    if (t.ExactlyFlat()) return classic(t);
    const std::optional<TBisector> c = Attempt([&] { return classic(t); });
    const TFPoint foot =
            SettledPoint(t, m.footX, m.footY, c ? std::optional<TFPoint>(c->foot) : std::nullopt);
    const double length = t.SettledValue(m.length, c ? std::optional<double>(c->length) : std::nullopt);
    return TBisector{foot, length};
}

// A circle's centre and radius; an absent classic circle of a triangle that
// is not flat takes the true one.
TCircle SettledCircle(const TTriangle& t, const std::optional<TCircle>& classic, TMeasure x, TMeasure y,
                      TMeasure radius) {
    const TFPoint center =
            SettledPoint(t, x, y, classic ? std::optional<TFPoint>(classic->center) : std::nullopt);
    const double r = t.SettledValue(radius, classic ? std::optional<double>(classic->radius) : std::nullopt);
    return TCircle{center, r};
}

std::optional<TCircle> SettledExcircle(const TTriangle& t,
                                       std::optional<TCircle> (*classic)(const TTriangle&),
                                       const TCornerMeasures& m) {
    if (t.ExactlyFlat()) return classic(t);
    const std::optional<std::optional<TCircle>> c = Attempt([&] { return classic(t); });
    return SettledCircle(t, c ? *c : std::nullopt, m.centerX, m.centerY, m.radius);
}

// A point that every triangle has that is not flat.
template <class Classic>
TFPoint SettledCentre(const TTriangle& t, Classic classic, TMeasure x, TMeasure y) {
    const std::optional<TFPoint> c = Attempt([&] { return classic(t); });
    return SettledPoint(t, x, y, c);
}

}  // namespace

// Every value below is the classic one where its 15 digits are right and the
// true value otherwise (TTriangle::SettledValue); an exactly flat triangle
// keeps the classic values with their faults and gaps.
std::optional<TFPoint> Orthocenter(const TTriangle& t) {
    if (t.ExactlyFlat()) return ClassicOrthocenter(t);
    const std::optional<std::optional<TFPoint>> c = Attempt([&] { return ClassicOrthocenter(t); });
    return SettledPoint(t, TMeasure::OrthocenterX, TMeasure::OrthocenterY, c ? *c : std::nullopt);
}

TBisector BisectorA(const TTriangle& t) {
    return SettledBisector(t, &ClassicBisectorA, kCornerA);
}
TBisector BisectorB(const TTriangle& t) {
    return SettledBisector(t, &ClassicBisectorB, kCornerB);
}
TBisector BisectorC(const TTriangle& t) {
    return SettledBisector(t, &ClassicBisectorC, kCornerC);
}

std::optional<TCircle> ExcircleA(const TTriangle& t) {
    return SettledExcircle(t, &ClassicExcircleA, kCornerA);
}
std::optional<TCircle> ExcircleB(const TTriangle& t) {
    return SettledExcircle(t, &ClassicExcircleB, kCornerB);
}
std::optional<TCircle> ExcircleC(const TTriangle& t) {
    return SettledExcircle(t, &ClassicExcircleC, kCornerC);
}

std::optional<TCircle> NinePointCircle(const TTriangle& t) {
    if (t.ExactlyFlat()) return ClassicNinePointCircle(t);
    const std::optional<std::optional<TCircle>> c = Attempt([&] { return ClassicNinePointCircle(t); });
    return SettledCircle(t, c ? *c : std::nullopt, TMeasure::NinePointX, TMeasure::NinePointY,
                         TMeasure::NinePointRadius);
}

// Whether the line is determined stays the classic decision; its first
// point is the circumcentre, settled as the report's Co.
std::optional<TEulerLine> EulerLine(const TTriangle& t) {
    if (t.ExactlyFlat()) return ClassicEulerLine(t);
    const std::optional<std::optional<TEulerLine>> c = Attempt([&] { return ClassicEulerLine(t); });
    if (c && !*c) return std::nullopt;
    const std::optional<TEulerLine> line = c ? *c : std::nullopt;
    const TFPoint first = SettledPoint(t, TMeasure::CenterOutX, TMeasure::CenterOutY,
                                       line ? std::optional<TFPoint>(line->first) : std::nullopt);
    const TFPoint second = SettledPoint(t, TMeasure::EulerPointX, TMeasure::EulerPointY,
                                        line ? std::optional<TFPoint>(line->second) : std::nullopt);
    return TEulerLine{first, second};
}

TFPoint SymmedianPoint(const TTriangle& t) {
    if (t.ExactlyFlat()) return ClassicSymmedianPoint(t);
    return SettledCentre(t, &ClassicSymmedianPoint, TMeasure::SymmedianX, TMeasure::SymmedianY);
}

std::optional<TFPoint> GergonnePoint(const TTriangle& t) {
    if (t.ExactlyFlat()) return ClassicGergonnePoint(t);
    const std::optional<std::optional<TFPoint>> c = Attempt([&] { return ClassicGergonnePoint(t); });
    return SettledPoint(t, TMeasure::GergonneX, TMeasure::GergonneY, c ? *c : std::nullopt);
}

TFPoint NagelPoint(const TTriangle& t) {
    if (t.ExactlyFlat()) return ClassicNagelPoint(t);
    return SettledCentre(t, &ClassicNagelPoint, TMeasure::NagelX, TMeasure::NagelY);
}

TFPoint FermatPoint(const TTriangle& t) {
    if (t.ExactlyFlat()) return ClassicFermatPoint(t);
    return SettledCentre(t, &ClassicFermatPoint, TMeasure::FermatX, TMeasure::FermatY);
}

}  // namespace geomer
