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

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "geometry/classify.hpp"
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

    // The further elements, from the values their sections print (`h`, the
    // orthocentre; a foot, a centre, a radius, a point) and the triangle's own.
    TLines Orthocentre(const TFPoint& h, int indent) const;
    TLines BisectorFoot(int vertex, const TFPoint& foot, int indent) const;
    TLines BisectorLength(int vertex, const TFPoint& foot, double length, int indent) const;
    TLines Excentre(int vertex, const TFPoint& centre, int indent) const;
    TLines Exradius(int vertex, double radius, int indent) const;
    TLines NinePointCentre(const TFPoint& h, const TFPoint& centre, int indent) const;
    TLines NinePointRadius(double radius, int indent) const;
    static TLines EulerLinePoints(int indent);
    // The symmedian point K, the Gergonne point Ge, the Nagel point Na and
    // the Fermat point F, as weighted means of the vertices.
    TLines SymmedianPoint(const TFPoint& k, int indent) const;
    TLines GergonnePoint(const TFPoint& g, int indent) const;
    TLines NagelPoint(const TFPoint& n, int indent) const;
    TLines FermatPoint(const TFPoint& f, int indent) const;
    // What the kind of the triangle compared, in words.
    TLines KindByAngles(const TClassification& kind, int indent) const;
    static TLines KindBySides(const TClassification& kind, int indent);

private:
    // b + c − a for the vertex A (a + c − b for B, a + b − c for C), without
    // cancellation on a needle.
    long double TangentSum(int vertex) const;
    // A weighted mean of the vertices: "x" + label = (w1·x1 + w2·x2 + w3·x3) / (w1 + w2 + w3),
    // the weights in letters and in numbers.
    TLines WeightedMean(const std::string& label, const std::array<std::string, 3>& letters,
                        const std::array<long double, 3>& weights, const TFPoint& point, int indent) const;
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

    // A number's text, written once and kept among the last few.
    const std::string& Written(long double value) const;

    const TTriangle& FTriangle;
    const TFormatSettings& FFormat;
    struct TWrittenKey {
        std::uint64_t significand;
        std::uint16_t exponent;  // with the sign
    };
    struct TWritten {
        TWrittenKey key;
        std::string text;
    };
    static constexpr std::size_t kWrittenKept = 32;
    mutable std::vector<TWritten> FWritten;
};

}  // namespace geomer
