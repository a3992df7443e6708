#pragma once
// Solving a triangle from any three of its elements other than the classic
// kinds (sides and angles given as themselves, at least one side).  For the
// solver's own files only; the solver's interface is solver.hpp.

#include "solve/solver.hpp"

namespace geomer::solving {

// Every triangle with the three given elements, or the warning that says
// why there is none or no one: the input holds three elements and is not of
// a classic kind.
TSolveOutcome SolveAnyThree(const TSolveInput& input);

}  // namespace geomer::solving
