#pragma once
// What the solver's cases share: the exact knowledge of a solution, the
// enclosures of its values at one precision, and the rounding of a solution
// once both are in (growing the precision until every rounding is settled).
// For the solver's own files only; the solver's interface is solver.hpp.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "exact/interval.hpp"
#include "solve/solver.hpp"

namespace geomer::solving {

inline constexpr long kStraightDegrees = 180;
inline constexpr long kRightDegrees = 90;

inline std::size_t Next(std::size_t k) {
    return (k + 1) % 3;
}
inline std::size_t Last(std::size_t k) {
    return (k + 2) % 3;
}

// What is known exactly of one solution.  Angles are in the input's unit.
struct TExact {
    std::array<std::optional<mpq_class>, 3> side;
    std::array<std::optional<mpq_class>, 3> sideSquared;
    std::array<std::optional<mpq_class>, 3> angle;
    std::array<std::optional<mpq_class>, 3> sine;
    std::optional<mpq_class> area;
    // The area is known to be irrational (area stays empty).
    bool areaIrrational = false;
    // Further elements known exactly (given).
    std::array<std::optional<mpq_class>, 3> altitude;
    std::array<std::optional<mpq_class>, 3> median;
    std::array<std::optional<mpq_class>, 3> bisector;
    std::optional<mpq_class> perimeter;
    std::optional<mpq_class> inradius;
    std::optional<mpq_class> circumradius;
};

// Enclosures of every value of a solution at one precision.
struct TEnclosures {
    explicit TEnclosures(mpfr_prec_t precision)
        : side{TInterval(precision), TInterval(precision), TInterval(precision)},
          angle{TInterval(precision), TInterval(precision), TInterval(precision)},
          otherUnit{TInterval(precision), TInterval(precision), TInterval(precision)},
          perimeter(precision),
          area(precision),
          inradius(precision),
          circumradius(precision),
          altitude{TInterval(precision), TInterval(precision), TInterval(precision)},
          median{TInterval(precision), TInterval(precision), TInterval(precision)},
          bisector{TInterval(precision), TInterval(precision), TInterval(precision)} {}
    std::array<TInterval, 3> side;
    std::array<TInterval, 3> angle;  // in the input's unit
    std::array<TInterval, 3> otherUnit;
    TInterval perimeter;
    TInterval area;
    TInterval inradius;
    TInterval circumradius;
    std::array<TInterval, 3> altitude;
    std::array<TInterval, 3> median;
    std::array<TInterval, 3> bisector;
};

// A solution: its exact knowledge and the enclosure of its sides, angles
// (in the input's unit) and area at the precision of the intervals given.
struct TModel {
    TExact exact;
    std::function<void(TEnclosures&)> enclose;
};

// x²:  3/2 -> 9/4
mpq_class Square(const mpq_class& x);
// 16 S^2 from the squares of the sides (Heron).
mpq_class SixteenAreaSquared(const mpq_class& aa, const mpq_class& bb, const mpq_class& cc);
// The exact angle in degrees of a triangle whose cosine is
// numerator / (2 sqrt(product)) (product > 0), when that angle is rational:
// by Niven's theorem applied to the double angle, only where cos^2 is 0,
// 1/4, 1/2 or 3/4, that is numerator^2 = 0, 1, 2 or 3 times the product.
std::optional<mpq_class> AngleFromCosine(const mpq_class& numerator, const mpq_class& product);
// The third angle from the other two, where two are known exactly.
void ThirdAngle(TExact& e);
// Everything that follows exactly from what a case found exactly.
void CompleteExact(TExact& e, TAngleUnit unit);
// Every value of the solution rounded to 15 and 17 digits and to a double:
// from the rational where it is known, else from enclosures whose precision
// doubles until each rounding is settled.
TSolution RoundSolution(TModel& model, TAngleUnit unit);
// The sign of value - x for an x that is not equal to the rational value,
// with `enclose` filling an enclosure of x at the precision of its interval.
int SignAgainst(const mpq_class& value, const std::function<void(TInterval&)>& enclose);
// The sign of an angle (in the unit) minus the fraction `part` of a straight
// angle: exact in degrees; pi is irrational, so in radians never 0.
int CompareWithStraight(const mpq_class& angle, const mpq_class& part, TAngleUnit unit);
// A straight and a right angle as a warning writes them: "180°" or "π",
// "90°" or "π/2".
std::string StraightText(TAngleUnit unit);
std::string RightText(TAngleUnit unit);
// An outcome of no triangle, saying why.
TSolveOutcome Warning(std::string text);
// x encloses the angle, given in the input's unit.
void SetAngle(TInterval& x, const mpq_class& angle);

}  // namespace geomer::solving
