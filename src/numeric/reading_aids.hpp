#pragma once
// Ways of reading a report, all off at start: the working under every
// result, a line in degrees, minutes and seconds after every angle in
// degrees, and every number to a count of places (kPlacesAsIs: the report's
// own 15 significant digits).  The calculation and the solver take them as a
// value, as they take the number format.

#include "numeric/fixed_places.hpp"

namespace geomer {

struct TReadingAids {
    bool steps = false;
    bool dms = false;
    int places = kPlacesAsIs;

    bool operator==(const TReadingAids&) const = default;
};

}  // namespace geomer
