#pragma once
// What the solver is given: three of the nineteen elements of a triangle
// (sides, angles, altitudes, medians, bisectors, the two radii, the area and
// the perimeter), an angle also by its sine, cosine, tangent or cotangent,
// read from NAME=VALUE texts.

#include <gmpxx.h>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numeric/angle_unit.hpp"
#include "numeric/errors.hpp"

namespace geomer {

// The elements a triangle can be given by, in the order of their names
// a b c A B C ha hb hc ma mb mc la lb lc R r S P.
enum class TElement {
    SideA,
    SideB,
    SideC,
    AngleA,
    AngleB,
    AngleC,
    AltitudeA,
    AltitudeB,
    AltitudeC,
    MedianA,
    MedianB,
    MedianC,
    BisectorA,
    BisectorB,
    BisectorC,
    Circumradius,
    Inradius,
    Area,
    Perimeter,
};
inline constexpr std::size_t kElementCount = 19;

// How an angle is given: itself (in the input's unit), or by its sine,
// cosine, tangent or cotangent.
enum class TAngleForm { Angle, Sine, Cosine, Tangent, Cotangent };

// The elements' names as typed, in the order of TElement.
inline constexpr std::array<std::string_view, kElementCount> kElementNames = {
        "a",  "b",  "c",  "A",  "B",  "C", "ha", "hb", "hc", "ma",
        "mb", "mc", "la", "lb", "lc", "R", "r",  "S",  "P"};

// The element's name as typed: SideA -> "a", AngleB -> "B", AltitudeC -> "hc",
// Circumradius -> "R", Inradius -> "r", Area -> "S", Perimeter -> "P".
constexpr std::string_view ElementName(TElement element) {
    return kElementNames[static_cast<std::size_t>(element)];
}

// True for AngleA, AngleB, AngleC.
bool IsAngle(TElement element);

// The names of the angles given by a function, angle by angle (A, B, C),
// each in the order sine, cosine, tangent, cotangent.
inline constexpr std::size_t kAngleFunctionCount = 4;
inline constexpr std::array<std::string_view, 3 * kAngleFunctionCount> kAngleFunctionNames = {
        "sinA", "cosA", "tgA", "ctgA", "sinB", "cosB", "tgB", "ctgB", "sinC", "cosC", "tgC", "ctgC"};

// An angle's name in a form: (AngleA, Sine) -> "sinA", (AngleC, Cotangent) ->
// "ctgC", (AngleB, Angle) -> "B"; any other element: its ElementName.
std::string GivenName(TElement element, TAngleForm form);

// One given element, exact as typed: a length, the area, an angle in the
// input's unit, or the sine, cosine, tangent or cotangent of an angle.
struct TGivenElement {
    TElement element = TElement::SideA;
    TAngleForm form = TAngleForm::Angle;
    mpq_class value;
};

// Three elements of a triangle, exact as typed, each in its own slot: sides
// a = BC, b = AC, c = AB; the angles A, B, C at those vertices (angles[k]
// holds what angleForms[k] says: the angle in the unit, or its sine, ...);
// the altitudes, medians and bisectors from A, B, C to the sides a, b, c;
// R, r, S, P.
struct TSolveInput {
    std::array<std::optional<mpq_class>, 3> sides;
    std::array<std::optional<mpq_class>, 3> angles;
    std::array<TAngleForm, 3> angleForms = {TAngleForm::Angle, TAngleForm::Angle, TAngleForm::Angle};
    std::array<std::optional<mpq_class>, 3> altitudes;
    std::array<std::optional<mpq_class>, 3> medians;
    std::array<std::optional<mpq_class>, 3> bisectors;
    std::optional<mpq_class> circumradius;
    std::optional<mpq_class> inradius;
    std::optional<mpq_class> area;
    std::optional<mpq_class> perimeter;
    TAngleUnit unit = TAngleUnit::Degrees;

    // The slot of an element.
    std::optional<mpq_class>& Slot(TElement element);
    const std::optional<mpq_class>& Slot(TElement element) const;
    // The given elements in the order of TElement:
    //   a = 3, sinC = 1/2, mb = 2 -> {SideA, Angle, 3}, {AngleC, Sine, 1/2}, {MedianB, Angle, 2}
    std::vector<TGivenElement> Given() const;
    // True when every given element is a side or an angle given as itself
    // and at least one is a side: the kinds solved by the classic laws,
    // whose report and values are the solver's of old.
    bool IsClassicKind() const;
};

// Arguments that are not three NAME=VALUE texts of the accepted form; the
// message says which and why (for a usage error, exit status 64), and
// Argument() which one it is (from 0), when the fault is in one of them.
class ESolveArguments : public Exception {
public:
    explicit ESolveArguments(std::string message, std::optional<std::size_t> argument = std::nullopt)
        : Exception(std::move(message)), FArgument(argument) {}
    std::optional<std::size_t> Argument() const { return FArgument; }

private:
    std::optional<std::size_t> FArgument;
};

// Reads an angle exactly; EConvertError when the text is not one.
//
// In radians the text is a number (ReadExactDecimal).  In degrees it is a
// number, or degrees with minutes and seconds: D°[M'][S"] or Dd[Mm][Ss]
// (one style throughout; ′ and ″ stand for ' and "), each part a number by
// the same rules, blanks allowed around each, minutes and seconds not
// negative; a minus sign on the degrees applies to the whole angle.
//
// Examples in degrees under a comma separator:
//   "30"            -> 30             "30°15'20\""   -> 5446/180
//   "30d15m20s"     -> 5446/180       "30° 30'"      -> 61/2
//   "10°0,5'"       -> 1201/120       "-0°30'"       -> -1/2
//   "1E1°"          -> 10             "30°20\""      -> 5401/180
//   "30°15m"        -> EConvertError (styles mixed)
//   "30°-15'"       -> EConvertError (negative minutes)
//   "15'"           -> EConvertError (no degrees)
// In radians: "0,5" -> 1/2; "30°" -> EConvertError.
mpq_class ReadAngle(std::string_view text, TAngleUnit unit, std::string_view separator);

// Reads exactly three NAME=VALUE arguments: NAME one of a b c A B C ha hb hc
// ma mb mc la lb lc R r S P, or sinA cosA tgA ctgA (and for B and C); the
// three elements distinct (A and sinA are the same element); angles by
// ReadAngle, every other value (a sine too) by ReadBoundedDecimal.
// ESolveArguments otherwise.
//   {"a=3", "b=4", "C=90"}      -> sides a = 3, b = 4, angle C = 90
//   {"ha=2", "mb=3", "sinC=0,5"} -> altitude 2, median 3, angle C with sine 1/2
//   {"A=30", "B=60", "C=90"}    -> three angles (the solver says they fix no triangle)
//   {"a=1", "a=2", "b=3"}       -> ESolveArguments (a twice)
//   {"A=30", "cosA=0,5", "b=3"} -> ESolveArguments (the angle A twice)
//   {"a=1", "b=2"}              -> ESolveArguments (two parts)
//   {"d=1", "b=2", "c=3"}       -> ESolveArguments (no element d)
//   {"a=x", "b=2", "c=3"}       -> ESolveArguments (x is not a number; argument 0)
TSolveInput ReadSolveArguments(std::span<const std::string> arguments, TAngleUnit unit,
                               std::string_view separator);

}  // namespace geomer
