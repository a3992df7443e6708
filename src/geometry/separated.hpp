#pragma once
// The settling's exact decision: a real number held between two MPFR
// numbers (every operation rounds its lower end down and its upper end up),
// with the parameters of the separation bound of the expression that formed
// it from integers (Burnikel, Fleischer, Mehlhorn and Schirra): a non-zero
// value E built by +, -, x, / and square roots from integers has
// |E| >= 1 / (u^(D-1) l), D the product of the degrees of its distinct
// roots.  An enclosure of 0 narrower than that bound proves E = 0; an
// enclosure clear of 0 proves E != 0.  Nothing is decided by a guess.
//
// The forms twin those of bounded.hpp and mp_number.hpp, so that the measure
// formulas (true_formulas.hpp) run on this arithmetic as well.  The roots of
// one evaluation are told apart by the evaluation's own counter, so that a
// side read twice counts once.
//
// Examples (at 256 bits):
//   FromInteger(7)                    -> [7, 7], log2 u = 3, log2 l = 0, no roots
//   Sqrt(2) x Sqrt(2) - 2 (one root)  -> an enclosure of 0 within 2^-250: |E| would be >= 2^-4, so 0
//   ZeroProven(Sqrt(2) - 1.4142)      -> false (the enclosure is clear of 0)
//   Atan2(...)                        -> not algebraic: no decision of zero

#include <gmpxx.h>
#include <mpfr.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <utility>

#include "geometry/bounded.hpp"

namespace geomer::settling {

// The roots of one evaluation, each given its own bit.
struct TRootCounter {
    int next = 0;
};

class TSeparated {
public:
    TSeparated() : TSeparated(kDefaultBits, nullptr) {}
    TSeparated(mpfr_prec_t bits, TRootCounter* counter) : FCounter(counter) {
        mpfr_init2(FLo, bits);
        mpfr_init2(FHi, bits);
        mpfr_set_zero(FLo, 1);
        mpfr_set_zero(FHi, 1);
    }
    TSeparated(const TSeparated& o)
        : FLog2U(o.FLog2U),
          FLog2L(o.FLog2L),
          FRoots(o.FRoots),
          FAlgebraic(o.FAlgebraic),
          FCounter(o.FCounter) {
        mpfr_init2(FLo, mpfr_get_prec(o.FLo));
        mpfr_init2(FHi, mpfr_get_prec(o.FHi));
        mpfr_set(FLo, o.FLo, MPFR_RNDD);
        mpfr_set(FHi, o.FHi, MPFR_RNDU);
    }
    TSeparated& operator=(const TSeparated& o) {
        if (this != &o) {
            mpfr_set_prec(FLo, mpfr_get_prec(o.FLo));
            mpfr_set_prec(FHi, mpfr_get_prec(o.FHi));
            mpfr_set(FLo, o.FLo, MPFR_RNDD);
            mpfr_set(FHi, o.FHi, MPFR_RNDU);
            FLog2U = o.FLog2U;
            FLog2L = o.FLog2L;
            FRoots = o.FRoots;
            FAlgebraic = o.FAlgebraic;
            FCounter = o.FCounter;
        }
        return *this;
    }
    ~TSeparated() {
        mpfr_clear(FLo);
        mpfr_clear(FHi);
    }

    mpfr_ptr Lo() { return FLo; }
    mpfr_ptr Hi() { return FHi; }
    mpfr_srcptr Lo() const { return FLo; }
    mpfr_srcptr Hi() const { return FHi; }
    mpfr_prec_t Bits() const { return mpfr_get_prec(FLo); }
    TRootCounter* Counter() const { return FCounter; }

    // A fresh number of the same precision and counter.
    TSeparated Like() const { return TSeparated(Bits(), FCounter); }

    // Both ends finite, lo <= hi.
    bool Bounded() const { return mpfr_number_p(FLo) && mpfr_number_p(FHi) && mpfr_lessequal_p(FLo, FHi); }
    bool ClearOfZero() const { return Bounded() && (mpfr_sgn(FLo) > 0 || mpfr_sgn(FHi) < 0); }
    // The enclosure holds 0 and is narrower than the separation bound: the
    // value is 0.
    bool ZeroProven() const {
        if (!Bounded() || !FAlgebraic || ClearOfZero()) return false;
        if (mpfr_zero_p(FLo) && mpfr_zero_p(FHi)) return true;
        const double bits = BoundBits();
        if (!(bits < kMostBoundBits)) return false;
        const mpfr_exp_t limit = -static_cast<mpfr_exp_t>(std::ceil(bits)) - 1;
        const auto below = [limit](mpfr_srcptr x) { return mpfr_zero_p(x) || mpfr_get_exp(x) <= limit; };
        return below(FLo) && below(FHi);
    }
    // The bits of the separation bound: a non-zero value exceeds 2^-bits.
    double BoundBits() const {
        const int roots = __builtin_popcountll(FRoots);
        const double degree = std::ldexp(1.0, roots);
        return (degree - 1) * std::max(FLog2U, 0.0) + std::max(FLog2L, 0.0) + 1;
    }
    bool Algebraic() const { return FAlgebraic; }

    // The parameters: log2 of the bounds u and l, the roots, and whether the
    // value is algebraic at all.
    double FLog2U = -std::numeric_limits<double>::infinity();
    double FLog2L = 0;
    std::uint64_t FRoots = 0;
    bool FAlgebraic = true;

    static constexpr mpfr_prec_t kDefaultBits = 256;
    // Past this the decision is left open.
    static constexpr double kMostBoundBits = 1 << 22;

private:
    mpfr_t FLo;
    mpfr_t FHi;
    TRootCounter* FCounter = nullptr;
};

namespace detail {

// log2(2^a + 2^b), a little above.
inline double Log2Sum(double a, double b) {
    constexpr double kMargin = 1e-9;
    const double high = std::max(a, b);
    const double low = std::min(a, b);
    if (high == -std::numeric_limits<double>::infinity()) return high;
    return high + std::log2(1 + std::exp2(low - high)) + kMargin;
}
constexpr double kLogMargin = 1e-9;

inline void Combine(TSeparated& r, const TSeparated& a, const TSeparated& b) {
    r.FRoots = a.FRoots | b.FRoots;
    r.FAlgebraic = a.FAlgebraic && b.FAlgebraic;
}

// lo, hi of a x b: the least and the greatest of the four corner products.
inline void MulEnds(TSeparated& r, const TSeparated& a, const TSeparated& b) {
    const mpfr_prec_t bits = r.Bits();
    mpfr_t p;
    mpfr_init2(p, bits);
    const std::array<std::pair<mpfr_srcptr, mpfr_srcptr>, 4> corners = {
            {{a.Lo(), b.Lo()}, {a.Lo(), b.Hi()}, {a.Hi(), b.Lo()}, {a.Hi(), b.Hi()}}};
    bool first = true;
    for (const auto& [x, y] : corners) {
        mpfr_mul(p, x, y, MPFR_RNDD);
        if (first || mpfr_less_p(p, r.Lo())) mpfr_set(r.Lo(), p, MPFR_RNDD);
        mpfr_mul(p, x, y, MPFR_RNDU);
        if (first || mpfr_greater_p(p, r.Hi())) mpfr_set(r.Hi(), p, MPFR_RNDU);
        first = false;
    }
    mpfr_clear(p);
}

}  // namespace detail

// The forms of the formulas, with internal linkage as the other
// arithmetics' forms have (so that a qualified call finds them all).
namespace {

inline TSeparated FromInteger(const mpz_class& v, mpfr_prec_t bits, TRootCounter* counter) {
    TSeparated r(bits, counter);
    mpfr_set_z(r.Lo(), v.get_mpz_t(), MPFR_RNDD);
    mpfr_set_z(r.Hi(), v.get_mpz_t(), MPFR_RNDU);
    r.FLog2U = sgn(v) == 0 ? -std::numeric_limits<double>::infinity()
                           : static_cast<double>(mpz_sizeinbase(v.get_mpz_t(), 2));
    r.FLog2L = 0;
    return r;
}

// A rational p / q, exactly as the expression p / q.
inline TSeparated FromRational(const mpq_class& v, mpfr_prec_t bits, TRootCounter* counter) {
    TSeparated r(bits, counter);
    mpfr_set_q(r.Lo(), v.get_mpq_t(), MPFR_RNDD);
    mpfr_set_q(r.Hi(), v.get_mpq_t(), MPFR_RNDU);
    r.FLog2U = sgn(v) == 0 ? -std::numeric_limits<double>::infinity()
                           : static_cast<double>(mpz_sizeinbase(v.get_num_mpz_t(), 2));
    r.FLog2L = static_cast<double>(mpz_sizeinbase(v.get_den_mpz_t(), 2));
    return r;
}

inline TSeparated FromDouble(double v, const TSeparated& type) {
    return FromRational(mpq_class(v), type.Bits(), type.Counter());
}

inline TSeparated operator-(const TSeparated& a) {
    TSeparated r = a.Like();
    mpfr_neg(r.Lo(), a.Hi(), MPFR_RNDD);
    mpfr_neg(r.Hi(), a.Lo(), MPFR_RNDU);
    r.FLog2U = a.FLog2U;
    r.FLog2L = a.FLog2L;
    r.FRoots = a.FRoots;
    r.FAlgebraic = a.FAlgebraic;
    return r;
}

inline TSeparated Add(const TSeparated& a, const TSeparated& b) {
    TSeparated r = a.Like();
    mpfr_add(r.Lo(), a.Lo(), b.Lo(), MPFR_RNDD);
    mpfr_add(r.Hi(), a.Hi(), b.Hi(), MPFR_RNDU);
    detail::Combine(r, a, b);
    r.FLog2U = detail::Log2Sum(a.FLog2U + b.FLog2L, a.FLog2L + b.FLog2U);
    r.FLog2L = a.FLog2L + b.FLog2L + detail::kLogMargin;
    return r;
}

inline TSeparated operator-(const TSeparated& a, const TSeparated& b) {
    return Add(a, -b);
}

inline TSeparated operator*(const TSeparated& a, const TSeparated& b) {
    TSeparated r = a.Like();
    detail::MulEnds(r, a, b);
    detail::Combine(r, a, b);
    r.FLog2U = a.FLog2U + b.FLog2U + detail::kLogMargin;
    r.FLog2L = a.FLog2L + b.FLog2L + detail::kLogMargin;
    return r;
}

// A quotient by an enclosure that holds 0 is left unbounded.
inline TSeparated operator/(const TSeparated& a, const TSeparated& b) {
    TSeparated r = a.Like();
    detail::Combine(r, a, b);
    r.FLog2U = a.FLog2U + b.FLog2L + detail::kLogMargin;
    r.FLog2L = a.FLog2L + b.FLog2U + detail::kLogMargin;
    if (!b.ClearOfZero() || !a.Bounded()) {
        mpfr_set_nan(r.Lo());
        mpfr_set_nan(r.Hi());
        return r;
    }
    TSeparated inverse = b.Like();
    // 1 / [lo, hi] = [1 / hi, 1 / lo] for an enclosure clear of 0.
    mpfr_ui_div(inverse.Lo(), 1, b.Hi(), MPFR_RNDD);
    mpfr_ui_div(inverse.Hi(), 1, b.Lo(), MPFR_RNDU);
    detail::MulEnds(r, a, inverse);
    return r;
}

inline TSeparated operator*(const TSeparated& a, int b) {
    return a * FromInteger(mpz_class(b), a.Bits(), a.Counter());
}
inline TSeparated operator/(const TSeparated& a, int b) {
    return a / FromInteger(mpz_class(b), a.Bits(), a.Counter());
}

inline TSeparated Difference(const TSeparated& a, const TSeparated& b) {
    return a - b;
}
inline TSeparated Product(const TSeparated& a, const TSeparated& b) {
    return a * b;
}
// Templates, so that a list of another arithmetic's numbers never converts.
template <std::same_as<TSeparated> T>
T Sum(std::initializer_list<T> terms) {
    auto it = terms.begin();
    T r = *it;
    for (++it; it != terms.end(); ++it) r = Add(r, *it);
    return r;
}
template <std::same_as<TSeparated> T>
T ExactSum(std::initializer_list<T> terms) {
    return Sum(terms);
}

// A root of an enclosure whose lower end may dip below 0 by rounding: that
// end counts as 0.  The improved rule of the bound: u = sqrt(u l) where
// u >= l, else l = sqrt(u l).
inline TSeparated Sqrt(const TSeparated& x) {
    TSeparated r = x.Like();
    if (!x.Bounded() || mpfr_sgn(x.Hi()) < 0) {
        mpfr_set_nan(r.Lo());
        mpfr_set_nan(r.Hi());
        return r;
    }
    if (mpfr_sgn(x.Lo()) < 0) {
        mpfr_set_zero(r.Lo(), 1);
    } else {
        mpfr_sqrt(r.Lo(), x.Lo(), MPFR_RNDD);
    }
    mpfr_sqrt(r.Hi(), x.Hi(), MPFR_RNDU);
    r.FAlgebraic = x.FAlgebraic;
    r.FRoots = x.FRoots;
    constexpr int kMostRoots = 64;
    TRootCounter* counter = x.Counter();
    if (counter == nullptr || counter->next >= kMostRoots) {
        r.FAlgebraic = false;
    } else {
        r.FRoots |= std::uint64_t{1} << counter->next++;
    }
    const double half = (x.FLog2U + x.FLog2L) / 2 + detail::kLogMargin;
    if (x.FLog2U >= x.FLog2L) {
        r.FLog2U = half;
        r.FLog2L = x.FLog2L;
    } else {
        r.FLog2U = x.FLog2U;
        r.FLog2L = half;
    }
    return r;
}

// Not algebraic: enclosed, but no zero is decided on it.
inline TSeparated Atan2(const TSeparated& y, const TSeparated& x) {
    TSeparated r = y.Like();
    detail::Combine(r, y, x);
    r.FAlgebraic = false;
    if (!y.Bounded() || !x.Bounded() || !(mpfr_sgn(y.Lo()) > 0)) {
        mpfr_set_nan(r.Lo());
        mpfr_set_nan(r.Hi());
        return r;
    }
    // y > 0: the angle is monotone in each coordinate over the box, so its
    // least and greatest values lie at the corners.
    mpfr_t t;
    mpfr_init2(t, r.Bits());
    const std::array<std::pair<mpfr_srcptr, mpfr_srcptr>, 4> corners = {
            {{y.Lo(), x.Lo()}, {y.Lo(), x.Hi()}, {y.Hi(), x.Lo()}, {y.Hi(), x.Hi()}}};
    bool first = true;
    for (const auto& [cy, cx] : corners) {
        mpfr_atan2(t, cy, cx, MPFR_RNDD);
        if (first || mpfr_less_p(t, r.Lo())) mpfr_set(r.Lo(), t, MPFR_RNDD);
        mpfr_atan2(t, cy, cx, MPFR_RNDU);
        if (first || mpfr_greater_p(t, r.Hi())) mpfr_set(r.Hi(), t, MPFR_RNDU);
        first = false;
    }
    mpfr_clear(t);
    return r;
}

inline TSeparated Abs(const TSeparated& x) {
    if (mpfr_sgn(x.Lo()) >= 0) return x;
    if (mpfr_sgn(x.Hi()) <= 0) return -x;
    TSeparated r = x;
    mpfr_set_zero(r.Lo(), 1);
    if (mpfr_cmpabs(x.Lo(), x.Hi()) > 0) mpfr_neg(r.Hi(), x.Lo(), MPFR_RNDU);
    return r;
}

inline TSeparated ToDegrees(const TSeparated& radians) {
    TSeparated r = radians.Like();
    mpfr_t pi;
    mpfr_init2(pi, r.Bits());
    constexpr unsigned long kStraight = 180;
    mpfr_const_pi(pi, MPFR_RNDU);
    mpfr_mul_ui(r.Lo(), radians.Lo(), kStraight, MPFR_RNDD);
    mpfr_div(r.Lo(), r.Lo(), pi, MPFR_RNDD);
    mpfr_const_pi(pi, MPFR_RNDD);
    mpfr_mul_ui(r.Hi(), radians.Hi(), kStraight, MPFR_RNDU);
    mpfr_div(r.Hi(), r.Hi(), pi, MPFR_RNDU);
    mpfr_clear(pi);
    r.FAlgebraic = false;
    r.FRoots = radians.FRoots;
    return r;
}

// One of the two, with bounds that hold for either.
inline TSeparated Max(const TSeparated& a, const TSeparated& b) {
    TSeparated r = a.Like();
    mpfr_max(r.Lo(), a.Lo(), b.Lo(), MPFR_RNDD);
    mpfr_max(r.Hi(), a.Hi(), b.Hi(), MPFR_RNDU);
    detail::Combine(r, a, b);
    r.FLog2U = std::max(a.FLog2U, b.FLog2U);
    r.FLog2L = std::max(a.FLog2L, b.FLog2L);
    return r;
}

// The choice between two forms that are equal: the middle's sign.
inline bool Negative(const TSeparated& x) {
    return mpfr_sgn(x.Hi()) < 0 || (mpfr_sgn(x.Lo()) < 0 && mpfr_cmpabs(x.Lo(), x.Hi()) > 0);
}
inline bool Less(const TSeparated& a, const TSeparated& b) {
    return mpfr_less_p(a.Lo(), b.Lo()) != 0;
}

// The sign of the value itself, or kUnknownSign until it is proven.
inline int Sign(const TSeparated& x) {
    if (x.ClearOfZero()) return mpfr_sgn(x.Lo()) > 0 ? 1 : -1;
    if (x.ZeroProven()) return 0;
    return kUnknownSign;
}

inline TSeparated Undecided(const TSeparated& type) {
    TSeparated r = type.Like();
    mpfr_set_nan(r.Lo());
    mpfr_set_nan(r.Hi());
    return r;
}

inline TSeparated TwoProducts(const TSeparated& p, const TSeparated& q, const TSeparated& r,
                              const TSeparated& t) {
    return Add(p * q, r * t);
}
inline TSeparated SquaresExcess(const TSeparated& x, const TSeparated& y, const TSeparated& z) {
    return Add(Add(x * x, y * y), -(z * z));
}

}  // namespace

}  // namespace geomer::settling
