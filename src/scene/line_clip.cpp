#include "scene/line_clip.hpp"

#include <utility>

#include "numeric/extended.hpp"

namespace geomer {

namespace {

// Where along the line, as t in (x1, y1) + t (dx, dy), it crosses an edge,
// and that edge: on an x edge (left or right) or a y edge (bottom or top).
struct TCrossing {
    Extended t;
    bool onXEdge = false;
    double edge = 0;
};

// The range of t in which the line is between the two edges lo and hi of one
// axis, when it moves along that axis (d is not zero).
void AxisRange(double start, Extended d, double lo, double hi, bool xAxis, TCrossing& enter,
               TCrossing& leave) {
    TCrossing atLo{(Extended(lo) - start) / d, xAxis, lo};
    TCrossing atHi{(Extended(hi) - start) / d, xAxis, hi};
    if (d < Extended(0)) std::swap(atLo, atHi);
    enter = atLo;
    leave = atHi;
}

double Clamped(double v, double lo, double hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace

std::optional<TSegment> ClipLine(const TSegment& through, const TBox& box) {
    const Extended dx = Extended(through.x2) - through.x1;
    const Extended dy = Extended(through.y2) - through.y1;
    if (dx == Extended(0) && dy == Extended(0)) return std::nullopt;
    if (dx == Extended(0) && (through.x1 < box.xmin || through.x1 > box.xmax)) return std::nullopt;
    if (dy == Extended(0) && (through.y1 < box.ymin || through.y1 > box.ymax)) return std::nullopt;

    // Every t on the line is allowed by an axis along which it does not move.
    TCrossing enter, leave;
    if (dx != Extended(0)) {
        AxisRange(through.x1, dx, box.xmin, box.xmax, true, enter, leave);
    }
    if (dy != Extended(0)) {
        TCrossing enterY, leaveY;
        AxisRange(through.y1, dy, box.ymin, box.ymax, false, enterY, leaveY);
        if (dx == Extended(0)) {
            enter = enterY;
            leave = leaveY;
        } else {
            if (enterY.t > enter.t) enter = enterY;
            if (leaveY.t < leave.t) leave = leaveY;
        }
    }
    if (enter.t > leave.t) return std::nullopt;

    const auto end = [&](const TCrossing& c, double& x, double& y) {
        if (c.onXEdge) {
            x = c.edge;
            y = Clamped(ToDouble(Extended(through.y1) + c.t * dy), box.ymin, box.ymax);
        } else {
            y = c.edge;
            x = Clamped(ToDouble(Extended(through.x1) + c.t * dx), box.xmin, box.xmax);
        }
    };
    TSegment s;
    end(enter, s.x1, s.y1);
    end(leave, s.x2, s.y2);
    return s;
}

}  // namespace geomer
