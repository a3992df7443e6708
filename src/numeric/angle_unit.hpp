#pragma once

namespace geomer {

// The unit in which an angle is typed: the angle page of the window, the
// solver.
enum class TAngleUnit { Degrees, Radians };

}  // namespace geomer
