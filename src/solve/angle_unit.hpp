#pragma once

namespace geomer {

// The unit in which an angle is typed and first computed.
enum class TAngleUnit { Degrees, Radians };

}  // namespace geomer
