#pragma once
// Ball arithmetic (FLINT's arb: a midpoint and a radius, every operation
// rounded outwards) as values with operators, and first-order jets over it
// (a value and its two partial derivatives), for the solver's certified
// search.  Each ball carries its working precision; an operation works at
// the larger precision of its operands.  For the solver's own files only.
//
//   TBall(mpq_class(1, 3), 64) + TBall(1, 64)      -> a ball holding 4/3
//   Sqrt(TBall(2, 64)) * Sqrt(TBall(2, 64))        -> a ball holding 2
//   TBall(0, 64).ContainsZero()                    -> true

#include <arb.h>
#include <gmpxx.h>

#include <algorithm>

namespace geomer::solving {

class TBall {
public:
    explicit TBall(slong precision = kStartBits) : FPrecision(precision) { arb_init(FValue); }
    TBall(long value, slong precision) : TBall(precision) { arb_set_si(FValue, value); }
    TBall(const mpq_class& value, slong precision);
    TBall(const TBall& other) : FPrecision(other.FPrecision) {
        arb_init(FValue);
        arb_set(FValue, other.FValue);
    }
    TBall& operator=(const TBall& other) {
        if (this != &other) {
            arb_set(FValue, other.FValue);
            FPrecision = other.FPrecision;
        }
        return *this;
    }
    ~TBall() { arb_clear(FValue); }

    arb_ptr Raw() { return FValue; }
    arb_srcptr Raw() const { return FValue; }
    slong Precision() const { return FPrecision; }
    void SetPrecision(slong precision) { FPrecision = precision; }

    bool ContainsZero() const { return arb_contains_zero(FValue) != 0; }
    bool IsPositive() const { return arb_is_positive(FValue) != 0; }
    bool IsNegative() const { return arb_is_negative(FValue) != 0; }
    bool IsExactZero() const { return arb_is_zero(FValue) != 0; }
    bool IsFinite() const { return arb_is_finite(FValue) != 0; }
    // The midpoint as a double (for the approximate steps of a search).
    double Mid() const { return arf_get_d(arb_midref(FValue), ARF_RND_NEAR); }
    // The midpoint alone, exact.
    TBall MidPoint() const;

    static constexpr slong kStartBits = 64;

private:
    slong FPrecision;
    arb_t FValue;
};

inline slong Bits(const TBall& x, const TBall& y) {
    return std::max(x.Precision(), y.Precision());
}

inline TBall operator+(const TBall& x, const TBall& y) {
    TBall r(Bits(x, y));
    arb_add(r.Raw(), x.Raw(), y.Raw(), r.Precision());
    return r;
}
inline TBall operator-(const TBall& x, const TBall& y) {
    TBall r(Bits(x, y));
    arb_sub(r.Raw(), x.Raw(), y.Raw(), r.Precision());
    return r;
}
inline TBall operator-(const TBall& x) {
    TBall r(x.Precision());
    arb_neg(r.Raw(), x.Raw());
    return r;
}
inline TBall operator*(const TBall& x, const TBall& y) {
    TBall r(Bits(x, y));
    arb_mul(r.Raw(), x.Raw(), y.Raw(), r.Precision());
    return r;
}
inline TBall operator*(long k, const TBall& y) {
    TBall r(y.Precision());
    arb_mul_si(r.Raw(), y.Raw(), k, r.Precision());
    return r;
}
inline TBall operator/(const TBall& x, const TBall& y) {
    TBall r(Bits(x, y));
    arb_div(r.Raw(), x.Raw(), y.Raw(), r.Precision());
    return r;
}
inline TBall operator+(const TBall& x, long k) {
    TBall r(x.Precision());
    arb_add_si(r.Raw(), x.Raw(), k, r.Precision());
    return r;
}
inline TBall operator-(long k, const TBall& x) {
    TBall r(x.Precision());
    arb_sub_si(r.Raw(), x.Raw(), k, r.Precision());
    arb_neg(r.Raw(), r.Raw());
    return r;
}
inline TBall Sqr(const TBall& x) {
    return x * x;
}
// The root of a ball; its negative part counts as 0 (the caller knows the
// value is not negative).
TBall Sqrt(const TBall& x);
// A ball that holds both.
TBall Union(const TBall& x, const TBall& y);
// Does x lie inside the interior of y?
inline bool InsideInterior(const TBall& x, const TBall& y) {
    return arb_contains_interior(y.Raw(), x.Raw()) != 0;
}
inline bool Overlap(const TBall& x, const TBall& y) {
    return arb_overlaps(x.Raw(), y.Raw()) != 0;
}
// The part of x inside y (x when they do not meet: the caller checks).
TBall Intersection(const TBall& x, const TBall& y);

// A value with its partial derivatives in the two unknowns of a search.
struct TJet {
    TBall v;
    TBall dx;
    TBall dy;
    slong Precision() const { return v.Precision(); }
};

inline TJet operator+(const TJet& p, const TJet& q) {
    return {p.v + q.v, p.dx + q.dx, p.dy + q.dy};
}
inline TJet operator-(const TJet& p, const TJet& q) {
    return {p.v - q.v, p.dx - q.dx, p.dy - q.dy};
}
inline TJet operator*(const TJet& p, const TJet& q) {
    return {p.v * q.v, p.dx * q.v + p.v * q.dx, p.dy * q.v + p.v * q.dy};
}
inline TJet operator*(const TBall& k, const TJet& q) {
    return {k * q.v, k * q.dx, k * q.dy};
}
inline TJet operator*(long k, const TJet& q) {
    return {k * q.v, k * q.dx, k * q.dy};
}
inline TJet operator+(const TJet& p, long k) {
    return {p.v + k, p.dx, p.dy};
}
inline TJet operator-(long k, const TJet& q) {
    return {k - q.v, -q.dx, -q.dy};
}
inline TJet Sqr(const TJet& p) {
    return p * p;
}
// A constant of the search.
inline TJet Constant(const TBall& c) {
    TBall zero(0, c.Precision());
    return {c, zero, zero};
}
inline TBall Constant(const TBall& c, const TBall& /*like*/) {
    return c;
}

}  // namespace geomer::solving
