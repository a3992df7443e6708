#include "ui/whirl.hpp"

#include <cstddef>

namespace geomer {

TWhirlFrame WhirlFrame(std::int32_t width, std::int32_t height, TWhirlPhase& phase) {
    TWhirlFrame frame;
    std::array<TWhirlPoint, 4> p{{{0, 0}, {width, 0}, {width, height}, {0, height}}};
    std::int32_t s = phase.shade;
    std::int8_t d = phase.direction;

    frame[0] = {p, s, WhirlColor(s)};
    for (std::size_t i = 1; i < frame.size(); ++i) {
        // Each corner moves a twentieth of the way toward where the next corner
        // was before this step.  C++ division truncates toward zero, which is
        // what keeps the innermost squares from moving at all.
        const TWhirlPoint q = p[0];
        for (std::size_t k = 0; k < p.size(); ++k) {
            const TWhirlPoint next = k + 1 < p.size() ? p[k + 1] : q;
            p[k].x += (next.x - p[k].x) / 20;
            p[k].y += (next.y - p[k].y) / 20;
        }
        // Inside a frame +1 raises the shade ...
        if (s >= 255) d = -1;
        if (s <= 0) d = +1;
        s += 5 * d;
        frame[i] = {p, s, WhirlColor(s)};
    }

    // ... while from frame to frame +1 lowers it.
    if (phase.shade >= 255) phase.direction = +1;
    if (phase.shade <= 0) phase.direction = -1;
    phase.shade -= 5 * phase.direction;
    return frame;
}

}  // namespace geomer
