#pragma once
// The solver's outcome as report lines and as values.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/reading_aids.hpp"
#include "numeric/value_sink.hpp"
#include "solve/solver.hpp"

namespace geomer {

// The report of the solutions (15 significant digits, the report's number
// style, the separator given), without line ends; nothing for a warning.
// For a = 3, b = 4, c = 5 under a comma:
//   РЕШЕНИЕ ТРЕУГОЛЬНИКА
//    Число решений: 1
//    (a line holding one blank)
//   РЕШЕНИЕ 1
//    Длина BC (a) = 3
//    Длина AC (b) = 4
//    Длина AB (c) = 5
//    Угол BAC при вершине A:
//      в радианах = 0,643501108793284
//      в градусах = 36,869897645844
//    ... the angles at B and C ...
//    Периметр = 12
//    Площадь = 6
//    Радиус вписанной окружности = 1
//    Радиус описанной окружности = 2,5
// Two solutions give two such blocks, "РЕШЕНИЕ 1" and "РЕШЕНИЕ 2", each
// after a line holding one blank.  With `aids.dms` a line
//      в градусах, минутах и секундах = 36°52′11,63″
// follows every line in degrees; with `aids.places` every number is the
// double nearest to the exact value, written to that many places
// (FixedPlacesText): "Длина BC (a) = 3,00" for 2 places.
// With `aids.steps` and the input given, the working too: the case and the
// law under the count of solutions, and each value's chain under its line
// (solve/solve_working.hpp).
// When the outcome gives every element (outcome.allElements), each solution
// also gives, after the radii,
//    Высота из A (ha) = ...      (and hb, hc)
//    Медиана из A (ma) = ...     (and mb, mc)
//    Биссектриса из A (la) = ... (and lb, lc)
// and with two or more solutions the line after the count
//    Общие для всех решений: hc, R
// names the elements that are the same in each ("нет" when none).
std::vector<std::string> SolveReportLines(const TSolveOutcome& outcome, std::string_view separator,
                                          const TReadingAids& aids = {}, const TSolveInput* input = nullptr);

// The name of a quantity as the JSON and the report's list of common
// elements write it: SideA -> "a", AngleB -> "B", DegreesC -> "C_deg",
// Perimeter -> "perimeter", Inradius -> "inradius", AltitudeA -> "ha",
// BisectorC -> "lc".
// In the order of TQuantity.
inline constexpr std::array<std::string_view, kQuantityCount> kQuantityKeys = {
        // the sides, the angles in radians and in degrees
        "a", "b", "c", "A", "B", "C", "A_deg", "B_deg", "C_deg",
        // the measures
        "perimeter", "area", "inradius", "circumradius",
        // the altitudes, medians and bisectors
        "ha", "hb", "hc", "ma", "mb", "mc", "la", "lb", "lc"};
constexpr std::string_view QuantityKey(TQuantity q) {
    return kQuantityKeys[static_cast<std::size_t>(q)];
}

// A double as the fewest digits that read back to the same double, in the
// separator given, for the window's edits: in fixed notation while that
// takes at most 21 characters, else the shortest text overall.
//   2.850084796318772, "," -> "2,850084796318772"     1.5, "," -> "1,5"
//   100000, ","            -> "100000"                1e21, "." -> "1e+21"
//   2e-9, ","              -> "0,000000002"           5e-324, "," -> "5e-324"
std::string ShortestDoubleText(double value, std::string_view separator);

// The solutions' values into `values`, numbers to 17 significant digits
// (no solution: an empty list); in JSON
//   {"solutions":[{"a":3,"b":4,"c":5,"A":0.64350110879328439,...,
//    "A_deg":36.869897645844021,...,"perimeter":12,"area":6,"inradius":1,"circumradius":2.5}]}
//   BeginList("solutions"); BeginItem(); NumberText("a", "3"); ...
//   NumberText("circumradius", "2.5"); End(); EndList()
// When the outcome gives every element, each solution also has the keys
// ha hb hc ma mb mc la lb lc, and with two or more solutions the list
// Texts("common", {"hc", "circumradius"}) follows the solutions.
void WriteSolveValues(TValueSink& values, const TSolveOutcome& outcome);

}  // namespace geomer
