#pragma once
// What the solver's tests share: a solve from NAME=VALUE texts under a comma,
// and a value's texts as the report and the JSON write them.

#include <string>
#include <vector>

#include "numeric/numtext.hpp"
#include "solve/solve_output.hpp"
#include "solve/solver.hpp"

namespace geomer::test {

inline constexpr auto kDeg = TAngleUnit::Degrees;
inline constexpr auto kRad = TAngleUnit::Radians;

// {"a=1,5", "b=2", "A=30"} -> the two triangles of those parts.
inline TSolveOutcome Solve(std::vector<std::string> args, TAngleUnit unit = kDeg) {
    return SolveTriangle(ReadSolveArguments(args, unit, ","));
}

// The report's text of a value: 15 digits under a comma ("0,614016818818982").
inline std::string Text(const TSolution& s, TQuantity q) {
    return ReportNumberText(s[q].text, ",");
}

// The JSON text of a value: 17 digits, trailing zeros dropped (1/3 -> "0.33333333333333333").
inline std::string Json(const TSolution& s, TQuantity q) {
    return JsonNumberText(s[q].json);
}

}  // namespace geomer::test
