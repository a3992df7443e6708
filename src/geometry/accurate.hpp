#pragma once
// The true value of every measure and point the report prints, and the
// choice between it and the value of the classic formulas.
//
// The classic formulas (Heron's area, angles through the arc cosine, the
// incentre from two bisector slopes, ...) decide the last digits of the
// report for ordinary triangles, and those digits must not move.  On thin,
// tiny and huge triangles the same formulas lose digits.  `TAccurateValues`
// settles each value: the classic value stays when its 15-digit text is
// within one unit of the last digit of the true value; otherwise the true
// value, rounded, takes its place.
//
// The true values come from stable formulas that read the triangle through
// exact quantities: the squared sides, the dot products at the vertices and
// twice the area (the cross product of the coordinate differences, or
// Kahan's ordering of Heron's formula on three sides).  They are evaluated
// twice over:
//   - in 80-bit arithmetic with an error bound carried through every
//     operation (a sum's own rounding worked out exactly, so that an exact
//     zero is known as one), which settles nearly every value of a triangle
//     whose smallest angle is not tiny, at the cost of a few extended
//     operations: the classic value is kept when it lies well inside its
//     last digit, or when its 15-digit text, read back, is within one unit of
//     every value the bound allows; the quick value takes its place when
//     that text is surely wrong and the quick value's own text surely right;
//   - in MPFR at 256 bits, where every polynomial part (differences, dot and
//     cross products, the weighted sums of the centres) is exact and only the
//     square roots, quotients and arc tangents round.  This route runs only
//     for a value that the first one cannot settle.
// A further element (orthocentre, bisectors, excircles, nine-point circle,
// Euler line, classical centres) that the first route cannot hold clear of
// zero is confirmed at 1024 and 4096 bits, since the rounding of square
// roots can leave a true zero as noise near 2^-256.
//
// The parts: the 80-bit arithmetic with error bounds (bounded.hpp), the MPFR
// numbers (mp_number.hpp), the formulas written once for both
// (true_formulas.hpp), the quick route's values and its verdict on a text
// (quick_values, quick_settle) and the MPFR route (exact_values).
//
// Examples (x the classic value, the text that the report prints):
//   coordinates 0 0 1E6 0 5E5 1, area: Heron 500001.903619969 -> 500000
//   sides 100000 99999.99979 0.00029, angle C: 0 -> 2.00000000000000e-9 rad
//   coordinates 0 0 4 0 0 3, every value: kept as the classic formula gives it
//   sides 3 4 5, x of the foot of the bisector from C: 6.09321620936853e-17 -> 0

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "geometry/typed_input.hpp"
#include "numeric/angle_unit.hpp"

namespace geomer {

// The printed values, each settled on its own.
enum class TMeasure : std::uint8_t {
    SideA,
    SideB,
    SideC,
    Perimeter,
    Area,
    AngleA,
    AngleB,
    AngleC,
    DegreesA,
    DegreesB,
    DegreesC,
    RadiusIn,
    RadiusOut,
    CenterInX,
    CenterInY,
    CenterOutX,
    CenterOutY,
    CentroidX,
    CentroidY,
    MedianAX,
    MedianAY,
    MedianBX,
    MedianBY,
    MedianCX,
    MedianCY,
    MedianLengthA,
    MedianLengthB,
    MedianLengthC,
    HeightAX,
    HeightAY,
    HeightBX,
    HeightBY,
    HeightCX,
    HeightCY,
    HeightLengthA,
    HeightLengthB,
    HeightLengthC,
    VertexCX,  // vertex C of a triangle given by its sides
    VertexCY,
    // The further elements.
    OrthocenterX,
    OrthocenterY,
    BisectorAX,  // the foot L1 of the bisector from A, and its length
    BisectorAY,
    BisectorLengthA,
    BisectorBX,
    BisectorBY,
    BisectorLengthB,
    BisectorCX,
    BisectorCY,
    BisectorLengthC,
    ExcenterAX,  // the excircle touching side a, centre Ea and radius
    ExcenterAY,
    ExradiusA,
    ExcenterBX,
    ExcenterBY,
    ExradiusB,
    ExcenterCX,
    ExcenterCY,
    ExradiusC,
    NinePointX,
    NinePointY,
    NinePointRadius,
    EulerPointX,  // the circumcentre moved by the longest side towards the orthocentre
    EulerPointY,
    SymmedianX,
    SymmedianY,
    GergonneX,
    GergonneY,
    NagelX,
    NagelY,
    FermatX,
    FermatY,
};
inline constexpr std::size_t kMeasureCount = static_cast<std::size_t>(TMeasure::FermatY) + 1;

// The further elements: the measures from the orthocentre on.
constexpr bool IsFurther(TMeasure m) {
    return static_cast<std::size_t>(m) >= static_cast<std::size_t>(TMeasure::OrthocenterX);
}

// Significant digits of a report number.
inline constexpr int kReportDigits = 15;

// The degree of a measure in the lengths: an area grows with the square of
// the scale, an angle not at all, every other measure with the scale.
constexpr int MeasureDegree(TMeasure m) {
    if (m == TMeasure::Area) return 2;
    const auto i = static_cast<std::size_t>(m);
    const bool angle = i >= static_cast<std::size_t>(TMeasure::AngleA) &&
                       i <= static_cast<std::size_t>(TMeasure::DegreesC);
    return angle ? 0 : 1;
}

// How the triangle is given.
enum class TDefinedBy : std::uint8_t {
    Vertices,       // x1 y1 x2 y2 x3 y3
    Sides,          // a = BC, b = AC, c = AB, placed with A = (0, 0), B = (0, c), C right of AB
    AngleAndSides,  // c = AB, b = AC and the angle BAC: A = (0, 0), B = (c, 0), C = b (cos, sin)
};

// What the triangle is: the numbers as typed, in the order of `by`.
struct TTriangleDefinition {
    TDefinedBy by = TDefinedBy::Vertices;
    std::array<TTypedNumber, 6> numbers{};
    TAngleUnit unit = TAngleUnit::Degrees;

    std::size_t Count() const { return by == TDefinedBy::Vertices ? 6 : 3; }
    // The triangle of the doubles themselves.
    static TTriangleDefinition OfVertices(const std::array<double, 6>& vertices);
    static TTriangleDefinition OfSides(const std::array<double, 3>& sides);
};

// Vertex C of a triangle given by an angle and two sides: the 80-bit values
// nearest the true coordinates, and bounds on their distance from them.
//   b 1, angle 90 degrees -> (0, 1), bounds 0 (cos 90 and sin 90 are rational)
struct TNearVertex {
    long double x = 0, y = 0;
    long double ex = 0, ey = 0;
};
TNearVertex NearVertexC(const TTriangleDefinition& definition);

namespace settling {
struct TBound;
}
class TQuickValues;
class TExactValues;

class TAccurateValues {
public:
    // The triangle must be proper: distinct, not collinear vertices, or sides
    // that satisfy the strict triangle inequality.
    explicit TAccurateValues(TTriangleDefinition definition);
    ~TAccurateValues();
    TAccurateValues(const TAccurateValues&) = delete;
    TAccurateValues& operator=(const TAccurateValues&) = delete;

    // True when the three vertices lie exactly on one line (or two of them
    // coincide): the triangle has no true values, and the classic formulas
    // with their faults stand.
    bool Flat();

    // The true value of `measure`, rounded to extended precision.
    //   TrueValue(Area) for coordinates 0 0 1E6 0 5E5 1 -> 500000
    long double TrueValue(TMeasure measure);

    // The value to print for `measure`: `classic` when its text is right to
    // the last of its 15 digits (within one unit), else the true value
    // rounded to a double.  An absent `classic` (its formula faulted) takes
    // the true value.  Raises EOverflow when the true value is beyond the
    // doubles, EUnderflow when it is so small that no double prints its 15
    // digits right.
    //   Settle(Area, 500001.903619969) for coordinates 0 0 1E6 0 5E5 1 -> 500000
    double Settle(TMeasure measure, std::optional<double> classic);
    // The same for a value printed from extended precision (the centroid and
    // the angles in degrees); the replacement is rounded to extended.
    long double SettleExtended(TMeasure measure, std::optional<long double> classic);

    // Whether |true value| of `measure`, of sign `sign`, lies below (-1),
    // on (0) or above (+1) `bound`, decided by proof; nullopt where it
    // cannot be (see TExactValues::CompareMagnitude).
    std::optional<int> CompareMagnitude(TMeasure measure, int sign, const mpq_class& bound);
    const TTriangleDefinition& Definition() const { return FDefinition; }

private:
    // The 80-bit value and its error bound, carried through every operation,
    // when the quick route can give it (nullptr where it cannot).
    const settling::TBound* Quick(TMeasure measure);
    TExactValues& Exact();
    // Whether the value may be 0 and the exact route must decide that.
    bool MayVanish(TMeasure measure);

    TTriangleDefinition FDefinition;
    std::unique_ptr<TQuickValues> FBounded;
    std::unique_ptr<TExactValues> FExact;
    std::optional<bool> FFlat;
};

}  // namespace geomer
