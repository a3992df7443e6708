#pragma once
// Fitting a figure to the drawing area: the bounding box of the nodes, one
// scale for both axes, and the mapping of model points to pixels.  The box,
// enlarged by a fifth, fills the area in the tighter direction, so the figure
// covers five sixths of it there, centred in both directions.
//
// The fitting needs a positive extent in x and in y that gives a scale within
// the double range.  Anything else still maps without a fault:
//   - an axis with zero extent, or whose fit quotient is not a finite double,
//     gives no scale; the scale is that of the other axis, or 1 when neither
//     has one.  An axis of zero extent then maps every point to its centre;
//   - a mapped value that is not finite (nodes at infinity or NaN) goes to
//     the centre of its axis, and any other value is held to +-2^30 pixels so
//     that the arithmetic on pixel positions stays inside int.

#include <optional>
#include <span>
#include <vector>

#include "scene/scene.hpp"

namespace geomer {

struct TBox {
    double xmin = 0;
    double xmax = 0;
    double ymin = 0;
    double ymax = 0;
};

// The box of every node point, grown from the first node by strict
// comparisons; nullopt for no node.
//   (0, 0), (4, 0), (0, 3) -> x 0..4, y 0..3
std::optional<TBox> BoundingBox(std::span<const TPointScene> nodes);

// Pixels per model unit that fit the extent lo..hi, enlarged by a fifth, into
// `size` pixels; nullopt when the extent is zero or the quotient is not a
// double.
//   353, 0..4 -> 353 / 4.8 = 73.5416...;  450, 0..3 -> 125;  353, 2..2 -> nullopt
std::optional<double> FitScale(int size, double lo, double hi);

class TFit {
public:
    // One scale for both axes: the smaller of the two fits (the vertical one
    // on a tie), the one that exists, or 1.
    TFit(const TBox& box, int width, int height);

    double Scale() const { return FScale; }

    // The column of x and the row of y on an area of the given size:
    // ((v - lo) - (hi - lo) / 2) * scale + size / 2, negated before the
    // multiplication for the downward row, then rounded to the nearest
    // integer with halves to even.
    //   box 0..4 x 0..3, 353 x 450: x 0 -> column 29, x 4 -> 324; y 0 -> row 335, y 3 -> 115
    int Column(double x, int width) const;
    int Row(double y, int height) const;

private:
    struct TAxis {
        TAxis(double lo, double hi);
        double lo;
        double hi;
        long double halfExtent;  // (hi - lo) / 2
    };
    int Map(const TAxis& axis, double v, int size, bool flip) const;

    TAxis FX;
    TAxis FY;
    double FScale = 1;
};

}  // namespace geomer
