#pragma once
// Which part of the model plane the drawing area shows.
//
// By default the figure is fitted to the area (scene/fit.hpp).  A view window
// replaces the fitting: the model point at the area's centre and one scale
// for both axes, in pixels per model unit.  Zooming and panning in the window
// and geomer-calc's --view give one; "fitted" is simply no window.  A window
// does not depend on the nodes, so the figure keeps still under the pointer
// while a vertex is dragged and the nodes change.
//
// TViewport maps both ways, for the fitted figure and for a window alike;
// positions are unrounded pixels in long double, so that a figure zoomed a
// million times is clipped before anything becomes an integer.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "scene/scene.hpp"

namespace geomer {

// The window that shows the model rectangle (x0, y0)-(x1, y1) (corners in
// either order) whole and centred on an area of width x height: the larger
// of the two quotients of extent by size decides.  nullopt for a rectangle
// with no width or height, or with a coordinate that is not finite.
//   (0, 0)-(4, 3) on 400 x 300 -> centre (2, 1.5), scale 100
//   (0, 0)-(4, 3) on 400 x 600 -> centre (2, 1.5), scale 100 (the x extent decides)
//   (0, 0)-(4, 0) -> nullopt
std::optional<TViewWindow> WindowForRect(double x0, double y0, double x1, double y1, int width, int height);

class TViewport {
public:
    // The figure of `nodes` fitted to the area (no window), or the window.
    TViewport(std::span<const TPointScene> nodes, const std::optional<TViewWindow>& window, int width,
              int height);

    bool Fitted() const { return FFitted; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    long double Scale() const { return FWindow.scale; }

    // Model to unrounded pixels, y flipped:
    //   window centre (2, 1.5), scale 100, area 400 x 300: x 0 -> 0, x 4 -> 400; y 0 -> 300, y 3 -> 0
    long double Column(long double x) const;
    long double Row(long double y) const;
    // Pixels to model, the inverse: column 200 -> x 2, row 0 -> y 3 in the window above.
    long double ModelX(long double column) const;
    long double ModelY(long double row) const;

    // The window that shows what this viewport shows (for the fitted figure:
    // the box's centre at the fitted scale, which maps every node within
    // half a pixel of where the fitting puts it).
    const TViewWindow& Window() const { return FWindow; }

private:
    TViewWindow FWindow;
    int FWidth;
    int FHeight;
    bool FFitted;
};

// The window scaled by `factor` about the pixel (column, row), which keeps
// its model point; the scale is held to minScale..maxScale.
//   centre (0, 0), scale 1, area 100 x 100, factor 2 about (100, 50) -> centre (25, 0), scale 2
TViewWindow ZoomedAbout(const TViewWindow& window, long double factor, long double column, long double row,
                        int width, int height, long double minScale, long double maxScale);

// The window moved so that the picture follows the pointer by (dx, dy) pixels.
//   centre (0, 0), scale 2, (10, -4) -> centre (-5, -2)
TViewWindow Panned(const TViewWindow& window, long double dx, long double dy);

// A step of the 1-2-5 series: mantissa x 10^exponent, mantissa 1, 2 or 5.
struct TDecimalStep {
    int mantissa = 1;
    int exponent = 0;
    long double Value() const;
};

// The coarsest step of the series that is finer than `span` (> 0):
//   1 -> 5E-1;  0.3 -> 2E-1;  7 -> 5;  0.01 -> 5E-3;  250 -> 200
TDecimalStep StepFinerThan(long double span);
// The finest step of the series that is at least `span` (> 0):
//   1 -> 1;  0.3 -> 5E-1;  7 -> 10;  0.011 -> 2E-2
TDecimalStep StepAtLeast(long double span);

// `value` rounded to the nearest multiple of `step` (halves away from zero),
// written with just the digits the step has, in the decimal separator of
// `format`; nullopt when the multiple is too far out to count exactly
// (more than 10^17 steps) or the value is not finite.
//   2.50037841796875, step 1E-2, "," -> "2,5";  -0.004, step 5E-3 -> "-0,005"
//   1234.4, step 200 -> "1200";  0.0001, step 1E-1 -> "0"
std::optional<std::string> SnappedText(long double value, const TDecimalStep& step,
                                       const std::string& separator);

}  // namespace geomer
