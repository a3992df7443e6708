#pragma once
// MPFR numbers for the settling's exact route: a number of a chosen working
// precision (`TMpAt<P>`, `TMp` at 256 bits), and the forms the measure
// formulas call, twins of the 80-bit ones in `bounded.hpp`.  Differences,
// products and the sums named exact are worked out without rounding (the
// result gets as many bits as it needs), so every polynomial part of a
// formula is exact and only the square roots, quotients and arc tangents
// round.
//
// Examples:
//   Difference(TMp(1e300), TMp(1e-300)) -> 1e300 - 1e-300, exactly (about 2000 bits)
//   Product(TMp(3.0), TMp(0.1))      -> 3 x the double 0.1, exactly
//   Sum({a, b, c})                   -> a + b + c rounded once to P bits
//   Sign(x)                          -> -1, 0 or 1 (never kUnknownSign)

#include <gmpxx.h>
#include <mpfr.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstddef>
#include <initializer_list>

namespace geomer::settling {

// Bits of every rounded MPFR result.  The polynomial parts are exact, so this
// only has to cover the square roots, quotients and arc tangents: 256 bits
// leave more than 200 to spare over the 17 digits that decide a text.
constexpr mpfr_prec_t kPrecision = 256;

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

// The working precision.
using TMp = TMpAt<kPrecision>;

// The functions below have internal linkage, as the 80-bit forms have (see
// bounded.hpp): inlined into the formulas where they are used.
namespace {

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

template <mpfr_prec_t P>
TMpAt<P> FromDouble(double v, const TMpAt<P>& /*type*/) {
    return TMpAt<P>(v);
}

// An integer, exactly.
template <mpfr_prec_t P>
TMpAt<P> FromInteger(const mpz_class& v) {
    TMpAt<P> r(std::max<mpfr_prec_t>(static_cast<mpfr_prec_t>(mpz_sizeinbase(v.get_mpz_t(), 2)), 2));
    mpfr_set_z(r.Get(), v.get_mpz_t(), MPFR_RNDN);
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
// The bits that the exact sum of the terms needs: from the highest bit of
// the largest to the lowest of the finest, and a few for the carries.
template <mpfr_prec_t P>
mpfr_prec_t ExactSumPrecision(std::initializer_list<TMpAt<P>> terms) {
    constexpr mpfr_prec_t kCarryBits = 4;
    bool any = false;
    mpfr_exp_t high = 0, low = 0;
    for (const TMpAt<P>& t : terms) {
        if (!mpfr_regular_p(t.Get())) continue;
        const mpfr_exp_t top = mpfr_get_exp(t.Get());
        const mpfr_exp_t bottom = top - mpfr_get_prec(t.Get());
        high = any ? std::max(high, top) : top;
        low = any ? std::min(low, bottom) : bottom;
        any = true;
    }
    return any ? static_cast<mpfr_prec_t>(high - low) + kCarryBits : MPFR_PREC_MIN;
}

// The same, exact: for parts that go on into exact products.
template <mpfr_prec_t P>
TMpAt<P> ExactSum(std::initializer_list<TMpAt<P>> terms) {
    TMpAt<P> r(ExactSumPrecision(terms));
    std::array<mpfr_ptr, 4> pointers{};
    std::size_t n = 0;
    for (const TMpAt<P>& t : terms) pointers[n++] = const_cast<mpfr_ptr>(t.Get());
    mpfr_sum(r.Get(), pointers.data(), n, MPFR_RNDN);
    r.Trim();
    return r;
}

// a - b, exactly.
template <mpfr_prec_t P>
TMpAt<P> Difference(const TMpAt<P>& a, const TMpAt<P>& b) {
    return ExactSum({a, -b});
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
template <mpfr_prec_t P>
TMpAt<P> Abs(const TMpAt<P>& x) {
    TMpAt<P> r(x);
    mpfr_abs(r.Get(), r.Get(), MPFR_RNDN);
    return r;
}
template <mpfr_prec_t P>
TMpAt<P> ToDegrees(const TMpAt<P>& radians) {
    TMpAt<P> pi;
    mpfr_const_pi(pi.Get(), MPFR_RNDN);
    TMpAt<P> r;
    mpfr_mul_ui(r.Get(), radians.Get(), 180, MPFR_RNDN);
    return r / pi;
}

template <mpfr_prec_t P>
TMpAt<P> Max(const TMpAt<P>& a, const TMpAt<P>& b) {
    TMpAt<P> r(std::max(mpfr_get_prec(a.Get()), mpfr_get_prec(b.Get())));
    mpfr_max(r.Get(), a.Get(), b.Get(), MPFR_RNDN);
    return r;
}

template <mpfr_prec_t P>
bool Negative(const TMpAt<P>& x) {
    return mpfr_sgn(x.Get()) < 0;
}

template <mpfr_prec_t P>
int Sign(const TMpAt<P>& x) {
    const int s = mpfr_sgn(x.Get());
    return (s > 0) - (s < 0);
}

template <mpfr_prec_t P>
TMpAt<P> Undecided(const TMpAt<P>& /*type*/) {
    TMpAt<P> r;
    mpfr_set_nan(r.Get());
    return r;
}

// p q + r t, exact in MPFR.
template <mpfr_prec_t P>
TMpAt<P> TwoProducts(const TMpAt<P>& p, const TMpAt<P>& q, const TMpAt<P>& r, const TMpAt<P>& t) {
    return ExactSum({Product(p, q), Product(r, t)});
}
// x^2 + y^2 - z^2, exact.
template <mpfr_prec_t P>
TMpAt<P> SquaresExcess(const TMpAt<P>& x, const TMpAt<P>& y, const TMpAt<P>& z) {
    return ExactSum({Product(x, x), Product(y, y), -Product(z, z)});
}

template <mpfr_prec_t P>
bool Less(const TMpAt<P>& a, const TMpAt<P>& b) {
    return mpfr_less_p(a.Get(), b.Get()) != 0;
}

}  // namespace

}  // namespace geomer::settling
