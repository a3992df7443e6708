#include "solve/shape_search.hpp"

#include <array>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace geomer::solving {

namespace {

// The search's working precision grows with the depth of a box by one bit
// a halving over this start.
constexpr slong kSearchBits = 64;
// Boxes looked at before the search gives up (bounded time).
constexpr std::size_t kBoxBudget = 25000;
// Halvings of a box (of both sides together) before it is left open: a side
// of about 2^-56.
constexpr int kMaxDepth = 112;
// The values are enclosed once at this precision for the whole search.
constexpr slong kValueBits = 256;
// Krawczyk steps of one refinement, and the largest precision at which a
// root's place against the edge of the triangle is looked for.
constexpr int kRefineSteps = 64;
constexpr slong kEdgeBits = 4096;
// The search square: centre 515/1024, half-width 560/1024, so that no
// halving line falls on 0, 1, 1/2 or 1/4 (its lines are (515·2^n + 560k) /
// 2^(n+10), and 7 divides 560 but neither 515 nor 509, 3, 259).
constexpr long kCentreNumerator = 515;
constexpr long kCentreExponent = -10;
constexpr long kHalfWidthNumerator = 35;
constexpr long kHalfWidthExponent = -6;
// The reach of a corner's chart: rho up to 513/8192 (just over 1/16).
constexpr long kReachNumerator = 513;
constexpr long kReachExponent = -13;
// rho's box in units of reach/32: centre 16, radius 17.
constexpr long kRhoCentre = 16;
constexpr long kRhoRadius = 17;
constexpr long kRhoExponent = -5;

TBall FromDouble(double value, slong precision) {
    TBall r(precision);
    arb_set_d(r.Raw(), value);
    return r;
}

template <class T>
T Lift(const TBall& c, const T& like);
template <>
TBall Lift(const TBall& c, const TBall& /*like*/) {
    return c;
}
template <>
TJet Lift(const TBall& c, const TJet& /*like*/) {
    return Constant(c);
}

template <class T>
T Power(const T& x, int n, const T& one) {
    T r = one;
    for (int i = 0; i < n; ++i) r = r * x;
    return r;
}

// A value near a corner as rho^order · value, so that products of what
// vanishes there keep their factor of rho apart.
template <class T>
struct TOrd {
    int order = 0;
    T value;
    const T* rho = nullptr;
};

template <class T>
T RhoPower(const TOrd<T>& x, int n) {
    return Power(*x.rho, n, Lift(TBall(1, x.value.Precision()), x.value));
}

template <class T>
TOrd<T> operator*(const TOrd<T>& x, const TOrd<T>& y) {
    return {x.order + y.order, x.value * y.value, x.rho};
}
template <class T>
TOrd<T> operator*(long k, const TOrd<T>& y) {
    return {y.order, k * y.value, y.rho};
}
template <class T>
TOrd<T> operator+(const TOrd<T>& x, const TOrd<T>& y) {
    if (x.order <= y.order) return {x.order, x.value + y.value * RhoPower(y, y.order - x.order), x.rho};
    return {y.order, x.value * RhoPower(x, x.order - y.order) + y.value, x.rho};
}
template <class T>
TOrd<T> operator-(const TOrd<T>& x, const TOrd<T>& y) {
    return x + TOrd<T>{y.order, -1L * y.value, y.rho};
}

// An element's square as x^power[0] y^power[1] z^power[2] num / den, with
// num and den vanishing nowhere on the open edges of the triangle.
template <class T>
struct TForm {
    T num;
    T den;
    std::array<int, 3> power = {0, 0, 0};
};

template <class T>
TForm<T> FormOf(TElement e, const std::array<T, 3>& ravi, const T& one) {
    const std::array<T, 3> side = {ravi[1] + ravi[2], ravi[2] + ravi[0], ravi[0] + ravi[1]};
    const auto index = static_cast<std::size_t>(e);
    constexpr std::size_t kGroup = 3;
    const std::size_t k = index % kGroup;
    constexpr std::array<int, 3> kArea = {1, 1, 1};
    switch (e) {
        case TElement::SideA:
        case TElement::SideB:
        case TElement::SideC: return {side[k] * side[k], one, {0, 0, 0}};
        case TElement::AngleA:
        case TElement::AngleB:
        case TElement::AngleC: {
            // tan²(A/2) = yz / x.
            std::array<int, 3> power = {1, 1, 1};
            power[k] = -1;
            return {one, one, power};
        }
        case TElement::AltitudeA:
        case TElement::AltitudeB:
        case TElement::AltitudeC: return {4 * one, side[k] * side[k], kArea};
        case TElement::MedianA:
        case TElement::MedianB:
        case TElement::MedianC: {
            const T& p = side[(k + 1) % kGroup];
            const T& q = side[(k + 2) % kGroup];
            return {2 * (p * p) + 2 * (q * q) - side[k] * side[k], 4 * one, {0, 0, 0}};
        }
        case TElement::BisectorA:
        case TElement::BisectorB:
        case TElement::BisectorC: {
            // l² = 4 p q x / (p + q)².
            const T& p = side[(k + 1) % kGroup];
            const T& q = side[(k + 2) % kGroup];
            const T sum = p + q;
            std::array<int, 3> power = {0, 0, 0};
            power[k] = 1;
            return {4 * (p * q), sum * sum, power};
        }
        case TElement::Circumradius: {
            const T product = side[0] * side[1] * side[2];
            return {product * product, 16 * one, {-1, -1, -1}};
        }
        case TElement::Inradius:
        case TElement::Area: return {one, one, kArea};
        case TElement::Perimeter: return {4 * one, one, {0, 0, 0}};
    }
    throw std::logic_error("no such element");
}

template <class T>
T Monomial(const std::array<T, 3>& ravi, const std::array<int, 3>& power, const T& one) {
    T r = one;
    for (std::size_t k = 0; k < 3; ++k) r = r * Power(ravi[k], power[k], one);
    return r;
}

// The two conditions G1, G2 at one precision of the values, in a chart.
class TSystem {
public:
    // The values enter as value_i^pi / value_k^pk, a number free of the
    // triangle's size (sides of 1E200 and of 1E-200 make the same search).
    TSystem(const TTarget& first, const TTarget& second, const TTarget& scale, slong precision, TChart chart)
        : FTargets{first, second, scale},
          FRatios{Ratio(first, scale, precision), Ratio(second, scale, precision)},
          FChart(chart) {}

    template <class T>
    std::pair<T, T> Evaluate(const T& u, const T& v) const {
        const T one = Lift(TBall(1, u.Precision()), u);
        if (FChart.corner < 0) {
            const std::array<T, 3> ravi = {u, v, one - u - v};
            const auto g = [&](std::size_t i) {
                const auto [lhs, rhs] = Sides(i, ravi, one, [&](const TBall& c) { return Lift(c, u); });
                return lhs - rhs;
            };
            return {g(0), g(1)};
        }
        // Near corner k: x_k = 1 - rho, x_k+1 = rho t, x_k+2 = rho (1 - t).
        const auto k = static_cast<std::size_t>(FChart.corner);
        const T& rho = u;
        std::array<TOrd<T>, 3> ravi;
        ravi[k] = {0, one - rho, &rho};
        ravi[(k + 1) % 3] = {1, v, &rho};
        ravi[(k + 2) % 3] = {1, one - v, &rho};
        const TOrd<T> unit{0, one, &rho};
        const auto h = [&](std::size_t i) {
            const auto [lhs, rhs] = Sides(i, ravi, unit, [&](const TBall& c) {
                return TOrd<T>{0, Lift(c, u), &rho};
            });
            const int m = std::min(lhs.order, rhs.order);
            return lhs.value * RhoPower(lhs, lhs.order - m) - rhs.value * RhoPower(rhs, rhs.order - m);
        };
        return {h(0), h(1)};
    }

private:
    // The two sides of condition i: given^pi · scale-values against its
    // value^pi · scale, each ratio of polynomials multiplied out and the
    // common power of each of x, y, z divided out.
    template <class N, class Lifter>
    std::pair<N, N> Sides(std::size_t i, const std::array<N, 3>& ravi, const N& one,
                          const Lifter& lift) const {
        if (FTargets[i].equals) {
            // Equal sides a = b: 1 - x = 1 - y, so y against x (a difference
            // of squares would hide the factor that vanishes at a corner).
            return {ravi[static_cast<std::size_t>(*FTargets[i].equals) % 3],
                    ravi[static_cast<std::size_t>(FTargets[i].element) % 3]};
        }
        const TForm<N> given = FormOf(FTargets[i].element, ravi, one);
        const TForm<N> scale = FormOf(FTargets[2].element, ravi, one);
        const int di = SquaredDegree(FTargets[i].element);
        const int dk = SquaredDegree(FTargets[2].element);
        const int g = std::gcd(di, dk);
        const int pi = dk / g;
        const int pk = di / g;
        std::array<int, 3> ei{}, ek{};
        for (std::size_t w = 0; w < 3; ++w) {
            const int left = given.power[w] * pi;
            const int right = scale.power[w] * pk;
            const int m = std::min(left, right);
            ei[w] = left - m;
            ek[w] = right - m;
        }
        const N ratio = lift(FRatios[i]);
        N lhs = Monomial(ravi, ei, one) * Power(given.num, pi, one) * Power(scale.den, pk, one);
        N rhs = ratio * Monomial(ravi, ek, one) * Power(scale.num, pk, one) * Power(given.den, pi, one);
        return {std::move(lhs), std::move(rhs)};
    }

    std::array<TTarget, 3> FTargets;
    static TBall Ratio(const TTarget& given, const TTarget& scale, slong precision) {
        if (given.equals) return TBall(1, precision);
        const int di = SquaredDegree(given.element);
        const int dk = SquaredDegree(scale.element);
        const int g = std::gcd(di, dk);
        const TBall one(1, precision);
        return Power(given.squared(precision), dk / g, one) / Power(scale.squared(precision), di / g, one);
    }

    std::array<TBall, 2> FRatios;
    TChart FChart;
};

TJet Variable(const TBall& value, bool first) {
    const TBall one(1, value.Precision());
    const TBall zero(0, value.Precision());
    return first ? TJet{value, one, zero} : TJet{value, zero, one};
}

enum class TVerdict { None, One, Open };

// The Krawczyk test of the box (x, y): no root, exactly one (its enclosure
// in kx, ky), or undecided.
TVerdict Krawczyk(const TSystem& system, const TBall& x, const TBall& y, TBall& kx, TBall& ky) {
    const auto [g1, g2] = system.Evaluate(Variable(x, true), Variable(y, false));
    if (!g1.v.ContainsZero() || !g2.v.ContainsZero()) return TVerdict::None;
    const TBall mx = x.MidPoint();
    const TBall my = y.MidPoint();
    const auto [m1, m2] = system.Evaluate(mx, my);
    const double j11 = g1.dx.Mid();
    const double j12 = g1.dy.Mid();
    const double j21 = g2.dx.Mid();
    const double j22 = g2.dy.Mid();
    const double det = j11 * j22 - j12 * j21;
    if (!std::isfinite(det) || det == 0) return TVerdict::Open;
    const slong p = x.Precision();
    const TBall y11 = FromDouble(j22 / det, p);
    const TBall y12 = FromDouble(-j12 / det, p);
    const TBall y21 = FromDouble(-j21 / det, p);
    const TBall y22 = FromDouble(j11 / det, p);
    const TBall dx = x - mx;
    const TBall dy = y - my;
    const TBall r1 = y11 * m1 + y12 * m2;
    const TBall r2 = y21 * m1 + y22 * m2;
    const TBall a11 = 1 - (y11 * g1.dx + y12 * g2.dx);
    const TBall a12 = -(y11 * g1.dy + y12 * g2.dy);
    const TBall a21 = -(y21 * g1.dx + y22 * g2.dx);
    const TBall a22 = 1 - (y21 * g1.dy + y22 * g2.dy);
    kx = mx - r1 + a11 * dx + a12 * dy;
    ky = my - r2 + a21 * dx + a22 * dy;
    if (!kx.IsFinite() || !ky.IsFinite()) return TVerdict::Open;
    if (!Overlap(kx, x) || !Overlap(ky, y)) return TVerdict::None;
    if (InsideInterior(kx, x) && InsideInterior(ky, y)) return TVerdict::One;
    return TVerdict::Open;
}

// The two halves of a ball.
void Halves(const TBall& b, TBall& lo, TBall& hi) {
    mag_t half;
    mag_init(half);
    mag_mul_2exp_si(half, arb_radref(b.Raw()), -1);
    arf_t step;
    arf_init(step);
    arf_set_mag(step, half);
    lo = TBall(b.Precision());
    hi = TBall(b.Precision());
    arf_sub(arb_midref(lo.Raw()), arb_midref(b.Raw()), step, ARF_PREC_EXACT, ARF_RND_DOWN);
    arf_add(arb_midref(hi.Raw()), arb_midref(b.Raw()), step, ARF_PREC_EXACT, ARF_RND_DOWN);
    mag_set(arb_radref(lo.Raw()), half);
    mag_set(arb_radref(hi.Raw()), half);
    arf_clear(step);
    mag_clear(half);
}

// centre · 2^exponent ± radius · 2^exponent.
TBall StartBall(long centre, long radius, long exponent) {
    TBall b(kSearchBits);
    arb_set_si(b.Raw(), centre);
    arb_mul_2exp_si(b.Raw(), b.Raw(), exponent);
    mag_set_ui_2exp_si(arb_radref(b.Raw()), static_cast<ulong>(radius), exponent);
    return b;
}

// The square of the main chart, and t of a corner's (see kCentreNumerator).
TBall SearchSide() {
    return StartBall(kCentreNumerator, kHalfWidthNumerator << (kHalfWidthExponent - kCentreExponent),
                     kCentreExponent);
}

// rho of a corner's chart: from -reach/32 to reach·33/32 (17 is odd, so no
// halving line falls on 0 or the reach).
TBall SearchRho() {
    return StartBall(kReachNumerator * kRhoCentre, kReachNumerator * kRhoRadius,
                     kReachExponent + kRhoExponent);
}

TBall Reach(slong precision) {
    TBall r(kReachNumerator, precision);
    arb_mul_2exp_si(r.Raw(), r.Raw(), kReachExponent);
    return r;
}

// x, y, z of a chart's point.
std::array<TBall, 3> RaviOf(TChart chart, const TBall& u, const TBall& v) {
    const TBall one(1, Bits(u, v));
    if (chart.corner < 0) return {u, v, one - u - v};
    const auto k = static_cast<std::size_t>(chart.corner);
    std::array<TBall, 3> ravi;
    ravi[k] = one - u;
    ravi[(k + 1) % 3] = u * v;
    ravi[(k + 2) % 3] = u * (one - v);
    return ravi;
}

// A chart's point of x, y, z.
std::pair<TBall, TBall> ChartOf(TChart chart, const std::array<TBall, 3>& ravi) {
    if (chart.corner < 0) return {ravi[0], ravi[1]};
    const auto k = static_cast<std::size_t>(chart.corner);
    const TBall rho = ravi[(k + 1) % 3] + ravi[(k + 2) % 3];
    return {rho, ravi[(k + 1) % 3] / rho};
}

// A certified root: the box where it is the only one, its enclosure.
struct TFound {
    TBall x, y;
    TBall kx, ky;
};

// Shrinks the enclosure of the one root of (x, y) at `precision`.
void Refine(const TTarget& first, const TTarget& second, const TTarget& scale, TChart chart, slong precision,
            TBall& kx, TBall& ky) {
    const TSystem system(first, second, scale, precision + kSearchBits, chart);
    kx.SetPrecision(precision);
    ky.SetPrecision(precision);
    for (int step = 0; step < kRefineSteps; ++step) {
        TBall nx(precision), ny(precision);
        const TVerdict v = Krawczyk(system, kx, ky, nx, ny);
        if (v == TVerdict::None) return;  // cannot be: the root lies inside
        TBall ix = Intersection(nx, kx);
        TBall iy = Intersection(ny, ky);
        const bool shrunk = mag_cmp(arb_radref(ix.Raw()), arb_radref(kx.Raw())) < 0 ||
                            mag_cmp(arb_radref(iy.Raw()), arb_radref(ky.Raw())) < 0;
        kx = ix;
        ky = iy;
        if (!shrunk) return;
    }
}

enum class TPlace { Inside, Outside, Unsettled };

// Where a chart's point lies: inside the chart's part of the open triangle
// (the main chart: x, y, z > 0 and each corner's rho beyond the reach; a
// corner's: 0 < rho < reach, 0 < t < 1), outside it, or not yet told.
TPlace PlaceOf(TChart chart, const TBall& u, const TBall& v) {
    const TBall one(1, Bits(u, v));
    const TBall reach = Reach(Bits(u, v));
    std::vector<TBall> above;  // each must be > 0 inside
    if (chart.corner < 0) {
        const TBall z = one - u - v;
        above = {u, v, z, u + v - reach, v + z - reach, u + z - reach};
    } else {
        above = {u, reach - u, v, one - v};
    }
    bool inside = true;
    for (const TBall& b : above) {
        if (b.IsNegative()) return TPlace::Outside;
        inside = inside && b.IsPositive();
    }
    return inside ? TPlace::Inside : TPlace::Unsettled;
}

// The roots of one chart.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): one chart's subdivision: each box kept, split or settled as its enclosures say
TShapeSearch SearchChart(const TTarget& first, const TTarget& second, const TTarget& scale, TChart chart) {
    const TSystem system(first, second, scale, kValueBits, chart);
    TShapeSearch result;
    struct TBox {
        TBall x, y;
        int depth;
    };
    std::vector<TBox> stack{{chart.corner < 0 ? SearchSide() : SearchRho(), SearchSide(), 0}};
    std::vector<TFound> found;
    std::vector<TBox> open;
    std::size_t looked = 0;
    while (!stack.empty()) {
        if (++looked > kBoxBudget) {
            result.uncertain = "поиск превысил отведённое время";
            return result;
        }
        TBox box = std::move(stack.back());
        stack.pop_back();
        if (PlaceOf(chart, box.x, box.y) == TPlace::Outside) continue;
        const slong p = kSearchBits + box.depth;
        box.x.SetPrecision(p);
        box.y.SetPrecision(p);
        TBall kx(p), ky(p);
        const TVerdict v = Krawczyk(system, box.x, box.y, kx, ky);
        if (v == TVerdict::None) continue;
        if (v == TVerdict::One) {
            found.push_back({box.x, box.y, kx, ky});
            continue;
        }
        if (box.depth >= kMaxDepth) {
            open.push_back(std::move(box));
            continue;
        }
        const bool alongX = mag_cmp(arb_radref(box.x.Raw()), arb_radref(box.y.Raw())) >= 0;
        TBall lo, hi;
        Halves(alongX ? box.x : box.y, lo, hi);
        if (alongX) {
            stack.push_back({lo, box.y, box.depth + 1});
            stack.push_back({hi, box.y, box.depth + 1});
        } else {
            stack.push_back({box.x, lo, box.depth + 1});
            stack.push_back({box.x, hi, box.depth + 1});
        }
    }
    // A box left open may hold a root on its edge: the box twice as wide
    // around it may show it.
    for (TBox& box : open) {
        TBall wx = box.x, wy = box.y;
        mag_mul_2exp_si(arb_radref(wx.Raw()), arb_radref(wx.Raw()), 1);
        mag_mul_2exp_si(arb_radref(wy.Raw()), arb_radref(wy.Raw()), 1);
        TBall kx(wx.Precision()), ky(wx.Precision());
        const TVerdict v = Krawczyk(system, wx, wy, kx, ky);
        if (v == TVerdict::None) continue;
        if (v == TVerdict::One) {
            found.push_back({wx, wy, kx, ky});
            continue;
        }
        result.uncertain = "решения сливаются или почти сливаются, и их число не удалось доказать";
        return result;
    }
    // Each certified root: a solution of this chart, or not.
    std::vector<TFound> inside;
    for (TFound& f : found) {
        TPlace place = PlaceOf(chart, f.kx, f.ky);
        for (slong p = 2 * kSearchBits; place == TPlace::Unsettled && p <= kEdgeBits; p *= 2) {
            Refine(first, second, scale, chart, p, f.kx, f.ky);
            place = PlaceOf(chart, f.kx, f.ky);
        }
        if (place == TPlace::Outside) continue;
        if (place == TPlace::Unsettled) {
            result.uncertain = "решение лежит на грани вырождения, и это не удалось доказать";
            return result;
        }
        inside.push_back(std::move(f));
    }
    // The same root found from two overlapping boxes is one.
    std::vector<TFound> distinct;
    for (TFound& f : inside) {
        bool same = false;
        for (TFound& d : distinct) {
            for (slong p = 2 * kSearchBits; p <= kEdgeBits; p *= 2) {
                if (!Overlap(f.kx, d.kx) || !Overlap(f.ky, d.ky)) break;
                if ((arb_contains(d.x.Raw(), f.kx.Raw()) && arb_contains(d.y.Raw(), f.ky.Raw())) ||
                    (arb_contains(f.x.Raw(), d.kx.Raw()) && arb_contains(f.y.Raw(), d.ky.Raw()))) {
                    same = true;
                    break;
                }
                Refine(first, second, scale, chart, p, f.kx, f.ky);
                Refine(first, second, scale, chart, p, d.kx, d.ky);
            }
            if (same) break;
        }
        if (!same) distinct.push_back(std::move(f));
    }
    for (TFound& f : distinct) {
        TShapeRoot root;
        root.chart = chart;
        root.boxU = f.x;
        root.boxV = f.y;
        root.enclose = [first, second, scale, chart, kx = f.kx, ky = f.ky](slong precision) {
            TBall x = kx;
            TBall y = ky;
            Refine(first, second, scale, chart, precision, x, y);
            return RaviOf(chart, x, y);
        };
        result.roots.push_back(std::move(root));
    }
    return result;
}

}  // namespace

int SquaredDegree(TElement element) {
    if (IsAngle(element)) return 0;
    if (element == TElement::Area) return 4;
    return 2;
}

std::array<TBall, 3> TShapeRoot::Enclose(slong precision) const {
    return enclose(precision);
}

TShapeRoot ShapeOfTwoAngles(std::size_t k, std::function<TBall(slong)> first, std::size_t m,
                            std::function<TBall(slong)> second) {
    const auto ravi = [k, first, m, second](slong precision) {
        // cot(A/2) and cot(B/2), and cot(C/2) = (tA + tB) / (1 - tA tB).
        const TBall one(1, precision);
        const TBall ta = Sqrt(first(precision));
        const TBall tb = Sqrt(second(precision));
        std::array<TBall, 3> cot;
        cot[k] = one / ta;
        cot[m] = one / tb;
        cot[3 - k - m] = (ta + tb) / (one - ta * tb);
        const TBall sum = cot[0] + cot[1] + cot[2];
        return std::array<TBall, 3>{cot[0] / sum, cot[1] / sum, cot[2] / sum};
    };
    TShapeRoot root;
    // The shape is the only one: a box around its enclosure holds no other.
    constexpr slong kBoxBits = 64;
    constexpr long kWidening = 4;
    const std::array<TBall, 3> at = ravi(kBoxBits);
    root.boxU = at[0];
    root.boxV = at[1];
    mag_mul_2exp_si(arb_radref(root.boxU.Raw()), arb_radref(root.boxU.Raw()), kWidening);
    mag_mul_2exp_si(arb_radref(root.boxV.Raw()), arb_radref(root.boxV.Raw()), kWidening);
    root.enclose = ravi;
    root.searched = false;
    return root;
}

std::array<TBall, 3> TShapeRoot::Box() const {
    return RaviOf(chart, boxU, boxV);
}

bool TShapeRoot::Holds(const std::array<TBall, 3>& ravi) const {
    const auto [u, v] = ChartOf(chart, ravi);
    return arb_contains(boxU.Raw(), u.Raw()) != 0 && arb_contains(boxV.Raw(), v.Raw()) != 0;
}

TBall Semiperimeter(const TTarget& scale, const std::array<TBall, 3>& ravi) {
    const slong p = Bits(ravi[0], ravi[1]);
    const TBall one(1, p);
    const TForm<TBall> form = FormOf(scale.element, ravi, one);
    TBall q = form.num / form.den;
    for (std::size_t k = 0; k < 3; ++k) {
        for (int n = 0; n < std::abs(form.power[k]); ++n) q = form.power[k] > 0 ? q * ravi[k] : q / ravi[k];
    }
    // value^2 = q * semiperimeter^degree.
    const TBall ratio = scale.squared(p) / q;
    return SquaredDegree(scale.element) == 2 ? Sqrt(ratio) : Sqrt(Sqrt(ratio));
}

TShapeSearch SearchShapes(const TTarget& first, const TTarget& second, const TTarget& scale) {
    TShapeSearch all;
    for (int corner = -1; corner < 3; ++corner) {
        TShapeSearch part = SearchChart(first, second, scale, TChart{corner});
        if (!part.uncertain.empty()) return part;
        for (TShapeRoot& root : part.roots) all.roots.push_back(std::move(root));
    }
    return all;
}

}  // namespace geomer::solving
