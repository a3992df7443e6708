/*
 * Computes with pairs of MPFR bounds that enclose an unknown real number: lower ends are rounded
 * down and upper ends up, so the true result stays inside at whatever precision r has. A division
 * that cannot be bounded yields infinite ends, which IsBounded reports, while AngleOfDirection
 * falls back to the full range of angles. CompareExact answers 0 when an enclosure is too wide to
 * decide, and a caller can then repeat the computation at a higher precision. Several operations
 * write r.Lo() before their last read of the inputs, so r must be a separate object from x and y.
 */
#include "solve/interval.hpp"

#include <utility>

namespace geomer {

namespace {

// |d/dx sin(x degrees)| = pi/180 |cos| < 2^-5.
constexpr long kDegreeSlopeLog2 = -5;
constexpr long kStraightDegrees = 180;
constexpr unsigned long kFullTurnDegrees = 360;

// Scratch numbers of one precision, released at the end of the scope.
class TScratch {
public:
    explicit TScratch(mpfr_prec_t precision) { mpfr_init2(FValue, precision); }
    // A copied mpfr_t would share its digit storage with the source, and both destructors would
    // then free it.
    TScratch(const TScratch&) = delete;
    TScratch& operator=(const TScratch&) = delete;
    ~TScratch() { mpfr_clear(FValue); }
    operator mpfr_ptr() { return FValue; }

private:
    mpfr_t FValue;
};

// The result when nothing is known; its infinite ends make IsBounded false.
void SetWhole(TInterval& r) {
    mpfr_set_inf(r.Lo(), -1);
    mpfr_set_inf(r.Hi(), 1);
}

// Lower and upper bound of the four products (quotients) of the bounds.
template <typename TOp>
void FourCorners(TInterval& r, const TInterval& x, const TInterval& y, TOp op) {
    // With mixed signs any corner can be the extreme one: [-1, 2] times [3, 4] has the corners -3,
    // -4, 6 and 8, giving [-4, 8]. Each corner is computed twice, once per rounding direction,
    // since one rounded value cannot serve both ends.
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
    // One evaluation serves both ends. If rounding down was inexact, the true value lies below the
    // next representable number, so that number is a valid upper bound; if it was exact, both ends
    // start equal.
    const int inexact = f(r.Lo(), x.Lo(), MPFR_RNDD);
    mpfr_set(r.Hi(), r.Lo(), MPFR_RNDU);
    if (inexact != 0) mpfr_nextabove(r.Hi());
    TScratch width(r.Precision());
    // Only f(x.lo) is evaluated, so the turning points of f need no search. For the sine of [30,
    // 32] degrees the margin is 2 * 2^-5 = 0.0625 around 0.5, giving [0.4375, 0.5625], which
    // contains sin 32 = 0.5299...
    mpfr_sub(width, x.Hi(), x.Lo(), MPFR_RNDU);
    mpfr_mul_2si(width, width, slopeLog2, MPFR_RNDU);
    mpfr_sub(r.Lo(), r.Lo(), width, MPFR_RNDD);
    mpfr_add(r.Hi(), r.Hi(), width, MPFR_RNDU);
}

// The added margin can push a bound past 1 or -1, where no sine or cosine lies; cutting it off
// loses no possible value.
void ClampToUnit(TInterval& r) {
    if (mpfr_cmp_si(r.Lo(), -1) < 0) mpfr_set_si(r.Lo(), -1, MPFR_RNDD);
    if (mpfr_cmp_si(r.Hi(), 1) > 0) mpfr_set_si(r.Hi(), 1, MPFR_RNDU);
}

// mpfr_atanu measures in units of which kFullTurnDegrees make a full turn, so degrees come out
// directly, without an enclosure of pi.
int Atan(mpfr_ptr r, mpfr_srcptr x, TAngleUnit unit, mpfr_rnd_t rnd) {
    return unit == TAngleUnit::Degrees ? mpfr_atanu(r, x, kFullTurnDegrees, rnd) : mpfr_atan(r, x, rnd);
}

// r = base - atan(t): decreasing in t.
void BaseMinusAtan(TInterval& r, const TInterval& base, const TInterval& t, TAngleUnit unit) {
    // The lower end therefore takes the upper end of t with its arctangent rounded up, and the
    // upper end the reverse. Swapping either the bounds or the roundings would lose the enclosure.
    TScratch a(r.Precision());
    Atan(a, t.Hi(), unit, MPFR_RNDU);
    mpfr_sub(r.Lo(), base.Lo(), a, MPFR_RNDD);
    Atan(a, t.Lo(), unit, MPFR_RNDD);
    mpfr_sub(r.Hi(), base.Hi(), a, MPFR_RNDU);
}

}  // namespace

// Both bounds start as NaN, so IsBounded is false until a value is set.
TInterval::TInterval(mpfr_prec_t precision) {
    mpfr_init2(FLo, precision);
    mpfr_init2(FHi, precision);
}

// The fresh bounds are swapped into `other`, which stays initialised so that its destructor can
// clear it.
TInterval::TInterval(TInterval&& other) noexcept {
    mpfr_init2(FLo, other.Precision());
    mpfr_init2(FHi, other.Precision());
    mpfr_swap(FLo, other.FLo);
    mpfr_swap(FHi, other.FHi);
}

// Precision travels with the value in a swap; `other` keeps the old contents and releases them
// later.
TInterval& TInterval::operator=(TInterval&& other) noexcept {
    mpfr_swap(FLo, other.FLo);
    mpfr_swap(FHi, other.FHi);
    return *this;
}

TInterval::~TInterval() {
    mpfr_clear(FLo);
    mpfr_clear(FHi);
}

// mpfr_set_prec discards the stored values, so the interval must be filled again before use.
void TInterval::SetPrecision(mpfr_prec_t precision) {
    mpfr_set_prec(FLo, precision);
    mpfr_set_prec(FHi, precision);
}

// False for NaN or infinite ends and for ends in the wrong order.
bool TInterval::IsBounded() const {
    return mpfr_number_p(FLo) && mpfr_number_p(FHi) && mpfr_lessequal_p(FLo, FHi);
}

// A value that fits the precision gives two equal ends; 1/3 gives two neighbouring numbers around
// it.
void Set(TInterval& r, const mpq_class& value) {
    mpfr_set_q(r.Lo(), value.get_mpq_t(), MPFR_RNDD);
    mpfr_set_q(r.Hi(), value.get_mpq_t(), MPFR_RNDU);
}

void Set(TInterval& r, long value) {
    mpfr_set_si(r.Lo(), value, MPFR_RNDD);
    mpfr_set_si(r.Hi(), value, MPFR_RNDU);
}

void Add(TInterval& r, const TInterval& x, const TInterval& y) {
    mpfr_add(r.Lo(), x.Lo(), y.Lo(), MPFR_RNDD);
    mpfr_add(r.Hi(), x.Hi(), y.Hi(), MPFR_RNDU);
}

// The ends cross over: [5, 6] - [1, 2] = [3, 5].
void Sub(TInterval& r, const TInterval& x, const TInterval& y) {
    mpfr_sub(r.Lo(), x.Lo(), y.Hi(), MPFR_RNDD);
    mpfr_sub(r.Hi(), x.Hi(), y.Lo(), MPFR_RNDU);
}

void Mul(TInterval& r, const TInterval& x, const TInterval& y) {
    // Without negative factors the extremes are known in advance, so two products replace the
    // eight of FourCorners.
    if (mpfr_sgn(x.Lo()) >= 0 && mpfr_sgn(y.Lo()) >= 0) {
        mpfr_mul(r.Lo(), x.Lo(), y.Lo(), MPFR_RNDD);
        mpfr_mul(r.Hi(), x.Hi(), y.Hi(), MPFR_RNDU);
        return;
    }
    FourCorners(r, x, y, mpfr_mul);
}

void Div(TInterval& r, const TInterval& x, const TInterval& y) {
    // A divisor that may be zero leaves the quotient unbounded. Past this check y has one sign, so
    // no corner divides by zero.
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
        mpfr_sqr(r.Lo(), x.Hi(), MPFR_RNDD);
        mpfr_sqr(r.Hi(), x.Lo(), MPFR_RNDU);
    } else {
        // x straddles zero, so the square reaches 0 and its maximum comes from the end farther
        // from zero: [-3, 2] gives [0, 9]. Mul(r, x, x) would give [-6, 9], as it treats the
        // factors as independent.
        TScratch t(r.Precision());
        mpfr_sqr(t, x.Lo(), MPFR_RNDU);
        mpfr_sqr(r.Hi(), x.Hi(), MPFR_RNDU);
        mpfr_max(r.Hi(), r.Hi(), t, MPFR_RNDU);
        mpfr_set_zero(r.Lo(), 1);
    }
}

void Sqrt(TInterval& r, const TInterval& x) {
    // An end at or below zero becomes 0 instead of NaN, so an enclosure that rounding pushed
    // slightly below zero stays usable: [-1, 4] gives [0, 2].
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

void Sin(TInterval& r, const TInterval& angle, TAngleUnit unit) {
    if (unit == TAngleUnit::Degrees) {
        LipschitzEnclosure(r, angle, kDegreeSlopeLog2, [](mpfr_ptr out, mpfr_srcptr x, mpfr_rnd_t rnd) {
            return mpfr_sinu(out, x, kFullTurnDegrees, rnd);
        });
    } else {
        // The slope of sine in radians is at most 1 = 2^0, hence the exponent 0.
        LipschitzEnclosure(r, angle, 0,
                           [](mpfr_ptr out, mpfr_srcptr x, mpfr_rnd_t rnd) { return mpfr_sin(out, x, rnd); });
    }
    ClampToUnit(r);
}

void Cos(TInterval& r, const TInterval& angle, TAngleUnit unit) {
    if (unit == TAngleUnit::Degrees) {
        LipschitzEnclosure(r, angle, kDegreeSlopeLog2, [](mpfr_ptr out, mpfr_srcptr x, mpfr_rnd_t rnd) {
            return mpfr_cosu(out, x, kFullTurnDegrees, rnd);
        });
    } else {
        LipschitzEnclosure(r, angle, 0,
                           [](mpfr_ptr out, mpfr_srcptr x, mpfr_rnd_t rnd) { return mpfr_cos(out, x, rnd); });
    }
    ClampToUnit(r);
}

void StraightAngle(TInterval& r, TAngleUnit unit) {
    if (unit == TAngleUnit::Degrees) {
        Set(r, kStraightDegrees);
    } else {
        mpfr_const_pi(r.Lo(), MPFR_RNDD);
        mpfr_const_pi(r.Hi(), MPFR_RNDU);
    }
}

// The angle of the vector (x, y) in the upper half plane, from 0 to a straight angle. The sign of
// x selects the formula, so that the divisor is an interval known to exclude zero.
void AngleOfDirection(TInterval& r, const TInterval& y, const TInterval& x, TAngleUnit unit) {
    const mpfr_prec_t precision = r.Precision();
    TInterval straight(precision);
    StraightAngle(straight, unit);
    // If y is not surely positive or an input is unbounded, only the full range from 0 to a
    // straight angle can be given.
    if (!y.IsPositive() || !x.IsBounded() || !y.IsBounded()) {
        mpfr_set_zero(r.Lo(), 1);
        mpfr_set(r.Hi(), straight.Hi(), MPFR_RNDU);
        return;
    }
    TInterval t(precision);
    if (x.IsPositive()) {
        Div(t, y, x);
        Atan(r.Lo(), t.Lo(), unit, MPFR_RNDD);
        Atan(r.Hi(), t.Hi(), unit, MPFR_RNDU);
    } else if (x.IsNegative()) {
        // For x = -1, y = 1 this gives 180 - atan(1) = 135 degrees. Negation swaps the ends of x.
        TInterval minusX(precision);
        mpfr_neg(minusX.Lo(), x.Hi(), MPFR_RNDD);
        mpfr_neg(minusX.Hi(), x.Lo(), MPFR_RNDU);
        Div(t, y, minusX);
        BaseMinusAtan(r, straight, t, unit);
    } else {
        // Near a right angle: 90 degrees - atan(x / y).
        Div(t, x, y);
        TInterval right(precision);
        MulPow2(right, straight, -1);
        BaseMinusAtan(r, right, t, unit);
    }
}

void ConvertAngle(TInterval& r, const TInterval& angle, TAngleUnit from) {
    const mpfr_prec_t precision = r.Precision();
    TInterval pi(precision);
    StraightAngle(pi, TAngleUnit::Radians);
    TInterval degrees(precision);
    Set(degrees, kStraightDegrees);
    TInterval t(precision);
    if (from == TAngleUnit::Degrees) {
        // Multiplying first leaves pi as the only inexact constant, in the product here and in the
        // divisor below.
        Mul(t, angle, pi);
        Div(r, t, degrees);
    } else {
        Mul(t, angle, degrees);
        Div(r, t, pi);
    }
}

// The sign of value - x: 1 above the enclosure, -1 below it, 0 if undecided. Thus 3 against [3.1,
// 3.2] gives -1. A 0 does not prove equality unless both ends coincide.
int CompareExact(const mpq_class& value, const TInterval& x) {
    if (!x.IsBounded()) return 0;
    if (mpfr_cmp_q(x.Hi(), value.get_mpq_t()) < 0) return 1;
    if (mpfr_cmp_q(x.Lo(), value.get_mpq_t()) > 0) return -1;
    return 0;
}

}  // namespace geomer
