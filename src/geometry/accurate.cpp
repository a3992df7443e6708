// The settling of a printed value: the quick route's verdict first, the
// exact route where it leaves the text open.

#include "geometry/accurate.hpp"

#include <cmath>
#include <memory>

#include "geometry/exact_values.hpp"
#include "geometry/quick_settle.hpp"
#include "geometry/quick_values.hpp"

namespace geomer {

TAccurateValues::TAccurateValues(const TTriangleDefinition& definition) : FDefinition(definition) {}

TAccurateValues::~TAccurateValues() = default;

TExactValues& TAccurateValues::Exact() {
    if (!FExact) FExact = std::make_unique<TExactValues>(FDefinition);
    return *FExact;
}

long double TAccurateValues::TrueValue(TMeasure measure) {
    return Exact().TrueValue(measure, IsFurther(measure));
}

bool TAccurateValues::Flat() {
    if (!FFlat) {
        long double area = 0;
        long double bound = 0;
        // Twice the area stands clear of zero in the quick route, or the exact
        // cross product decides.
        const bool clear = Quick(TMeasure::Area, area, bound) && area > bound;
        FFlat = !FDefinition.bySides && !clear && Exact().Flat();
    }
    return *FFlat;
}

bool TAccurateValues::Quick(TMeasure measure, long double& value, long double& bound) {
    if (!FBounded) FBounded = std::make_unique<TQuickValues>(FDefinition);
    const settling::TBound& kept = FBounded->Get(measure);
    if (!std::isfinite(kept.v) || !std::isfinite(kept.e)) return false;
    value = kept.v;
    bound = kept.e;
    return true;
}

bool TAccurateValues::ClassicStands(long double classic, long double bound) {
    return std::isfinite(bound) && settling::QuickSettles(classic, classic, bound);
}

// The further elements are formed from square roots and quotients whose
// rounding can leave a true zero as noise (a bisector's foot on an axis):
// such a value, unless the bounded quick route holds it clear of zero, is
// confirmed at higher precisions.
double TAccurateValues::Settle(TMeasure measure, std::optional<double> classic) {
    long double quick = 0;
    long double bound = 0;
    const bool further = IsFurther(measure);
    const bool known = classic && Quick(measure, quick, bound);
    if (known) {
        if (const std::optional<double> chosen = settling::QuickChoice(*classic, quick, bound))
            return *chosen;
    }
    const bool mayVanish = further && !(known && std::fabs(quick) > bound);
    return Exact().Settle(measure, classic, mayVanish);
}

long double TAccurateValues::SettleExtended(TMeasure measure, std::optional<long double> classic) {
    long double quick = 0;
    long double bound = 0;
    if (classic && Quick(measure, quick, bound)) {
        if (const std::optional<long double> chosen = settling::QuickChoice(*classic, quick, bound)) {
            return *chosen;
        }
    }
    return Exact().Settle(measure, classic, false);
}

}  // namespace geomer
