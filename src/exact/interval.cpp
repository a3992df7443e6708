/*
 * Computes with intervals of MPFR numbers whose ends are rounded or stepped outward, so that the
 * exact result stays between them. Arithmetic picks the operand ends that give the extremes;
 * sines, cosines and arctangents are evaluated at one point where possible and widened by the
 * width of the input. Angles pass through radians inside and return in the caller's unit. Results
 * are written into an interval that the caller has already given its precision, and CompareExact
 * finally decides a rational against such an enclosure.
 */
#include "exact/interval.hpp"

#include <cmath>
#include <utility>

namespace geomer {

namespace {

constexpr unsigned long kStraightDegrees = 180;

// The answer when nothing is known: from minus to plus infinity, which IsBounded rejects.
void SetWhole(TInterval& r) {
    mpfr_set_inf(r.Lo(), -1);
    mpfr_set_inf(r.Hi(), 1);
}

// Lower and upper bound of the four products (quotients) of the bounds.
template <typename TOp>
void FourCorners(TInterval& r, const TInterval& x, const TInterval& y, TOp op) {
    TScratch t(r.Precision());
    mpfr_srcptr xs[2] = {x.Lo(), x.Hi()};
    mpfr_srcptr ys[2] = {y.Lo(), y.Hi()};
    op(r.Lo(), xs[0], ys[0], MPFR_RNDD);
    op(r.Hi(), xs[0], ys[0], MPFR_RNDU);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            if (i == 0 && j == 0) continue;
            op(t, xs[i], ys[j], MPFR_RNDD);
            mpfr_min(r.Lo(), r.Lo(), t, MPFR_RNDD);
            op(t, xs[i], ys[j], MPFR_RNDU);
            mpfr_max(r.Hi(), r.Hi(), t, MPFR_RNDU);
        }
    }
}

// f on [x.lo, x.hi] lies within f(x.lo) +- slope * width when |f'| <= 2^slopeLog2.
template <typename TFunc>
void LipschitzEnclosure(TInterval& r, const TInterval& x, long slopeLog2, TFunc f) {
    const int inexact = f(r.Lo(), x.Lo(), MPFR_RNDD);
    mpfr_set(r.Hi(), r.Lo(), MPFR_RNDU);
    // The value was rounded down, so when inexact the next number up bounds it from above. This
    // saves a second evaluation of the function.
    if (inexact != 0) mpfr_nextabove(r.Hi());
    TScratch width(r.Precision());
    mpfr_sub(width, x.Hi(), x.Lo(), MPFR_RNDU);
    mpfr_mul_2si(width, width, slopeLog2, MPFR_RNDU);
    mpfr_sub(r.Lo(), r.Lo(), width, MPFR_RNDD);
    mpfr_add(r.Hi(), r.Hi(), width, MPFR_RNDU);
}

// Widening may push an end past what a sine or cosine can reach; cutting it back loses no possible
// value.
void ClampToUnit(TInterval& r) {
    if (mpfr_cmp_si(r.Lo(), -1) < 0) mpfr_set_si(r.Lo(), -1, MPFR_RNDD);
    if (mpfr_cmp_si(r.Hi(), 1) > 0) mpfr_set_si(r.Hi(), 1, MPFR_RNDU);
}

// |x| < 2^e.
bool IsBelowPowerOfTwo(mpfr_srcptr x, long e) {
    // MPFR's significands lie in [1/2, 1), so 0.5 has exponent 0 and is below 2^0, while 1 has
    // exponent 1 and is not. Infinities and NaN have no exponent, so they must be excluded first.
    return mpfr_zero_p(x) || mpfr_get_exp(x) <= e;
}

// Widens both ends by the width of `x` times 2^slopeLog2, for an enclosure taken at the lower end
// of `x`.
void WidenBySlope(TInterval& r, const TInterval& x, long slopeLog2) {
    TScratch width(r.Precision());
    mpfr_sub(width, x.Hi(), x.Lo(), MPFR_RNDU);
    mpfr_mul_2si(width, width, slopeLog2, MPFR_RNDU);
    mpfr_sub(r.Lo(), r.Lo(), width, MPFR_RNDD);
    mpfr_add(r.Hi(), r.Hi(), width, MPFR_RNDU);
}

// pi/180 or 180/pi.
void DegreeFactor(TInterval& r, bool toRadians) {
    if (toRadians) {
        mpfr_const_pi(r.Lo(), MPFR_RNDD);
        mpfr_div_ui(r.Lo(), r.Lo(), kStraightDegrees, MPFR_RNDD);
        mpfr_const_pi(r.Hi(), MPFR_RNDU);
        mpfr_div_ui(r.Hi(), r.Hi(), kStraightDegrees, MPFR_RNDU);
    } else {
        // Dividing by pi turns the order round: the upper bound of 180/pi needs the lower bound of
        // pi, and the reverse. Each end of `r` first serves as the scratch for its own pi.
        mpfr_const_pi(r.Hi(), MPFR_RNDD);
        mpfr_ui_div(r.Hi(), kStraightDegrees, r.Hi(), MPFR_RNDU);
        mpfr_const_pi(r.Lo(), MPFR_RNDU);
        mpfr_ui_div(r.Lo(), kStraightDegrees, r.Lo(), MPFR_RNDD);
    }
}

void ToRadians(TInterval& r, const TInterval& angle, TAngleUnit unit) {
    if (unit == TAngleUnit::Radians) {
        mpfr_set(r.Lo(), angle.Lo(), MPFR_RNDD);
        mpfr_set(r.Hi(), angle.Hi(), MPFR_RNDU);
        return;
    }
    TInterval factor(r.Precision());
    DegreeFactor(factor, true);
    // `r` must not be `angle`: an angle that can be negative goes through FourCorners.
    Mul(r, angle, factor);
}

void FromRadians(TInterval& r, const TInterval& radians, TAngleUnit unit) {
    if (unit == TAngleUnit::Radians) {
        mpfr_set(r.Lo(), radians.Lo(), MPFR_RNDD);
        mpfr_set(r.Hi(), radians.Hi(), MPFR_RNDU);
        return;
    }
    TInterval factor(r.Precision());
    DegreeFactor(factor, false);
    Mul(r, radians, factor);
}

// The arctangent from a double guess g = atan(t) and one sine and cosine:
// sin g - t cos g = sqrt(1 + t^2) sin(g - atan t), so atan t = g - asin(u)
// with u = (sin g - t cos g) / sqrt(1 + t^2), and |asin u - u| <= |u|^3 / 5
// for |u| <= 0.1.  Then atan is increasing with slope at most 1 over
// [t.lo, t.hi].  False where the guess cannot be had in doubles.
bool AtanFromGuess(TInterval& r, const TInterval& t) {
    constexpr double kDoubleRange = 1e300;
    constexpr long kSmallU = -20;  // |u| < 2^-20 keeps the cubic term below |u| 2^-40
    constexpr long kCubicLog2 = -40;
    if (!t.IsBounded()) return false;
    const double t0 = mpfr_get_d(t.Lo(), MPFR_RNDN);
    // Written as a negation so that NaN fails as well. Zero fails too and is left to the direct
    // arctangent in Atan.
    if (!(std::fabs(t0) < kDoubleRange && std::fabs(t0) > 1 / kDoubleRange)) return false;
    const mpfr_prec_t p = r.Precision();
    TInterval guess(p), s(p), c(p), f(p), h(p), u(p);
    const double g = std::atan(t0);
    // Both ends get the same rounding of the same double, so the guess is a single point. Its
    // error does not matter for correctness, as u measures it.
    mpfr_set_d(guess.Lo(), g, MPFR_RNDN);
    mpfr_set_d(guess.Hi(), g, MPFR_RNDN);
    SinCos(s, c, guess, TAngleUnit::Radians);
    if (!c.IsPositive()) return false;
    // f = sin g - t cos g with t the lower bound of the enclosure, exact.
    mpfr_srcptr t1 = t.Lo();
    const bool negative = mpfr_sgn(t1) < 0;
    // For a moment f.Hi holds the lower bound of t cos g and f.Lo the upper one, ready for the
    // subtractions below. A negative t reaches its lowest product at the largest cosine, hence the
    // choice by sign.
    mpfr_mul(f.Hi(), t1, negative ? c.Hi() : c.Lo(), MPFR_RNDD);
    mpfr_mul(f.Lo(), t1, negative ? c.Lo() : c.Hi(), MPFR_RNDU);
    mpfr_sub(f.Lo(), s.Lo(), f.Lo(), MPFR_RNDD);
    mpfr_sub(f.Hi(), s.Hi(), f.Hi(), MPFR_RNDU);
    // h = sqrt(1 + t^2).
    mpfr_sqr(h.Lo(), t1, MPFR_RNDD);
    mpfr_add_ui(h.Lo(), h.Lo(), 1, MPFR_RNDD);
    mpfr_sqrt(h.Lo(), h.Lo(), MPFR_RNDD);
    mpfr_sqr(h.Hi(), t1, MPFR_RNDU);
    mpfr_add_ui(h.Hi(), h.Hi(), 1, MPFR_RNDU);
    mpfr_sqrt(h.Hi(), h.Hi(), MPFR_RNDU);
    Div(u, f, h);
    // A guess too far off would break the bound on the cubic term, so the caller then takes the
    // slower way. `r` is still untouched at this point.
    if (!u.IsBounded() || !IsBelowPowerOfTwo(u.Lo(), kSmallU) || !IsBelowPowerOfTwo(u.Hi(), kSmallU)) {
        return false;
    }
    // asin(U) within U widened by max|U| 2^-40.
    TScratch bound(p);
    // The larger magnitude of the two ends sets the margin for both.
    mpfr_abs(bound, u.Lo(), MPFR_RNDU);
    if (mpfr_cmpabs(u.Hi(), bound) > 0) mpfr_abs(bound, u.Hi(), MPFR_RNDU);
    mpfr_mul_2si(bound, bound, kCubicLog2, MPFR_RNDU);
    mpfr_sub(u.Lo(), u.Lo(), bound, MPFR_RNDD);
    mpfr_add(u.Hi(), u.Hi(), bound, MPFR_RNDU);
    Sub(r, guess, u);
    // The work so far encloses the arctangent of t.lo. As atan increases, the rest of the interval
    // can raise the upper end alone, by at most its width.
    mpfr_sub(bound, t.Hi(), t.Lo(), MPFR_RNDU);
    mpfr_add(r.Hi(), r.Hi(), bound, MPFR_RNDU);
    return true;
}

}  // namespace

namespace {

// Points `value` at `limbs` (or at a new heap block when they are too few)
// as an MPFR number of the precision, set to zero.
void InitCustom(mpfr_ptr value, mpfr_prec_t precision, mp_limb_t* limbs, std::size_t inlineLimbs,
                std::unique_ptr<mp_limb_t[]>& heap, std::size_t heapOffset) {
    // This size is in bytes, while the inline space is counted in limbs. The number does not own
    // its significand: the storage belongs to the object around it and must outlive it.
    const std::size_t needed = mpfr_custom_get_size(precision);
    mp_limb_t* significand = limbs;
    if (needed > inlineLimbs * sizeof(mp_limb_t)) significand = heap.get() + heapOffset;
    mpfr_custom_init(significand, precision);
    mpfr_custom_init_set(value, MPFR_ZERO_KIND, 0, precision, significand);
}

std::size_t LimbsFor(mpfr_prec_t precision) {
    return (mpfr_custom_get_size(precision) + sizeof(mp_limb_t) - 1) / sizeof(mp_limb_t);
}

}  // namespace

TInterval::TInterval(mpfr_prec_t precision) {
    Init(precision);
}

void TInterval::Init(mpfr_prec_t precision) {
    const std::size_t limbs = LimbsFor(precision);
    if (limbs > kInlineLimbs) {
        // One block serves both ends: the lower takes the first half, the upper starts at offset
        // `limbs`.
        FHeap = std::make_unique<mp_limb_t[]>(2 * limbs);
    } else {
        FHeap.reset();
    }
    InitCustom(FLo, precision, FInline[0], kInlineLimbs, FHeap, 0);
    InitCustom(FHi, precision, FInline[1], kInlineLimbs, FHeap, limbs);
}

TInterval::TInterval(TInterval&& other) noexcept {
    // The ends may point into the object's own inline limbs, so their pointers cannot be taken
    // over from `other`. Fresh storage is set up and the values are copied, exactly, as the
    // precision is the same.
    Init(other.Precision());
    mpfr_set(FLo, other.FLo, MPFR_RNDN);
    mpfr_set(FHi, other.FHi, MPFR_RNDN);
}

TInterval& TInterval::operator=(TInterval&& other) noexcept {
    // With equal precisions the present storage is kept and just the values are copied.
    if (Precision() != other.Precision()) Init(other.Precision());
    mpfr_set(FLo, other.FLo, MPFR_RNDN);
    mpfr_set(FHi, other.FHi, MPFR_RNDN);
    return *this;
}

TInterval::~TInterval() = default;

// The old value is lost: both ends are zero afterwards.
void TInterval::SetPrecision(mpfr_prec_t precision) {
    Init(precision);
}

TScratch::TScratch(mpfr_prec_t precision) {
    const std::size_t limbs = LimbsFor(precision);
    if (limbs > std::size(FInline)) FHeap = std::make_unique<mp_limb_t[]>(limbs);
    InitCustom(FValue, precision, FInline, std::size(FInline), FHeap, 0);
}

bool TInterval::IsBounded() const {
    // False for an infinite end, a NaN, or ends in the wrong order.
    return mpfr_number_p(FLo) && mpfr_number_p(FHi) && mpfr_lessequal_p(FLo, FHi);
}

void Set(TInterval& r, const mpq_class& value) {
    // One division: the upper bound is the next number up when inexact.
    const int inexact = mpfr_set_q(r.Lo(), value.get_mpq_t(), MPFR_RNDD);
    mpfr_set(r.Hi(), r.Lo(), MPFR_RNDU);
    if (inexact != 0) mpfr_nextabove(r.Hi());
}

void Set(TInterval& r, long value) {
    // The two roundings differ when the precision is too small for the integer.
    mpfr_set_si(r.Lo(), value, MPFR_RNDD);
    mpfr_set_si(r.Hi(), value, MPFR_RNDU);
}

void Add(TInterval& r, const TInterval& x, const TInterval& y) {
    mpfr_add(r.Lo(), x.Lo(), y.Lo(), MPFR_RNDD);
    mpfr_add(r.Hi(), x.Hi(), y.Hi(), MPFR_RNDU);
}

// The lower end takes away the largest `y`, the upper end the smallest: [5, 6] - [1, 2] = [3, 5].
// `r` may be `x` but not `y`, whose lower end is read after r.Lo is written.
void Sub(TInterval& r, const TInterval& x, const TInterval& y) {
    mpfr_sub(r.Lo(), x.Lo(), y.Hi(), MPFR_RNDD);
    mpfr_sub(r.Hi(), x.Hi(), y.Lo(), MPFR_RNDU);
}

void Mul(TInterval& r, const TInterval& x, const TInterval& y) {
    // With no negative values the ends multiply directly, two products instead of eight.
    if (mpfr_sgn(x.Lo()) >= 0 && mpfr_sgn(y.Lo()) >= 0) {
        mpfr_mul(r.Lo(), x.Lo(), y.Lo(), MPFR_RNDD);
        mpfr_mul(r.Hi(), x.Hi(), y.Hi(), MPFR_RNDU);
        return;
    }
    FourCorners(r, x, y, mpfr_mul);
}

void Div(TInterval& r, const TInterval& x, const TInterval& y) {
    // A divisor that may be zero allows no finite bound, so the result is the whole line.
    if (!(y.IsPositive() || y.IsNegative())) {
        SetWhole(r);
        return;
    }
    if (mpfr_sgn(x.Lo()) >= 0 && y.IsPositive()) {
        mpfr_div(r.Lo(), x.Lo(), y.Hi(), MPFR_RNDD);
        mpfr_div(r.Hi(), x.Hi(), y.Lo(), MPFR_RNDU);
        return;
    }
    FourCorners(r, x, y, mpfr_div);
}

void Sqr(TInterval& r, const TInterval& x) {
    if (mpfr_sgn(x.Lo()) >= 0) {
        mpfr_sqr(r.Lo(), x.Lo(), MPFR_RNDD);
        mpfr_sqr(r.Hi(), x.Hi(), MPFR_RNDU);
    } else if (mpfr_sgn(x.Hi()) <= 0) {
        // Squaring reverses the order of negative values: [-3, -2] gives [4, 9]. Here `r` must not
        // be `x`, as x.Lo is read after r.Lo is written.
        mpfr_sqr(r.Lo(), x.Hi(), MPFR_RNDD);
        mpfr_sqr(r.Hi(), x.Lo(), MPFR_RNDU);
    } else {
        TScratch t(r.Precision());
        // The interval contains 0, so that is the lower end, and the larger of the two squares is
        // the upper: [-3, 2] gives [0, 9].
        mpfr_sqr(t, x.Lo(), MPFR_RNDU);
        mpfr_sqr(r.Hi(), x.Hi(), MPFR_RNDU);
        mpfr_max(r.Hi(), r.Hi(), t, MPFR_RNDU);
        mpfr_set_zero(r.Lo(), 1);
    }
}

void Sqrt(TInterval& r, const TInterval& x) {
    // An end at or below zero gives 0 instead of NaN: [-1, 4] becomes [0, 2], and a wholly
    // negative interval becomes [0, 0].
    if (mpfr_sgn(x.Lo()) > 0) {
        mpfr_sqrt(r.Lo(), x.Lo(), MPFR_RNDD);
    } else {
        mpfr_set_zero(r.Lo(), 1);
    }
    if (mpfr_sgn(x.Hi()) > 0) {
        mpfr_sqrt(r.Hi(), x.Hi(), MPFR_RNDU);
    } else {
        mpfr_set_zero(r.Hi(), 1);
    }
}

void MulPow2(TInterval& r, const TInterval& x, long e) {
    mpfr_mul_2si(r.Lo(), x.Lo(), e, MPFR_RNDD);
    mpfr_mul_2si(r.Hi(), x.Hi(), e, MPFR_RNDU);
}

void SinCos(TInterval& sine, TInterval& cosine, const TInterval& angle, TAngleUnit unit) {
    TInterval radians(sine.Precision());
    ToRadians(radians, angle, unit);
    // One correctly rounded evaluation at the lower bound, within half an
    // ulp each; both functions have slopes of at most 1.
    const int inexact = mpfr_sin_cos(sine.Lo(), cosine.Lo(), radians.Lo(), MPFR_RNDN);
    mpfr_set(sine.Hi(), sine.Lo(), MPFR_RNDN);
    mpfr_set(cosine.Hi(), cosine.Lo(), MPFR_RNDN);
    // Zero means that both results are exact, as for the angle 0; otherwise one step outward on
    // each side covers the rounding to nearest.
    if (inexact != 0) {
        mpfr_nextbelow(sine.Lo());
        mpfr_nextabove(sine.Hi());
        mpfr_nextbelow(cosine.Lo());
        mpfr_nextabove(cosine.Hi());
    }
    WidenBySlope(sine, radians, 0);
    WidenBySlope(cosine, radians, 0);
    ClampToUnit(sine);
    ClampToUnit(cosine);
}

namespace {

// sin or cos of an angle: both move by at most as much as their argument.
template <class TFunction>
void UnitTrig(TInterval& r, const TInterval& angle, TAngleUnit unit, TFunction function) {
    TInterval radians(r.Precision());
    ToRadians(radians, angle, unit);
    // The slope is at most 2^0 = 1, so the argument's width is the whole margin. It must be the
    // width in radians, hence the conversion first.
    LipschitzEnclosure(r, radians, 0, function);
    ClampToUnit(r);
}

}  // namespace

void Sin(TInterval& r, const TInterval& angle, TAngleUnit unit) {
    UnitTrig(r, angle, unit,
             [](mpfr_ptr out, mpfr_srcptr x, mpfr_rnd_t rnd) { return mpfr_sin(out, x, rnd); });
}

void Cos(TInterval& r, const TInterval& angle, TAngleUnit unit) {
    UnitTrig(r, angle, unit,
             [](mpfr_ptr out, mpfr_srcptr x, mpfr_rnd_t rnd) { return mpfr_cos(out, x, rnd); });
}

void Atan(TInterval& r, const TInterval& t, TAngleUnit unit) {
    TInterval radians(r.Precision());
    if (!AtanFromGuess(radians, t)) {
        // Two full evaluations, one per end, for what the guess refuses: zero, very large or tiny
        // values, and unbounded input. An infinite end gives a right angle.
        mpfr_atan(radians.Lo(), t.Lo(), MPFR_RNDD);
        mpfr_atan(radians.Hi(), t.Hi(), MPFR_RNDU);
    }
    FromRadians(r, radians, unit);
}

void StraightAngle(TInterval& r, TAngleUnit unit) {
    if (unit == TAngleUnit::Degrees) {
        Set(r, static_cast<long>(kStraightDegrees));
    } else {
        mpfr_const_pi(r.Lo(), MPFR_RNDD);
        mpfr_const_pi(r.Hi(), MPFR_RNDU);
    }
}

void AngleOfDirection(TInterval& r, const TInterval& y, const TInterval& x, TAngleUnit unit) {
    const mpfr_prec_t precision = r.Precision();
    TInterval straight(precision);
    StraightAngle(straight, unit);
    // The direction must be surely in the upper half plane; otherwise the answer is the whole
    // range from 0 to a straight angle.
    if (!y.IsPositive() || !x.IsBounded() || !y.IsBounded()) {
        mpfr_set_zero(r.Lo(), 1);
        mpfr_set(r.Hi(), straight.Hi(), MPFR_RNDU);
        return;
    }
    TInterval t(precision);
    TInterval a(precision);
    if (x.IsPositive()) {
        Div(t, y, x);
        Atan(r, t, unit);
    } else if (x.IsNegative()) {
        TInterval minusX(precision);
        // Negation swaps the ends: [-3, -2] becomes [2, 3]. For y = 1 and x = -1 the quotient is
        // 1, its arctangent 45 degrees and the result 135.
        mpfr_neg(minusX.Lo(), x.Hi(), MPFR_RNDD);
        mpfr_neg(minusX.Hi(), x.Lo(), MPFR_RNDU);
        Div(t, y, minusX);
        Atan(a, t, unit);
        Sub(r, straight, a);
    } else {
        // Near a right angle: 90 degrees - atan(x / y).
        Div(t, x, y);
        Atan(a, t, unit);
        TInterval right(precision);
        // `x` may be zero here, so it cannot be the divisor, while `y` is surely positive. Half
        // the straight angle is the right angle; x = 0 leaves exactly that.
        MulPow2(right, straight, -1);
        Sub(r, right, a);
    }
}

void ConvertAngle(TInterval& r, const TInterval& angle, TAngleUnit from) {
    TInterval factor(r.Precision());
    // `from` is the unit of `angle`, and the result is in the other one. `r` must be a different
    // interval from `angle`.
    DegreeFactor(factor, from == TAngleUnit::Degrees);
    Mul(r, angle, factor);
}

int CompareExact(const mpq_class& value, const TInterval& x) {
    // 1 means that the value lies above the interval, -1 below it. 0 means undecided, not equal:
    // the value is inside or on an end, or the interval is unbounded. For [2, 3] the value 4 gives
    // 1, 1 gives -1 and 5/2 gives 0.
    if (!x.IsBounded()) return 0;
    if (mpfr_cmp_q(x.Hi(), value.get_mpq_t()) < 0) return 1;
    if (mpfr_cmp_q(x.Lo(), value.get_mpq_t()) > 0) return -1;
    return 0;
}

}  // namespace geomer
