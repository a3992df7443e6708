#pragma once
// The animated picture of the About window: nested squares, each turned a
// little further clockwise, in shades of purple that pulse from frame to
// frame.  Pure integer logic; the window only paints the polygons.

#include <array>
#include <cstdint>

#include "scene/canvas.hpp"  // TColor

namespace geomer {

// The colour phase carried from one frame to the next.  The About window
// keeps one for as long as it lives, so closing and reopening it goes on
// where the animation stopped.
struct TWhirlPhase {
    std::int32_t shade = 250;    // shade with which the next frame starts, 0..255
    std::int8_t direction = -1;  // +1 or -1, see WhirlFrame

    friend bool operator==(const TWhirlPhase&, const TWhirlPhase&) = default;
};

struct TWhirlPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const TWhirlPoint&, const TWhirlPoint&) = default;
};

struct TWhirlPolygon {
    std::array<TWhirlPoint, 4> points{};  // clockwise from the "top left" corner
    std::int32_t shade = 0;               // 0..255
    TColor color = 0;                     // red = blue = shade, green = 0
};

inline constexpr int kWhirlPolygons = 56;
using TWhirlFrame = std::array<TWhirlPolygon, kWhirlPolygons>;

// Red = shade, green = 0, blue = shade: black at 0, magenta at 255.
constexpr TColor WhirlColor(std::int32_t shade) {
    return static_cast<TColor>(shade) * 65537u;
}

// One frame for a picture of width x height pixels, to be painted in order,
// each polygon filled and outlined in its colour.  Starts at the phase's
// shade and advances the phase to the next frame's start.
TWhirlFrame WhirlFrame(std::int32_t width, std::int32_t height, TWhirlPhase& phase);

}  // namespace geomer
