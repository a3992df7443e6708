#include "geometry/classic_bounds.hpp"

#include <cfloat>
#include <cmath>
#include <limits>

namespace geomer {

long double ClassicDistanceBound(double distance) {
    if (!(distance >= DBL_MIN)) return kNoClassicBound;
    // Four 80-bit roundings of the sum of squares, halved by the root, the
    // root's own, and the double's.
    return distance * (kDoubleUnit + 8 * kExtendedUnit);
}

long double ClassicPerimeterBound(double ab, double bc, double ac, double perimeter) {
    const long double sides = ClassicDistanceBound(ab) + ClassicDistanceBound(bc) + ClassicDistanceBound(ac);
    return (sides + std::fabs(perimeter) * (kDoubleUnit + 4 * kExtendedUnit)) * kBoundPadding;
}

long double ClassicMidpointBound(double from, double to, double mid) {
    // from + 0 / 2 is from, exactly.
    if (from == to) return 0;
    const long double difference = std::fabs(static_cast<long double>(to) - from);
    // Below the normal doubles the rounding to a double is absolute.
    const long double subnormal = std::fabs(mid) < DBL_MIN ? std::numeric_limits<double>::denorm_min() : 0;
    return (std::fabs(mid) * (kDoubleUnit + 2 * kExtendedUnit) + difference * 2 * kExtendedUnit + subnormal) *
           kBoundPadding;
}

long double ClassicCentroidBound(double first, double second, double third, long double centroid) {
    const long double terms =
            std::fabs(static_cast<long double>(first)) + std::fabs(second) + std::fabs(third);
    return (terms * kExtendedUnit + std::fabs(centroid) * 2 * kExtendedUnit) * kBoundPadding;
}

}  // namespace geomer
