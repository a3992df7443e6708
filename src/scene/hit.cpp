/*
 * Turns the pixel and the tolerance into model units once, then measures every candidate there.
 * Lines and circles take their start from the entry just before them in the node list, so the
 * candidates must index the full list in its drawing order. Points and outlines keep separate best
 * matches, which are weighed against each other only at the end.
 */
#include "scene/hit.hpp"

#include <cmath>

namespace geomer {

namespace {

// Projects the point onto the line through a and b and holds t to 0..1, so beyond an end the
// distance is to that end: a (0, 0), b (4, 0), point (6, 0) gives t 1.5, held to 1, distance 2.
long double SegmentDistance(long double px, long double py, const TPointScene& a, const TPointScene& b) {
    const long double dx = static_cast<long double>(b.x) - a.x;
    const long double dy = static_cast<long double>(b.y) - a.y;
    const long double length2 = dx * dx + dy * dy;
    long double t = 0;
    // With a and b equal, t stays 0 and the distance is to a, without a division by zero.
    if (length2 > 0) t = ((px - a.x) * dx + (py - a.y) * dy) / length2;
    if (t < 0) t = 0;
    if (t > 1) t = 1;
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

// The distance to the outline of the circle in the box a-b (for a box that
// is not square, to the circle of the mean radius: near enough to point at).
long double CircleDistance(long double px, long double py, const TPointScene& a, const TPointScene& b) {
    const long double cx = (static_cast<long double>(a.x) + b.x) / 2;
    const long double cy = (static_cast<long double>(a.y) + b.y) / 2;
    // The mean of the two half-extents: a 4 x 2 box has 2 and 1, so (4 + 2) / 4 = 1.5.
    const long double r = (std::fabs(static_cast<long double>(b.x) - a.x) +
                           std::fabs(static_cast<long double>(b.y) - a.y)) /
                          4;
    return std::fabs(std::hypot(px - cx, py - cy) - r);
}

}  // namespace

std::optional<std::size_t> HitNode(std::span<const TPointScene> nodes,
                                   std::span<const std::size_t> candidates, const TViewport& view,
                                   long double column, long double row, long double tolerance) {
    const long double x = view.ModelX(column);
    const long double y = view.ModelY(row);
    const long double reach = tolerance / view.Scale();
    std::optional<std::size_t> point;
    std::optional<std::size_t> other;
    // Both bests start at the reach, so the one comparison also enforces the tolerance; on a tie
    // the later candidate wins.
    long double pointDistance = reach;
    long double otherDistance = reach;
    for (const std::size_t index : candidates) {
        if (index >= nodes.size()) continue;
        const TPointScene& node = nodes[index];
        long double d = 0;
        switch (node.node) {
            case TTypeNode::tx:
                d = std::hypot(x - node.x, y - node.y);
                if (d <= pointDistance) {
                    pointDistance = d;
                    point = index;
                }
                continue;
            case TTypeNode::el:
                if (index == 0) continue;
                d = SegmentDistance(x, y, nodes[index - 1], node);
                break;
            case TTypeNode::ec:
                if (index == 0) continue;
                d = CircleDistance(x, y, nodes[index - 1], node);
                break;
            case TTypeNode::bl:
            case TTypeNode::bc:
            case TTypeNode::br:
            case TTypeNode::er: continue;
        }
        if (d <= otherDistance) {
            otherDistance = d;
            other = index;
        }
    }
    // A point at 0.04 wins over a line at 0.01.
    return point ? point : other;
}

}  // namespace geomer
