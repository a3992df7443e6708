// The quick route's text of a value where it cannot be worked out without
// writing it.

#include "geometry/quick_settle.hpp"

#include <cstdlib>
#include <string>

#include "numeric/numtext.hpp"

namespace geomer::settling {

long double WrittenText(long double value) {
    return std::strtold(FloatToStr(value, TFormatSettings{"."}).c_str(), nullptr);
}

}  // namespace geomer::settling
