#include "scene/fit.hpp"

#include <cmath>
#include <limits>

#include "numeric/extended.hpp"

namespace geomer {

namespace {

constexpr long double kPixelLimit = 1 << 30;
// The box is enlarged by a fifth of its extent: 5/6 of the area is filled.
constexpr int kMarginDivisor = 5;

// The nearest integer to |value| <= 2^30, halves to even, as lrintl gives in
// the default rounding mode, without a call: adding 1.5 x 2^63 leaves no
// fraction bits in the 64-bit significand, so the sum is rounded to a whole
// number in that mode, and subtracting it again is exact.
//   2.5 -> 2;  3.5 -> 4;  -0.5 -> 0;  1.4999 -> 1
int RoundHalfEven(long double value) {
    constexpr long double kShift = 0x1.8p63L;
    const long double whole = (value + kShift) - kShift;
    return static_cast<int>(static_cast<double>(whole));
}

// The nearest integer (halves to even) to a mapped value.
int ToPixel(long double value, int size) {
    if (std::isnan(value)) value = static_cast<long double>(size) / 2;
    if (value > kPixelLimit) value = kPixelLimit;
    if (value < -kPixelLimit) value = -kPixelLimit;
    return RoundHalfEven(value);
}

int MapAxisChecked(double v, double lo, double hi, double scale, int size, bool flip) {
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

std::optional<TBox> BoundingBox(std::span<const TPointScene> nodes) {
    if (nodes.empty()) return std::nullopt;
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
        FScale = *scaleX < *scaleY ? *scaleX : *scaleY;
    } else if (scaleX) {
        FScale = *scaleX;
    } else if (scaleY) {
        FScale = *scaleY;
    }
}

TFit::TAxis::TAxis(double low, double high)
    : lo(low), hi(high), halfExtent((static_cast<long double>(high) - low) / 2) {}

// The same sums as the checked route, with the parts that do not depend on
// the point worked out once (they are exact or rounded alike).  An infinity
// or a NaN, given or made by a step, carries through every later step, so a
// finite result means no step overflowed or became invalid: it is the
// checked result.  Anything else takes the checked route, faults included.
int TFit::Map(const TAxis& axis, double v, int size, bool flip) const {
    long double offset = (static_cast<long double>(v) - axis.lo) - axis.halfExtent;
    if (flip) offset = -offset;
    const long double value = offset * static_cast<long double>(FScale) + static_cast<long double>(size) / 2;
    if (std::isfinite(value) && std::fabs(value) <= kPixelLimit) return RoundHalfEven(value);
    return MapAxisChecked(v, axis.lo, axis.hi, FScale, size, flip);
}

int TFit::Column(double x, int width) const {
    return Map(FX, x, width, false);
}

int TFit::Row(double y, int height) const {
    return Map(FY, y, height, true);
}

}  // namespace geomer
