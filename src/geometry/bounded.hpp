#pragma once
// 80-bit values with a bound on their distance from the true value, and the
// arithmetic that carries the bound through every operation: the quick route
// of the settling evaluates the measure formulas with it.
//
// Each operation adds the error its operands bring and a few units in the
// last place of its result; sums work out their own rounding exactly
// (Knuth's two-sum), and products of the data are split into parts that are
// exact in the 64-bit significand (Dekker), so that a zero the formulas give
// without error is known as a true zero, and a dot product that cancels keeps
// a bound as small as its true error.
//
// Examples ({value, bound}):
//   Product({3, 0}, {0.1, 1e-20})      -> {0.3, 3e-20 + 2 ulp(0.3)}
//   Sum({{1, 0}, {-1, 0}})              -> {0, 0}     (an exact zero)
//   Difference({1e20, 0}, {1, 0})      -> {1e20 - 1, 0}  (exact in 64 bits)
//   Sqrt({4, 1e-10})                   -> {2, 2.5e-11 + rounding}
//   Sign({1, 2})                       -> kUnknownSign
//
// Every form here has a twin of the same name for MPFR numbers
// (`mp_number.hpp`), so that the formulas are written once for both.
// The operations are forced inline: called, each one passes its 80-bit
// operands and result through memory, and a store and reload of that format
// costs more than the operation.

#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>

namespace geomer::settling {

// An 80-bit value with a bound on its distance from the true value, carried
// through every operation (running error analysis): each operation adds
// the propagated error of its operands and four unit roundoffs (2^-64
// each) of its result, two to four units in its last place.  The quick route settles with it whatever the triangle's
// shape: a needle's values come out with bounds as honest as an
// equilateral triangle's.
//   Product({3, 0}, {0.1, 1e-20}) -> {0.3, 3e-20 + 2 ulp(0.3)}
struct TBound {
    long double v = 0;
    long double e = 0;
};

// Four unit roundoffs of each rounded result, relative: 4 * 2^-64 * |v| is
// two to four units in the last place of v, where round to nearest errs by
// half a unit at most.  `Rounded` adds the smallest subnormal for results
// that underflow.
constexpr long double kBoundRounding = 4 * (LDBL_EPSILON / 2);

// The functions below have internal linkage in every source that includes
// them, as they would written in one source: GCC then inlines them into the
// few formulas that call each, and the quick route's speed depends on it.
namespace {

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
inline TBound CompensatedSum(const long double* terms, std::size_t count) {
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

// The forms the formulas call, twins of the MPFR ones.

[[gnu::always_inline]] inline TBound FromDouble(double v, const TBound& /*type*/) {
    return TBound{v, 0};
}

// a - b, its own rounding worked out exactly: the difference of two exact
// values that the 64-bit significand holds is exact, with no error at all.
[[gnu::always_inline]] inline TBound Difference(const TBound& a, const TBound& b) {
    const long double x = a.v;
    const long double y = -b.v;
    const long double carried = a.e + b.e;
    return TBound{x + y, carried + carried * kBoundRounding + std::fabs(RoundingOfSum(x, y))};
}

[[gnu::always_inline]] inline TBound Product(const TBound& a, const TBound& b) {
    return a * b;
}

// Summed in order; the rounding error of each partial sum is worked out
// exactly (Knuth's two-sum), so that a sum of exact terms that comes out
// exact has no error at all, and a zero from it is a true zero.  The terms
// come as a plain array, which the compiler keeps in registers once the sum
// is inlined; a list object would hold them in memory, and each 80-bit term
// would be stored and read straight back.
template <std::size_t N>
[[gnu::always_inline]] inline TBound Sum(const TBound (&terms)[N]) {
    long double s = 0;
    long double e = 0;
    for (const TBound& t : terms) {
        e += t.e + std::fabs(RoundingOfSum(s, t.v));
        s += t.v;
    }
    return TBound{s, e * (1 + static_cast<long double>(N) * kBoundRounding)};
}

template <std::size_t N>
[[gnu::always_inline]] inline TBound ExactSum(const TBound (&terms)[N]) {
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
// The arc tangent's slopes are x / r^2 in y and y / r^2 in x: over the box
// of the bounds it moves by at most (e_y max|x| + e_x max|y|) / r_min^2, and
// the radius is at least the larger coordinate less the bounds.  A tiny
// angle keeps a bound relative to itself.
[[gnu::always_inline]] inline TBound Atan2(const TBound& y, const TBound& x) {
    const long double moved = y.e + x.e;
    const long double least = std::max(std::fabs(y.v), std::fabs(x.v)) - moved;
    if (!(least > 0)) return Unbounded();
    const long double v = std::atan2(y.v, x.v);
    const long double reachX = (std::fabs(x.v) + x.e) / least;
    const long double reachY = (std::fabs(y.v) + y.e) / least;
    return Rounded(v, (y.e / least) * reachX + (x.e / least) * reachY + 2 * kBoundRounding * std::fabs(v));
}
[[gnu::always_inline]] inline TBound Abs(const TBound& x) {
    return TBound{std::fabs(x.v), x.e};
}
[[gnu::always_inline]] inline long double ToDegrees(long double radians) {
    return radians * 180 / 3.14159265358979323846264338327950288L;
}
[[gnu::always_inline]] inline TBound ToDegrees(const TBound& radians) {
    const TBound d = Rounded(ToDegrees(radians.v), radians.e * 180 / 3.14159265358979323846264338327950288L);
    return Rounded(d.v, d.e);
}

// The larger of two values within their bounds lies within the larger bound
// of the larger value.
[[gnu::always_inline]] inline TBound Max(const TBound& a, const TBound& b) {
    return TBound{std::max(a.v, b.v), std::max(a.e, b.e)};
}

// Which of two equivalent forms to take: the sign of the computed value.
[[gnu::always_inline]] inline bool Negative(const TBound& x) {
    return x.v < 0;
}

// The sign of the value itself, or kUnknownSign when the bound straddles 0.
constexpr int kUnknownSign = 2;
[[gnu::always_inline]] inline int Sign(const TBound& x) {
    if (x.v - x.e > 0) return 1;
    if (x.v + x.e < 0) return -1;
    return x.v == 0 && x.e == 0 ? 0 : kUnknownSign;
}

// The value of a formula that this arithmetic cannot decide.
[[gnu::always_inline]] inline TBound Undecided(const TBound& /*type*/) {
    return Unbounded();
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

// x^2 + y^2 - z^2, each square split into exact parts, and the error that
// the operands' own bounds carry into it.
inline TBound SquaresExcess(const TBound& x, const TBound& y, const TBound& z) {
    const TExactProduct xx = ExactProduct(x, x);
    const TExactProduct yy = ExactProduct(y, y);
    const TExactProduct zz = ExactProduct(z, z);
    std::array<long double, 12> terms{};
    for (std::size_t i = 0; i < 4; ++i) {
        terms[3 * i] = xx.parts[i];
        terms[3 * i + 1] = yy.parts[i];
        terms[3 * i + 2] = -zz.parts[i];
    }
    const TBound sum = CompensatedSum(terms.data(), terms.size());
    return TBound{sum.v, sum.e + (xx.carried + yy.carried + zz.carried) * (1 + kBoundRounding)};
}

// Which of two values to take as the larger: their computed values.
[[gnu::always_inline]] inline bool Less(const TBound& a, const TBound& b) {
    return a.v < b.v;
}

}  // namespace

}  // namespace geomer::settling
