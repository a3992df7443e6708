#pragma once
// More of the triangle: the orthocentre, the internal angle bisectors, the
// excircles, the nine-point circle, the Euler line and four classical centres
// (symmedian, Gergonne, Nagel and first Fermat point).
//
// Each is first computed by formulas in extended precision (the Classic
// functions at the end): on coordinates shifted to a vertex, with the side
// lengths as the triangle gives them, centres from barycentric weights
// normalised once, each difference of nearly equal quantities replaced by a
// form without it.  Every number is then settled like the measures of the
// triangle itself (TTriangle::SettledValue): that value stays wherever its
// 15 digits are the true value's, the true value (geometry/accurate.hpp)
// takes its place elsewhere, for instance the foot of a bisector that lies on
// an axis, or the exradii of a needle.  A fault remains only where the true
// value lies beyond the doubles (EOverflow) or below them with wrong digits
// (EUnderflow).
//   sides 3 4 5, bisector from C: foot (6.09321620936853E-17; 2.85714285714286)
//     -> (0; 2.85714285714286)
//
// An element that the triangle leaves at infinity or undetermined comes back
// empty (std::nullopt), never as a NaN or an infinity.  Only an exactly flat
// triangle does that, except for the Euler line, which is also missing for an
// equilateral triangle.  The other centres stay defined on every flat
// triangle whose vertices are not all one point.

#include <optional>

#include "geometry/triangle.hpp"

namespace geomer {

// An angle bisector: its foot on the opposite side and its length.
struct TBisector {
    TFPoint foot;
    double length = 0;
};

struct TCircle {
    TFPoint center;
    double radius = 0;
};

// Two distinct points of the Euler line: the circumcentre, and the point at the
// distance of the longest side from it towards the orthocentre.  The second
// point is that far so that the line through the two is well defined in
// doubles however close the centres are.
struct TEulerLine {
    TFPoint first;
    TFPoint second;
};

// The orthocentre H, where the altitudes meet (ETC X(4)); a vertex for a
// right triangle, outside an obtuse one.  Empty for a flat triangle.
std::optional<TFPoint> Orthocenter(const TTriangle& t);

// The bisector of the angle at A (B, C): its foot L1 on BC (L2 on AC, L3 on AB),
// which divides that side in the ratio of the two sides at the vertex.
TBisector BisectorA(const TTriangle& t);
TBisector BisectorB(const TTriangle& t);
TBisector BisectorC(const TTriangle& t);

// The excircle opposite A (B, C): tangent to side a = BC (b, c) and to the
// extensions of the other two; centre Ea (Eb, Ec) on the internal bisector
// from that vertex.  Empty when the triangle is flat with that vertex between
// the other two (the circle is at infinity).
std::optional<TCircle> ExcircleA(const TTriangle& t);
std::optional<TCircle> ExcircleB(const TTriangle& t);
std::optional<TCircle> ExcircleC(const TTriangle& t);

// The nine-point circle: centre N (X(5)), halfway between the circumcentre
// and the orthocentre, radius half the circumradius.  Empty for a flat triangle.
std::optional<TCircle> NinePointCircle(const TTriangle& t);

// The distance between circumcentre and orthocentre, relative to the longest
// side, below which the triangle counts as equilateral for the Euler
// line.  The vertices are doubles: the coordinates as typed are rounded to
// about 1e-16 of their size, and the sides page builds the third vertex
// through a sine and an arc cosine.  An equilateral triangle typed in any way
// thus comes out with centres apart by a few 1e-16 of its size (more when it
// lies far from the origin), and the direction between them is rounding
// noise; a triangle that is not equilateral to within 1e-12 has its line.
inline constexpr double kEulerLineCoincidence = 1e-12;

// The Euler line through the circumcentre, the centroid and the orthocentre.
// Empty for a flat triangle and for an equilateral one, where the three
// centres coincide: when the distance from the circumcentre to the
// orthocentre is at most kEulerLineCoincidence times the longest side.
std::optional<TEulerLine> EulerLine(const TTriangle& t);

// The symmedian point K (X(6)), barycentrics a^2 : b^2 : c^2.
TFPoint SymmedianPoint(const TTriangle& t);
// The Gergonne point Ge (X(7)), where the lines from the vertices to the
// incircle's points of contact meet; barycentrics 1/(s-a) : 1/(s-b) : 1/(s-c).
// Empty when two of s-a, s-b, s-c are zero: a flat triangle with two of its
// vertices in one point, where the incircle's points of contact are too.
std::optional<TFPoint> GergonnePoint(const TTriangle& t);
// The Nagel point Na (X(8)), the same for the excircles' points of contact;
// barycentrics s-a : s-b : s-c.
TFPoint NagelPoint(const TTriangle& t);
// The first Fermat point F (X(13)), from which every side is seen at 120
// degrees, the point of least total distance to the vertices; the vertex of
// an angle of 120 degrees or more (as decided on the computed values: near
// 120 degrees the two agree to rounding).
TFPoint FermatPoint(const TTriangle& t);

// The same elements by the formulas above in extended precision alone,
// faults and gaps included, before any value is settled against the true
// one.  Where their 15 digits are right, the functions above return their
// very values.
std::optional<TFPoint> ClassicOrthocenter(const TTriangle& t);
TBisector ClassicBisectorA(const TTriangle& t);
TBisector ClassicBisectorB(const TTriangle& t);
TBisector ClassicBisectorC(const TTriangle& t);
std::optional<TCircle> ClassicExcircleA(const TTriangle& t);
std::optional<TCircle> ClassicExcircleB(const TTriangle& t);
std::optional<TCircle> ClassicExcircleC(const TTriangle& t);
std::optional<TCircle> ClassicNinePointCircle(const TTriangle& t);
std::optional<TEulerLine> ClassicEulerLine(const TTriangle& t);
TFPoint ClassicSymmedianPoint(const TTriangle& t);
std::optional<TFPoint> ClassicGergonnePoint(const TTriangle& t);
TFPoint ClassicNagelPoint(const TTriangle& t);
TFPoint ClassicFermatPoint(const TTriangle& t);

}  // namespace geomer
