// The settling of a printed value: the quick route's verdict first, the
// exact route where it leaves the text open.

#include "geometry/accurate.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "exact/exact_trig.hpp"
#include "geometry/exact_values.hpp"
#include "geometry/quick_settle.hpp"
#include "geometry/quick_values.hpp"
#include "numeric/extended.hpp"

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

template <class Real>
std::optional<Real> KnownZero(Real classic, const settling::TBound& quick) {
    if (quick.v != 0 || quick.e != 0) return std::nullopt;
    return classic == 0 ? classic : Real{0};
}

}  // namespace

double TAccurateValues::Settle(TMeasure measure, std::optional<double> classic) {
    const settling::TBound* quick = classic ? Quick(measure) : nullptr;
    if (quick != nullptr) {
        if (const std::optional<double> zero = KnownZero(*classic, *quick)) return *zero;
        if (const std::optional<double> chosen = settling::QuickChoice(*classic, quick->v, quick->e))
            return *chosen;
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
    }
    return Exact().Settle(measure, classic, MayVanish(measure));
}

}  // namespace geomer
