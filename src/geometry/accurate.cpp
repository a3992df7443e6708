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
        // Twice the area stands clear of zero in the quick route, or the exact
        // cross product decides.
        const settling::TBound* area = Quick(TMeasure::Area);
        const bool clear = area != nullptr && area->v > area->e;
        FFlat = !FDefinition.bySides && !clear && Exact().Flat();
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

// The further elements are formed from square roots and quotients whose
// rounding can leave a true zero as noise (a bisector's foot on an axis):
// such a value, unless the bounded quick route holds it clear of zero, is
// confirmed at higher precisions.
double TAccurateValues::Settle(TMeasure measure, std::optional<double> classic) {
    const settling::TBound* quick = classic ? Quick(measure) : nullptr;
    if (quick != nullptr) {
        if (const std::optional<double> chosen = settling::QuickChoice(*classic, quick->v, quick->e))
            return *chosen;
    }
    const bool mayVanish = IsFurther(measure) && !(quick != nullptr && std::fabs(quick->v) > quick->e);
    return Exact().Settle(measure, classic, mayVanish);
}

long double TAccurateValues::SettleExtended(TMeasure measure, std::optional<long double> classic) {
    const settling::TBound* quick = classic ? Quick(measure) : nullptr;
    if (quick != nullptr) {
        if (const std::optional<long double> chosen = settling::QuickChoice(*classic, quick->v, quick->e)) {
            return *chosen;
        }
    }
    return Exact().Settle(measure, classic, false);
}

}  // namespace geomer
