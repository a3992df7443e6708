// The settling of a printed value: the quick route's verdict first, the
// exact route where it leaves the text open.

#include "geometry/accurate.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "exact/exact_trig.hpp"
#include "geometry/exact_values.hpp"
#include "geometry/quick_settle.hpp"
#include "geometry/quick_values.hpp"
#include "numeric/extended.hpp"
#include "numeric/numtext.hpp"

namespace geomer {

TTriangleDefinition TTriangleDefinition::OfVertices(const std::array<double, 6>& vertices) {
    TTriangleDefinition d;
    for (std::size_t i = 0; i < vertices.size(); ++i) d.numbers[i] = TTypedNumber::OfDouble(vertices[i]);
    return d;
}

TTriangleDefinition TTriangleDefinition::OfSides(const std::array<double, 3>& sides) {
    TTriangleDefinition d;
    d.by = TDefinedBy::Sides;
    for (std::size_t i = 0; i < sides.size(); ++i) d.numbers[i] = TTypedNumber::OfDouble(sides[i]);
    return d;
}

TNearVertex NearVertexC(const TTriangleDefinition& definition) {
    const TTypedNumber& b = definition.numbers[1];
    const TTypedNumber& typedAngle = definition.numbers[2];
    std::optional<mpq_class> cos, sin;
    if (TrigMayBeRational(typedAngle, definition.unit)) {
        const mpq_class angle = ExactValue(typedAngle);
        cos = RationalCos(angle, definition.unit);
        sin = RationalSin(angle, definition.unit);
    }
    // The radians in 80 bits, and a bound on their distance from the typed
    // angle's: degrees are first brought into [0, 360) exactly (fmod is
    // exact), then times pi and over 180, three roundings and pi's own.
    long double radians = typedAngle.extended;
    long double moved = typedAngle.extendedError;
    constexpr long double kRoundings = 0x1p-61L;
    if (definition.unit == TAngleUnit::Degrees) {
        constexpr long double kTurn = 360;
        constexpr long double kStraight = 180;
        const long double reduced = std::fmod(typedAngle.extended, kTurn);
        radians = reduced * kPi.Raw() / kStraight;
        moved = moved * (kPi.Raw() / kStraight) * (1 + kRoundings) + std::fabs(radians) * kRoundings;
    }
    // The library's sine and cosine within two units of their last place;
    // a value within `moved` of the angle moves them by at most `moved`.
    const long double c = std::cos(radians);
    const long double s = std::sin(radians);
    const auto placed = [&b, moved](const std::optional<mpq_class>& exact, long double computed,
                                    long double& v, long double& e) {
        const long double factor = exact ? static_cast<long double>(exact->get_d()) : computed;
        const long double factorError = exact ? 0 : moved + kRoundings;
        v = b.extended * factor;
        e = b.extendedError * std::fabs(factor) + std::fabs(b.extended) * factorError +
            std::fabs(v) * (exact ? 0x1p-64L : kRoundings) +
            (v != 0 && std::fabs(v) < LDBL_MIN ? LDBL_TRUE_MIN : 0);
        // Where b and the factor are exact, so is a product by 0, +-1/2, +-1.
        if (exact && b.extendedError == 0 && (v == 0 || std::fabs(v) >= LDBL_MIN)) e = 0;
    };
    TNearVertex vertex;
    placed(cos, c, vertex.x, vertex.ex);
    placed(sin, s, vertex.y, vertex.ey);
    if (!std::isfinite(radians) || !std::isfinite(vertex.ex) || !std::isfinite(vertex.ey)) {
        vertex.ex = vertex.ey = std::numeric_limits<long double>::infinity();
    }
    return vertex;
}

TAccurateValues::TAccurateValues(TTriangleDefinition definition) : FDefinition(std::move(definition)) {}

TAccurateValues::~TAccurateValues() = default;

TExactValues& TAccurateValues::Exact() {
    if (!FExact) FExact = std::make_unique<TExactValues>(FDefinition);
    return *FExact;
}

long double TAccurateValues::TrueValue(TMeasure measure) {
    return Exact().TrueValue(measure, MayVanish(measure));
}

bool TAccurateValues::Flat() {
    if (!FFlat) {
        // Twice the area stands clear of zero in the quick route, or the exact
        // cross product decides.
        const settling::TBound* area = Quick(TMeasure::Area);
        const bool clear = area != nullptr && area->v > area->e;
        FFlat = FDefinition.by == TDefinedBy::Vertices && !clear && Exact().Flat();
    }
    return *FFlat;
}

// The kept value is read where it is used, never copied out: an 80-bit value
// passed through a temporary costs more than the verdict on it.
const settling::TBound* TAccurateValues::Quick(TMeasure measure) {
    if (!FBounded) FBounded = std::make_unique<TQuickValues>(FDefinition);
    const settling::TBound& kept = FBounded->Get(measure);
    if (!std::isfinite(kept.v) || !std::isfinite(kept.e)) return nullptr;
    return &kept;
}

// Whether `m` is rational in the vertices, worked out as one exactly summed
// numerator over an exact denominator: on integer vertices the exact route
// gives its zeros exactly.
constexpr bool RationalInTheVertices(TMeasure m) {
    using enum TMeasure;
    switch (m) {
        case CentroidX:
        case CentroidY:
        case MedianAX:
        case MedianAY:
        case MedianBX:
        case MedianBY:
        case MedianCX:
        case MedianCY:
        case HeightAX:
        case HeightAY:
        case HeightBX:
        case HeightBY:
        case HeightCX:
        case HeightCY:
        case CenterOutX:
        case CenterOutY:
        case OrthocenterX:
        case OrthocenterY:
        case NinePointX:
        case NinePointY:
        case SymmedianX:
        case SymmedianY:
        case VertexCX:
        case VertexCY: return true;
        default: return false;
    }
}

std::optional<int> TAccurateValues::CompareMagnitude(TMeasure measure, int sign, const mpq_class& bound) {
    return Exact().CompareMagnitude(measure, sign, bound);
}

bool TAccurateValues::MayVanish(TMeasure measure) {
    const settling::TBound* quick = Quick(measure);
    if (quick != nullptr && std::fabs(quick->v) > quick->e) return false;
    return !(FDefinition.by == TDefinedBy::Vertices && RationalInTheVertices(measure));
}

// A value that the bounded quick route cannot hold clear of zero may be a
// zero: it is decided exactly (exact_values), unless its formula is one
// whose zeros the exact route gives exactly anyway.
// A quick value without any error is the true value: an exact zero (the foot
// of an altitude on an axis) is settled at once, as the exact route settles
// a zero: the classic value where it is a zero itself, its sign kept, else 0.
namespace {

// A value of the vertices of few digits exactly: the fraction n / d times
// 10^scale.
struct TDecimalFraction {
    TInt128 n = 0;
    TInt128 d = 1;
    long long scale = 0;
};

// The centroid, a median's foot and the area of a triangle given by
// vertices typed with few digits, exactly in 128-bit integers; nullopt for
// every other measure or input.
std::optional<TDecimalFraction> VertexSumExactly(const TTriangleDefinition& definition, TMeasure m) {
    using enum TMeasure;
    if (definition.by != TDefinedBy::Vertices) return std::nullopt;
    const bool sum = m == CentroidX || m == CentroidY || m == Area || (m >= MedianAX && m <= MedianCY);
    if (!sum) return std::nullopt;
    const auto small = SmallCommonIntegers(std::span<const TTypedNumber, 6>(definition.numbers));
    if (!small) return std::nullopt;
    const auto& x = small->integers;
    TDecimalFraction f;
    f.scale = small->scale;
    switch (m) {
        case CentroidX: f = {x[0] + x[2] + x[4], 3, f.scale}; break;
        case CentroidY: f = {x[1] + x[3] + x[5], 3, f.scale}; break;
        case MedianAX: f = {x[2] + x[4], 2, f.scale}; break;
        case MedianAY: f = {x[3] + x[5], 2, f.scale}; break;
        case MedianBX: f = {x[0] + x[4], 2, f.scale}; break;
        case MedianBY: f = {x[1] + x[5], 2, f.scale}; break;
        case MedianCX: f = {x[0] + x[2], 2, f.scale}; break;
        case MedianCY: f = {x[1] + x[3], 2, f.scale}; break;
        default: {
            const TInt128 cross = (x[2] - x[0]) * (x[5] - x[1]) - (x[4] - x[0]) * (x[3] - x[1]);
            f = {cross < 0 ? -cross : cross, 2, 2 * f.scale};
        }
    }
    return f;
}

// a x 10^k in 128 bits, nullopt on overflow.
std::optional<TInt128> TimesPowerOfTen(TInt128 a, long long k) {
    constexpr TInt128 kTen = 10;
    for (long long i = 0; i < k; ++i) {
        if (__builtin_mul_overflow(a, kTen, &a)) return std::nullopt;
    }
    return a;
}

// Whether the 15-digit text of `value` is within one unit of its 15th digit
// of the exact fraction, decided in 128-bit integers; nullopt where they do
// not hold the sides of the comparison.
//   text 9,19149999999999 of the median 9,1915 exactly -> true (one unit)
std::optional<bool> TextRightOnFraction(long double value, const TDecimalFraction& f) {
    if (f.n == 0) return std::nullopt;
    const std::string text = FloatToStr(value, TFormatSettings{"."});
    const std::optional<TNumberText> t = ScanNumberText(text, ".");
    if (!t || t->IsZero() || t->negative != (f.n < 0))
        return t && !t->IsZero() ? std::optional<bool>(false) : std::nullopt;
    TInt128 digits = 0;
    for (const char c : t->wholeDigits) digits = digits * 10 + (c - '0');
    for (const char c : t->fractionDigits) digits = digits * 10 + (c - '0');
    const TInt128 n = f.n < 0 ? -f.n : f.n;
    // The decade e of n / d: d 10^e <= n < d 10^(e + 1).
    long long e = 0;
    constexpr long long kMostDecades = 36;
    while (e < kMostDecades) {
        const auto high = TimesPowerOfTen(f.d, e + 1);
        if (high && n >= *high) {
            ++e;
            continue;
        }
        break;
    }
    while (e > -kMostDecades) {
        const auto scaledN = TimesPowerOfTen(n, -e);
        if (!scaledN) return std::nullopt;
        if (*scaledN < f.d) {
            --e;
            continue;
        }
        break;
    }
    // |digits 10^k - (n / d) 10^s| <= 10^(e + s - 14), times d 10^-s:
    // |digits d 10^(k - s) - n| <= d 10^(e - 14), all brought to whole powers.
    const long long a = t->scale - f.scale;
    const long long b = e - (kReportDigits - 1);
    const long long lowest = std::min({a, b, 0LL});
    TInt128 left = 0;
    if (__builtin_mul_overflow(digits, f.d, &left)) return std::nullopt;
    const auto l = TimesPowerOfTen(left, a - lowest);
    const auto r = TimesPowerOfTen(n, -lowest);
    const auto u = TimesPowerOfTen(f.d, b - lowest);
    if (!l || !r || !u) return std::nullopt;
    const TInt128 gap = *l > *r ? *l - *r : *r - *l;
    return gap <= *u;
}

template <class Real>
std::optional<Real> KnownZero(Real classic, const settling::TBound& quick) {
    if (quick.v != 0 || quick.e != 0) return std::nullopt;
    return classic == 0 ? classic : Real{0};
}

}  // namespace

// A text that the quick route leaves open, of a value that the typed digits
// give exactly in machine integers, is decided on that exact value: a right
// text stays, as the value itself where that lies within one unit, else as
// the quick value moved to within a third of a unit of the text.
template <class Real>
std::optional<Real> StandsOnTheDigits(const TTriangleDefinition& definition, TMeasure measure, Real classic,
                                      const settling::TBound& quick) {
    const std::optional<TDecimalFraction> exact = VertexSumExactly(definition, measure);
    if (!exact || !TextRightOnFraction(classic, *exact).value_or(false)) return std::nullopt;
    if (settling::ValueWithinUnit(classic, quick.v, quick.e)) return classic;
    return settling::NearerSameText(classic, quick.v, quick.e);
}

double TAccurateValues::Settle(TMeasure measure, std::optional<double> classic) {
    const settling::TBound* quick = classic ? Quick(measure) : nullptr;
    if (quick != nullptr) {
        if (const std::optional<double> zero = KnownZero(*classic, *quick)) return *zero;
        if (const std::optional<double> chosen = settling::QuickChoice(*classic, quick->v, quick->e))
            return *chosen;
        if (const std::optional<double> kept = StandsOnTheDigits(FDefinition, measure, *classic, *quick)) {
            return *kept;
        }
    }
    return Exact().Settle(measure, classic, MayVanish(measure));
}

long double TAccurateValues::SettleExtended(TMeasure measure, std::optional<long double> classic) {
    const settling::TBound* quick = classic ? Quick(measure) : nullptr;
    if (quick != nullptr) {
        if (const std::optional<long double> zero = KnownZero(*classic, *quick)) return *zero;
        if (const std::optional<long double> chosen = settling::QuickChoice(*classic, quick->v, quick->e)) {
            return *chosen;
        }
        if (const std::optional<long double> kept =
                    StandsOnTheDigits(FDefinition, measure, *classic, *quick)) {
            return *kept;
        }
    }
    return Exact().Settle(measure, classic, MayVanish(measure));
}

}  // namespace geomer
