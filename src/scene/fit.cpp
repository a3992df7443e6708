#include "scene/fit.hpp"

#include <cmath>
#include <limits>

#include "numeric/extended.hpp"

namespace geomer {

namespace {

constexpr long double kPixelLimit = 1 << 30;
// The box is enlarged by a fifth of its extent: 5/6 of the area is filled.
constexpr int kMarginDivisor = 5;

// The nearest integer (halves to even) to a mapped value.
int ToPixel(long double value, int size) {
    if (std::isnan(value)) value = static_cast<long double>(size) / 2;
    if (value > kPixelLimit) value = kPixelLimit;
    if (value < -kPixelLimit) value = -kPixelLimit;
    // lrintl rounds in the default mode, to nearest with halves to even,
    // without the save and restore of the FPU state that nearbyintl costs.
    return static_cast<int>(std::lrintl(value));
}

int MapAxis(double v, double lo, double hi, double scale, int size, bool flip) {
    // The same sums without the checks first.  An infinity or a NaN, given
    // or made by a step, carries through every later step, so a finite result
    // means no step overflowed or became invalid: it is the checked result.
    // Anything else takes the checked route, faults included.
    {
        const long double vl = v;
        const long double lol = lo;
        const long double hil = hi;
        long double offset = (vl - lol) - (hil - lol) / 2;
        if (flip) offset = -offset;
        const long double value =
                offset * static_cast<long double>(scale) + static_cast<long double>(size) / 2;
        if (std::isfinite(value)) return ToPixel(value, size);
    }
    try {
        Extended offset = (Extended(v) - Extended(lo)) - (Extended(hi) - Extended(lo)) / Extended(2);
        if (flip) offset = -offset;
        const Extended value = offset * Extended(scale) + Extended(size) / Extended(2);
        return ToPixel(value.Raw(), size);
    } catch (const EMathError&) {
        return ToPixel(std::numeric_limits<long double>::quiet_NaN(), size);
    }
}

}  // namespace

std::optional<TBox> BoundingBox(const std::vector<std::unique_ptr<TPointScene>>& nodes) {
    if (nodes.empty()) return std::nullopt;
    TBox box{nodes[0]->x, nodes[0]->x, nodes[0]->y, nodes[0]->y};
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const TPointScene& p = *nodes[i];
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
        const double scale = ToDouble(Extended(size) / (extent + extent / Extended(kMarginDivisor)));
        if (std::isnan(scale)) return std::nullopt;
        return scale;
    } catch (const EMathError&) {
        return std::nullopt;
    }
}

TFit::TFit(const TBox& box, int width, int height) : FBox(box) {
    const std::optional<double> scaleX = FitScale(width, box.xmin, box.xmax);
    const std::optional<double> scaleY = FitScale(height, box.ymin, box.ymax);
    if (scaleX && scaleY) {
        FScale = *scaleX < *scaleY ? *scaleX : *scaleY;
    } else if (scaleX) {
        FScale = *scaleX;
    } else if (scaleY) {
        FScale = *scaleY;
    }
}

int TFit::Column(double x, int width) const {
    return MapAxis(x, FBox.xmin, FBox.xmax, FScale, width, false);
}

int TFit::Row(double y, int height) const {
    return MapAxis(y, FBox.ymin, FBox.ymax, FScale, height, true);
}

}  // namespace geomer
