/*
 * Turns the extent of the scene's nodes into one scale shared by both axes, then maps model
 * coordinates to integer pixels about the centre of the area. The bounding box comes first, since
 * the scale is derived from it; degenerate extents and arithmetic faults yield fallbacks instead
 * of escaping as EMathError.
 */
#include "scene/fit.hpp"

#include <cmath>
#include <limits>

#include "numeric/extended.hpp"

namespace geomer {

namespace {

// The box is enlarged by a fifth of its extent: 5/6 of the area is filled.
constexpr int kMarginDivisor = 5;

}  // namespace

std::optional<TBox> BoundingBox(std::span<const TPointScene> nodes) {
    if (nodes.empty()) return std::nullopt;
    // Seeded from the first node, not from zero, so the origin does not stretch the box.
    TBox box{nodes[0].x, nodes[0].x, nodes[0].y, nodes[0].y};
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const TPointScene& p = nodes[i];
        if (p.x > box.xmax) box.xmax = p.x;
        if (p.x < box.xmin) box.xmin = p.x;
        if (p.y > box.ymax) box.ymax = p.y;
        if (p.y < box.ymin) box.ymin = p.y;
    }
    return box;
}

std::optional<double> FitScale(int size, double lo, double hi) {
    try {
        const Extended extent = Extended(hi) - Extended(lo);
        if (extent == Extended(0)) return std::nullopt;
        // For size 600 and a range of 0 to 10, the enlarged extent is 12 and the scale 50, so the
        // figure spans 500 pixels.
        const double scale = ToDouble(Extended(size) / (extent + extent / Extended(kMarginDivisor)));
        if (std::isnan(scale)) return std::nullopt;
        return scale;
    } catch (const EMathError&) {
        return std::nullopt;
    }
}

TFit::TFit(const TBox& box, int width, int height) : FX(box.xmin, box.xmax), FY(box.ymin, box.ymax) {
    const std::optional<double> scaleX = FitScale(width, box.xmin, box.xmax);
    const std::optional<double> scaleY = FitScale(height, box.ymin, box.ymax);
    if (scaleX && scaleY) {
        // The smaller scale wins, so the figure fits both ways undistorted; an axis without extent
        // leaves the choice to the other.
        FScale = *scaleX < *scaleY ? *scaleX : *scaleY;
    } else if (scaleX) {
        FScale = *scaleX;
    } else if (scaleY) {
        FScale = *scaleY;
    }
    FFlippedScale = -FScale;
}

TFit::TAxis::TAxis(double low, double high)
    : lo(low), hi(high), halfExtent((static_cast<long double>(high) - low) / 2) {}

// `pixels` needs at least nodes.size() elements; further ones stay untouched, which lets
// TNodePlacer keep the origin's pixel last.
void TFit::Place(std::span<const TPointScene> nodes, int width, int height, std::span<TPixel> pixels) const {
    for (std::size_t i = 0; i < nodes.size(); ++i) pixels[i].column = Column(nodes[i].x, width);
    for (std::size_t i = 0; i < nodes.size(); ++i) pixels[i].row = Row(nodes[i].y, height);
}

// A mapped value outside the pixel range, or a fault on the way: the same
// sums through Extended, NaN to the centre and the rest held to the limit.
int TFit::MapChecked(const TAxis& axis, double v, int size, bool flip) const {
    const long double centre = static_cast<long double>(size) / 2;
    long double value = centre;
    try {
        Extended offset =
                (Extended(v) - Extended(axis.lo)) - (Extended(axis.hi) - Extended(axis.lo)) / Extended(2);
        if (flip) offset = -offset;
        value = (offset * Extended(FScale) + Extended(size) / Extended(2)).Raw();
    } catch (const EMathError&) {
        value = centre;
    }
    // Tested before the limits, because NaN compares false with both and would reach the rounding.
    if (std::isnan(value)) value = centre;
    if (value > kPixelLimit) value = kPixelLimit;
    if (value < -kPixelLimit) value = -kPixelLimit;
    return RoundHalfEven(value);
}

}  // namespace geomer
