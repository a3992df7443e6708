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
#include "solve/any_three.hpp"
#include "solve/solution.hpp"

namespace geomer {

namespace {

using namespace solving;

constexpr std::array<const char*, 3> kSideNames = {"a", "b", "c"};
constexpr std::array<const char*, 3> kAngleNames = {"A", "B", "C"};

const char* const kNoTriangle = "Треугольник не существует: ";
const char* const kFlatTriangle = "Треугольник вырожден: ";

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
// NOLINTNEXTLINE(readability-function-cognitive-complexity): the branches of the ambiguous case, each with its angle's unit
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
    // A length, an area or a sine beyond the doubles is refused as the other
    // pages refuse a side beyond them.
    for (const TGivenElement& g : input.Given()) {
        if ((!IsAngle(g.element) || g.form != TAngleForm::Angle) && BeyondDoubles(g.value)) throw EOverflow();
    }
    if (input.Given().size() != 3) throw std::invalid_argument("a triangle is solved from three elements");
    TSolveOutcome outcome = input.IsClassicKind() ? SolveInRange(input) : SolveAnyThree(input);
    // A result beyond them would be written as a number no reader takes.
    for (const TSolution& solution : outcome.solutions) {
        for (const TRoundedValue& value : solution.values) {
            if (!std::isfinite(value.nearest)) throw EOverflow();
        }
    }
    return outcome;
}

}  // namespace geomer
