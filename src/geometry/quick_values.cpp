// The quick route's values: the measure formulas instantiated for 80-bit
// values with error bounds.

#include "geometry/quick_values.hpp"

namespace geomer {

using settling::TBound;

TQuickValues::TQuickValues(const TTriangleDefinition& definition)
    : FCore(settling::MakeCore<TBound>(definition)) {}

// The angle comes from twoS and the dot product together, with no side length or arc cosine: a dot
// of 0 gives pi/2 and 90 degrees, a negative one an obtuse angle.
void TQuickValues::KeepAngle(TMeasure radians, TMeasure degrees, const TBound& dot) {
    const TBound angle = settling::Atan2(FCore.twoS, dot);
    Keep(radians, angle);
    Keep(degrees, settling::ToDegrees(angle));
}

void TQuickValues::KeepPoint(TMeasure x, TMeasure y, const std::array<TBound, 2>& point) {
    Keep(x, point[0]);
    Keep(y, point[1]);
}

// Each path must keep m itself, because Get reads its slot right afterwards without another check.
void TQuickValues::Compute(TMeasure m) {
    using enum TMeasure;
    if (m == AngleA || m == DegreesA) return KeepAngle(AngleA, DegreesA, FCore.dA);
    if (m == AngleB || m == DegreesB) return KeepAngle(AngleB, DegreesB, FCore.dB);
    if (m == AngleC || m == DegreesC) return KeepAngle(AngleC, DegreesC, FCore.dC);
    if (m == CenterInX || m == CenterInY) return KeepPoint(CenterInX, CenterInY, settling::Incenter(FCore));
    if (m == CenterOutX || m == CenterOutY) {
        return KeepPoint(CenterOutX, CenterOutY, settling::Circumcenter(FCore));
    }
    // Reached only by measures that share no steps above, so just this one slot is filled.
    Keep(m, settling::Value(FCore, m));
}

}  // namespace geomer
