// Rendering of the display list: axis marks, then every node, the whole
// scene scaled by one factor and centred so that its bounding box fills five
// sixths of the area in the tighter direction.
//
// The fitting needs at least one node and a positive extent in x and in y
// that gives a scale within the double range.  Any other scene is drawn
// without a fault:
//   - no picture: nothing at all;
//   - no node: the axis marks only;
//   - an axis with zero extent, or whose fit quotient is not a finite double,
//     gives no scale; the scale is that of the other axis, or 1 when neither
//     has one.  An axis of zero extent then maps every point to its centre;
//   - a mapped value that is not finite (nodes at infinity or NaN) goes to
//     the centre of its axis, and any other value is held to +-2^30 pixels so
//     that the arithmetic on pixel positions stays inside int.

#include <cmath>
#include <limits>
#include <optional>

#include "numeric/extended.hpp"
#include "scene/scene.hpp"

namespace geomer {

namespace {

constexpr long double kPixelLimit = 1 << 30;

// a + b held inside the int range (canvas sizes are not checked).
int AddClamped(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// The nearest integer (halves to even) to a mapped value.
int ToPixel(long double value, int size) {
    if (std::isnan(value)) value = static_cast<long double>(size) / 2;
    if (value > kPixelLimit) value = kPixelLimit;
    if (value < -kPixelLimit) value = -kPixelLimit;
    // lrintl rounds in the default mode, to nearest with halves to even,
    // without the save and restore of the FPU state that nearbyintl costs.
    return static_cast<int>(std::lrintl(value));
}

// Pixels per model unit that fit the extent lo..hi, enlarged by a fifth, into
// `size` pixels; none when the extent is zero or the quotient is not a double.
std::optional<double> FitScale(int size, double lo, double hi) {
    try {
        const Extended extent = Extended(hi) - Extended(lo);
        if (extent == Extended(0)) return std::nullopt;
        const double scale = ToDouble(Extended(size) / (extent + extent / Extended(5)));
        if (std::isnan(scale)) return std::nullopt;
        return scale;
    } catch (const EMathError&) {
        return std::nullopt;
    }
}

// One axis of the fit: the box lo..hi and the scale of the current call.
struct TAxisFit {
    double lo;
    double hi;
    double scale;

    // ((v - lo) - (hi - lo) / 2) * scale + size / 2, negated before the
    // multiplication for the downward screen y.
    int Map(double v, int size, bool flip) const {
        try {
            Extended offset = (Extended(v) - Extended(lo)) - (Extended(hi) - Extended(lo)) / Extended(2);
            if (flip) offset = -offset;
            const Extended value = offset * Extended(scale) + Extended(size) / Extended(2);
            return ToPixel(value.Raw(), size);
        } catch (const EMathError&) {
            return ToPixel(std::numeric_limits<long double>::quiet_NaN(), size);
        }
    }
};

}  // namespace

void TDrawScene::Draw() const {
    if (FPicture == nullptr) return;
    TCanvas& canvas = *FPicture;

    canvas.SetBrushStyle(TBrushStyle::bsClear);
    canvas.SetPenColor(clBlack);

    canvas.TextOut(1, 1, "^ Y");
    canvas.MoveTo(5, 10);
    canvas.LineTo(5, 14);
    canvas.TextOut(AddClamped(canvas.Width(), -30), AddClamped(canvas.Height(), -20), " -> X");

    if (FList.empty()) return;

    // Bounding box of every node point.
    double xmin = FList[0]->x;
    double xmax = xmin;
    double ymin = FList[0]->y;
    double ymax = ymin;
    for (std::size_t i = 1; i < FList.size(); ++i) {
        const TPointScene& p = *FList[i];
        if (p.x > xmax) xmax = p.x;
        if (p.x < xmin) xmin = p.x;
        if (p.y > ymax) ymax = p.y;
        if (p.y < ymin) ymin = p.y;
    }

    // One scale for both axes: the tighter fit, the vertical one on a tie.
    const std::optional<double> scaleX = FitScale(canvas.Width(), xmin, xmax);
    const std::optional<double> scaleY = FitScale(canvas.Height(), ymin, ymax);
    double scale = 1;
    if (scaleX && scaleY) {
        scale = *scaleX < *scaleY ? *scaleX : *scaleY;
    } else if (scaleX) {
        scale = *scaleX;
    } else if (scaleY) {
        scale = *scaleY;
    }

    const TAxisFit fitX{xmin, xmax, scale};
    const TAxisFit fitY{ymin, ymax, scale};
    auto MapX = [&](double x) { return fitX.Map(x, canvas.Width(), false); };
    auto MapY = [&](double y) { return fitY.Map(y, canvas.Height(), true); };

    double sx = 0;
    double sy = 0;
    for (const auto& item : FList) {
        const TPointScene& p = *item;
        switch (p.node) {
            case TTypeNode::bl:
            case TTypeNode::bc:
            case TTypeNode::br:
                sx = p.x;
                sy = p.y;
                break;
            case TTypeNode::el:
                canvas.SetPenColor(p.Color);
                canvas.MoveTo(MapX(sx), MapY(sy));
                canvas.LineTo(MapX(p.x), MapY(p.y));
                break;
            case TTypeNode::ec:
                canvas.SetPenColor(p.Color);
                canvas.Ellipse(MapX(sx), MapY(sy), MapX(p.x), MapY(p.y));
                break;
            case TTypeNode::er:
                canvas.SetPenColor(p.Color);
                canvas.Rectangle(MapX(sx), MapY(sy), MapX(p.x), MapY(p.y));
                break;
            case TTypeNode::tx: {
                const int X = MapX(p.x);
                const int Y = MapY(p.y);
                canvas.SetPenColor(p.Color);
                canvas.SetBrushColor(p.Color);
                canvas.Ellipse(X - 2, Y - 2, X + 2, Y + 2);
                canvas.SetBrushStyle(TBrushStyle::bsClear);
                // Left half: label to the left of the dot; upper half: above it.
                const int dx = X < canvas.Width() / 2 ? -10 : 2;
                const int dy = Y < canvas.Height() / 2 ? -14 : 2;
                canvas.TextOut(X + dx, Y + dy, p.Text.ToUtf8());
                break;
            }
        }
    }
}

}  // namespace geomer
