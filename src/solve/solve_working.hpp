#pragma once
// The working of the solver's report: which law found each unknown part,
// with the numbers put in, and for two sides and an angle facing one of
// them, the height compared with the side facing the angle.
//
// For a = 3, b = 4, c = 5 (three sides) under a comma, below "Длина BC (a) = 3"
// nothing (a is given); below "в радианах = 0,643501108793284" of the angle A:
//      cos A = (b² + c² − a²) / (2·b·c) = (4² + 5² − 3²) / (2·4·5) = 0,8
//      A = arccos(cos A) = arccos(0,8) = 0,643501108793284
// For the further kinds every value not given is worked out from the sides
// as printed: a = 3, b = 4, R = 2,5, below "Высота из C (hc) = 2,4" of the
// solution 3, 4, 5:
//      hc = 2·S / c = 2·6 / 5 = 2,4
// Every line is a chain of the report's working notation (calc/working.hpp).

#include <string>
#include <string_view>
#include <vector>

#include "numeric/reading_aids.hpp"
#include "solve/solve_input.hpp"
#include "solve/solver.hpp"

namespace geomer {

// What is given and which law the solver used, in words, written once under
// the count of solutions:
//   three sides: " Даны три стороны: углы по теореме косинусов"
//   a = 1,5, b = 2, A = 30: " Даны две стороны и угол против одной из них: ...",
//   then the height "     h = b·sin A = 2·sin(30°) = 1" and why there are
//   two triangles: "     h < a < b: два треугольника (угол B острый или тупой)".
std::vector<std::string> SolveCaseLines(const TSolveInput& input, const TSolveOutcome& outcome,
                                        std::string_view separator, const TReadingAids& aids);

// The working of one value of a solution (nothing for a given one).
std::vector<std::string> SolveValueWorking(const TSolveInput& input, const TSolution& s, TQuantity q,
                                           std::string_view separator, const TReadingAids& aids);

}  // namespace geomer
