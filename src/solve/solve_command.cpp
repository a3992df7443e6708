/*
 * Runs one solve from input to a staged result. A standard exception from the solver becomes a
 * Fault, an empty solution list becomes NoTriangle, and the value sink, where there is one, gets
 * its list in each case.
 */
#include "solve/solve_command.hpp"

#include <flint/flint.h>

#include <new>
#include <utility>

#include "exact/gmp_memory.hpp"
#include "numeric/errors.hpp"
#include "solve/solve_output.hpp"

namespace geomer {

TSolveRun RunSolveCommand(const TSolveInput& input, const TSolveOptions& options) {
    TSolveRun run;
    TSolveOutcome outcome;
    try {
        // Only the solving is guarded: an exception from a sink call or from the report reaches
        // the caller.
        outcome = SolveTriangle(input);
    } catch (const std::exception& e) {
        run.stage = TSolveStage::Fault;
        run.message = dynamic_cast<const std::bad_alloc*>(&e) != nullptr ? kOutOfMemory : e.what();
        run.fault = std::current_exception();
        if (options.values != nullptr) WriteSolveValues(*options.values, TSolveOutcome{});
        return run;
    }
    // Values and report lines read the outcome, so both come before its parts are moved into the
    // run.
    if (options.values != nullptr) WriteSolveValues(*options.values, outcome);
    if (outcome.solutions.empty()) {
        run.stage = TSolveStage::NoTriangle;
        run.message = std::move(outcome.warning);
        return run;
    }
    if (options.withLines) run.lines = SolveReportLines(outcome, options.separator, options.aids, &input);
    run.solutions = std::move(outcome.solutions);
    run.common = std::move(outcome.common);
    run.allElements = outcome.allElements;
    return run;
}

void ReleaseThreadSolverCaches() {
    flint_cleanup();
    ReleaseThreadNumberCaches();
}

}  // namespace geomer
