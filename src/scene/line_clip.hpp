#pragma once
// The part of an infinite line that a box shows, so that a line such as the
// Euler line is drawn across the figure and not out to infinity.

#include <optional>

#include "scene/fit.hpp"

namespace geomer {

struct TSegment {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

// The segment of the line through (x1, y1) and (x2, y2) that lies in `box`
// (xmin <= xmax, ymin <= ymax, such as the figure's bounding box),
// edges included, with its ends in the direction from the first point to the
// second.  Nothing when the line misses the box or the two points coincide.
// An end on an edge has that edge's coordinate exactly, and the other
// coordinate is held inside the box.
//   through (0,0) (1,1),   box x -2..2, y -1..3   ->  (-1,-1) (2,2)
//   through (3,5) (1,5),   box x 0..10, y 0..10   ->  (10,5) (0,5)
//   through (4,0) (4,1),   box x 0..10, y 0..10   ->  (4,0) (4,10)
//   through (0,10) (1,11), box x 0..10, y 0..10   ->  (0,10) (0,10), the corner
//   through (0,20) (1,21), box x 0..10, y 0..10   ->  nothing
std::optional<TSegment> ClipLine(const TSegment& through, const TBox& box);

}  // namespace geomer
