#pragma once
// Enclosures of real numbers between two MPFR numbers.
//
// Every operation rounds its lower bound down and its upper bound up, so the
// exact result of the same operation on any numbers inside the operands lies
// inside the result.  Widening the precision narrows the enclosure; a
// decision or a rounding is taken only once the enclosure settles it.  The
// result of an operation never shares storage with its operands.

#include <gmpxx.h>
#include <mpfr.h>

#include <cstddef>
#include <memory>

#include "numeric/angle_unit.hpp"

namespace geomer {

class TInterval {
public:
    explicit TInterval(mpfr_prec_t precision = kStartPrecision);
    TInterval(const TInterval&) = delete;
    TInterval& operator=(const TInterval&) = delete;
    TInterval(TInterval&& other) noexcept;
    TInterval& operator=(TInterval&& other) noexcept;
    ~TInterval();

    // Changes the precision; the value is lost.
    void SetPrecision(mpfr_prec_t precision);
    mpfr_prec_t Precision() const { return mpfr_get_prec(FLo); }

    mpfr_ptr Lo() { return FLo; }
    mpfr_ptr Hi() { return FHi; }
    mpfr_srcptr Lo() const { return FLo; }
    mpfr_srcptr Hi() const { return FHi; }

    // Both bounds finite and lo <= hi.
    bool IsBounded() const;
    // Every number inside is > 0 (< 0).
    bool IsPositive() const { return mpfr_sgn(FLo) > 0; }
    bool IsNegative() const { return mpfr_sgn(FHi) < 0; }

    static constexpr mpfr_prec_t kStartPrecision = 128;

private:
    // Significands up to this many limbs live inside the object (MPFR's
    // custom allocation), so that the many short-lived enclosures of the
    // first, usual precision cost no allocation.
    static constexpr std::size_t kInlineLimbs = 3;

    void Init(mpfr_prec_t precision);

    mp_limb_t FInline[2][kInlineLimbs];
    std::unique_ptr<mp_limb_t[]> FHeap;
    mpfr_t FLo;
    mpfr_t FHi;
};

// One MPFR number with the same inline storage, for scratch work.
class TScratch {
public:
    explicit TScratch(mpfr_prec_t precision);
    TScratch(const TScratch&) = delete;
    TScratch& operator=(const TScratch&) = delete;
    // Passed straight to the mpfr_* calls, as an mpfr_t is.
    operator mpfr_ptr() { return FValue; }  // NOLINT(google-explicit-constructor)

private:
    mp_limb_t FInline[3];
    std::unique_ptr<mp_limb_t[]> FHeap;
    mpfr_t FValue;
};

void Set(TInterval& r, const mpq_class& value);
void Set(TInterval& r, long value);
void Add(TInterval& r, const TInterval& x, const TInterval& y);
void Sub(TInterval& r, const TInterval& x, const TInterval& y);
void Mul(TInterval& r, const TInterval& x, const TInterval& y);
// y must not contain 0; otherwise r is the whole line.
void Div(TInterval& r, const TInterval& x, const TInterval& y);
void Sqr(TInterval& r, const TInterval& x);
// The root of a number known to be >= 0: a negative lower bound counts as 0.
void Sqrt(TInterval& r, const TInterval& x);
// r = x * 2^e, exact.
void MulPow2(TInterval& r, const TInterval& x, long e);
// The sine and cosine of an angle in the unit; SinCos costs about as much
// as one of them.
void Sin(TInterval& r, const TInterval& angle, TAngleUnit unit);
void Cos(TInterval& r, const TInterval& angle, TAngleUnit unit);
void SinCos(TInterval& sine, TInterval& cosine, const TInterval& angle, TAngleUnit unit);
// The arctangent, as an angle in the unit.
void Atan(TInterval& r, const TInterval& t, TAngleUnit unit);
// The angle in (0, 180 degrees) or (0, pi) of the direction (x, y), y > 0.
void AngleOfDirection(TInterval& r, const TInterval& y, const TInterval& x, TAngleUnit unit);
// A straight angle in the unit: 180 or pi.
void StraightAngle(TInterval& r, TAngleUnit unit);
// An angle in one unit converted to the other.
void ConvertAngle(TInterval& r, const TInterval& angle, TAngleUnit from);

// The sign of an exact rational minus the number enclosed, once certain:
// +1, -1, or 0 while the enclosure still holds the rational.
int CompareExact(const mpq_class& value, const TInterval& x);

}  // namespace geomer
