#pragma once
// The working of the report: under each result, the chain that produced it,
// from the quantity's name through its formula in letters and the formula
// with the report's own numbers put in to the printed value:
//
//      a = √((x3 − x2)² + (y3 − y2)²) = √((0 − 4)² + (3 − 0)²) = √25 = 5
//
// Parts are joined by " = ".  A part with letters is a formula; every other
// part is arithmetic in numbers as the report writes them (a negative one in
// parentheses), + − · / ( ) √ ² π, sin, cos, tg, arcsin, arccos, arctg and
// a trailing ° (degrees).  The route shown is the one the triangle took for
// the printed value (TTriangle::ClassicKept): Heron's formula or, where the
// true value replaced it, twice the area from the coordinates (or Kahan's
// ordering of Heron for a triangle given by its sides); the angle by its
// arc cosine or by the arc tangent of twice the area over the dot product;
// an altitude as a side times a sine, or twice the area over its base.
//
// The numbers put in are the values the report prints (the vertices and the
// measures of the other sections) and the printed value closes the chain;
// a step between them (the sum under a root) is the same formula's value
// from those numbers.

#include <string>
#include <vector>

#include "geometry/triangle.hpp"
#include "numeric/numtext.hpp"

namespace geomer {

class TWorking {
public:
    // `indent`: the spaces before each line.
    TWorking(const TTriangle& triangle, const TFormatSettings& format);

    using TLines = std::vector<std::string>;
    // The side a (0), b (1) or c (2).
    TLines Side(int side, int indent) const;
    TLines Perimeter(int indent) const;
    TLines Area(int indent) const;
    // The angle at A (0), B (1) or C (2), in radians and in degrees.
    TLines AngleRadians(int vertex, int indent) const;
    TLines AngleDegrees(int vertex, int indent) const;
    TLines Centroid(long double x, long double y, int indent) const;
    TLines Incentre(int indent) const;
    TLines Inradius(int indent) const;
    TLines Circumcentre(int indent) const;
    TLines Circumradius(int indent) const;
    // The median or altitude from A (0), B (1) or C (2): its foot and length.
    TLines MedianFoot(int vertex, int indent) const;
    TLines MedianLength(int vertex, int indent) const;
    TLines AltitudeFoot(int vertex, int indent) const;
    TLines AltitudeLength(int vertex, int indent) const;

private:
    // A number as the report writes it, a negative one in parentheses.
    std::string N(long double value) const;
    // The value closing a chain, as its result line prints it.
    std::string V(long double value) const;
    // One line: the parts joined by " = ".
    static std::string Chain(int indent, const std::vector<std::string>& parts);
    // "(x3 − x2)" in letters and in numbers, for the coordinate x (0) or y (1)
    // of two vertices.
    static std::string LetterDiff(int coordinate, int from, int to);
    std::string NumberDiff(int coordinate, int from, int to) const;
    long double Coordinate(int coordinate, int vertex) const;

    const TTriangle& FTriangle;
    const TFormatSettings& FFormat;
};

}  // namespace geomer
