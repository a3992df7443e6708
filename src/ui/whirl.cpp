#include "ui/whirl.hpp"

namespace geomer {

TWhirlFrame WhirlFrame(std::int32_t width, std::int32_t height, TWhirlPhase& phase) {
    TWhirlFrame frame;
    std::array<TWhirlPoint, 4> p{{{0, 0}, {width, 0}, {width, height}, {0, height}}};
    std::int32_t s = phase.WhirlShade;
    std::int8_t d = phase.WhirlDir;

    frame[0] = {p, s, WhirlColor(s)};
    for (int i = 1; i < kWhirlPolygons; ++i) {
        // Each corner moves a twentieth of the way toward where the next corner
        // was before this step.  C++ division truncates toward zero, which is
        // what keeps the innermost squares from moving at all.
        const TWhirlPoint q = p[0];
        for (int k = 0; k < 4; ++k) {
            const TWhirlPoint next = k < 3 ? p[k + 1] : q;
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
    if (phase.WhirlShade >= 255) phase.WhirlDir = +1;
    if (phase.WhirlShade <= 0) phase.WhirlDir = -1;
    phase.WhirlShade -= 5 * phase.WhirlDir;
    return frame;
}

}  // namespace geomer
