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

#include <cmath>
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

// Where a node lands on the area.
struct TPixel {
    int column = 0;
    int row = 0;
};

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
    int Column(double x, int width) const { return Map(FX, x, width, FScale, false); }
    int Row(double y, int height) const { return Map(FY, y, height, FFlippedScale, true); }

    // The column and row of every node, as Column and Row give them, into
    // `pixels` (as many as there are nodes).  One pass over the columns and
    // one over the rows: the nodes do not wait for one another.
    //   box 0..4 x 0..3, 353 x 450: (0, 0), (4, 3) -> {29, 335}, {324, 115}
    void Place(std::span<const TPointScene> nodes, int width, int height, std::span<TPixel> pixels) const;

private:
    struct TAxis {
        TAxis(double lo, double hi);
        double lo;
        double hi;
        long double halfExtent;  // (hi - lo) / 2
    };
    // Pixels are held to +-2^30.
    static constexpr long double kPixelLimit = 1 << 30;

    // The mapping of one axis, inline, as every node goes through it
    // twice.  `scale` is FScale, negated for the row (`flip`).  The sums
    // are those of the checked route with the parts that do not depend on
    // the point worked out once (they are exact or rounded alike).  An
    // infinity or a NaN, given or made by a step, carries through every
    // later step and fails the comparison with the limit, so a value inside
    // it means that no step overflowed or became invalid: it is the checked
    // result.  Anything else takes the checked route, faults included.
    int Map(const TAxis& axis, double v, int size, double scale, bool flip) const {
        const long double offset = (static_cast<long double>(v) - axis.lo) - axis.halfExtent;
        const long double value =
                offset * static_cast<long double>(scale) + static_cast<long double>(size) / 2;
        if (std::fabs(value) <= kPixelLimit) [[likely]] {
            return RoundHalfEven(value);
        }
        return MapChecked(axis, v, size, flip);
    }
    int MapChecked(const TAxis& axis, double v, int size, bool flip) const;

    // The nearest integer to |value| <= 2^30, halves to even, as lrintl
    // gives in the default rounding mode, without a call: adding 1.5 x 2^63
    // leaves no fraction bits in the 64-bit significand, so the sum is
    // rounded to a whole number in that mode, and subtracting it again is
    // exact.
    //   2.5 -> 2;  3.5 -> 4;  -0.5 -> 0;  -1.5 -> -2;  1.4999 -> 1
    static int RoundHalfEven(long double value) {
        constexpr long double kShift = 0x1.8p63L;
        const long double whole = (value + kShift) - kShift;
        return static_cast<int>(static_cast<double>(whole));
    }

    TAxis FX;
    TAxis FY;
    double FScale = 1;
    // -FScale: the rows grow downwards.  (-a) b and a (-b) round alike.
    double FFlippedScale = -1;
};

}  // namespace geomer
