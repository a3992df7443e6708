// The true values of the printed measures: one set of stable formulas,
// evaluated in 80-bit arithmetic with an error bound, and in MPFR with exact
// polynomial parts where the bound does not settle a value.

#include "geometry/accurate.hpp"

#include <mpfr.h>

#include <algorithm>
#include <bitset>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "numeric/errors.hpp"
#include "numeric/numtext.hpp"

namespace geomer {

namespace {

// Bits of every rounded MPFR result.  The polynomial parts are exact, so this
// only has to cover the square roots, quotients and arc tangents: 256 bits
// leave more than 200 to spare over the 17 digits that decide a text.
constexpr mpfr_prec_t kPrecision = 256;
// Wide enough for the exact difference of any two doubles (their exponents
// span 2^1024 down to 2^-1074).
constexpr mpfr_prec_t kDoubleSpan = 2200;

// A text is kept by the quick route when the classic value lies within this
// part of a unit of the 15th digit: rounding to 15 digits adds at most half a
// unit, so the text stays within one unit of the true value.
constexpr long double kQuickShare = 0.45L;
// Significant digits of a report number.
constexpr int kDigits = 15;

// An MPFR number of the working precision P, or of an exact one.
template <mpfr_prec_t P>
class TMpAt {
public:
    explicit TMpAt(mpfr_prec_t precision = P) { mpfr_init2(FValue, precision); }
    explicit TMpAt(double value) {
        mpfr_init2(FValue, DBL_MANT_DIG);
        mpfr_set_d(FValue, value, MPFR_RNDN);
    }
    TMpAt(const TMpAt& other) {
        mpfr_init2(FValue, mpfr_get_prec(other.FValue));
        mpfr_set(FValue, other.FValue, MPFR_RNDN);
    }
    TMpAt(TMpAt&& other) noexcept {
        mpfr_init2(FValue, MPFR_PREC_MIN);
        mpfr_swap(FValue, other.FValue);
    }
    TMpAt& operator=(const TMpAt& other) {
        if (this != &other) {
            mpfr_set_prec(FValue, mpfr_get_prec(other.FValue));
            mpfr_set(FValue, other.FValue, MPFR_RNDN);
        }
        return *this;
    }
    TMpAt& operator=(TMpAt&& other) noexcept {
        mpfr_swap(FValue, other.FValue);
        return *this;
    }
    ~TMpAt() { mpfr_clear(FValue); }

    mpfr_ptr Get() { return FValue; }
    mpfr_srcptr Get() const { return FValue; }

    // The same value in the fewest bits that hold it exactly.
    void Trim() {
        if (mpfr_regular_p(FValue))
            mpfr_prec_round(FValue, std::max<mpfr_prec_t>(mpfr_min_prec(FValue), 2), MPFR_RNDN);
    }

private:
    mpfr_t FValue;
};

template <mpfr_prec_t P>
TMpAt<P> operator-(const TMpAt<P>& a, const TMpAt<P>& b) {
    TMpAt<P> r;
    mpfr_sub(r.Get(), a.Get(), b.Get(), MPFR_RNDN);
    return r;
}
template <mpfr_prec_t P>
TMpAt<P> operator-(const TMpAt<P>& a) {
    TMpAt<P> r(a);
    mpfr_neg(r.Get(), r.Get(), MPFR_RNDN);
    return r;
}
template <mpfr_prec_t P>
TMpAt<P> operator*(const TMpAt<P>& a, const TMpAt<P>& b) {
    TMpAt<P> r;
    mpfr_mul(r.Get(), a.Get(), b.Get(), MPFR_RNDN);
    return r;
}
template <mpfr_prec_t P>
TMpAt<P> operator/(const TMpAt<P>& a, const TMpAt<P>& b) {
    TMpAt<P> r;
    mpfr_div(r.Get(), a.Get(), b.Get(), MPFR_RNDN);
    return r;
}
template <mpfr_prec_t P>
TMpAt<P> operator*(const TMpAt<P>& a, int b) {
    TMpAt<P> r;
    mpfr_mul_si(r.Get(), a.Get(), b, MPFR_RNDN);
    return r;
}
template <mpfr_prec_t P>
TMpAt<P> operator/(const TMpAt<P>& a, int b) {
    TMpAt<P> r;
    mpfr_div_si(r.Get(), a.Get(), b, MPFR_RNDN);
    return r;
}

// An 80-bit value with a bound on its distance from the true value, carried
// through every operation (running error analysis): each operation adds
// the propagated error of its operands and four units in the last place of
// its result.  The quick route settles with it whatever the triangle's
// shape: a needle's values come out with bounds as honest as an
// equilateral triangle's.
//   Product({3, 0}, {0.1, 1e-20}) -> {0.3, 3e-20 + 2 ulp(0.3)}
struct TBound {
    long double v = 0;
    long double e = 0;
};

// The operations on bounded values below are forced inline: called, each
// one passes its 80-bit operands and result through memory, and a store and
// reload of that format costs more than the operation.

// Two units in the last place of each rounded result, plus the smallest
// subnormal for results that underflow.
constexpr long double kBoundRounding = 4 * (LDBL_EPSILON / 2);

// A zero from operands without error is exact: with doubles for data no
// product of the formulas comes near the 80-bit format's underflow, so only
// an exact zero operand or an exact cancellation gives it.
[[gnu::always_inline]] inline TBound Rounded(long double v, long double propagated) {
    if (v == 0 && propagated == 0) return TBound{0, 0};
    return TBound{
            v, propagated + std::fabs(v) * kBoundRounding + std::numeric_limits<long double>::denorm_min()};
}
// (a + b) - fl(a + b), exactly (Knuth's two-sum in round to nearest).
[[gnu::always_inline]] inline long double RoundingOfSum(long double a, long double b) {
    const long double s = a + b;
    const long double bb = s - a;
    return (a - (s - bb)) + (b - bb);
}

// Terms without error summed with compensation (Neumaier): the exact
// rounding of every partial sum is gathered and added back at the end, so
// that terms that cancel (a needle's squared sides) leave only the second
// order of those roundings.
TBound CompensatedSum(const long double* terms, std::size_t count) {
    long double s = 0;
    long double compensation = 0;
    long double roundings = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const long double r = RoundingOfSum(s, terms[i]);
        s += terms[i];
        compensation += r;
        roundings += std::fabs(r);
    }
    const long double v = s + compensation;
    const long double last = std::fabs(RoundingOfSum(s, compensation));
    return TBound{v, last + 2 * static_cast<long double>(count) * kBoundRounding * roundings};
}
[[gnu::always_inline]] inline TBound Unbounded() {
    return TBound{0, std::numeric_limits<long double>::infinity()};
}

[[gnu::always_inline]] inline TBound operator-(const TBound& a) {
    return TBound{-a.v, a.e};
}
[[gnu::always_inline]] inline TBound operator*(const TBound& a, const TBound& b) {
    return Rounded(a.v * b.v, std::fabs(a.v) * b.e + std::fabs(b.v) * a.e + a.e * b.e);
}
[[gnu::always_inline]] inline TBound operator/(const TBound& a, const TBound& b) {
    const long double least = std::fabs(b.v) - b.e;
    if (!(least > 0)) return Unbounded();
    const long double q = a.v / b.v;
    return Rounded(q, (a.e + std::fabs(q) * b.e) / least);
}
[[gnu::always_inline]] inline TBound operator*(const TBound& a, int b) {
    return Rounded(a.v * b, a.e * std::abs(b));
}
[[gnu::always_inline]] inline TBound operator/(const TBound& a, int b) {
    return Rounded(a.v / b, a.e / std::abs(b));
}

// The helpers below have one form for each arithmetic: exact for MPFR where
// the name says so, with a carried error bound for 80-bit numbers.

template <mpfr_prec_t P>
TMpAt<P> FromDouble(double v, const TMpAt<P>& /*type*/) {
    return TMpAt<P>(v);
}

[[gnu::always_inline]] inline TBound FromDouble(double v, const TBound& /*type*/) {
    return TBound{v, 0};
}

[[gnu::always_inline]] inline TBound Difference(double a, double b, const TBound& /*type*/) {
    const long double x = a;
    const long double y = -static_cast<long double>(b);
    return TBound{x + y, std::fabs(RoundingOfSum(x, y))};
}
// a - b, exactly.
template <mpfr_prec_t P>
TMpAt<P> Difference(double a, double b, const TMpAt<P>& /*type*/) {
    TMpAt<P> r(kDoubleSpan);
    mpfr_sub_d(r.Get(), TMpAt<P>(a).Get(), b, MPFR_RNDN);
    r.Trim();
    return r;
}

// a * b, exactly.
template <mpfr_prec_t P>
TMpAt<P> Product(const TMpAt<P>& a, const TMpAt<P>& b) {
    TMpAt<P> r(mpfr_get_prec(a.Get()) + mpfr_get_prec(b.Get()));
    mpfr_mul(r.Get(), a.Get(), b.Get(), MPFR_RNDN);
    r.Trim();
    return r;
}

[[gnu::always_inline]] inline TBound Product(const TBound& a, const TBound& b) {
    return a * b;
}

// The sum of the terms, correctly rounded from their exact sum.
template <mpfr_prec_t P>
TMpAt<P> Sum(std::initializer_list<TMpAt<P>> terms) {
    std::array<mpfr_ptr, 4> pointers{};
    std::size_t n = 0;
    for (const TMpAt<P>& t : terms) pointers[n++] = const_cast<mpfr_ptr>(t.Get());
    TMpAt<P> r;
    mpfr_sum(r.Get(), pointers.data(), n, MPFR_RNDN);
    return r;
}
// Summed in order; the rounding error of each partial sum is worked out
// exactly (Knuth's two-sum), so that a sum of exact terms that comes out
// exact has no error at all, and a zero from it is a true zero.
[[gnu::always_inline]] inline TBound Sum(std::initializer_list<TBound> terms) {
    long double s = 0;
    long double e = 0;
    for (const TBound& t : terms) {
        e += t.e + std::fabs(RoundingOfSum(s, t.v));
        s += t.v;
    }
    return TBound{s, e * (1 + static_cast<long double>(terms.size()) * kBoundRounding)};
}  // The same, exact: for parts that go on into exact products.
template <mpfr_prec_t P>
TMpAt<P> ExactSum(std::initializer_list<TMpAt<P>> terms) {
    TMpAt<P> r(kDoubleSpan * 2);
    std::array<mpfr_ptr, 4> pointers{};
    std::size_t n = 0;
    for (const TMpAt<P>& t : terms) pointers[n++] = const_cast<mpfr_ptr>(t.Get());
    mpfr_sum(r.Get(), pointers.data(), n, MPFR_RNDN);
    r.Trim();
    return r;
}

[[gnu::always_inline]] inline TBound ExactSum(std::initializer_list<TBound> terms) {
    return Sum(terms);
}

// The square root of every value within the bound lies between those of its
// ends.
[[gnu::always_inline]] inline TBound Sqrt(const TBound& x) {
    const long double low = std::sqrt(std::max(x.v - x.e, 0.0L));
    const long double high = std::sqrt(x.v + x.e);
    const long double r = std::sqrt(std::max(x.v, 0.0L));
    return Rounded(r, std::max(r - low, high - r) + 2 * kBoundRounding * high);
}
template <mpfr_prec_t P>
TMpAt<P> Sqrt(const TMpAt<P>& x) {
    TMpAt<P> r;
    mpfr_sqrt(r.Get(), x.Get(), MPFR_RNDN);
    return r;
}
template <mpfr_prec_t P>
TMpAt<P> Atan2(const TMpAt<P>& y, const TMpAt<P>& x) {
    TMpAt<P> r;
    mpfr_atan2(r.Get(), y.Get(), x.Get(), MPFR_RNDN);
    return r;
}
// The arc tangent moves by at most the distance moved over the least radius,
// and the radius is at least the larger coordinate.
[[gnu::always_inline]] inline TBound Atan2(const TBound& y, const TBound& x) {
    const long double moved = y.e + x.e;
    const long double least = std::max(std::fabs(y.v), std::fabs(x.v)) - moved;
    if (!(least > 0)) return Unbounded();
    const long double v = std::atan2(y.v, x.v);
    return Rounded(v, moved / least + 2 * kBoundRounding * std::fabs(v));
}
[[gnu::always_inline]] inline TBound Abs(const TBound& x) {
    return TBound{std::fabs(x.v), x.e};
}
template <mpfr_prec_t P>
TMpAt<P> Abs(const TMpAt<P>& x) {
    TMpAt<P> r(x);
    mpfr_abs(r.Get(), r.Get(), MPFR_RNDN);
    return r;
}
[[gnu::always_inline]] inline long double ToDegrees(long double radians) {
    return radians * 180 / 3.14159265358979323846264338327950288L;
}
[[gnu::always_inline]] inline TBound ToDegrees(const TBound& radians) {
    const TBound d = Rounded(ToDegrees(radians.v), radians.e * 180 / 3.14159265358979323846264338327950288L);
    return Rounded(d.v, d.e);
}
template <mpfr_prec_t P>
TMpAt<P> ToDegrees(const TMpAt<P>& radians) {
    TMpAt<P> pi;
    mpfr_const_pi(pi.Get(), MPFR_RNDN);
    TMpAt<P> r;
    mpfr_mul_ui(r.Get(), radians.Get(), 180, MPFR_RNDN);
    return r / pi;
}

// The larger of two values within their bounds lies within the larger bound
// of the larger value.
[[gnu::always_inline]] inline TBound Max(const TBound& a, const TBound& b) {
    return TBound{std::max(a.v, b.v), std::max(a.e, b.e)};
}
template <mpfr_prec_t P>
TMpAt<P> Max(const TMpAt<P>& a, const TMpAt<P>& b) {
    TMpAt<P> r(std::max(mpfr_get_prec(a.Get()), mpfr_get_prec(b.Get())));
    mpfr_max(r.Get(), a.Get(), b.Get(), MPFR_RNDN);
    return r;
}

// Which of two equivalent forms to take: the sign of the computed value.
[[gnu::always_inline]] inline bool Negative(const TBound& x) {
    return x.v < 0;
}
template <mpfr_prec_t P>
bool Negative(const TMpAt<P>& x) {
    return mpfr_sgn(x.Get()) < 0;
}

// The sign of the value itself, or kUnknownSign when the bound straddles 0.
constexpr int kUnknownSign = 2;
[[gnu::always_inline]] inline int Sign(const TBound& x) {
    if (x.v - x.e > 0) return 1;
    if (x.v + x.e < 0) return -1;
    return x.v == 0 && x.e == 0 ? 0 : kUnknownSign;
}
template <mpfr_prec_t P>
int Sign(const TMpAt<P>& x) {
    const int s = mpfr_sgn(x.Get());
    return (s > 0) - (s < 0);
}

// The value of a formula that this arithmetic cannot decide.
[[gnu::always_inline]] inline TBound Undecided(const TBound& /*type*/) {
    return Unbounded();
}
template <mpfr_prec_t P>
TMpAt<P> Undecided(const TMpAt<P>& /*type*/) {
    TMpAt<P> r;
    mpfr_set_nan(r.Get());
    return r;
}

// The working precision.
using TMp = TMpAt<kPrecision>;

// p q + r t, exact in MPFR.
template <mpfr_prec_t P>
TMpAt<P> TwoProducts(const TMpAt<P>& p, const TMpAt<P>& q, const TMpAt<P>& r, const TMpAt<P>& t) {
    return ExactSum({Product(p, q), Product(r, t)});
}
// x^2 + y^2 - z^2 of three doubles, exact in MPFR (the squares given).
template <mpfr_prec_t P>
TMpAt<P> SquaresExcess(double /*x*/, double /*y*/, double /*z*/, const TMpAt<P>& x2, const TMpAt<P>& y2,
                       const TMpAt<P>& z2) {
    return ExactSum({x2, y2, -z2});
}

// The 80-bit forms: every product split into four that are exact in the
// 64-bit significand (Dekker), and summed with each rounding worked out, so
// that a dot product that cancels (a needle's, a cap's) keeps a bound as
// small as its true error rather than one the size of its terms.
constexpr long double kSplitter = 4294967297.0L;  // 2^32 + 1

[[gnu::always_inline]] inline std::array<long double, 2> Split(long double x) {
    const long double c = kSplitter * x;
    const long double high = c - (c - x);
    return {high, x - high};
}

// The four exact parts of p q, and the error that p's and q's own bounds
// carry into it.
struct TExactProduct {
    std::array<long double, 4> parts;
    long double carried;
};

[[gnu::always_inline]] inline TExactProduct ExactProduct(const TBound& p, const TBound& q) {
    const std::array<long double, 2> a = Split(p.v);
    const std::array<long double, 2> b = Split(q.v);
    return {{a[0] * b[0], a[0] * b[1], a[1] * b[0], a[1] * b[1]},
            std::fabs(p.v) * q.e + std::fabs(q.v) * p.e + p.e * q.e};
}

[[gnu::always_inline]] inline TBound TwoProducts(const TBound& p, const TBound& q, const TBound& r,
                                                 const TBound& t) {
    const TExactProduct pq = ExactProduct(p, q);
    const TExactProduct rt = ExactProduct(r, t);
    const std::array<long double, 8> terms = {pq.parts[0], rt.parts[0], pq.parts[1], rt.parts[1],
                                              pq.parts[2], rt.parts[2], pq.parts[3], rt.parts[3]};
    const TBound sum = CompensatedSum(terms.data(), terms.size());
    return TBound{sum.v, sum.e + (pq.carried + rt.carried) * (1 + kBoundRounding)};
}

TBound SquaresExcess(double x, double y, double z, const TBound& /*x2*/, const TBound& /*y2*/,
                     const TBound& /*z2*/) {
    const TExactProduct xx = ExactProduct(TBound{x, 0}, TBound{x, 0});
    const TExactProduct yy = ExactProduct(TBound{y, 0}, TBound{y, 0});
    const TExactProduct zz = ExactProduct(TBound{z, 0}, TBound{z, 0});
    std::array<long double, 12> terms{};
    for (std::size_t i = 0; i < 4; ++i) {
        terms[3 * i] = xx.parts[i];
        terms[3 * i + 1] = yy.parts[i];
        terms[3 * i + 2] = -zz.parts[i];
    }
    return CompensatedSum(terms.data(), terms.size());
}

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

template <class N>
TCore<N> MakeCore(const TTriangleDefinition& t) {
    const N type{};
    TCore<N> k;
    if (!t.bySides) {
        const auto& v = t.vertices;
        for (std::size_t i = 0; i < 3; ++i) {
            k.x[i] = FromDouble(v[2 * i], type);
            k.y[i] = FromDouble(v[2 * i + 1], type);
        }
        // B - A, C - A and C - B.
        const N ux = Difference(v[2], v[0], type), uy = Difference(v[3], v[1], type);
        const N wx = Difference(v[4], v[0], type), wy = Difference(v[5], v[1], type);
        const N ex = Difference(v[4], v[2], type), ey = Difference(v[5], v[3], type);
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
    const auto& s = t.sides;
    k.a = FromDouble(s[0], type);
    k.b = FromDouble(s[1], type);
    k.c = FromDouble(s[2], type);
    k.a2 = Product(k.a, k.a);
    k.b2 = Product(k.b, k.b);
    k.c2 = Product(k.c, k.c);
    const N half = FromDouble(0.5, type);
    k.dA = Product(SquaresExcess(s[1], s[2], s[0], k.b2, k.c2, k.a2), half);
    k.dB = Product(SquaresExcess(s[0], s[2], s[1], k.a2, k.c2, k.b2), half);
    k.dC = Product(SquaresExcess(s[0], s[1], s[2], k.a2, k.b2, k.c2), half);
    // Kahan: with p >= q >= r, 16 S^2 = (p + (q + r)) (r - (p - q)) (r + (p - q)) (p + (q - r)),
    // every factor formed without cancellation.
    std::array<double, 3> sorted = s;
    std::sort(sorted.begin(), sorted.end(), [](double l, double r) { return l > r; });
    const N p = FromDouble(sorted[0], type), q = FromDouble(sorted[1], type), r = FromDouble(sorted[2], type);
    const N pq = Difference(sorted[0], sorted[1], type);
    const N qr = Difference(sorted[1], sorted[2], type);
    const N f1 = ExactSum({p, q, r});
    const N f2 = ExactSum({r, -pq});
    const N f3 = ExactSum({r, pq});
    const N f4 = ExactSum({p, qr});
    k.twoS = Sqrt((f1 * f2) * (f3 * f4)) / 2;
    const N zero = FromDouble(0, type);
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
    k.d2 = Product(Product(Product(f1, f2), Product(f3, f4)), FromDouble(0.25, type));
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
            // V + w / (lu + lv): the foot divides the opposite side as lu : lv.
            const std::array<N, 2> w = BisectorVector(k, c);
            const N& along = part == TCornerPart::FootX ? w[0] : w[1];
            return Sum({part == TCornerPart::FootX ? c.x : c.y, along / Sum({c.lu, c.lv})});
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

template <class N>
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

// The further elements, which the quick route settles with a bound carried
// through their formulas.
bool IsFurther(TMeasure m) {
    return static_cast<std::size_t>(m) >= static_cast<std::size_t>(TMeasure::OrthocenterX);
}

// Powers of ten from 10^-kTableSpan to 10^kTableSpan, within a few units of
// the last place of the 80-bit significand: the quick route asks for one
// for nearly every value, and the library's powl costs more than the rest
// of the route.
constexpr int kTableSpan = 400;
constexpr std::array<long double, 2 * kTableSpan + 1> kPowersOfTen = [] {
    std::array<long double, 2 * kTableSpan + 1> table{};
    table[kTableSpan] = 1;
    for (int k = 1; k <= kTableSpan; ++k) {
        table[static_cast<std::size_t>(kTableSpan + k)] =
                table[static_cast<std::size_t>(kTableSpan + k - 1)] * 10;
        table[static_cast<std::size_t>(kTableSpan - k)] =
                table[static_cast<std::size_t>(kTableSpan - k + 1)] / 10;
    }
    return table;
}();

long double PowerOfTen(int k) {
    if (k < -kTableSpan || k > kTableSpan) return std::pow(10.0L, k);
    return kPowersOfTen[static_cast<std::size_t>(k + kTableSpan)];
}

// The power of two of x > 0: 2^r <= x < 2^(r + 1), read from the exponent
// field of the 80-bit format (its two bytes after the 64-bit significand),
// or by frexp for a subnormal value.
//   1 -> 0;  0.75 -> -1;  1e300 -> 996
int BinaryExponent(long double x) {
    static_assert(LDBL_MANT_DIG == 64, "the 80-bit extended format");
    constexpr int kExponentBias = 16383;
    constexpr unsigned kExponentMask = 0x7fff;
    std::array<unsigned char, sizeof(long double)> bytes{};
    std::memcpy(bytes.data(), &x, bytes.size());
    const unsigned field = ((static_cast<unsigned>(bytes[9]) << 8) | bytes[8]) & kExponentMask;
    if (field == 0) {
        int binary = 0;
        static_cast<void>(std::frexp(x, &binary));
        return binary - 1;
    }
    return static_cast<int>(field) - kExponentBias;
}

// The decade of x > 0: 10^e <= x < 10^(e + 1), from the binary exponent
// (log10(2) within 1e-6, as 78913 / 2^18) checked against the powers.
//   1 -> 0;  9.99 -> 0;  10 -> 1;  0.05 -> -2
int Decade(long double x) {
    constexpr int kLog10Of2Scaled = 78913;
    constexpr int kLog10Of2Shift = 18;
    int e = (BinaryExponent(x) * kLog10Of2Scaled) >> kLog10Of2Shift;
    while (PowerOfTen(e) > x) --e;
    while (PowerOfTen(e + 1) <= x) ++e;
    return e;
}

// One unit of the 15th significant digit of x > 0, or a little less.
long double DigitUnit(long double x) {
    return PowerOfTen(Decade(x) - (kDigits - 1));
}

// Powers of ten that the 80-bit format holds exactly (5^27 < 2^64).
constexpr int kExactPowers = 27;

// The value that the 15-digit text of `value` stands for, in 80 bits: the
// text's digits D and exponent k read as D x 10^k, correctly rounded.
//
// The digits come from one product or quotient with an exact power of ten,
// which puts the value at y in [1e14, 1e15) within 1e-4: D is y rounded,
// unless y lies within kTieMargin of a half, where the text's rounding (to
// 18 digits, then half up to 15) decides, or unless the scale needs a power
// beyond the exact ones; there, and at the edges of the decade, the text is
// written and read back.  D x 10^k is then one correctly rounded operation
// with an exact power, as the reading of the text gives it.
//   0.1 -> 0.1 (the 80-bit value nearest 1/10);  1/3 -> 0.333333333333333
long double TextQuickly(long double value) {
    const auto written = [value] {
        return std::strtold(FloatToStr(value, TFormatSettings{"."}).c_str(), nullptr);
    };
    if (value == 0) return 0;
    if (!std::isfinite(value)) return written();
    const long double magnitude = std::fabs(value);
    const int scale = kDigits - 1 - Decade(magnitude);
    if (scale > kExactPowers || scale < -kExactPowers) return written();
    const long double power = PowerOfTen(std::abs(scale));
    const long double y = scale >= 0 ? magnitude * power : magnitude / power;
    constexpr long double kLeastDigits = 1e14L;
    constexpr long double kDigitsEnd = 1e15L - 1;
    if (!(y >= kLeastDigits && y < kDigitsEnd)) return written();
    const auto whole = static_cast<long double>(static_cast<std::int64_t>(y));
    constexpr long double kTieMargin = 0.01L;
    const long double fraction = y - whole;
    if (std::fabs(fraction - 0.5L) < kTieMargin) return written();
    const long double digits = fraction > 0.5L ? whole + 1 : whole;
    const long double text = scale >= 0 ? digits / power : digits * power;
    return value < 0 ? -text : text;
}

// The value that the text of `value` stands for: its 15 digits.
TMp TextValue(long double value) {
    const std::string text = FloatToStr(value, TFormatSettings{"."});
    TMp r;
    mpfr_set_str(r.Get(), text.c_str(), 10, MPFR_RNDN);
    return r;
}

// True when the 15-digit text of `value` is within one unit of its last digit
// of `exact`.
bool TextRight(long double value, const TMp& exact) {
    const TMp text = TextValue(value);
    if (mpfr_zero_p(exact.Get())) return mpfr_zero_p(text.Get());
    // exact = 0.d1d2... x 10^e, so its 15th digit has the unit 10^(e - 15).
    mpfr_exp_t e = 0;
    char* digits = mpfr_get_str(nullptr, &e, 10, kDigits + 5, exact.Get(), MPFR_RNDN);
    mpfr_free_str(digits);
    TMp unit;
    mpfr_ui_pow_ui(unit.Get(), 10, static_cast<unsigned long>(std::labs(e - kDigits)), MPFR_RNDN);
    if (e - kDigits < 0) {
        TMp one;
        mpfr_set_ui(one.Get(), 1, MPFR_RNDN);
        unit = one / unit;
    }
    const TMp error = Abs(text - exact);
    return mpfr_lessequal_p(error.Get(), unit.Get()) != 0;
}

}  // namespace

// The quick route's values, each worked out once: the report and the figure
// read points twice, and the values that share their steps (an angle in
// radians and in degrees, a point's two coordinates) are worked out together.
struct TAccurateValues::TBoundedCore {
    explicit TBoundedCore(const TTriangleDefinition& definition) : core(MakeCore<TBound>(definition)) {}

    const TBound& Get(TMeasure measure) {
        if (!known[Index(measure)]) Compute(measure);
        return values[Index(measure)];
    }

private:
    static std::size_t Index(TMeasure measure) { return static_cast<std::size_t>(measure); }

    void Keep(TMeasure measure, const TBound& value) {
        values[Index(measure)] = value;
        known.set(Index(measure));
    }
    void KeepAngle(TMeasure radians, TMeasure degrees, const TBound& dot) {
        const TBound angle = Atan2(core.twoS, dot);
        Keep(radians, angle);
        Keep(degrees, ToDegrees(angle));
    }
    void KeepPoint(TMeasure x, TMeasure y, const std::array<TBound, 2>& point) {
        Keep(x, point[0]);
        Keep(y, point[1]);
    }
    void Compute(TMeasure m) {
        using enum TMeasure;
        if (m == AngleA || m == DegreesA) return KeepAngle(AngleA, DegreesA, core.dA);
        if (m == AngleB || m == DegreesB) return KeepAngle(AngleB, DegreesB, core.dB);
        if (m == AngleC || m == DegreesC) return KeepAngle(AngleC, DegreesC, core.dC);
        if (m == CenterInX || m == CenterInY) return KeepPoint(CenterInX, CenterInY, Incenter(core));
        if (m == CenterOutX || m == CenterOutY) return KeepPoint(CenterOutX, CenterOutY, Circumcenter(core));
        Keep(m, Value(core, m));
    }

    TCore<TBound> core;
    std::array<TBound, kMeasureCount> values{};
    std::bitset<kMeasureCount> known;
};

// Precisions that tell a value from the rounding noise of a cancellation:
// a value that is truly zero comes out of the working precision as noise
// near 2^-256 of its terms, and shrinks with every rise in precision; a true
// value stays.  Two results agree when they differ by less than
// 2^-kAgreementBits of the second.
constexpr mpfr_prec_t kHighPrecision = 1024;
constexpr mpfr_prec_t kHigherPrecision = 4096;
constexpr mpfr_exp_t kAgreementBits = 200;

template <mpfr_prec_t P, mpfr_prec_t Q>
bool Agree(const TMpAt<P>& x, const TMpAt<Q>& y) {
    if (mpfr_zero_p(y.Get())) return mpfr_zero_p(x.Get()) != 0;
    TMpAt<Q> difference;
    mpfr_sub(difference.Get(), x.Get(), y.Get(), MPFR_RNDN);
    if (mpfr_zero_p(difference.Get())) return true;
    return mpfr_get_exp(difference.Get()) <= mpfr_get_exp(y.Get()) - kAgreementBits;
}

class TExactValues {
public:
    explicit TExactValues(const TTriangleDefinition& definition)
        : FDefinition(definition), FCore(MakeCore<TMp>(definition)) {}

    // The classic value if its text is right, else the true value rounded by
    // `round`, which must print right too.  `mayVanish`: the value may be a
    // zero that the working precision leaves as noise, so it is checked at
    // higher precisions first.
    template <class Real, class Round>
    Real Settle(TMeasure measure, std::optional<Real> classic, Round round, bool mayVanish) {
        const TMp exact = mayVanish ? Verified(measure) : Value(FCore, measure);
        if (mpfr_nan_p(exact.Get())) {
            // Only an element that the exact triangle leaves undefined (the
            // direction of the Euler line of an equilateral one).
            if (classic) return *classic;
            throw EInvalidOp();
        }
        if (classic && TextRight(*classic, exact)) return *classic;
        if (mpfr_zero_p(exact.Get())) return 0;
        const Real rounded = round(exact.Get());
        if (std::isinf(rounded)) throw EOverflow();
        if (std::fabs(rounded) < std::numeric_limits<Real>::min() && !TextRight(rounded, exact)) {
            throw EUnderflow();
        }
        return rounded;
    }

    bool Flat() const { return mpfr_zero_p(FCore.twoS.Get()) != 0; }
    long double TrueValue(TMeasure measure, bool mayVanish) {
        return mpfr_get_ld((mayVanish ? Verified(measure) : Value(FCore, measure)).Get(), MPFR_RNDN);
    }

private:
    // The value at the working precision where a higher one confirms it;
    // else the higher value where a higher one still confirms that; else
    // zero: the value shrank with every rise in precision.
    TMp Verified(TMeasure measure) {
        TMp working = Value(FCore, measure);
        if (mpfr_nan_p(working.Get())) return working;
        if (!FHigh)
            FHigh = std::make_unique<TCore<TMpAt<kHighPrecision>>>(
                    MakeCore<TMpAt<kHighPrecision>>(FDefinition));
        const TMpAt<kHighPrecision> high = Value(*FHigh, measure);
        if (Agree(working, high)) return working;
        if (!FHigher) {
            FHigher = std::make_unique<TCore<TMpAt<kHigherPrecision>>>(
                    MakeCore<TMpAt<kHigherPrecision>>(FDefinition));
        }
        const TMpAt<kHigherPrecision> higher = Value(*FHigher, measure);
        if (Agree(high, higher)) {
            mpfr_set(working.Get(), higher.Get(), MPFR_RNDN);
        } else {
            mpfr_set_zero(working.Get(), 1);
        }
        return working;
    }

    TTriangleDefinition FDefinition;
    TCore<TMp> FCore;
    std::unique_ptr<TCore<TMpAt<kHighPrecision>>> FHigh;
    std::unique_ptr<TCore<TMpAt<kHigherPrecision>>> FHigher;
};

TAccurateValues::TAccurateValues(const TTriangleDefinition& definition) : FDefinition(definition) {}

TAccurateValues::~TAccurateValues() = default;

TExactValues& TAccurateValues::Exact() {
    if (!FExact) FExact = std::make_unique<TExactValues>(FDefinition);
    return *FExact;
}

long double TAccurateValues::TrueValue(TMeasure measure) {
    return Exact().TrueValue(measure, IsFurther(measure));
}

bool TAccurateValues::Flat() {
    if (!FFlat) {
        long double area = 0;
        long double bound = 0;
        // Twice the area stands clear of zero in the quick route, or the exact
        // cross product decides.
        const bool clear = Quick(TMeasure::Area, area, bound) && area > bound;
        FFlat = !FDefinition.bySides && !clear && Exact().Flat();
    }
    return *FFlat;
}

bool TAccurateValues::Quick(TMeasure measure, long double& value, long double& bound) {
    if (!FBounded) FBounded = std::make_unique<TBoundedCore>(FDefinition);
    const TBound& kept = FBounded->Get(measure);
    if (!std::isfinite(kept.v) || !std::isfinite(kept.e)) return false;
    value = kept.v;
    bound = kept.e;
    return true;
}
namespace {

// The classic value settles by the quick route when it lies so close to the
// quick value that, whatever the quick value's error, its text is right.
bool QuickSettles(long double classic, long double quick, long double bound) {
    // A zero without error: every operation was exact.
    if (quick == 0 && bound == 0) return classic == 0;
    const long double least = std::fabs(quick) - bound;
    if (!(least > 0)) return false;
    const long double gap = std::fabs(classic - quick) + bound;
    // 1e-15 of the value is at most one unit of its 15th digit.
    constexpr long double kLeastUnit = 1e-15L;
    if (gap <= kQuickShare * kLeastUnit * least) return true;
    return gap <= kQuickShare * DigitUnit(least);
}

// What the quick value and its bound decide of a text: right, wrong, or
// open (the exact route decides).
enum class TTextVerdict : std::uint8_t { Right, Wrong, Open };

// The 15-digit text of `value` against the true value, known to lie within
// `bound` of `quick`: within one unit of its 15th digit, or beyond it.  The
// text is read back in 80 bits, so its reading adds a unit of their last
// place to the bound.
TTextVerdict QuickText(long double value, long double quick, long double bound) {
    const long double least = std::fabs(quick) - bound;
    if (!(least > 0)) return TTextVerdict::Open;
    // Clear of a power of ten by more than the powers' own rounding.
    constexpr long double kMargin = 1e-15L;
    const int decade = Decade(least * (1 - kMargin));
    if (Decade((std::fabs(quick) + bound) * (1 + kMargin)) != decade) return TTextVerdict::Open;
    const long double unit = PowerOfTen(decade - (kDigits - 1));
    const long double text = TextQuickly(value);
    const long double reading = std::fabs(text) * kBoundRounding;
    const long double distance = std::fabs(text - quick);
    if (distance + bound + reading < unit) return TTextVerdict::Right;
    if (distance - bound - reading > unit) return TTextVerdict::Wrong;
    return TTextVerdict::Open;
}

// The value to print settled by the quick route alone, if it can be: the
// classic value where its text is surely right, else the quick value as a
// `Real` where the classic text is surely wrong and that value's text surely
// right.  A value that leaves the normal range goes to the exact route, which
// says the fault.
template <class Real>
std::optional<Real> QuickChoice(Real classic, long double quick, long double bound) {
    if (QuickSettles(classic, quick, bound)) return classic;
    const TTextVerdict verdict = QuickText(classic, quick, bound);
    if (verdict == TTextVerdict::Right) return classic;
    if (verdict == TTextVerdict::Open) return std::nullopt;
    const Real replacement = static_cast<Real>(quick);
    if (!std::isfinite(replacement) || std::fabs(replacement) < std::numeric_limits<Real>::min()) {
        return std::nullopt;
    }
    if (QuickText(replacement, quick, bound) != TTextVerdict::Right) return std::nullopt;
    return replacement;
}

}  // namespace

// The further elements are formed from square roots and quotients whose
// rounding can leave a true zero as noise (a bisector's foot on an axis):
// such a value, unless the bounded quick route holds it clear of zero, is
// confirmed at higher precisions.
bool TAccurateValues::ClassicStands(long double classic, long double bound) {
    return std::isfinite(bound) && QuickSettles(classic, classic, bound);
}

double TAccurateValues::Settle(TMeasure measure, std::optional<double> classic) {
    long double quick = 0;
    long double bound = 0;
    const bool further = IsFurther(measure);
    const bool known = classic && Quick(measure, quick, bound);
    if (known) {
        if (const std::optional<double> chosen = QuickChoice(*classic, quick, bound)) return *chosen;
    }
    const bool mayVanish = further && !(known && std::fabs(quick) > bound);
    return Exact().Settle<double>(
            measure, classic, [](mpfr_srcptr v) { return mpfr_get_d(v, MPFR_RNDN); }, mayVanish);
}

long double TAccurateValues::SettleExtended(TMeasure measure, std::optional<long double> classic) {
    long double quick = 0;
    long double bound = 0;
    if (classic && Quick(measure, quick, bound)) {
        if (const std::optional<long double> chosen = QuickChoice(*classic, quick, bound)) return *chosen;
    }
    return Exact().Settle<long double>(
            measure, classic, [](mpfr_srcptr v) { return mpfr_get_ld(v, MPFR_RNDN); }, false);
}

}  // namespace geomer
