#pragma once
// The kind of a triangle, decided exactly on the decimal values as typed on
// one of the three input pages: acute, right or obtuse; scalene, isosceles
// or equilateral.
//
// The pages' calculation works on binary roundings, under which 0,3 0,4 0,5
// is not quite a right triangle and 0 0 / 1 0 / 0,5 0,8660254 may look
// equilateral.  Here the typed decimals are read exactly (sides 0,3 0,4 0,5:
// right at C; those vertices: isosceles and acute, not equilateral), and an
// angle typed in degrees is decided through Niven's theorem: the cosine of a
// rational number of degrees is rational only at multiples of 60 and 90
// degrees, so everywhere else no equality with a rational can hold and a
// precision that grows until the sign is certain settles each comparison.
// The cosine of a non-zero rational number of radians is never rational.
// The decisions pass through filter stages, cheapest first (machine
// integers, a rounded evaluation with an error bound, enclosures): see
// classify_stages.hpp.

#include <array>
#include <string>
#include <string_view>

#include "numeric/angle_unit.hpp"

namespace geomer {

enum class TVertex { A, B, C };

enum class TAngleKind { Acute, Right, Obtuse };
enum class TSideKind { Scalene, Isosceles, Equilateral };

struct TClassification {
    // No proper triangle: collinear vertices, sides that fail a strict
    // triangle inequality, a zero side or a straight angle.  The other
    // fields then say nothing.
    bool degenerate = false;
    TAngleKind byAngles = TAngleKind::Acute;
    // The vertex of the right or obtuse angle.
    TVertex angleVertex = TVertex::A;
    TSideKind bySides = TSideKind::Scalene;
    // Isosceles: the vertex where the two equal sides meet.
    TVertex apex = TVertex::A;
};

// The two equal sides of an isosceles triangle, named by their vertices:
//   A -> "AB = AC"   B -> "AB = BC"   C -> "AC = BC"
std::string EqualSidesText(TVertex apex);

// Each function reads the texts with ReadExactDecimal (EConvertError when one
// is not a number) under the separator.

// x1 y1 x2 y2 x3 y3 of the vertices A, B, C.
//   "0" "0" "1" "0" "0,5" "0,8660254" -> acute, isosceles with apex C (AC = BC)
//   "0" "0" "4" "0" "0" "3"           -> right at A, scalene
TClassification ClassifyVertices(const std::array<std::string, 6>& texts, std::string_view separator);

// a = BC, b = AC, c = AB.
//   "0,3" "0,4" "0,5" -> right at C, scalene;   "3" "3" "2" -> acute, isosceles with apex C
TClassification ClassifySides(const std::array<std::string, 3>& texts, std::string_view separator);

// AB, AC and the angle BAC in the unit.
//   "1" "1" "60" degrees -> acute, equilateral;   "1" "2" "60" degrees -> right at B
//   "1" "1" "1,0471975511966" radians -> acute, isosceles with apex A (not equilateral)
TClassification ClassifyAngle(std::string_view ab, std::string_view ac, std::string_view bac, TAngleUnit unit,
                              std::string_view separator);

}  // namespace geomer
