#pragma once
// The certified search behind the kinds without a closed form: the shape of
// a triangle as the point (x, y) of the triangle x, y, z > 0, x + y + z = 1,
// where x, y, z are the semiperimeter less a, b, c on the triangle scaled
// to semiperimeter 1 (so a = 1 - x, b = 1 - y, c = 1 - z), and two given
// elements against a third whose value fixes the scale.  Every given
// element's square is a ratio of polynomials in x, y, z (an angle by
// tan²(A/2) = yz / x), so the two conditions are polynomials G1, G2.
//
// Each chart (below) is covered with boxes: a box
// where G1 or G2 cannot vanish, or whose Krawczyk image misses it, holds no
// root; a box whose Krawczyk image lies inside it holds exactly one; any
// other box is halved.  A root of G on the edge of the triangle (a flat
// triangle) is told from a solution by its enclosure.  Boxes left open at the smallest width, or a
// search past its budget, make the outcome uncertain: the caller says so
// instead of guessing.  For the solver's own files only.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "solve/ball.hpp"
#include "solve/solve_input.hpp"

namespace geomer::solving {

// One given element of the search: the element and its value squared (an
// angle: tan²(half the angle)) enclosed at a precision.
struct TTarget {
    TElement element = TElement::SideA;
    std::function<TBall(slong)> squared;
    // Instead of a value: the element, a side, equals this side (an
    // isosceles triangle).
    std::optional<TElement> equals;
};

// Where a search looks: the whole triangle of shapes away from its corners
// (Main: coordinates x, y), or near one corner k, where the sides other than
// k meet and side k shrinks to nothing (Corner: coordinates rho = 1 - the
// k-th of x, y, z, and t, the k+1-th over rho): there the conditions are
// divided by the power of rho they vanish to, so that a flat limit does not
// pass for a root.
struct TChart {
    int corner = -1;  // -1: Main; else the corner's index
};

// The scaled shape of one solution: x, y, z at any precision asked for.
class TShapeRoot {
public:
    // x, y, z at `precision` bits, refined from the certified box.
    std::array<TBall, 3> Enclose(slong precision) const;
    // Is the shape (x, y, z) the root of this box (the only one there)?
    bool Holds(const std::array<TBall, 3>& ravi) const;
    // The box as x, y, z.
    std::array<TBall, 3> Box() const;
    // Found by the search (not by a closed form).
    bool searched = true;
    TChart chart;
    TBall boxU;
    TBall boxV;
    std::function<std::array<TBall, 3>(slong)> enclose;
};

// The one shape of two angles (tan²(A/2) of each at a precision), at the
// vertices k and m: x, y, z are as cot(A/2), cot(B/2), cot(C/2).
TShapeRoot ShapeOfTwoAngles(std::size_t k, std::function<TBall(slong)> first, std::size_t m,
                            std::function<TBall(slong)> second);

struct TShapeSearch {
    std::vector<TShapeRoot> roots;
    // Empty when the count of roots is proven; else why it is not.
    std::string uncertain;
};

// The degree of an element's square in the lengths: 0 for an angle, 4 for
// the area, 2 for every other.
int SquaredDegree(TElement element);

// Every solution of the three targets (`scale` not an angle): the shapes
// where the two others hold against it.
TShapeSearch SearchShapes(const TTarget& first, const TTarget& second, const TTarget& scale);

// The semiperimeter of the triangle of shape (x, y, z) where `scale` holds.
TBall Semiperimeter(const TTarget& scale, const std::array<TBall, 3>& ravi);

}  // namespace geomer::solving
