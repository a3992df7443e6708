#pragma once
// The true value of every printed measure, written once for both
// arithmetics of the settling (`N` is `TBound` or an MPFR number): stable
// formulas that read the triangle through exact quantities, the squared
// sides, the dot products at the vertices and twice the area (`TCore`), and
// keep every cancellation out of reach of the rounding.
//
// // The cores are made from the typed numbers by the two routes (quick_values,
// exact_values); the formulas below read only the core.
//
// Examples (Value(core, measure)):
//   coordinates 0 0 4 0 0 3, Area          -> 6
//   coordinates 0 0 1E6 0 5E5 1, Area      -> 500000 (Heron's formula: 500001.9...)
//   sides 3 4 5, BisectorCX                -> 0 (exactly, in MPFR)
//   sides 1 1 1, EulerPointX               -> Undecided: the Euler line has no direction

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "geometry/accurate.hpp"
#include "geometry/bounded.hpp"
#include "geometry/mp_number.hpp"
#include "geometry/separated.hpp"

namespace geomer::settling {

// The contract that the three arithmetics of the settling share, the
// 80-bit values with a carried bound (`TBound`), the MPFR numbers whose
// polynomial parts are exact (`TMpAt<P>`) and the enclosures with the
// separation bound (`TSeparated`): the operators, and the forms the
// formulas call, each with the same meaning in every arithmetic.
template <class N>
concept TSettlingArithmetic = std::copyable<N> && requires(const N& a, const N& b, double d, int k) {
    { -a } -> std::same_as<N>;
    { a* b } -> std::same_as<N>;
    { a / b } -> std::same_as<N>;
    { a* k } -> std::same_as<N>;
    { a / k } -> std::same_as<N>;
    { FromDouble(d, a) } -> std::same_as<N>;
    { Difference(a, b) } -> std::same_as<N>;
    { Product(a, b) } -> std::same_as<N>;
    { Sum({a, b}) } -> std::same_as<N>;
    { ExactSum({a, b}) } -> std::same_as<N>;
    { Sqrt(a) } -> std::same_as<N>;
    { Atan2(a, b) } -> std::same_as<N>;
    { Abs(a) } -> std::same_as<N>;
    { ToDegrees(a) } -> std::same_as<N>;
    { Max(a, b) } -> std::same_as<N>;
    { TwoProducts(a, b, a, b) } -> std::same_as<N>;
    { SquaresExcess(a, b, a) } -> std::same_as<N>;
    { Undecided(a) } -> std::same_as<N>;
    { Negative(a) } -> std::convertible_to<bool>;
    { Less(a, b) } -> std::convertible_to<bool>;
    { Sign(a) } -> std::convertible_to<int>;
};
static_assert(TSettlingArithmetic<TBound>);
static_assert(TSettlingArithmetic<TMp>);
static_assert(TSettlingArithmetic<TSeparated>);

// The exact quantities that every formula reads.
template <class N>
struct TCore {
    std::array<N, 3> x, y;  // the vertices A, B, C
    N a2, b2, c2;           // the squared sides
    N a, b, c;              // the sides
    N dA, dB, dC;           // the dot products of the two sides at each vertex
    N twoS;                 // twice the area
    N abx, aby, acx, acy;   // B - A and C - A
    N bcx, bcy;             // C - B
    N d;                    // twice the signed area: the cross product of B - A and C - A
    N d2;                   // its square, exact in MPFR
};

// The formulas below have internal linkage, for the same reason as the
// arithmetic's forms: inlined where they are used.
namespace {

// The core of the triangle with the vertices v = x1 y1 x2 y2 x3 y3, each an
// exact number of the arithmetic (the MPFR route) or one with its bound (the
// quick route).
template <TSettlingArithmetic N>
TCore<N> CoreOfVertices(const std::array<N, 6>& v) {
    TCore<N> k;
    for (std::size_t i = 0; i < 3; ++i) {
        k.x[i] = v[2 * i];
        k.y[i] = v[2 * i + 1];
    }
    // B - A, C - A and C - B.
    const N ux = Difference(v[2], v[0]), uy = Difference(v[3], v[1]);
    const N wx = Difference(v[4], v[0]), wy = Difference(v[5], v[1]);
    const N ex = Difference(v[4], v[2]), ey = Difference(v[5], v[3]);
    k.c2 = ExactSum({Product(ux, ux), Product(uy, uy)});
    k.b2 = ExactSum({Product(wx, wx), Product(wy, wy)});
    k.a2 = ExactSum({Product(ex, ex), Product(ey, ey)});
    k.a = Sqrt(k.a2);
    k.b = Sqrt(k.b2);
    k.c = Sqrt(k.c2);
    k.dA = TwoProducts(ux, wx, uy, wy);
    k.dB = -TwoProducts(ux, ex, uy, ey);
    k.dC = TwoProducts(wx, ex, wy, ey);
    k.twoS = Abs(Sum({Product(ux, wy), -Product(wx, uy)}));
    k.abx = ux;
    k.aby = uy;
    k.acx = wx;
    k.acy = wy;
    k.bcx = ex;
    k.bcy = ey;
    k.d = TwoProducts(ux, wy, -wx, uy);
    k.d2 = Product(k.d, k.d);
    return k;
}

// The core of the triangle with the sides a, b, c, placed with A = (0, 0),
// B = (0, c) and C to the right of AB.
template <TSettlingArithmetic N>
TCore<N> CoreOfSides(const std::array<N, 3>& s) {
    TCore<N> k;
    k.a = s[0];
    k.b = s[1];
    k.c = s[2];
    k.a2 = Product(k.a, k.a);
    k.b2 = Product(k.b, k.b);
    k.c2 = Product(k.c, k.c);
    const N half = FromDouble(0.5, k.a);
    k.dA = Product(SquaresExcess(s[1], s[2], s[0]), half);
    k.dB = Product(SquaresExcess(s[0], s[2], s[1]), half);
    k.dC = Product(SquaresExcess(s[0], s[1], s[2]), half);
    // Kahan: with p >= q >= r, 16 S^2 = (p + (q + r)) (r - (p - q)) (r + (p - q)) (p + (q - r)),
    // every factor formed without cancellation.
    std::array<N, 3> sorted = s;
    std::sort(sorted.begin(), sorted.end(), [](const N& l, const N& r) { return Less(r, l); });
    const N& p = sorted[0];
    const N& q = sorted[1];
    const N& r = sorted[2];
    const N pq = Difference(p, q);
    const N qr = Difference(q, r);
    const N f1 = ExactSum({p, q, r});
    const N f2 = ExactSum({r, -pq});
    const N f3 = ExactSum({r, pq});
    const N f4 = ExactSum({p, qr});
    k.twoS = Sqrt((f1 * f2) * (f3 * f4)) / 2;
    const N zero = FromDouble(0, k.a);
    k.x = {zero, zero, k.twoS / k.c};
    k.y = {zero, k.c, k.dA / k.c};
    // C lies to the right of AB, which points up the y axis: D < 0.  C - B
    // is taken from the dot product at B, without the difference c - y.
    k.abx = zero;
    k.aby = k.c;
    k.acx = k.x[2];
    k.acy = k.y[2];
    k.bcx = k.x[2];
    k.bcy = -(k.dB / k.c);
    k.d = -k.twoS;
    k.d2 = Product(Product(Product(f1, f2), Product(f3, f4)), FromDouble(0.25, k.a));
    return k;
}

// The sum of three products, correctly rounded from the exact sum.
template <class N>
N Weighted(const N& w1, const N& v1, const N& w2, const N& v2, const N& w3, const N& v3) {
    return Sum({Product(w1, v1), Product(w2, v2), Product(w3, v3)});
}

// The triangle seen from a vertex V: u and v lead to the other two vertices
// in cyclic order (A to B and C, B to C and A, C to A and B), so that the
// cross product of u and v is D from every vertex; lu and lv are their
// lengths, dot their dot product.
template <class N>
struct TCorner {
    N x, y;
    N ux, uy, vx, vy;
    N lu, lv;
    N dot;
};

template <class N>
TCorner<N> Corner(const TCore<N>& k, std::size_t vertex) {
    switch (vertex) {
        case 0: return {k.x[0], k.y[0], k.abx, k.aby, k.acx, k.acy, k.c, k.b, k.dA};
        case 1: return {k.x[1], k.y[1], k.bcx, k.bcy, -k.abx, -k.aby, k.a, k.c, k.dB};
        default: return {k.x[2], k.y[2], -k.acx, -k.acy, -k.bcx, -k.bcy, k.b, k.a, k.dC};
    }
}

// lu lv + dot = lu lv (1 + cos V), formed without cancellation: where the
// dot product is negative, as D^2 / (lu lv - dot), since
// (lu lv + dot)(lu lv - dot) = lu^2 lv^2 sin^2 V = D^2.
//   3 4 5 triangle, vertex C (right angle): 12 + 0 -> 12
template <class N>
N CosineExcess(const TCore<N>& k, const TCorner<N>& c) {
    const N p = Product(c.lu, c.lv);
    if (Negative(c.dot)) return k.d2 / Sum({p, -c.dot});
    return Sum({p, c.dot});
}

// Along the internal bisector at V: w = lv u + lu v.  Near 180 degrees that
// sum cancels; there w is the external bisector e = lv u - lu v turned a
// quarter counter-clockwise, times cot(V/2) = D / (lu lv - dot).
template <class N>
std::array<N, 2> BisectorVector(const TCore<N>& k, const TCorner<N>& c) {
    if (!Negative(c.dot)) {
        return {Sum({Product(c.lv, c.ux), Product(c.lu, c.vx)}),
                Sum({Product(c.lv, c.uy), Product(c.lu, c.vy)})};
    }
    const N ex = Sum({Product(c.lv, c.ux), -Product(c.lu, c.vx)});
    const N ey = Sum({Product(c.lv, c.uy), -Product(c.lu, c.vy)});
    const N cot = k.d / Sum({Product(c.lu, c.lv), -c.dot});
    return {-(ey * cot), ex * cot};
}

// The first Fermat point: barycentrics 1/E_A : 1/E_B : 1/E_C with
// E = 2 area + sqrt(3) dot, or the vertex whose angle is 120 degrees or more
// (E <= 0).  Where the dot product is negative E is
// (D^2 - 3 dot^2) / (2 area - sqrt(3) dot), whose numerator is exact in MPFR
// and decides the vertex exactly.
template <class N>
N Fermat(const TCore<N>& k, bool xCoordinate) {
    const N type{};
    const N sqrt3 = Sqrt(FromDouble(3, type));
    std::array<N, 3> e;
    for (std::size_t i = 0; i < 3; ++i) {
        const TCorner<N> c = Corner(k, i);
        if (!Negative(c.dot)) {
            e[i] = Sum({k.twoS, sqrt3 * c.dot});
            continue;
        }
        const N numerator = ExactSum({k.d2, -Product(Product(c.dot, c.dot), FromDouble(3, type))});
        const int sign = Sign(numerator);
        if (sign == kUnknownSign) return Undecided(type);
        if (sign <= 0) return xCoordinate ? c.x : c.y;
        e[i] = numerator / Sum({k.twoS, -(sqrt3 * c.dot)});
    }
    const N wa = Product(e[1], e[2]), wb = Product(e[0], e[2]), wc = Product(e[0], e[1]);
    const auto& v = xCoordinate ? k.x : k.y;
    return Sum({Product(wa, v[0]), Product(wb, v[1]), Product(wc, v[2])}) / Sum({wa, wb, wc});
}

// The further elements of the corner at `vertex`: the foot of its bisector
// and that bisector's length, the excentre opposite it and its radius.
enum class TCornerPart : std::uint8_t { FootX, FootY, Length, ExcenterX, ExcenterY, Exradius };

template <class N>
N CornerElement(const TCore<N>& k, std::size_t vertex, TCornerPart part) {
    const TCorner<N> c = Corner(k, vertex);
    switch (part) {
        case TCornerPart::FootX:
        case TCornerPart::FootY: {
            // The foot divides the opposite side as lu : lv: the mean of its
            // ends with the weights lv and lu, so that a foot on a line
            // through ends with a zero coordinate has that zero exactly.
            const auto& p = part == TCornerPart::FootX ? k.x : k.y;
            const N& toU = p[(vertex + 1) % 3];
            const N& toV = p[(vertex + 2) % 3];
            return Sum({Product(c.lv, toU), Product(c.lu, toV)}) / Sum({c.lu, c.lv});
        }
        // |w| / (lu + lv), with |w|^2 = 2 lu lv (lu lv + dot).
        case TCornerPart::Length:
            return Sqrt((Product(c.lu, c.lv) * CosineExcess(k, c)) * 2) / Sum({c.lu, c.lv});
        case TCornerPart::ExcenterX:
        case TCornerPart::ExcenterY: {
            // V + w / (lu + lv - opposite), and lu + lv - opposite is
            // 2 (lu lv + dot) / (a + b + c).
            const std::array<N, 2> w = BisectorVector(k, c);
            const N factor = Sum({k.a, k.b, k.c}) / (CosineExcess(k, c) * 2);
            const N& along = part == TCornerPart::ExcenterX ? w[0] : w[1];
            return Sum({part == TCornerPart::ExcenterX ? c.x : c.y, along * factor});
        }
        // 2 area / (lu + lv - opposite).
        case TCornerPart::Exradius: return k.twoS * (Sum({k.a, k.b, k.c}) / (CosineExcess(k, c) * 2));
    }
    return k.a;
}

// The incentre weighs each vertex with the opposite side: it is
// V + w / (a + b + c) from every vertex V, w along V's bisector.  Taken from
// the vertex of the largest angle, which it lies nearest: from another, the
// sum would cancel to the few digits of its distance from that vertex.
template <class N>
std::array<N, 2> Incenter(const TCore<N>& k) {
    std::size_t vertex = 0;
    if (Negative(Sum({k.a2, -k.b2}))) vertex = 1;
    if (Negative(Sum({vertex == 0 ? k.a2 : k.b2, -k.c2}))) vertex = 2;
    const TCorner<N> c = Corner(k, vertex);
    const std::array<N, 2> w = BisectorVector(k, c);
    const N perimeter = Sum({k.a, k.b, k.c});
    return {Sum({c.x, w[0] / perimeter}), Sum({c.y, w[1] / perimeter})};
}

// The circumcentre weighs vertex A with a^2 (b^2 + c^2 - a^2), and so on.
template <class N>
std::array<N, 2> Circumcenter(const TCore<N>& k) {
    const N wa = Product(k.a2, k.dA), wb = Product(k.b2, k.dB), wc = Product(k.c2, k.dC);
    const N total = Sum({wa, wb, wc});
    return {Weighted(wa, k.x[0], wb, k.x[1], wc, k.x[2]) / total,
            Weighted(wa, k.y[0], wb, k.y[1], wc, k.y[2]) / total};
}

// The point with the weights w1 : w2 : w3 on A, B, C.
template <class N>
N Barycentric(const TCore<N>& k, bool xCoordinate, const N& w1, const N& w2, const N& w3) {
    const auto& v = xCoordinate ? k.x : k.y;
    return Sum({Product(w1, v[0]), Product(w2, v[1]), Product(w3, v[2])}) / Sum({w1, w2, w3});
}

// Barycentrics dB dC : dC dA : dA dB, whose sum is D^2.
template <class N>
N Orthocenter(const TCore<N>& k, const std::array<N, 3>& v) {
    return Sum({Product(Product(k.dB, k.dC), v[0]), Product(Product(k.dC, k.dA), v[1]),
                Product(Product(k.dA, k.dB), v[2])}) /
           k.d2;
}

// (O + H) / 2: barycentrics a^2 dA + 2 dB dC : ..., whose sum is 4 D^2.
template <class N>
N NinePoint(const TCore<N>& k, const std::array<N, 3>& v) {
    const N two = FromDouble(2, k.a);
    const N wa = ExactSum({Product(k.a2, k.dA), Product(Product(k.dB, k.dC), two)});
    const N wb = ExactSum({Product(k.b2, k.dB), Product(Product(k.dC, k.dA), two)});
    const N wc = ExactSum({Product(k.c2, k.dC), Product(Product(k.dA, k.dB), two)});
    return Sum({Product(wa, v[0]), Product(wb, v[1]), Product(wc, v[2])}) / (k.d2 * 4);
}

// O + L (H - O) / |H - O|, L the longest side, O the circumcentre's
// coordinate.  H - O has the weights 2 dB dC - a^2 dA, ..., which sum to
// zero: it is (wB (B - A) + wC (C - A)) / (2 D^2).
template <class N>
N EulerPoint(const TCore<N>& k, const N& o, bool xCoordinate) {
    const N two = FromDouble(2, k.a);
    const N wb = ExactSum({Product(Product(k.dC, k.dA), two), -Product(k.b2, k.dB)});
    const N wc = ExactSum({Product(Product(k.dA, k.dB), two), -Product(k.c2, k.dC)});
    const N mx = Sum({Product(wb, k.abx), Product(wc, k.acx)});
    const N my = Sum({Product(wb, k.aby), Product(wc, k.acy)});
    const N length = Sqrt(Sum({Product(mx, mx), Product(my, my)}));
    const N longest = Max(Max(k.a, k.b), k.c);
    return Sum({o, (longest * (xCoordinate ? mx : my)) / length});
}

// Barycentrics s - a : s - b : s - c, and s - a = (b c + dA) / (a + b + c).
template <class N>
N Nagel(const TCore<N>& k, bool xCoordinate) {
    return Barycentric(k, xCoordinate, CosineExcess(k, Corner(k, 0)), CosineExcess(k, Corner(k, 1)),
                       CosineExcess(k, Corner(k, 2)));
}

// Barycentrics 1/(s - a) : 1/(s - b) : 1/(s - c).
template <class N>
N Gergonne(const TCore<N>& k, bool xCoordinate) {
    const N qa = CosineExcess(k, Corner(k, 0));
    const N qb = CosineExcess(k, Corner(k, 1));
    const N qc = CosineExcess(k, Corner(k, 2));
    return Barycentric(k, xCoordinate, Product(qb, qc), Product(qa, qc), Product(qa, qb));
}

template <TSettlingArithmetic N>
N Value(const TCore<N>& k, TMeasure m) {
    const auto& x = k.x;
    const auto& y = k.y;
    switch (m) {
        case TMeasure::SideA: return k.a;
        case TMeasure::SideB: return k.b;
        case TMeasure::SideC: return k.c;
        case TMeasure::Perimeter: return Sum({k.a, k.b, k.c});
        case TMeasure::Area: return k.twoS / 2;
        case TMeasure::AngleA: return Atan2(k.twoS, k.dA);
        case TMeasure::AngleB: return Atan2(k.twoS, k.dB);
        case TMeasure::AngleC: return Atan2(k.twoS, k.dC);
        case TMeasure::DegreesA: return ToDegrees(Atan2(k.twoS, k.dA));
        case TMeasure::DegreesB: return ToDegrees(Atan2(k.twoS, k.dB));
        case TMeasure::DegreesC: return ToDegrees(Atan2(k.twoS, k.dC));
        case TMeasure::RadiusIn: return k.twoS / Sum({k.a, k.b, k.c});
        case TMeasure::RadiusOut: return ((k.a * k.b) * k.c) / (k.twoS * 2);
        case TMeasure::CenterInX: return Incenter(k)[0];
        case TMeasure::CenterInY: return Incenter(k)[1];
        case TMeasure::CenterOutX: return Circumcenter(k)[0];
        case TMeasure::CenterOutY: return Circumcenter(k)[1];
        case TMeasure::CentroidX: return Sum({x[0], x[1], x[2]}) / 3;
        case TMeasure::CentroidY: return Sum({y[0], y[1], y[2]}) / 3;
        case TMeasure::MedianAX: return Sum({x[1], x[2]}) / 2;
        case TMeasure::MedianAY: return Sum({y[1], y[2]}) / 2;
        case TMeasure::MedianBX: return Sum({x[0], x[2]}) / 2;
        case TMeasure::MedianBY: return Sum({y[0], y[2]}) / 2;
        case TMeasure::MedianCX: return Sum({x[0], x[1]}) / 2;
        case TMeasure::MedianCY: return Sum({y[0], y[1]}) / 2;
        case TMeasure::MedianLengthA: return Sqrt(Sum({k.b2 * 2, k.c2 * 2, -k.a2})) / 2;
        case TMeasure::MedianLengthB: return Sqrt(Sum({k.a2 * 2, k.c2 * 2, -k.b2})) / 2;
        case TMeasure::MedianLengthC: return Sqrt(Sum({k.a2 * 2, k.b2 * 2, -k.c2})) / 2;
        // The foot from A on BC is (dC B + dB C) / a^2, and so on.
        case TMeasure::HeightAX: return Sum({Product(k.dC, x[1]), Product(k.dB, x[2])}) / k.a2;
        case TMeasure::HeightAY: return Sum({Product(k.dC, y[1]), Product(k.dB, y[2])}) / k.a2;
        case TMeasure::HeightBX: return Sum({Product(k.dC, x[0]), Product(k.dA, x[2])}) / k.b2;
        case TMeasure::HeightBY: return Sum({Product(k.dC, y[0]), Product(k.dA, y[2])}) / k.b2;
        case TMeasure::HeightCX: return Sum({Product(k.dB, x[0]), Product(k.dA, x[1])}) / k.c2;
        case TMeasure::HeightCY: return Sum({Product(k.dB, y[0]), Product(k.dA, y[1])}) / k.c2;
        case TMeasure::HeightLengthA: return k.twoS / k.a;
        case TMeasure::HeightLengthB: return k.twoS / k.b;
        case TMeasure::HeightLengthC: return k.twoS / k.c;
        case TMeasure::VertexCX: return x[2];
        case TMeasure::VertexCY: return y[2];
        case TMeasure::BisectorAX: return CornerElement(k, 0, TCornerPart::FootX);
        case TMeasure::BisectorAY: return CornerElement(k, 0, TCornerPart::FootY);
        case TMeasure::BisectorLengthA: return CornerElement(k, 0, TCornerPart::Length);
        case TMeasure::BisectorBX: return CornerElement(k, 1, TCornerPart::FootX);
        case TMeasure::BisectorBY: return CornerElement(k, 1, TCornerPart::FootY);
        case TMeasure::BisectorLengthB: return CornerElement(k, 1, TCornerPart::Length);
        case TMeasure::BisectorCX: return CornerElement(k, 2, TCornerPart::FootX);
        case TMeasure::BisectorCY: return CornerElement(k, 2, TCornerPart::FootY);
        case TMeasure::BisectorLengthC: return CornerElement(k, 2, TCornerPart::Length);
        case TMeasure::ExcenterAX: return CornerElement(k, 0, TCornerPart::ExcenterX);
        case TMeasure::ExcenterAY: return CornerElement(k, 0, TCornerPart::ExcenterY);
        case TMeasure::ExradiusA: return CornerElement(k, 0, TCornerPart::Exradius);
        case TMeasure::ExcenterBX: return CornerElement(k, 1, TCornerPart::ExcenterX);
        case TMeasure::ExcenterBY: return CornerElement(k, 1, TCornerPart::ExcenterY);
        case TMeasure::ExradiusB: return CornerElement(k, 1, TCornerPart::Exradius);
        case TMeasure::ExcenterCX: return CornerElement(k, 2, TCornerPart::ExcenterX);
        case TMeasure::ExcenterCY: return CornerElement(k, 2, TCornerPart::ExcenterY);
        case TMeasure::ExradiusC: return CornerElement(k, 2, TCornerPart::Exradius);
        case TMeasure::OrthocenterX: return Orthocenter(k, x);
        case TMeasure::OrthocenterY: return Orthocenter(k, y);
        case TMeasure::NinePointX: return NinePoint(k, x);
        case TMeasure::NinePointY: return NinePoint(k, y);
        // R / 2 = a b c / (4 |D|).
        case TMeasure::NinePointRadius: return ((k.a * k.b) * k.c) / (k.twoS * 4);
        case TMeasure::EulerPointX: return EulerPoint(k, std::get<0>(Circumcenter(k)), true);
        case TMeasure::EulerPointY: return EulerPoint(k, std::get<1>(Circumcenter(k)), false);
        case TMeasure::SymmedianX: return Barycentric(k, true, k.a2, k.b2, k.c2);
        case TMeasure::SymmedianY: return Barycentric(k, false, k.a2, k.b2, k.c2);
        case TMeasure::GergonneX: return Gergonne(k, true);
        case TMeasure::GergonneY: return Gergonne(k, false);
        case TMeasure::NagelX: return Nagel(k, true);
        case TMeasure::NagelY: return Nagel(k, false);
        case TMeasure::FermatX: return Fermat(k, true);
        case TMeasure::FermatY: return Fermat(k, false);
    }
    return k.a;
}

}  // namespace

}  // namespace geomer::settling
