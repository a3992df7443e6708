#include "solve/solution.hpp"

#include <cmath>

#include "exact/exact_trig.hpp"
#include "numeric/errors.hpp"

namespace geomer::solving {

namespace {

constexpr int kTextDigits = 15;
constexpr int kJsonDigits = 17;
constexpr mpfr_prec_t kMaxPrecision = kSolvePrecisionLimit;

// The exact values of the thirteen quantities that are known to be rational.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): one guarded rule per quantity known to be rational, in table order
std::array<std::optional<mpq_class>, kQuantityCount> ExactQuantities(const TExact& e, TAngleUnit unit) {
    std::array<std::optional<mpq_class>, kQuantityCount> q;
    const auto at = [&q](TQuantity which) -> std::optional<mpq_class>& {
        return q[static_cast<std::size_t>(which)];
    };
    const std::size_t firstAngle = unit == TAngleUnit::Degrees ? static_cast<std::size_t>(TQuantity::DegreesA)
                                                               : static_cast<std::size_t>(TQuantity::AngleA);
    for (std::size_t k = 0; k < 3; ++k) {
        q[k] = e.side[k];
        q[firstAngle + k] = e.angle[k];
    }
    const bool sidesKnown = e.side[0] && e.side[1] && e.side[2];
    if (sidesKnown) at(TQuantity::Perimeter) = *e.side[0] + *e.side[1] + *e.side[2];
    at(TQuantity::Area) = e.area;
    if (e.area && sidesKnown) {
        at(TQuantity::Inradius) = 2 * *e.area / *at(TQuantity::Perimeter);
        at(TQuantity::Circumradius) = *e.side[0] * *e.side[1] * *e.side[2] / (4 * *e.area);
    }
    for (std::size_t k = 0; k < 3 && !at(TQuantity::Circumradius); ++k) {
        if (e.side[k] && e.sine[k]) at(TQuantity::Circumradius) = *e.side[k] / (2 * *e.sine[k]);
    }
    if (!at(TQuantity::Circumradius) && e.area && e.sideSquared[0] && e.sideSquared[1] && e.sideSquared[2]) {
        at(TQuantity::Circumradius) = RationalSqrt(*e.sideSquared[0] * *e.sideSquared[1] * *e.sideSquared[2] /
                                                   (16 * Square(*e.area)));
    }
    const auto index = [](TQuantity first, std::size_t k) { return static_cast<std::size_t>(first) + k; };
    for (std::size_t k = 0; k < 3; ++k) {
        if (e.area && e.side[k]) q[index(TQuantity::AltitudeA, k)] = 2 * *e.area / *e.side[k];
        const std::optional<mpq_class>& nn = e.sideSquared[Next(k)];
        const std::optional<mpq_class>& ff = e.sideSquared[Last(k)];
        if (nn && ff && e.sideSquared[k]) {
            q[index(TQuantity::MedianA, k)] = RationalSqrt((2 * *nn + 2 * *ff - *e.sideSquared[k]) / 4);
        }
        const std::optional<mpq_class>& near = e.side[Next(k)];
        const std::optional<mpq_class>& far = e.side[Last(k)];
        if (near && far && e.side[k]) {
            const mpq_class sum = *near + *far;
            q[index(TQuantity::BisectorA, k)] =
                    RationalSqrt(*near * *far * (sum * sum - Square(*e.side[k])) / (sum * sum));
        }
        // At a right angle the median is half the hypotenuse and each leg is
        // the other's altitude: values that may end in a tie, so exactly.
        if (unit == TAngleUnit::Degrees && e.angle[k] && *e.angle[k] == kRightDegrees) {
            if (e.side[k]) q[index(TQuantity::MedianA, k)] = *e.side[k] / 2;
            if (near) q[index(TQuantity::AltitudeA, Last(k))] = *near;
            if (far) q[index(TQuantity::AltitudeA, Next(k))] = *far;
        }
    }
    for (std::size_t k = 0; k < 3; ++k) {
        if (e.altitude[k]) q[index(TQuantity::AltitudeA, k)] = e.altitude[k];
        if (e.median[k]) q[index(TQuantity::MedianA, k)] = e.median[k];
        if (e.bisector[k]) q[index(TQuantity::BisectorA, k)] = e.bisector[k];
    }
    if (e.perimeter) at(TQuantity::Perimeter) = e.perimeter;
    if (e.inradius) at(TQuantity::Inradius) = e.inradius;
    if (e.circumradius) at(TQuantity::Circumradius) = e.circumradius;
    return q;
}

// Perimeter, radii, altitudes, medians, bisectors and the angles in the
// other unit, from the enclosures of the sides, the angles and the area.
void DeriveEnclosures(TEnclosures& x, TAngleUnit unit) {
    const mpfr_prec_t p = x.area.Precision();
    for (std::size_t k = 0; k < 3; ++k) ConvertAngle(x.otherUnit[k], x.angle[k], unit);
    TInterval t(p);
    Add(t, x.side[0], x.side[1]);
    Add(x.perimeter, t, x.side[2]);
    MulPow2(t, x.area, 1);
    Div(x.inradius, t, x.perimeter);
    TInterval product(p);
    Mul(t, x.side[0], x.side[1]);
    Mul(product, t, x.side[2]);
    MulPow2(t, x.area, 2);
    Div(x.circumradius, product, t);
    TInterval half(p), cosHalf(p), u(p), v(p);
    for (std::size_t k = 0; k < 3; ++k) {
        const TInterval& near = x.side[Next(k)];
        const TInterval& far = x.side[Last(k)];
        // h = 2S / a.
        MulPow2(t, x.area, 1);
        Div(x.altitude[k], t, x.side[k]);
        // 4m^2 = (b - c)^2 + 4bc cos^2(A/2) and l = 2bc cos(A/2) / (b + c):
        // sums of terms that are not negative.
        MulPow2(half, x.angle[k], -1);
        Cos(cosHalf, half, unit);
        Mul(product, near, far);
        Sub(t, near, far);
        Sqr(u, t);
        Sqr(t, cosHalf);
        Mul(v, product, t);
        MulPow2(v, v, 2);
        Add(t, u, v);
        Sqrt(u, t);
        MulPow2(x.median[k], u, -1);
        Mul(t, product, cosHalf);
        MulPow2(t, t, 1);
        Add(u, near, far);
        Div(x.bisector[k], t, u);
    }
}

const TInterval& EnclosureOf(const TEnclosures& x, std::size_t q, TAngleUnit unit) {
    if (q < 3) return x.side[q];
    const bool radians = unit == TAngleUnit::Radians;
    if (q < 6) return radians ? x.angle[q - 3] : x.otherUnit[q - 3];
    if (q < 9) return radians ? x.otherUnit[q - 6] : x.angle[q - 6];
    switch (static_cast<TQuantity>(q)) {
        case TQuantity::Perimeter: return x.perimeter;
        case TQuantity::Area: return x.area;
        case TQuantity::Inradius: return x.inradius;
        case TQuantity::Circumradius: return x.circumradius;
        case TQuantity::AltitudeA:
        case TQuantity::AltitudeB:
        case TQuantity::AltitudeC: return x.altitude[q - static_cast<std::size_t>(TQuantity::AltitudeA)];
        case TQuantity::MedianA:
        case TQuantity::MedianB:
        case TQuantity::MedianC: return x.median[q - static_cast<std::size_t>(TQuantity::MedianA)];
        case TQuantity::BisectorA:
        case TQuantity::BisectorB:
        case TQuantity::BisectorC: return x.bisector[q - static_cast<std::size_t>(TQuantity::BisectorA)];
        case TQuantity::SideA:
        case TQuantity::SideB:
        case TQuantity::SideC:
        case TQuantity::AngleA:
        case TQuantity::AngleB:
        case TQuantity::AngleC:
        case TQuantity::DegreesA:
        case TQuantity::DegreesB:
        case TQuantity::DegreesC: break;
    }
    throw std::logic_error("no such quantity");
}

std::optional<double> NearestDouble(const TInterval& x) {
    if (!x.IsBounded()) return std::nullopt;
    const double lo = mpfr_get_d(x.Lo(), MPFR_RNDN);
    const double hi = mpfr_get_d(x.Hi(), MPFR_RNDN);
    if (lo != hi) return std::nullopt;
    return lo;
}

std::optional<TRoundedValue> RoundAll(const TInterval& x) {
    if (!x.IsBounded() || !x.IsPositive()) return std::nullopt;
    const std::optional<double> nearest = NearestDouble(x);
    if (!nearest) return std::nullopt;
    const TLeadingDigits lo = LeadingDigits(x.Lo());
    const TLeadingDigits hi = LeadingDigits(x.Hi());
    std::optional<TDecimal> text = RoundBetween(lo, hi, kTextDigits);
    if (!text) return std::nullopt;
    std::optional<TDecimal> json = RoundBetween(lo, hi, kJsonDigits);
    if (!json) return std::nullopt;
    return TRoundedValue{std::move(*text), std::move(*json), *nearest};
}

// The last guard (see the top of the file): the upper bound's rounding,
// which is where a boundary value rounds with halfway cases away from zero.
TRoundedValue RoundAtTheLimit(const TInterval& x) {
    const TLeadingDigits digits = LeadingDigits(x.Hi());
    return {RoundDigits(digits, kTextDigits), RoundDigits(digits, kJsonDigits),
            mpfr_get_d(x.Hi(), MPFR_RNDN)};
}

TRoundedValue RoundRational(const mpq_class& value) {
    // An enclosure settles the nearest double (a tie becomes exact at some
    // precision) and mostly the leading digits; a value that is itself a
    // decimal of at most 18 digits, or lies on a rounding boundary, takes
    // its digits from the rational.
    for (mpfr_prec_t p = TInterval::kStartPrecision;; p *= 2) {
        TInterval x(p);
        Set(x, value);
        const std::optional<double> nearest = NearestDouble(x);
        if (!nearest) continue;
        const TLeadingDigits lo = LeadingDigits(x.Lo());
        const TLeadingDigits digits = lo == LeadingDigits(x.Hi()) ? lo : LeadingDigits(value);
        return {RoundDigits(digits, kTextDigits), RoundDigits(digits, kJsonDigits), *nearest};
    }
}

}  // namespace

mpq_class Square(const mpq_class& x) {
    return x * x;
}

// 16 S^2 from the squares of the sides (Heron).
mpq_class SixteenAreaSquared(const mpq_class& aa, const mpq_class& bb, const mpq_class& cc) {
    return 2 * (aa * bb + bb * cc + cc * aa) - (aa * aa + bb * bb + cc * cc);
}

// The exact angle in degrees of a triangle whose cosine is
// numerator / (2 sqrt(product)) (product > 0), when that angle is rational:
// by Niven's theorem applied to the double angle, only where cos^2 is 0,
// 1/4, 1/2 or 3/4, that is numerator^2 = 0, 1, 2 or 3 times the product.
std::optional<mpq_class> AngleFromCosine(const mpq_class& numerator, const mpq_class& product) {
    constexpr long kAcute[] = {kRightDegrees, 60, 45, 30};
    // Doubles rule out most triangles at once: cos^2 far from each value.
    constexpr double kClose = 1e-9;
    const double n = numerator.get_d();
    const double c2 = n * n / product.get_d();  // 4 cos^2
    if (std::isfinite(c2) && std::isnormal(product.get_d())) {
        bool near = false;
        for (long m = 0; m < 4; ++m) near = near || std::fabs(c2 - static_cast<double>(m)) <= kClose;
        if (!near) return std::nullopt;
    }
    const mpq_class squared = numerator * numerator;
    for (long m = 0; m < 4; ++m) {
        if (squared == m * product) {
            const long acute = kAcute[m];
            return mpq_class(sgn(numerator) >= 0 ? acute : kStraightDegrees - acute);
        }
    }
    return std::nullopt;
}

void ThirdAngle(TExact& e) {
    for (std::size_t k = 0; k < 3; ++k) {
        if (!e.angle[k] && e.angle[Next(k)] && e.angle[Last(k)]) {
            e.angle[k] = kStraightDegrees - *e.angle[Next(k)] - *e.angle[Last(k)];
        }
    }
}

// Everything that follows exactly from what a case found exactly.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): the rules that complete a triangle exactly, a loop for each
void CompleteExact(TExact& e, TAngleUnit unit) {
    for (std::size_t k = 0; k < 3; ++k) {
        if (!e.side[k] && e.sideSquared[k]) e.side[k] = RationalSqrt(*e.sideSquared[k]);
        if (e.side[k] && !e.sideSquared[k]) e.sideSquared[k] = Square(*e.side[k]);
    }
    const bool squaresKnown = e.sideSquared[0] && e.sideSquared[1] && e.sideSquared[2];
    if (unit == TAngleUnit::Degrees) {
        ThirdAngle(e);
        if (squaresKnown) {
            // cos^2 of each angle is rational: the angle is rational only at
            // multiples of 30 and 45 degrees.
            for (std::size_t k = 0; k < 3; ++k) {
                if (e.angle[k]) continue;
                const mpq_class& ii = *e.sideSquared[Next(k)];
                const mpq_class& jj = *e.sideSquared[Last(k)];
                const mpq_class numerator = ii + jj - *e.sideSquared[k];
                e.angle[k] = AngleFromCosine(numerator, mpq_class(ii * jj));
            }
            ThirdAngle(e);
        }
        for (std::size_t k = 0; k < 3; ++k) {
            if (e.angle[k] && !e.sine[k]) e.sine[k] = RationalSin(*e.angle[k], unit);
        }
    }
    if (!e.area && !e.areaIrrational && squaresKnown) {
        e.area = RationalSqrt(SixteenAreaSquared(*e.sideSquared[0], *e.sideSquared[1], *e.sideSquared[2]) /
                              16);
    }
    for (std::size_t k = 0; k < 3 && !e.area; ++k) {
        if (e.sine[k] && e.side[Next(k)] && e.side[Last(k)]) {
            e.area = *e.side[Next(k)] * *e.side[Last(k)] * *e.sine[k] / 2;
        }
    }
}

TSolution RoundSolution(TModel& model, TAngleUnit unit) {
    CompleteExact(model.exact, unit);
    const std::array<std::optional<mpq_class>, kQuantityCount> exact = ExactQuantities(model.exact, unit);
    std::array<std::optional<TRoundedValue>, kQuantityCount> rounded;
    std::size_t open = 0;
    for (std::size_t q = 0; q < kQuantityCount; ++q) {
        if (exact[q]) {
            rounded[q] = RoundRational(*exact[q]);
        } else {
            ++open;
        }
    }
    TSolution solution;
    for (mpfr_prec_t p = TInterval::kStartPrecision; open > 0; p *= 2) {
        solution.precision = static_cast<long>(p);
        TEnclosures x(p);
        model.enclose(x);
        DeriveEnclosures(x, unit);
        for (std::size_t q = 0; q < kQuantityCount; ++q) {
            if (rounded[q]) continue;
            const TInterval& enclosure = EnclosureOf(x, q, unit);
            rounded[q] = p >= kMaxPrecision ? RoundAtTheLimit(enclosure) : RoundAll(enclosure);
            if (rounded[q]) --open;
        }
    }
    for (std::size_t q = 0; q < kQuantityCount; ++q) solution.values[q] = std::move(*rounded[q]);
    return solution;
}

// The sign of value - x for an x that is not equal to the rational value,
// with `enclose` filling an enclosure of x at the precision of its interval.
int SignAgainst(const mpq_class& value, const std::function<void(TInterval&)>& enclose) {
    for (mpfr_prec_t p = TInterval::kStartPrecision;; p *= 2) {
        TInterval x(p);
        enclose(x);
        const int sign = CompareExact(value, x);
        if (sign != 0 || p >= kMaxPrecision) return sign;
    }
}

// The sign of an angle (in the unit) minus the fraction `part` of a straight
// angle: exact in degrees; pi is irrational, so in radians never 0.
int CompareWithStraight(const mpq_class& angle, const mpq_class& part, TAngleUnit unit) {
    if (unit == TAngleUnit::Degrees) return cmp(angle, part * kStraightDegrees);
    return SignAgainst(angle, [&part](TInterval& x) {
        TInterval pi(x.Precision());
        TInterval fraction(x.Precision());
        StraightAngle(pi, TAngleUnit::Radians);
        Set(fraction, part);
        Mul(x, pi, fraction);
    });
}

std::string StraightText(TAngleUnit unit) {
    return unit == TAngleUnit::Degrees ? "180°" : "π";
}

std::string RightText(TAngleUnit unit) {
    return unit == TAngleUnit::Degrees ? "90°" : "π/2";
}

TSolveOutcome Warning(std::string text) {
    TSolveOutcome outcome;
    outcome.warning = std::move(text);
    return outcome;
}

void SetAngle(TInterval& x, const mpq_class& angle) {
    Set(x, angle);
}

}  // namespace geomer::solving
