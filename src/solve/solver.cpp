// The solver.  Each case is worked out in two parts:
//
//  - what is known exactly: the typed values, and every value that the
//    structure of the case makes rational (a side or angle equal to a given
//    one, the third angle from two, squares of sides, the area where its
//    square is a rational square, ...).  A rational value may sit exactly
//    halfway between two roundings, so it is rounded from the rational.
//  - an enclosure of every value at a given precision, from formulas chosen
//    to avoid cancellation where that is cheap (differences of typed values
//    taken exactly, half-angle forms).  The precision doubles until the
//    enclosure settles each rounding (Ziv's strategy).
//
// A value that is not found rational is irrational, or a whole number of
// degrees that no rounding boundary can hold: Niven's theorem limits the
// rational sines and cosines of rational degrees to multiples of 30, 60 and
// 90 degrees; a rational number of radians other than 0 has transcendental
// sine and cosine; and a computed angle equals a rational number of degrees
// only where two angles are known, or the triangle is isosceles on given
// sides.  So the doubling ends.  As a last guard, a value still undecided at
// kMaxPrecision bits lies within 2^-kMaxPrecision of a rounding boundary and
// is taken to lie on it (TSolution::precision then shows kMaxPrecision).

#include "solve/solver.hpp"

#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>

#include "exact/exact_trig.hpp"
#include "exact/interval.hpp"
#include "numeric/errors.hpp"

namespace geomer {

namespace {

constexpr int kTextDigits = 15;
constexpr int kJsonDigits = 17;
constexpr mpfr_prec_t kMaxPrecision = kSolvePrecisionLimit;
constexpr long kStraightDegrees = 180;
constexpr long kRightDegrees = 90;

constexpr std::array<const char*, 3> kSideNames = {"a", "b", "c"};
constexpr std::array<const char*, 3> kAngleNames = {"A", "B", "C"};

const char* const kNoTriangle = "Треугольник не существует: ";
const char* const kFlatTriangle = "Треугольник вырожден: ";

std::size_t Next(std::size_t k) {
    return (k + 1) % 3;
}
std::size_t Last(std::size_t k) {
    return (k + 2) % 3;
}

// What is known exactly of one solution.  Angles are in the input's unit.
struct TExact {
    std::array<std::optional<mpq_class>, 3> side;
    std::array<std::optional<mpq_class>, 3> sideSquared;
    std::array<std::optional<mpq_class>, 3> angle;
    std::array<std::optional<mpq_class>, 3> sine;
    std::optional<mpq_class> area;
    // The area is known to be irrational (area stays empty).
    bool areaIrrational = false;
};

// Enclosures of every value of a solution at one precision.
struct TEnclosures {
    explicit TEnclosures(mpfr_prec_t precision)
        : side{TInterval(precision), TInterval(precision), TInterval(precision)},
          angle{TInterval(precision), TInterval(precision), TInterval(precision)},
          otherUnit{TInterval(precision), TInterval(precision), TInterval(precision)},
          perimeter(precision),
          area(precision),
          inradius(precision),
          circumradius(precision) {}
    std::array<TInterval, 3> side;
    std::array<TInterval, 3> angle;  // in the input's unit
    std::array<TInterval, 3> otherUnit;
    TInterval perimeter;
    TInterval area;
    TInterval inradius;
    TInterval circumradius;
};

// A solution: its exact knowledge and the enclosure of its sides, angles
// (in the input's unit) and area at the precision of the intervals given.
struct TModel {
    TExact exact;
    std::function<void(TEnclosures&)> enclose;
};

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

// The exact values of the thirteen quantities that are known to be rational.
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
    return q;
}

// Perimeter, radii and the angles in the other unit, from the enclosures of
// the sides, the angles and the area.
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

// --- Three sides -----------------------------------------------------------

TSolveOutcome SolveSss(const std::array<mpq_class, 3>& s, TAngleUnit unit) {
    for (std::size_t k = 0; k < 3; ++k) {
        const int sign = cmp(s[Next(k)] + s[Last(k)], s[k]);
        if (sign > 0) continue;
        const std::string inequality = std::string(kSideNames[std::min(Next(k), Last(k))]) + " + " +
                                       kSideNames[std::max(Next(k), Last(k))];
        if (sign == 0) return Warning(kFlatTriangle + inequality + " = " + kSideNames[k]);
        return Warning(kNoTriangle + inequality + " < " + kSideNames[k]);
    }
    TModel model;
    for (std::size_t k = 0; k < 3; ++k) model.exact.side[k] = s[k];
    // The semiperimeter and its differences with the sides, exact: what is
    // left of them in MPFR are products, quotients and roots, which lose no
    // digits.
    const mpq_class semi = (s[0] + s[1] + s[2]) / 2;
    const std::array<mpq_class, 3> rest = {semi - s[0], semi - s[1], semi - s[2]};
    // Heron, exactly: S^2 = s (s - a)(s - b)(s - c).
    model.exact.area = RationalSqrt(semi * rest[0] * rest[1] * rest[2]);
    model.exact.areaIrrational = !model.exact.area;
    // The largest angle (at least 60 degrees) is the straight angle less the
    // two others; the two smaller ones come from their half-angle tangents,
    // tan^2(A/2) = (s - b)(s - c) / (s (s - a)).
    std::size_t largest = 0;
    for (std::size_t k = 1; k < 3; ++k) {
        if (s[k] > s[largest]) largest = k;
    }
    model.enclose = [s, semi, rest, largest, unit](TEnclosures& x) {
        const mpfr_prec_t p = x.area.Precision();
        TInterval t(p), u(p), one(p), half(p), is(p), sum(p);
        std::array<TInterval, 3> ir{TInterval(p), TInterval(p), TInterval(p)};
        Set(one, 1);
        Set(is, semi);
        for (std::size_t k = 0; k < 3; ++k) {
            Set(x.side[k], s[k]);
            Set(ir[k], rest[k]);
        }
        for (std::size_t k = 0; k < 3; ++k) {
            if (k == largest) continue;
            Mul(t, ir[Next(k)], ir[Last(k)]);
            Mul(u, is, ir[k]);
            Div(half, t, u);
            Sqrt(t, half);
            AngleOfDirection(u, t, one, unit);
            MulPow2(x.angle[k], u, 1);
        }
        StraightAngle(t, unit);
        Add(sum, x.angle[Next(largest)], x.angle[Last(largest)]);
        Sub(x.angle[largest], t, sum);
        // Heron: S^2 = s (s - a)(s - b)(s - c).
        Mul(t, is, ir[0]);
        Mul(u, t, ir[1]);
        Mul(t, u, ir[2]);
        Sqrt(x.area, t);
    };
    TSolveOutcome outcome;
    outcome.solutions.push_back(RoundSolution(model, unit));
    return outcome;
}

// --- Two sides and the angle between them ----------------------------------

TSolveOutcome SolveSas(std::size_t k, const mpq_class& angle, const mpq_class& u, const mpq_class& v,
                       TAngleUnit unit) {
    // u = side Next(k), v = side Last(k); the angle at k lies between them.
    const std::size_t i = Next(k);
    const std::size_t j = Last(k);
    TModel model;
    model.exact.side[i] = u;
    model.exact.side[j] = v;
    model.exact.angle[k] = angle;
    if (const std::optional<mpq_class> cos = RationalCos(angle, unit)) {
        model.exact.sideSquared[k] = u * u + v * v - 2 * u * v * *cos;
    }
    if (u == v && unit == TAngleUnit::Degrees) {
        model.exact.angle[i] = (kStraightDegrees - angle) / 2;
        model.exact.angle[j] = *model.exact.angle[i];
    }
    const mpq_class uMinusV = u - v;
    model.enclose = [=](TEnclosures& x) {
        const mpfr_prec_t p = x.area.Precision();
        TInterval t(p), halfAngle(p), h(p), hh(p), d(p), sine(p), y(p), dx(p), ww(p), difference(p);
        Set(x.side[i], u);
        Set(x.side[j], v);
        SetAngle(x.angle[k], angle);
        // w^2 = (u - v)^2 + 4uv sin^2(angle / 2): a sum of two terms >= 0.
        MulPow2(halfAngle, x.angle[k], -1);
        Sin(h, halfAngle, unit);
        Sqr(hh, h);
        Mul(t, x.side[i], x.side[j]);
        Mul(d, t, hh);
        MulPow2(d, d, 2);
        Set(t, mpq_class(uMinusV * uMinusV));
        Add(ww, t, d);
        Sqrt(x.side[k], ww);
        Sin(sine, x.angle[k], unit);
        // The angle facing side `near`: atan2(near sin, far - near cos), with
        // far - near cos = (far - near) + 2 near sin^2(angle / 2).
        const auto facing = [&](TInterval& out, const TInterval& near, const mpq_class& farMinusNear) {
            Mul(y, near, sine);
            Mul(t, near, hh);
            MulPow2(t, t, 1);
            Set(difference, farMinusNear);
            Add(dx, difference, t);
            AngleOfDirection(out, y, dx, unit);
        };
        facing(x.angle[i], x.side[i], mpq_class(-uMinusV));
        facing(x.angle[j], x.side[j], uMinusV);
        Mul(t, x.side[i], x.side[j]);
        Mul(y, t, sine);
        MulPow2(x.area, y, -1);
    };
    TSolveOutcome outcome;
    outcome.solutions.push_back(RoundSolution(model, unit));
    return outcome;
}

// --- Two sides and an angle facing one of them ----------------------------

enum class TSsaBranch {
    Single,    // the angle acute, its side at least the other: one triangle
    Obtuse,    // the angle right or obtuse, its side the longer: one triangle
    Boundary,  // side = other side x sine: one triangle, right-angled
    First,     // of two triangles, the one with the other angle acute
    Second,    // of two, the one with the other angle obtuse
};

// The angle at k faces side p (index k); q is side j; side m is unknown.
TModel SsaModel(std::size_t k, std::size_t j, const mpq_class& angle, const mpq_class& p, const mpq_class& q,
                TSsaBranch branch, TAngleUnit unit) {
    const std::size_t m = 3 - k - j;
    TModel model;
    TExact& e = model.exact;
    e.side[k] = p;
    e.side[j] = q;
    e.angle[k] = angle;
    if (p == q) e.angle[j] = angle;
    if (branch == TSsaBranch::Boundary && unit == TAngleUnit::Degrees) e.angle[j] = mpq_class(kRightDegrees);
    // With sin^2 rational, m = q cos +- sqrt(D), D = p^2 - q^2 sin^2, has a
    // rational square when cos * sqrt(D) is rational.
    if (const std::optional<mpq_class> sinSquared = RationalSinSquared(angle, unit)) {
        const mpq_class cosSquared = 1 - *sinSquared;
        const mpq_class d =
                branch == TSsaBranch::Boundary ? mpq_class(0) : mpq_class(p * p - q * q * *sinSquared);
        if (std::optional<mpq_class> cross = RationalSqrt(cosSquared * d)) {
            if (branch == TSsaBranch::Obtuse) *cross = -*cross;
            if (branch == TSsaBranch::Second) *cross = -*cross;
            e.sideSquared[m] = q * q * cosSquared + d + 2 * q * *cross;
        }
    }
    const mpq_class pp = p * p;
    const mpq_class ppMinusQq = p * p - q * q;
    model.enclose = [=](TEnclosures& x) {
        const mpfr_prec_t prec = x.area.Precision();
        TInterval sine(prec), cosine(prec), qs(prec), qc(prec), t(prec), d(prec), root(prec), y(prec),
                dx(prec), straight(prec);
        Set(x.side[k], p);
        Set(x.side[j], q);
        SetAngle(x.angle[k], angle);
        Sin(sine, x.angle[k], unit);
        Cos(cosine, x.angle[k], unit);
        Mul(qs, x.side[j], sine);
        Mul(qc, x.side[j], cosine);
        if (branch == TSsaBranch::Boundary) {
            Set(root, 0);
        } else {
            Set(t, pp);
            Sqr(y, qs);
            Sub(d, t, y);
            Sqrt(root, d);
        }
        switch (branch) {
            case TSsaBranch::Single:
            case TSsaBranch::Boundary:
            case TSsaBranch::First: Add(x.side[m], qc, root); break;
            case TSsaBranch::Obtuse:
                // (p^2 - q^2) / (sqrt(D) - q cos), both terms >= 0.
                Set(t, ppMinusQq);
                Sub(d, root, qc);
                Div(x.side[m], t, d);
                break;
            case TSsaBranch::Second:
                // q cos - sqrt(D) = (q^2 - p^2) / (q cos + sqrt(D)).
                Set(t, mpq_class(-ppMinusQq));
                Add(d, qc, root);
                Div(x.side[m], t, d);
                break;
        }
        StraightAngle(straight, unit);
        if (branch == TSsaBranch::Boundary) {
            MulPow2(x.angle[j], straight, -1);
        } else {
            AngleOfDirection(t, qs, root, unit);
            if (branch == TSsaBranch::Second) {
                Sub(x.angle[j], straight, t);
            } else {
                x.angle[j] = std::move(t);
            }
        }
        // The angle facing m: atan2(m sin, q - m cos).
        Mul(y, x.side[m], sine);
        Mul(t, x.side[m], cosine);
        Sub(dx, x.side[j], t);
        AngleOfDirection(x.angle[m], y, dx, unit);
        Mul(t, x.side[j], x.side[m]);
        Mul(y, t, sine);
        MulPow2(x.area, y, -1);
    };
    return model;
}

TSolveOutcome SolveSsa(std::size_t k, std::size_t j, const mpq_class& angle, const mpq_class& p,
                       const mpq_class& q, TAngleUnit unit) {
    const std::string sideP = kSideNames[k];
    const std::string sideQ = kSideNames[j];
    const std::string angleName = kAngleNames[k];
    std::vector<TSsaBranch> branches;
    if (CompareWithStraight(angle, mpq_class(1, 2), unit) >= 0) {
        if (p <= q)
            return Warning(kNoTriangle + sideP + " ≤ " + sideQ + " при " + angleName + " ≥ " +
                           RightText(unit));
        branches = {TSsaBranch::Obtuse};
    } else {
        // p against q sin(angle): exact where the sine is rational, else
        // never equal, and the enclosure settles it.
        int sign = 0;
        if (const std::optional<mpq_class> sine = RationalSin(angle, unit)) {
            sign = cmp(p, q * *sine);
        } else {
            sign = SignAgainst(p, [&](TInterval& x) {
                TInterval a(x.Precision()), s(x.Precision()), iq(x.Precision());
                Set(a, angle);
                Sin(s, a, unit);
                Set(iq, q);
                Mul(x, iq, s);
            });
        }
        if (sign < 0) return Warning(kNoTriangle + sideP + " < " + sideQ + "·sin " + angleName);
        if (sign == 0) {
            branches = {TSsaBranch::Boundary};
        } else if (p >= q) {
            branches = {TSsaBranch::Single};
        } else {
            branches = {TSsaBranch::First, TSsaBranch::Second};
        }
    }
    TSolveOutcome outcome;
    for (const TSsaBranch branch : branches) {
        TModel model = SsaModel(k, j, angle, p, q, branch, unit);
        outcome.solutions.push_back(RoundSolution(model, unit));
    }
    return outcome;
}

// --- A side and two angles -------------------------------------------------

TSolveOutcome SolveTwoAngles(std::size_t k, const mpq_class& s,
                             const std::array<std::optional<mpq_class>, 3>& angles, TAngleUnit unit) {
    std::size_t third = 0;
    while (angles[third]) ++third;
    const std::size_t g1 = Next(third);
    const std::size_t g2 = Last(third);
    const mpq_class sum = *angles[g1] + *angles[g2];
    const std::string sumText =
            std::string(kAngleNames[std::min(g1, g2)]) + " + " + kAngleNames[std::max(g1, g2)];
    const int against = CompareWithStraight(sum, 1, unit);
    if (against == 0) return Warning(kFlatTriangle + sumText + " = " + StraightText(unit));
    if (against > 0) return Warning(kNoTriangle + sumText + " > " + StraightText(unit));

    TModel model;
    TExact& e = model.exact;
    e.side[k] = s;
    e.angle = angles;
    if (unit == TAngleUnit::Degrees) e.angle[third] = kStraightDegrees - sum;
    const std::optional<mpq_class> sinSquaredK =
            e.angle[k] ? RationalSinSquared(*e.angle[k], unit) : std::nullopt;
    for (std::size_t m = 0; m < 3; ++m) {
        if (m == k || !e.angle[m] || !e.angle[k]) continue;
        // Equal angles face equal sides.
        if (*e.angle[m] == *e.angle[k]) e.side[m] = s;
        const std::optional<mpq_class> sinSquaredM = RationalSinSquared(*e.angle[m], unit);
        if (sinSquaredM && sinSquaredK) e.sideSquared[m] = s * s * *sinSquaredM / *sinSquaredK;
    }
    model.enclose = [=](TEnclosures& x) {
        const mpfr_prec_t p = x.area.Precision();
        std::array<TInterval, 3> sine{TInterval(p), TInterval(p), TInterval(p)};
        TInterval t(p), straight(p), ratio(p);
        for (const std::size_t g : {g1, g2}) {
            SetAngle(x.angle[g], *angles[g]);
            Sin(sine[g], x.angle[g], unit);
        }
        // The third angle is a straight angle less the sum; its sine is the sum's.
        Set(t, sum);
        StraightAngle(straight, unit);
        Sub(x.angle[third], straight, t);
        Sin(sine[third], t, unit);
        Set(x.side[k], s);
        for (std::size_t m = 0; m < 3; ++m) {
            if (m == k) continue;
            Div(ratio, sine[m], sine[k]);
            Mul(x.side[m], x.side[k], ratio);
        }
        Mul(t, x.side[Next(k)], x.side[Last(k)]);
        Mul(ratio, t, sine[k]);
        MulPow2(x.area, ratio, -1);
    };
    TSolveOutcome outcome;
    outcome.solutions.push_back(RoundSolution(model, unit));
    return outcome;
}

}  // namespace

namespace {

// True when `value` rounds to infinity as a double: from 2^1024 - 2^970, the
// halfway point above the largest double, on (the tie goes to the even
// significand, upwards).
bool BeyondDoubles(const mpq_class& value) {
    constexpr unsigned long kPastLargest = 1024;
    constexpr unsigned long kHalfUnit = 970;
    static const mpz_class threshold = (mpz_class(1) << kPastLargest) - (mpz_class(1) << kHalfUnit);
    return abs(value) >= threshold;
}

TSolveOutcome SolveInRange(const TSolveInput& input) {
    const TAngleUnit unit = input.unit;
    std::size_t sideCount = 0;
    std::size_t angleCount = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        if (input.sides[k]) ++sideCount;
        if (input.angles[k]) ++angleCount;
    }
    if (sideCount == 0 || sideCount + angleCount != 3) {
        throw std::invalid_argument("a triangle is solved from three parts with at least one side");
    }
    for (std::size_t k = 0; k < 3; ++k) {
        if (input.sides[k] && sgn(*input.sides[k]) <= 0) {
            return Warning(kNoTriangle + std::string(kSideNames[k]) + " ≤ 0");
        }
    }
    for (std::size_t k = 0; k < 3; ++k) {
        if (!input.angles[k]) continue;
        if (sgn(*input.angles[k]) <= 0) return Warning(kNoTriangle + std::string(kAngleNames[k]) + " ≤ 0");
        if (CompareWithStraight(*input.angles[k], 1, unit) >= 0) {
            return Warning(kNoTriangle + std::string(kAngleNames[k]) + " ≥ " + StraightText(unit));
        }
    }
    if (sideCount == 3) return SolveSss({*input.sides[0], *input.sides[1], *input.sides[2]}, unit);
    if (sideCount == 1) {
        std::size_t k = 0;
        while (!input.sides[k]) ++k;
        return SolveTwoAngles(k, *input.sides[k], input.angles, unit);
    }
    std::size_t angleAt = 0;
    while (!input.angles[angleAt]) ++angleAt;
    if (!input.sides[angleAt]) {
        return SolveSas(angleAt, *input.angles[angleAt], *input.sides[Next(angleAt)],
                        *input.sides[Last(angleAt)], unit);
    }
    const std::size_t other = input.sides[Next(angleAt)] ? Next(angleAt) : Last(angleAt);
    return SolveSsa(angleAt, other, *input.angles[angleAt], *input.sides[angleAt], *input.sides[other], unit);
}

}  // namespace

TSolveOutcome SolveTriangle(const TSolveInput& input) {
    // A side beyond the doubles is refused as the other pages refuse it.
    for (const std::optional<mpq_class>& side : input.sides) {
        if (side && BeyondDoubles(*side)) throw EOverflow();
    }
    TSolveOutcome outcome = SolveInRange(input);
    // A result beyond them would be written as a number no reader takes.
    for (const TSolution& solution : outcome.solutions) {
        for (const TRoundedValue& value : solution.values) {
            if (!std::isfinite(value.nearest)) throw EOverflow();
        }
    }
    return outcome;
}

}  // namespace geomer
