#include "solve/any_three.hpp"

#include "solve/solution.hpp"

namespace geomer::solving {

TSolveOutcome SolveAnyThree(const TSolveInput& input) {
    std::string names;
    for (const TGivenElement& g : input.Given()) {
        if (!names.empty()) names += ", ";
        names += GivenName(g.element, g.form);
    }
    TSolveOutcome outcome = Warning("Треугольник по элементам " + names + " пока не решается");
    outcome.allElements = true;
    return outcome;
}

}  // namespace geomer::solving
