#pragma once
// The solver's outcome as report lines and as a JSON object.

#include <string>
#include <string_view>
#include <vector>

#include "numeric/json_writer.hpp"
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
// after a line holding one blank.
std::vector<std::string> SolveReportLines(const TSolveOutcome& outcome, std::string_view separator);

// One JSON object, numbers to 17 significant digits:
//   {"status":"ok","solutions":[{"a":3,"b":4,"c":5,"A":0.64350110879328439,...,
//    "A_deg":36.869897645844022,...,"perimeter":12,"area":6,"inradius":1,"circumradius":2.5}]}
//   {"status":"warning","message":"Треугольник не существует: a + b < c","solutions":[]}
std::string SolveJson(const TSolveOutcome& outcome);

// The members of that object ("status", "message" when there is no solution,
// "solutions") written into the object open in `writer`, for a caller that
// adds members of its own.
void WriteSolveMembers(TJsonWriter& writer, const TSolveOutcome& outcome);

}  // namespace geomer
