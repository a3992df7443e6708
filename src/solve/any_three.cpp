// The kinds beyond the classic ones.  In order:
//
//  - each value checked on its own (a length not positive, a sine above 1,
//    an angle not inside a straight one);
//  - the five kinds that fix no triangle, told by their relation, decided
//    exactly on the values as typed: three angles (A + B + C = 180°), a side,
//    its angle and R (a = 2R·sin A), a side, the angle at one of its ends and
//    the altitude from the other end (hc = b·sin A), P, S and r (S = r·P/2),
//    a side, its altitude and S (S = a·ha/2);
//  - every other kind by the certified search of shape_search.hpp, once for
//    each angle an angle's sine allows (acute, obtuse);
//  - solutions the same up to a renaming that keeps the given values are one
//    (shown by a root's enclosure lying in the other's box of uniqueness),
//    the ascending a, b, c the one given; the solutions by a, then b, then c;
//  - the elements common to every solution: those a chain of relations
//    (a = 2R·sin A, S = b·c·sin A/2, the median's, the bisector's, ...)
//    fixes from the given ones, so equal by proof, never by closeness.

#include "solve/any_three.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "exact/exact_trig.hpp"
#include "solve/ball.hpp"
#include "solve/shape_search.hpp"
#include "solve/solution.hpp"

namespace geomer::solving {

namespace {

const char* const kNoTriangle = "Треугольник не существует: ";
const char* const kUndetermined = "Треугольник не определён: ";
const char* const kUnproven = "Число решений не удалось доказать: ";

constexpr std::size_t kGroup = 3;
// Precision of the enclosures that compare a sum of angles with a straight
// angle, and its last resort.
constexpr slong kAngleBits = 256;
constexpr slong kAngleLastBits = 4096;

std::size_t VertexOf(TElement e) {
    return static_cast<std::size_t>(e) % kGroup;
}
TElement InGroup(TElement first, std::size_t k) {
    return static_cast<TElement>(static_cast<std::size_t>(first) + k);
}
bool InGroupOf(TElement e, TElement first) {
    const auto i = static_cast<std::size_t>(e);
    const auto f = static_cast<std::size_t>(first);
    return i >= f && i < f + kGroup;
}
std::string Name(TElement e) {
    return std::string(ElementName(e));
}

// One angle a solution may have: the given angle, or one of the two a sine
// allows.
struct TAngleChoice {
    std::size_t vertex = 0;
    TAngleForm form = TAngleForm::Angle;
    mpq_class value;
    bool obtuse = false;  // of a sine: the obtuse one
    TAngleUnit unit = TAngleUnit::Degrees;

    // tan²(A/2) at a precision.
    TBall TanHalfSquared(slong p) const {
        const TBall v(value, p);
        const TBall one(1, p);
        switch (form) {
            case TAngleForm::Angle: {
                TBall half = v;
                arb_mul_2exp_si(half.Raw(), half.Raw(), -1);
                if (unit == TAngleUnit::Degrees) {
                    TBall pi(p);
                    arb_const_pi(pi.Raw(), p);
                    half = half * pi / TBall(kStraightDegrees, p);
                }
                TBall t(p);
                arb_tan(t.Raw(), half.Raw(), p);
                return t * t;
            }
            case TAngleForm::Cosine: return (one - v) / (one + v);
            case TAngleForm::Sine: {
                const TBall c = Sqrt(one - v * v);
                const TBall acute = v * v / Sqr(one + c);
                return obtuse ? one / acute : acute;
            }
            case TAngleForm::Tangent:
            case TAngleForm::Cotangent: {
                // cot A = k; tan²(A/2) = (sqrt(1 + k²) - k)², or 1 / (sqrt(1 + k²) + k)².
                const TBall k = form == TAngleForm::Tangent ? one / v : v;
                const TBall root = Sqrt(one + k * k);
                return sgn(value) < 0 ? Sqr(root - k) : one / Sqr(root + k);
            }
        }
        return one;
    }
    // The angle, in radians, at a precision.
    TBall Radians(slong p) const {
        const TBall t = Sqrt(TanHalfSquared(p));
        TBall r(p);
        arb_atan(r.Raw(), t.Raw(), p);
        arb_mul_2exp_si(r.Raw(), r.Raw(), 1);
        return r;
    }
    // The angle as a fraction of a straight angle, where it is rational:
    // given in degrees, or by a sine, cosine, tangent or cotangent that only
    // such angles have (sin = 1/2, 1; cos = 0, ±1/2; tg, ctg = ±1; ctg = 0).
    std::optional<mpq_class> ExactFraction() const {
        const mpq_class half(1, 2);
        switch (form) {
            case TAngleForm::Angle:
                if (unit == TAngleUnit::Degrees) return mpq_class(value / kStraightDegrees);
                return std::nullopt;
            case TAngleForm::Sine:
                if (value == 1) return half;
                if (value == half) return obtuse ? mpq_class(5, 6) : mpq_class(1, 6);
                return std::nullopt;
            case TAngleForm::Cosine:
                if (value == 0) return half;
                if (value == half) return mpq_class(1, 3);
                if (value == -half) return mpq_class(2, 3);
                return std::nullopt;
            case TAngleForm::Tangent:
            case TAngleForm::Cotangent:
                if (value == 0) return half;  // a tangent of 0 is refused before
                if (value == 1) return mpq_class(1, 4);
                if (value == -1) return mpq_class(3, 4);
                return std::nullopt;
        }
        return std::nullopt;
    }
    // cos² of the angle, when rational.
    std::optional<mpq_class> CosSquared() const {
        switch (form) {
            case TAngleForm::Angle: {
                const std::optional<mpq_class> s = RationalSinSquared(value, unit);
                if (!s) return std::nullopt;
                return mpq_class(1 - *s);
            }
            case TAngleForm::Sine: return mpq_class(1 - value * value);
            case TAngleForm::Cosine: return mpq_class(value * value);
            case TAngleForm::Tangent: return mpq_class(1 / (1 + value * value));
            case TAngleForm::Cotangent: return mpq_class(value * value / (1 + value * value));
        }
        return std::nullopt;
    }
    // The sign of the cosine: the angle acute (+1), right (0) or obtuse (-1).
    int CosSign() const {
        switch (form) {
            case TAngleForm::Angle: return CompareWithStraight(value, mpq_class(1, 2), unit) * -1;
            case TAngleForm::Sine: return value == 1 ? 0 : (obtuse ? -1 : 1);
            case TAngleForm::Cosine: return sgn(value);
            case TAngleForm::Tangent:
            case TAngleForm::Cotangent: return sgn(value);
        }
        return 0;
    }
};

// sin² of a given angle, when rational (else it is irrational).
std::optional<mpq_class> SinSquared(const TGivenElement& g, TAngleUnit unit) {
    switch (g.form) {
        case TAngleForm::Angle: return RationalSinSquared(g.value, unit);
        case TAngleForm::Sine: return mpq_class(g.value * g.value);
        case TAngleForm::Cosine: return mpq_class(1 - g.value * g.value);
        case TAngleForm::Tangent: return mpq_class(g.value * g.value / (1 + g.value * g.value));
        case TAngleForm::Cotangent: return mpq_class(1 / (1 + g.value * g.value));
    }
    return std::nullopt;
}

// The angles a given angle allows.
std::vector<TAngleChoice> Choices(const TGivenElement& g, TAngleUnit unit) {
    const TAngleChoice choice{VertexOf(g.element), g.form, g.value, false, unit};
    if (g.form != TAngleForm::Sine || g.value == 1) return {choice};
    TAngleChoice obtuse = choice;
    obtuse.obtuse = true;
    return {choice, obtuse};
}

// A value that cannot be an element's: why, or nullopt.
std::optional<std::string> BadValue(const TGivenElement& g, TAngleUnit unit) {
    const std::string name = GivenName(g.element, g.form);
    if (!IsAngle(g.element)) {
        if (sgn(g.value) <= 0) return name + " ≤ 0";
        return std::nullopt;
    }
    switch (g.form) {
        case TAngleForm::Angle:
            if (sgn(g.value) <= 0) return name + " ≤ 0";
            if (CompareWithStraight(g.value, 1, unit) >= 0) return name + " ≥ " + StraightText(unit);
            return std::nullopt;
        case TAngleForm::Sine:
            if (sgn(g.value) <= 0) return name + " ≤ 0";
            if (g.value > 1) return name + " > 1";
            return std::nullopt;
        case TAngleForm::Cosine:
            if (g.value <= -1) return name + " ≤ −1";
            if (g.value >= 1) return name + " ≥ 1";
            return std::nullopt;
        case TAngleForm::Tangent:
            if (sgn(g.value) == 0) return name + " = 0";
            return std::nullopt;
        case TAngleForm::Cotangent: return std::nullopt;
    }
    return std::nullopt;
}

const TGivenElement* Find(const std::vector<TGivenElement>& given, TElement e) {
    for (const TGivenElement& g : given) {
        if (g.element == e) return &g;
    }
    return nullptr;
}

TSolveOutcome Told(bool holds, const std::string& relation, const std::string& broken) {
    return Warning((holds ? kUndetermined : kNoTriangle) + (holds ? relation : broken));
}

// --- The angles' sum against a straight angle -------------------------------

enum class TSum { Below, Equal, Above, Unproven };

// A + B + C against a straight angle (two angles: against it, with the
// third angle zero).
// NOLINTNEXTLINE(readability-function-cognitive-complexity): the exact sum first, the enclosures where an angle is not rational
TSum CompareSum(const std::vector<TAngleChoice>& angles) {
    bool allExact = true;
    mpq_class exactSum = 0;
    for (const TAngleChoice& a : angles) {
        const std::optional<mpq_class> f = a.ExactFraction();
        if (!f) {
            allExact = false;
            break;
        }
        exactSum += *f;
    }
    if (allExact) {
        const int c = cmp(exactSum, 1);
        return c < 0 ? TSum::Below : (c > 0 ? TSum::Above : TSum::Equal);
    }
    for (slong p = kAngleBits; p <= kAngleLastBits; p *= 2) {
        TBall sum(0, p);
        for (const TAngleChoice& a : angles) sum = sum + a.Radians(p);
        TBall pi(p);
        arb_const_pi(pi.Raw(), p);
        const TBall d = sum - pi;
        if (d.IsNegative()) return TSum::Below;
        if (d.IsPositive()) return TSum::Above;
        // Three angles with rational cos²: A + B + C = π exactly when
        // cos²A + cos²B + cos²C + 2 cos A cos B cos C = 1 (no other sign
        // combination of the angles comes this close while each is wider
        // than the enclosure).
        if (angles.size() == kGroup) {
            std::array<std::optional<mpq_class>, kGroup> q;
            bool rational = true;
            for (std::size_t k = 0; k < kGroup; ++k) {
                q[k] = angles[k].CosSquared();
                rational = rational && q[k].has_value();
            }
            bool wide = true;
            for (const TAngleChoice& a : angles) {
                const TBall twice = a.Radians(p) + a.Radians(p);
                wide = wide && (twice - d).IsPositive() && (twice + d).IsPositive();
            }
            if (rational && wide) {
                const mpq_class w = 1 - *q[0] - *q[1] - *q[2];
                int sign = 1;
                for (const TAngleChoice& a : angles) sign *= a.CosSign();
                const bool holds = *q[0] * *q[1] * *q[2] * 4 == w * w && (sgn(w) == sign || sgn(w) == 0);
                if (holds) return TSum::Equal;
                // Not equal: a finer enclosure will tell the side.
            }
        }
    }
    return TSum::Unproven;
}

std::string SumText(const std::vector<std::size_t>& vertices) {
    std::string text;
    for (const std::size_t k : vertices) {
        if (!text.empty()) text += " + ";
        text += Name(InGroup(TElement::AngleA, k));
    }
    return text;
}

// --- The kinds that fix no triangle ----------------------------------------

// NOLINTNEXTLINE(readability-function-cognitive-complexity): one branch per kind of three that fixes no triangle
std::optional<TSolveOutcome> Dependent(const std::vector<TGivenElement>& given, TAngleUnit unit) {
    std::vector<const TGivenElement*> angles;
    for (const TGivenElement& g : given) {
        if (IsAngle(g.element)) angles.push_back(&g);
    }
    if (angles.size() == kGroup) {
        const std::string sum = SumText({0, 1, 2});
        bool equal = false;
        bool unproven = false;
        for (const TAngleChoice& a : Choices(*angles[0], unit)) {
            for (const TAngleChoice& b : Choices(*angles[1], unit)) {
                for (const TAngleChoice& c : Choices(*angles[2], unit)) {
                    const TSum s = CompareSum({a, b, c});
                    equal = equal || s == TSum::Equal;
                    unproven = unproven || s == TSum::Unproven;
                }
            }
        }
        const std::string relation = sum + " = " + StraightText(unit);
        if (!equal && unproven) {
            return Warning(kUnproven + std::string("сумма углов совпадает с ") + StraightText(unit) +
                           " до 1000 знаков, но равенство не доказано");
        }
        return Told(equal, relation, sum + " ≠ " + StraightText(unit));
    }
    const auto side = [&](std::size_t k) { return Find(given, InGroup(TElement::SideA, k)); };
    const auto angle = [&](std::size_t k) { return Find(given, InGroup(TElement::AngleA, k)); };
    const auto altitude = [&](std::size_t k) { return Find(given, InGroup(TElement::AltitudeA, k)); };
    const TGivenElement* circumradius = Find(given, TElement::Circumradius);
    const TGivenElement* area = Find(given, TElement::Area);
    for (std::size_t k = 0; k < kGroup; ++k) {
        // a = 2R·sin A.
        if (side(k) && angle(k) && circumradius) {
            const std::optional<mpq_class> s2 = SinSquared(*angle(k), unit);
            const bool holds = s2 && Square(side(k)->value) == 4 * Square(circumradius->value) * *s2;
            const std::string a = Name(InGroup(TElement::SideA, k));
            const std::string angleName = Name(InGroup(TElement::AngleA, k));
            return Told(holds, a + " = 2R·sin " + angleName, a + " ≠ 2R·sin " + angleName);
        }
        // S = a·ha/2.
        if (side(k) && altitude(k) && area) {
            const bool holds = 2 * area->value == side(k)->value * altitude(k)->value;
            const std::string a = Name(InGroup(TElement::SideA, k));
            const std::string h = Name(InGroup(TElement::AltitudeA, k));
            return Told(holds, "S = " + a + "·" + h + "/2", "S ≠ " + a + "·" + h + "/2");
        }
        // hc = b·sin A: the side b, the angle at its end A, the altitude from
        // its other end C.
        for (std::size_t m = 0; m < kGroup; ++m) {
            if (m == k) continue;
            const std::size_t t = kGroup - k - m;
            if (!(side(k) && angle(m) && altitude(t))) continue;
            const std::optional<mpq_class> s2 = SinSquared(*angle(m), unit);
            const bool holds = s2 && Square(altitude(t)->value) == Square(side(k)->value) * *s2;
            const std::string relation = Name(InGroup(TElement::AltitudeA, t)) + " = " +
                                         Name(InGroup(TElement::SideA, k)) + "·sin " +
                                         Name(InGroup(TElement::AngleA, m));
            std::string broken = relation;
            broken.replace(broken.find(" = "), 3, " ≠ ");
            return Told(holds, relation, broken);
        }
    }
    return std::nullopt;
}

// --- Solutions from certified shapes ---------------------------------------

void ToInterval(TInterval& r, const TBall& b) {
    arb_get_interval_mpfr(r.Lo(), r.Hi(), b.Raw());
}

TTarget TargetOf(const TGivenElement& g) {
    const mpq_class squared = g.value * g.value;
    return {g.element, [squared](slong p) { return TBall(squared, p); }, std::nullopt};
}

TTarget TargetOf(const TAngleChoice& a) {
    return {InGroup(TElement::AngleA, a.vertex), [a](slong p) { return a.TanHalfSquared(p); }, std::nullopt};
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): one branch per element that is known exactly when given
TExact ExactOf(const std::vector<TGivenElement>& given, TAngleUnit unit) {
    TExact e;
    for (const TGivenElement& g : given) {
        const std::size_t k = VertexOf(g.element);
        if (InGroupOf(g.element, TElement::SideA)) e.side[k] = g.value;
        if (IsAngle(g.element) && g.form == TAngleForm::Angle) e.angle[k] = g.value;
        if (IsAngle(g.element) && g.form == TAngleForm::Sine && unit == TAngleUnit::Degrees && g.value == 1) {
            e.angle[k] = mpq_class(kRightDegrees);
        }
        if (InGroupOf(g.element, TElement::AltitudeA)) e.altitude[k] = g.value;
        if (InGroupOf(g.element, TElement::MedianA)) e.median[k] = g.value;
        if (InGroupOf(g.element, TElement::BisectorA)) e.bisector[k] = g.value;
        if (g.element == TElement::Area) e.area = g.value;
        if (g.element == TElement::Perimeter) e.perimeter = g.value;
        if (g.element == TElement::Inradius) e.inradius = g.value;
        if (g.element == TElement::Circumradius) e.circumradius = g.value;
    }
    // What S = r·P/2 and S = a·ha/2 make exact of two given ones: values
    // that may lie halfway between two roundings.
    if (e.inradius && e.perimeter) e.area = *e.inradius * *e.perimeter / 2;
    if (e.area && e.perimeter) e.inradius = 2 * *e.area / *e.perimeter;
    if (e.area && e.inradius) e.perimeter = 2 * *e.area / *e.inradius;
    for (std::size_t k = 0; k < kGroup; ++k) {
        if (e.side[k] && e.altitude[k]) e.area = *e.side[k] * *e.altitude[k] / 2;
        if (e.area && e.side[k]) e.altitude[k] = 2 * *e.area / *e.side[k];
        if (e.area && e.altitude[k]) e.side[k] = 2 * *e.area / *e.altitude[k];
    }
    return e;
}

// A solution found by the search.
struct TFoundShape {
    TShapeRoot root;
    TTarget scale;
};

TModel ModelOf(const TFoundShape& found, const TExact& exact, TAngleUnit unit) {
    TModel model;
    model.exact = exact;
    model.enclose = [found, unit](TEnclosures& x) {
        constexpr slong kGuardBits = 32;
        const mpfr_prec_t p = x.area.Precision();
        const slong bits = static_cast<slong>(p) + kGuardBits;
        const std::array<TBall, 3> ravi = found.root.Enclose(bits);
        const TBall semi = Semiperimeter(found.scale, ravi);
        std::array<TInterval, 3> r{TInterval(p), TInterval(p), TInterval(p)};
        for (std::size_t k = 0; k < kGroup; ++k) {
            ToInterval(x.side[k], semi * (ravi[(k + 1) % kGroup] + ravi[(k + 2) % kGroup]));
            ToInterval(r[k], ravi[k]);
        }
        // tan(A/2) = rho / x with rho = sqrt(xyz), the inradius at
        // semiperimeter 1.
        TInterval t(p), u(p), rho(p), half(p);
        Mul(t, r[0], r[1]);
        Mul(u, t, r[2]);
        Sqrt(rho, u);
        for (std::size_t k = 0; k < kGroup; ++k) {
            AngleOfDirection(half, rho, r[k], unit);
            MulPow2(x.angle[k], half, 1);
        }
        ToInterval(x.area, semi * semi * Sqrt(ravi[0] * ravi[1] * ravi[2]));
    };
    return model;
}

// The search box of a root as bounds of x, y, z.
TShapeBox BoxOf(const TShapeRoot& root) {
    const std::array<TBall, 3> ravi = root.Box();
    TShapeBox box;
    arf_t bound;
    arf_init(bound);
    for (std::size_t k = 0; k < kGroup; ++k) {
        arb_get_lbound_arf(bound, ravi[k].Raw(), ravi[k].Precision());
        box.lo[k] = arf_get_d(bound, ARF_RND_FLOOR);
        arb_get_ubound_arf(bound, ravi[k].Raw(), ravi[k].Precision());
        box.hi[k] = arf_get_d(bound, ARF_RND_CEIL);
    }
    arf_clear(bound);
    return box;
}

// The vertex permutations: sigma[k] is where vertex k goes.
using TPermutation = std::array<std::size_t, 3>;
constexpr std::array<TPermutation, 6> kPermutations = {
        {{0, 1, 2}, {1, 0, 2}, {0, 2, 1}, {2, 1, 0}, {1, 2, 0}, {2, 0, 1}}};

TElement Renamed(TElement e, const TPermutation& sigma) {
    for (const TElement first :
         {TElement::SideA, TElement::AngleA, TElement::AltitudeA, TElement::MedianA, TElement::BisectorA}) {
        if (InGroupOf(e, first)) return InGroup(first, sigma[VertexOf(e)]);
    }
    return e;
}

bool KeepsValues(const std::vector<TGivenElement>& given, const TPermutation& sigma) {
    for (const TGivenElement& g : given) {
        const TGivenElement* image = Find(given, Renamed(g.element, sigma));
        if (image == nullptr || image->form != g.form || image->value != g.value) return false;
    }
    return true;
}

// Is the renamed shape of `a` the shape of `b`?  (b's root is the only one
// in its box.)
bool RenamedIs(const TFoundShape& a, const TFoundShape& b, const TPermutation& sigma) {
    constexpr slong kBits = 192;
    const std::array<TBall, 3> ravi = a.root.Enclose(kBits);
    std::array<TBall, 3> renamed = ravi;
    for (std::size_t k = 0; k < kGroup; ++k) renamed[sigma[k]] = ravi[k];
    return b.root.Holds(renamed);
}

// The quantities of an element.
std::vector<TQuantity> QuantitiesOf(TElement e) {
    const std::size_t k = VertexOf(e);
    const auto q = [k](TQuantity first) {
        return static_cast<TQuantity>(static_cast<std::size_t>(first) + k);
    };
    if (InGroupOf(e, TElement::SideA)) return {q(TQuantity::SideA)};
    if (IsAngle(e)) return {q(TQuantity::AngleA), q(TQuantity::DegreesA)};
    if (InGroupOf(e, TElement::AltitudeA)) return {q(TQuantity::AltitudeA)};
    if (InGroupOf(e, TElement::MedianA)) return {q(TQuantity::MedianA)};
    if (InGroupOf(e, TElement::BisectorA)) return {q(TQuantity::BisectorA)};
    switch (e) {
        case TElement::Circumradius: return {TQuantity::Circumradius};
        case TElement::Inradius: return {TQuantity::Inradius};
        case TElement::Area: return {TQuantity::Area};
        case TElement::Perimeter: return {TQuantity::Perimeter};
        case TElement::SideA:
        case TElement::SideB:
        case TElement::SideC:
        case TElement::AngleA:
        case TElement::AngleB:
        case TElement::AngleC:
        case TElement::AltitudeA:
        case TElement::AltitudeB:
        case TElement::AltitudeC:
        case TElement::MedianA:
        case TElement::MedianB:
        case TElement::MedianC:
        case TElement::BisectorA:
        case TElement::BisectorB:
        case TElement::BisectorC: break;
    }
    return {};
}

// What a relation may fix: the nineteen elements (an angle itself, not
// only its sine), then the sine of each angle.
constexpr std::size_t kSineFact = kElementCount;
constexpr std::size_t kFactCount = kElementCount + kGroup;
using TFacts = std::array<bool, kFactCount>;

std::size_t Fact(TElement e) {
    return static_cast<std::size_t>(e);
}
std::size_t Fact(TElement first, std::size_t k) {
    return Fact(InGroup(first, k));
}

// One relation between elements: when `each`, any one of its members is
// fixed by the others (it is linear or monotone in each, over positive
// values); otherwise the last member only is fixed by the others.
struct TTie {
    std::vector<std::size_t> members;
    bool each = true;
};

// The relations of a triangle, for vertex k and the other two i, j.
std::vector<TTie> Ties() {
    std::vector<TTie> ties;
    const auto side = [](std::size_t k) { return Fact(TElement::SideA, k); };
    const auto angle = [](std::size_t k) { return Fact(TElement::AngleA, k); };
    const auto sine = [](std::size_t k) { return kSineFact + k; };
    const std::size_t radius = Fact(TElement::Circumradius);
    const std::size_t area = Fact(TElement::Area);
    const std::size_t perimeter = Fact(TElement::Perimeter);
    const std::size_t inradius = Fact(TElement::Inradius);
    for (std::size_t k = 0; k < kGroup; ++k) {
        const std::size_t i = (k + 1) % kGroup;
        const std::size_t j = (k + 2) % kGroup;
        ties.push_back({{side(k), radius, sine(k)}});                               // a = 2R·sin A
        ties.push_back({{area, side(k), Fact(TElement::AltitudeA, k)}});            // S = a·ha/2
        ties.push_back({{area, side(i), side(j), sine(k)}});                        // S = b·c·sin A/2
        ties.push_back({{Fact(TElement::MedianA, k), side(k), side(i), side(j)}});  // 4ma² = 2b² + 2c² − a²
        const std::size_t bisector = Fact(TElement::BisectorA, k);
        ties.push_back({{bisector, side(i), side(j), angle(k)}});        // la = 2bc·cos(A/2)/(b + c)
        ties.push_back({{perimeter, side(k), inradius, angle(k)}});      // P/2 − a = r·ctg(A/2)
        ties.push_back({{angle(k), sine(k)}, false});                    // an angle fixes its sine
        ties.push_back({{side(i), side(j), angle(k), side(k)}, false});  // a² = b² + c² − 2bc·cos A
        ties.push_back({{angle(i), angle(j), angle(k)}, false});         // A + B + C = 180°
        for (const std::size_t m : {i, j}) {
            const std::size_t t = kGroup - k - m;
            ties.push_back({{Fact(TElement::AltitudeA, t), side(k), sine(m)}});  // hc = b·sin A
        }
    }
    ties.push_back({{area, inradius, perimeter}});             // S = r·P/2
    ties.push_back({{perimeter, side(0), side(1), side(2)}});  // P = a + b + c
    return ties;
}

// The facts that the known ones fix through a chain of the relations above.
void Close(TFacts& known, const std::vector<TTie>& ties) {
    for (bool grew = true; grew;) {
        grew = false;
        for (const TTie& tie : ties) {
            std::size_t unknown = 0;
            std::size_t last = 0;
            for (std::size_t n = 0; n < tie.members.size(); ++n) {
                if (!known[tie.members[n]]) {
                    ++unknown;
                    last = n;
                }
            }
            if (unknown == 1 && (tie.each || last + 1 == tie.members.size())) {
                known[tie.members[last]] = true;
                grew = true;
            }
        }
    }
}

// Where every solution has angle k on the same side of a right one.  Its
// degrees are each the double nearest the exact value, and 90 is a double:
// the rounding keeps the order, so a nearest below 90 proves the angle
// below, one above proves it above.
bool SameSideOfRight(const std::vector<TSolution>& solutions, std::size_t k) {
    constexpr double kRight = 90;
    const auto degrees = static_cast<TQuantity>(static_cast<std::size_t>(TQuantity::DegreesA) + k);
    const auto proven = [](const TSolution& s) { return s.precision < kSolvePrecisionLimit; };
    if (!std::all_of(solutions.begin(), solutions.end(), proven)) return false;
    const auto below = [&](const TSolution& s) { return s[degrees].nearest < kRight; };
    const auto above = [&](const TSolution& s) { return s[degrees].nearest > kRight; };
    return std::all_of(solutions.begin(), solutions.end(), below) ||
           std::all_of(solutions.begin(), solutions.end(), above);
}

// The elements not given that the given ones fix, each through a chain of
// the relations above.  An angle given by its sine, or whose sine is fixed,
// is one of two angles that make a straight one; it is fixed where every
// solution has it on the same side of a right angle.
std::vector<TElement> CommonElements(const std::vector<TGivenElement>& given,
                                     const std::vector<TSolution>& solutions) {
    TFacts known{};
    for (const TGivenElement& g : given) {
        if (IsAngle(g.element)) known[kSineFact + VertexOf(g.element)] = true;
        if (g.form != TAngleForm::Sine) known[Fact(g.element)] = true;
    }
    const std::vector<TTie> ties = Ties();
    for (bool grew = true; grew;) {
        Close(known, ties);
        grew = false;
        for (std::size_t k = 0; k < kGroup; ++k) {
            const std::size_t angle = Fact(TElement::AngleA, k);
            if (known[kSineFact + k] && !known[angle] && SameSideOfRight(solutions, k)) {
                known[angle] = true;
                grew = true;
            }
        }
    }
    std::vector<TElement> common;
    for (std::size_t f = 0; f < kElementCount; ++f) {
        const auto e = static_cast<TElement>(f);
        if (known[f] && Find(given, e) == nullptr) common.push_back(e);
    }
    return common;
}

bool SidesBefore(const TSolution& x, const TSolution& y) {
    for (const TQuantity q : {TQuantity::SideA, TQuantity::SideB, TQuantity::SideC}) {
        if (x[q].nearest != y[q].nearest) return x[q].nearest < y[q].nearest;
    }
    return false;
}

// The renaming of a solution's values.
TSolution RenamedSolution(const TSolution& s, const TPermutation& sigma) {
    TSolution r = s;
    if (s.box) {
        for (std::size_t k = 0; k < kGroup; ++k) {
            r.box->lo[sigma[k]] = s.box->lo[k];
            r.box->hi[sigma[k]] = s.box->hi[k];
        }
    }
    for (const TQuantity first : {TQuantity::SideA, TQuantity::AngleA, TQuantity::DegreesA,
                                  TQuantity::AltitudeA, TQuantity::MedianA, TQuantity::BisectorA}) {
        for (std::size_t k = 0; k < kGroup; ++k) {
            r.values[static_cast<std::size_t>(first) + sigma[k]] =
                    s.values[static_cast<std::size_t>(first) + k];
        }
    }
    return r;
}

// The order in which elements are tried as the scale of a search.
int ScaleRank(TElement e) {
    if (e == TElement::Perimeter) return 0;
    if (InGroupOf(e, TElement::SideA)) return 1;
    if (InGroupOf(e, TElement::MedianA)) return 2;
    if (InGroupOf(e, TElement::BisectorA)) return 3;
    if (e == TElement::Inradius || e == TElement::Area) return 4;
    if (e == TElement::Circumradius) return 5;
    return 6;
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): every combination of the angles given, each sum proved, each scale tried until one proves the count
// Two given elements that fix the sine of an angle not given: a side and R
// (sin A = a / 2R), a side and the altitude from one of its ends (sin A =
// hb / c), two sides and the area (sin C = 2S / (a·b)).  The search is given that sine instead, so that the two
// triangles of an acute and an obtuse angle are two searches, and a right
// angle (the two merged) one: exact, with no double root to prove.  The
// reason when the sine would exceed 1; nullopt when no pair fixes one.
struct TSineFixed {
    std::vector<TGivenElement> given;
    std::string tooLarge;
};

// The sine that a side g and another given element h fix, with the angle's
// vertex and the relation that a sine above 1 breaks.
struct TPairSine {
    std::size_t vertex = 0;
    mpq_class sine;
    std::string relation;
};

std::optional<TPairSine> SineOfPair(const TGivenElement& g, const TGivenElement& h,
                                    const std::vector<TGivenElement>& given) {
    const std::size_t j = VertexOf(g.element);
    if (h.element == TElement::Circumradius)
        return TPairSine{j, g.value / (2 * h.value), Name(g.element) + " > 2R"};
    if (InGroupOf(h.element, TElement::AltitudeA) && VertexOf(h.element) != j) {
        return TPairSine{kGroup - j - VertexOf(h.element), h.value / g.value,
                         Name(h.element) + " > " + Name(g.element)};
    }
    if (h.element != TElement::Area) return std::nullopt;
    // S = a·b·sin C / 2 with the other side of the two.
    for (const TGivenElement& o : given) {
        if (!InGroupOf(o.element, TElement::SideA) || VertexOf(o.element) <= j) continue;
        return TPairSine{kGroup - j - VertexOf(o.element), 2 * h.value / (g.value * o.value),
                         "S > " + Name(g.element) + "·" + Name(o.element) + "/2"};
    }
    return std::nullopt;
}

std::optional<TSineFixed> FixSine(const std::vector<TGivenElement>& given) {
    for (const TGivenElement& g : given) {
        if (!InGroupOf(g.element, TElement::SideA)) continue;
        for (const TGivenElement& h : given) {
            const std::optional<TPairSine> pair = SineOfPair(g, h, given);
            if (!pair || Find(given, InGroup(TElement::AngleA, pair->vertex)) != nullptr) continue;
            TSineFixed fixed;
            if (pair->sine > 1) {
                fixed.tooLarge = pair->relation;
                return fixed;
            }
            for (const TGivenElement& e : given) {
                if (&e == &h) {
                    fixed.given.push_back(
                            {InGroup(TElement::AngleA, pair->vertex), TAngleForm::Sine, pair->sine});
                } else {
                    fixed.given.push_back(e);
                }
            }
            return fixed;
        }
    }
    return std::nullopt;
}

// The altitude, bisector and median from one vertex: h ≤ l ≤ m, equal
// only where the sides at that vertex are equal.  Two of them equal make
// the search look for that isosceles triangle (the two mirror images that
// merge there are then no double root); in the wrong order, no triangle.
struct TIsosceles {
    std::vector<TGivenElement> given;  // the smaller of the equal two left
    std::optional<TTarget> equalSides;
    std::string wrongOrder;
};

// The pair of one vertex's altitude, bisector or median (small before large)
// as the isosceles condition, or in the wrong order; nullopt when not both
// are given or they differ as they may.
std::optional<TIsosceles> PairAt(const std::vector<TGivenElement>& given, std::size_t k, TElement small,
                                 TElement large) {
    const TGivenElement* s = Find(given, small);
    const TGivenElement* l = Find(given, large);
    if (s == nullptr || l == nullptr || s->value < l->value) return std::nullopt;
    TIsosceles out;
    if (s->value > l->value) {
        out.wrongOrder = Name(small) + " > " + Name(large);
        return out;
    }
    for (const TGivenElement& g : given) {
        if (g.element != large) out.given.push_back(g);
    }
    out.equalSides = TTarget{InGroup(TElement::SideA, (k + 1) % kGroup), [](slong p) { return TBall(1, p); },
                             InGroup(TElement::SideA, (k + 2) % kGroup)};
    return out;
}

TIsosceles FindIsosceles(const std::vector<TGivenElement>& given) {
    for (std::size_t k = 0; k < kGroup; ++k) {
        const std::array<TElement, 3> order = {InGroup(TElement::AltitudeA, k),
                                               InGroup(TElement::BisectorA, k),
                                               InGroup(TElement::MedianA, k)};
        for (const auto& [lo, hi] :
             {std::pair<std::size_t, std::size_t>{0, 1}, std::pair<std::size_t, std::size_t>{0, 2},
              std::pair<std::size_t, std::size_t>{1, 2}}) {
            if (std::optional<TIsosceles> pair = PairAt(given, k, order[lo], order[hi])) return *pair;
        }
    }
    return {given, std::nullopt, {}};
}

// The angles each combination of the given angles allows (a sine: acute or
// obtuse).
std::vector<std::vector<TAngleChoice>> AngleCombinations(const std::vector<const TGivenElement*>& angles,
                                                         TAngleUnit unit) {
    std::vector<std::vector<TAngleChoice>> combinations{{}};
    for (const TGivenElement* a : angles) {
        std::vector<std::vector<TAngleChoice>> next;
        for (const std::vector<TAngleChoice>& c : combinations) {
            for (const TAngleChoice& choice : Choices(*a, unit)) {
                std::vector<TAngleChoice> longer = c;
                longer.push_back(choice);
                next.push_back(std::move(longer));
            }
        }
        combinations = std::move(next);
    }
    return combinations;
}

// What one combination of angles gives: its shapes, or why none (the two
// angles' sum), or that the count is not proven.
struct TCombination {
    std::vector<TFoundShape> found;
    std::string sumWarning;
    std::string unproven;
};

TCombination TwoAnglesShape(const std::vector<TAngleChoice>& c, const TGivenElement& length,
                            TAngleUnit unit) {
    TCombination out;
    const TSum sum = CompareSum(c);
    const std::string text = SumText({c[0].vertex, c[1].vertex});
    switch (sum) {
        case TSum::Equal:
            out.sumWarning = "Треугольник вырожден: " + text + " = " + StraightText(unit);
            break;
        case TSum::Above: out.sumWarning = kNoTriangle + text + " > " + StraightText(unit); break;
        case TSum::Unproven:
            out.unproven =
                    text + " совпадает с " + StraightText(unit) + " до 1000 знаков, но равенство не доказано";
            break;
        case TSum::Below:
            // Two angles fix the shape, the length its scale.
            out.found.push_back({ShapeOfTwoAngles(
                                         c[0].vertex, [a = c[0]](slong p) { return a.TanHalfSquared(p); },
                                         c[1].vertex, [a = c[1]](slong p) { return a.TanHalfSquared(p); }),
                                 TargetOf(length)});
            break;
    }
    return out;
}

// The certified search of one combination, tried with each length as the
// scale until one proves the count.
TCombination SearchCombination(const std::vector<TAngleChoice>& c,
                               const std::vector<const TGivenElement*>& others,
                               const std::optional<TTarget>& equalSides) {
    TCombination out;
    TShapeSearch search;
    TTarget scale;
    for (std::size_t s = 0; s < others.size(); ++s) {
        std::vector<TTarget> targets;
        for (const TAngleChoice& a : c) targets.push_back(TargetOf(a));
        for (std::size_t i = 0; i < others.size(); ++i) {
            if (i != s) targets.push_back(TargetOf(*others[i]));
        }
        if (equalSides) targets.push_back(*equalSides);
        scale = TargetOf(*others[s]);
        search = SearchShapes(targets[0], targets[1], scale);
        if (search.uncertain.empty()) break;
    }
    out.unproven = search.uncertain;
    for (const TShapeRoot& root : search.roots) out.found.push_back({root, scale});
    return out;
}

std::string NoTriangleWith(const std::vector<TGivenElement>& typed) {
    std::string list;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        list += (i == 0 ? "" : (i + 1 == typed.size() ? " и " : ", ")) +
                GivenName(typed[i].element, typed[i].form);
    }
    return kNoTriangle + std::string("нет треугольника с такими ") + list;
}

// What is exact of a solution: the typed values, and a right angle whose
// sine the search was given as 1.
TExact ExactOfSearch(const std::vector<TGivenElement>& typed, const std::vector<TGivenElement>& given,
                     TAngleUnit unit) {
    TExact exact = ExactOf(typed, unit);
    for (const TGivenElement& g : given) {
        if (g.form == TAngleForm::Sine && g.value == 1 && unit == TAngleUnit::Degrees) {
            exact.angle[VertexOf(g.element)] = mpq_class(kRightDegrees);
        }
    }
    return exact;
}

// The solutions of the shapes found: rounded, one of each set of renamings
// that keep the typed values, in ascending order, with the common elements.
TSolveOutcome Assemble(const std::vector<TFoundShape>& found, const std::vector<TGivenElement>& typed,
                       const TExact& exact, TAngleUnit unit) {
    std::vector<TPermutation> keeping;
    for (const TPermutation& sigma : kPermutations) {
        if (sigma != kPermutations[0] && KeepsValues(typed, sigma)) keeping.push_back(sigma);
    }
    TSolveOutcome outcome;
    outcome.allElements = true;
    std::vector<bool> merged(found.size(), false);
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (merged[i]) continue;
        TModel model = ModelOf(found[i], exact, unit);
        TSolution best = RoundSolution(model, unit);
        if (found[i].root.searched) best.box = BoxOf(found[i].root);
        for (std::size_t j = i + 1; j < found.size(); ++j) {
            const auto renames = [&](const TPermutation& sigma) {
                return RenamedIs(found[i], found[j], sigma);
            };
            merged[j] = merged[j] || std::any_of(keeping.begin(), keeping.end(), renames);
        }
        // The member of the renamings with a, b, c first in ascending order.
        for (const TPermutation& sigma : keeping) {
            TSolution renamed = RenamedSolution(best, sigma);
            if (SidesBefore(renamed, best)) best = std::move(renamed);
        }
        outcome.solutions.push_back(std::move(best));
    }
    std::stable_sort(outcome.solutions.begin(), outcome.solutions.end(), SidesBefore);
    if (outcome.solutions.size() > 1) {
        for (const TElement e : CommonElements(typed, outcome.solutions)) {
            for (const TQuantity q : QuantitiesOf(e)) outcome.common.push_back(q);
        }
        std::sort(outcome.common.begin(), outcome.common.end());
    }
    return outcome;
}

// The area with an altitude fixes its side (a = 2S / ha), the area with r
// the perimeter (P = 2S / r): elements that vanish nowhere as the triangle
// flattens, which the search handles better than what they replace.
std::vector<TGivenElement> FixByArea(const std::vector<TGivenElement>& given) {
    const TGivenElement* area = Find(given, TElement::Area);
    if (area == nullptr) return given;
    std::vector<TGivenElement> out;
    for (const TGivenElement& g : given) {
        if (InGroupOf(g.element, TElement::AltitudeA)) {
            out.push_back({InGroup(TElement::SideA, VertexOf(g.element)), TAngleForm::Angle,
                           2 * area->value / g.value});
        } else if (g.element == TElement::Inradius) {
            out.push_back({TElement::Perimeter, TAngleForm::Angle, 2 * area->value / g.value});
        } else {
            out.push_back(g);
        }
    }
    return out;
}

TSolveOutcome Search(const std::vector<TGivenElement>& typed, TAngleUnit unit) {
    std::vector<TGivenElement> given = FixByArea(typed);
    if (std::optional<TSineFixed> fixed = FixSine(given)) {
        if (!fixed->tooLarge.empty()) return Warning(kNoTriangle + fixed->tooLarge);
        given = std::move(fixed->given);
    }
    TIsosceles isosceles = FindIsosceles(given);
    if (!isosceles.wrongOrder.empty()) return Warning(kNoTriangle + isosceles.wrongOrder);
    given = std::move(isosceles.given);
    std::vector<const TGivenElement*> angles;
    std::vector<const TGivenElement*> others;
    for (const TGivenElement& g : given) (IsAngle(g.element) ? angles : others).push_back(&g);
    // Elements that vanish nowhere as the triangle flattens make the best
    // scale.
    std::stable_sort(others.begin(), others.end(), [](const TGivenElement* x, const TGivenElement* y) {
        return ScaleRank(x->element) < ScaleRank(y->element);
    });
    std::vector<TFoundShape> found;
    std::string sumWarning;
    for (const std::vector<TAngleChoice>& c : AngleCombinations(angles, unit)) {
        TCombination part = c.size() == 2 ? TwoAnglesShape(c, *others.front(), unit)
                                          : SearchCombination(c, others, isosceles.equalSides);
        if (!part.unproven.empty()) return Warning(kUnproven + part.unproven);
        // A flat pair of angles says more than one whose sum is too large.
        const bool flat = part.sumWarning.starts_with("Треугольник вырожден");
        if (!part.sumWarning.empty() && (sumWarning.empty() || flat)) sumWarning = part.sumWarning;
        for (TFoundShape& f : part.found) found.push_back(std::move(f));
    }
    if (found.empty()) return Warning(sumWarning.empty() ? NoTriangleWith(typed) : sumWarning);
    return Assemble(found, typed, ExactOfSearch(typed, given, unit), unit);
}

}  // namespace

TSolveOutcome SolveAnyThree(const TSolveInput& input) {
    const std::vector<TGivenElement> given = input.Given();
    for (const TGivenElement& g : given) {
        if (const std::optional<std::string> why = BadValue(g, input.unit)) {
            TSolveOutcome outcome = Warning(kNoTriangle + *why);
            outcome.allElements = true;
            return outcome;
        }
    }
    std::optional<TSolveOutcome> outcome = Dependent(given, input.unit);
    if (!outcome) {
        const TGivenElement* p = Find(given, TElement::Perimeter);
        const TGivenElement* s = Find(given, TElement::Area);
        const TGivenElement* r = Find(given, TElement::Inradius);
        if (p && s && r) {
            // S = r·P/2, and triangles with that P and r exist where
            // P > 6√3·r (P² = 108 r², the equilateral one, is irrational).
            const bool holds = 2 * s->value == r->value * p->value;
            if (!holds) {
                outcome = Warning(kNoTriangle + std::string("S ≠ r·P/2"));
            } else if (Square(p->value) < 108 * Square(r->value)) {
                outcome = Warning(kNoTriangle + std::string("P < 6√3·r"));
            } else {
                outcome = Warning(kUndetermined + std::string("S = r·P/2"));
            }
        }
    }
    if (!outcome) outcome = Search(given, input.unit);
    outcome->allElements = true;
    return *outcome;
}

}  // namespace geomer::solving
