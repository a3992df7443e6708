/*
 * Maps between model coordinates and pixels, moves the window that defines the mapping, and picks
 * and prints round decimal steps. A viewport takes its centre and scale either from a given window
 * or from the nodes' bounding box, and its four conversions use just those and the area's size.
 * Zooming and panning return new windows. Steps stay as a mantissa and a decimal exponent, so that
 * SnappedText can write values from integers.
 */
#include "scene/view.hpp"

#include <cmath>

#include "scene/fit.hpp"

namespace geomer {

namespace {

// A 1-2-5 step's mantissas, finest first, and the ratio of one decade.
constexpr int kMantissas[] = {1, 2, 5};
constexpr int kDecade = 10;
// The most steps a snapped value may count, well inside long long.
constexpr long double kMostSteps = 1e17L;

long double Power10(int exponent) {
    return std::pow(10.0L, static_cast<long double>(exponent));
}

}  // namespace

std::optional<TViewWindow> WindowForRect(double x0, double y0, double x1, double y1, int width, int height) {
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return std::nullopt;
    if (width <= 0 || height <= 0) return std::nullopt;
    // The corners may come in either order. A zero extent is refused below because the scale
    // divides by it.
    const long double extentX = std::fabs(static_cast<long double>(x1) - x0);
    const long double extentY = std::fabs(static_cast<long double>(y1) - y0);
    if (extentX == 0 || extentY == 0) return std::nullopt;
    const long double scaleX = width / extentX;
    const long double scaleY = height / extentY;
    TViewWindow window;
    window.centreX = (static_cast<long double>(x0) + x1) / 2;
    window.centreY = (static_cast<long double>(y0) + y1) / 2;
    // The smaller scale keeps the whole rectangle visible: 10 by 5 units in 200 by 200 pixels
    // gives 20 and 40, and 20 is taken.
    window.scale = scaleX < scaleY ? scaleX : scaleY;
    return window;
}

TViewport::TViewport(std::span<const TPointScene> nodes, const std::optional<TViewWindow>& window, int width,
                     int height)
    : FWidth(width), FHeight(height), FFitted(!window) {
    if (window) {
        FWindow = *window;
        return;
    }
    const std::optional<TBox> box = BoundingBox(nodes);
    // With nothing to bound, FWindow keeps its initial values.
    if (!box) return;
    const TFit fit(*box, width, height);
    FWindow.centreX = box->xmin + (static_cast<long double>(box->xmax) - box->xmin) / 2;
    FWindow.centreY = box->ymin + (static_cast<long double>(box->ymax) - box->ymin) / 2;
    FWindow.scale = fit.Scale();
}

long double TViewport::Column(long double x) const {
    return (x - FWindow.centreX) * FWindow.scale + static_cast<long double>(FWidth) / 2;
}

long double TViewport::Row(long double y) const {
    // The minus sign turns the model's upward y into rows that grow downwards; ModelY undoes it.
    return -(y - FWindow.centreY) * FWindow.scale + static_cast<long double>(FHeight) / 2;
}

long double TViewport::ModelX(long double column) const {
    return (column - static_cast<long double>(FWidth) / 2) / FWindow.scale + FWindow.centreX;
}

long double TViewport::ModelY(long double row) const {
    return -(row - static_cast<long double>(FHeight) / 2) / FWindow.scale + FWindow.centreY;
}

TViewWindow ZoomedAbout(const TViewWindow& window, long double factor, long double column, long double row,
                        int width, int height, long double minScale, long double maxScale) {
    long double scale = window.scale * factor;
    // The minimum is applied last, so it wins if the two limits cross.
    if (scale > maxScale) scale = maxScale;
    if (scale < minScale) scale = minScale;
    // The model point under the pixel stays there: its offset from the
    // centre, in pixels, is the same before and after.
    const long double dx = column - static_cast<long double>(width) / 2;
    const long double dy = row - static_cast<long double>(height) / 2;
    // With width 200, centre 0 and scale 10, column 150 shows model x 5. Doubling the scale moves
    // the centre to 5 - 50/20 = 2.5, and x 5 is still at column 150.
    const long double modelX = window.centreX + dx / window.scale;
    const long double modelY = window.centreY - dy / window.scale;
    return {modelX - dx / scale, modelY + dy / scale, scale};
}

TViewWindow Panned(const TViewWindow& window, long double dx, long double dy) {
    // Moving the figure right shifts the centre left in the model; the sign for y is opposite
    // because rows grow downwards.
    return {window.centreX - dx / window.scale, window.centreY + dy / window.scale, window.scale};
}

long double TDecimalStep::Value() const {
    return mantissa * Power10(exponent);
}

TDecimalStep StepFinerThan(long double span) {
    // Start a decade above and walk down the series until below span.
    TDecimalStep step{1, static_cast<int>(std::floor(std::log10(span))) + 1};
    for (;;) {
        for (int i = static_cast<int>(std::size(kMantissas)) - 1; i >= 0; --i) {
            const TDecimalStep candidate{kMantissas[i], step.exponent};
            if (candidate.Value() < span) return candidate;
        }
        --step.exponent;
    }
}

TDecimalStep StepAtLeast(long double span) {
    // Starts a decade below and climbs, so the first step that reaches span is the smallest: span
    // 3 passes 0.1 to 2 and returns 5.
    TDecimalStep step{1, static_cast<int>(std::floor(std::log10(span))) - 1};
    for (;;) {
        for (const int mantissa : kMantissas) {
            const TDecimalStep candidate{mantissa, step.exponent};
            if (candidate.Value() >= span) return candidate;
        }
        ++step.exponent;
    }
}

std::optional<std::string> SnappedText(long double value, const TDecimalStep& step,
                                       const std::string& separator) {
    if (!std::isfinite(value)) return std::nullopt;
    const long double count = std::round(value / step.Value());
    // This must precede the cast to long long; with a mantissa of at most 5 the product below
    // stays within 5e17.
    if (std::fabs(count) > kMostSteps) return std::nullopt;
    // The value is digits x 10^exponent exactly.
    long long digits = static_cast<long long>(count) * step.mantissa;
    int exponent = step.exponent;
    // Drops trailing zeros of the fraction only: 4.0 on step 0.5 is 40 x 10^-1 and becomes 4 x
    // 10^0.
    while (digits != 0 && exponent < 0 && digits % kDecade == 0) {
        digits /= kDecade;
        ++exponent;
    }
    // Handled before the sign, so a small negative value that rounds to zero gives "0" and not
    // "-0".
    if (digits == 0) return std::string("0");
    const bool negative = digits < 0;
    const std::string magnitude = std::to_string(negative ? -digits : digits);
    std::string text = negative ? "-" : "";
    if (exponent >= 0) {
        text += magnitude;
        text.append(static_cast<std::size_t>(exponent), '0');
        return text;
    }
    const auto fraction = static_cast<std::size_t>(-exponent);
    // Too few digits to reach the units place, so zeros fill the gap: 5 x 10^-2 gives "0", the
    // separator, then "05".
    if (magnitude.size() <= fraction) {
        text += '0';
        text += separator;
        text.append(fraction - magnitude.size(), '0');
        text += magnitude;
    } else {
        // Otherwise the last digits form the fraction: 3.74 on step 0.5 rounds to 7 steps, 35 x
        // 10^-1, and splits into "3" and "5".
        text.append(magnitude, 0, magnitude.size() - fraction);
        text += separator;
        text.append(magnitude, magnitude.size() - fraction, fraction);
    }
    return text;
}

}  // namespace geomer
