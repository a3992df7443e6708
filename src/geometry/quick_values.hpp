#pragma once
// The quick route's values of one triangle: every measure in 80-bit
// arithmetic with its error bound (`TBound`), each worked out once, on
// first request.  The report and the figure read points twice, and the
// values that share their steps (an angle in radians and in degrees, a
// point's two coordinates) are worked out together.
//
// Example:
//   TQuickValues(coordinates 0 0 1E6 0 5E5 1).Get(Area) -> {500000, about 1e-13}

#include <array>
#include <bitset>

#include "geometry/accurate.hpp"
#include "geometry/bounded.hpp"
#include "geometry/true_formulas.hpp"

namespace geomer {

class TQuickValues {
public:
    explicit TQuickValues(const TTriangleDefinition& definition);

    const settling::TBound& Get(TMeasure measure) {
        if (!FKnown[Index(measure)]) Compute(measure);
        return FValues[Index(measure)];
    }

private:
    static std::size_t Index(TMeasure measure) { return static_cast<std::size_t>(measure); }

    void Keep(TMeasure measure, const settling::TBound& value) {
        FValues[Index(measure)] = value;
        FKnown.set(Index(measure));
    }
    void KeepAngle(TMeasure radians, TMeasure degrees, const settling::TBound& dot);
    void KeepPoint(TMeasure x, TMeasure y, const std::array<settling::TBound, 2>& point);
    // `m` and the values worked out with it.
    void Compute(TMeasure m);
    void ComputeOne(TMeasure m);

    settling::TCore<settling::TBound> FCore;
    std::array<settling::TBound, kMeasureCount> FValues{};
    std::bitset<kMeasureCount> FKnown;
};

}  // namespace geomer
