#pragma once
// The solve command behind the solver's window, geomer-calc solve and batch:
// a typed input in, a staged outcome out, and the values to a value sink, as
// the calculation hands over its own.

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/reading_aids.hpp"
#include "numeric/value_sink.hpp"
#include "solve/solve_input.hpp"
#include "solve/solver.hpp"

namespace geomer {

// How far a run came.
enum class TSolveStage {
    NoTriangle,  // the elements make no triangle, or infinitely many; the message says why
    Fault,       // the solver failed; the message is the fault's
    Solved,      // one or more solutions
};

struct TSolveRun {
    TSolveStage stage = TSolveStage::Solved;
    // NoTriangle: the warning ("Треугольник не существует: a + b < c").
    // Fault: its message.  Solved: empty.
    std::string message;
    // The fault itself, for a caller that hands it on to its own handler.
    std::exception_ptr fault;
    // Every solution, in the solver's order; none unless Solved.
    std::vector<TSolution> solutions;
    // With two or more solutions, the quantities not given that are the same
    // in each (TSolveOutcome::common); whether the solutions give every
    // element (TSolveOutcome::allElements: every kind but the classic ones).
    std::vector<TQuantity> common;
    bool allElements = false;
    // The text report (SolveReportLines) when it was asked for; none unless
    // Solved.
    std::vector<std::string> lines;
};

// What the command is given besides the parts.
struct TSolveOptions {
    // Whether to write the text report, and its decimal separator.
    bool withLines = false;
    std::string_view separator = ",";
    // Where the values go (nullptr: nowhere): the list "solutions", one
    // group a solution, empty when there is none or the solver failed.
    TValueSink* values = nullptr;
    // The ways of reading the text report that are switched on.
    TReadingAids aids;
};

// Solves the triangle of `input`: any three elements.
//   a = 3, b = 4, c = 5  -> Solved, one solution; values:
//                           BeginList("solutions"); BeginItem(); NumberText("a", "3"); ... End(); EndList()
//   a = 1, b = 2, c = 4  -> NoTriangle, "Треугольник не существует: a + b < c";
//                           values: BeginList("solutions"); EndList()
TSolveRun RunSolveCommand(const TSolveInput& input, const TSolveOptions& options);

// Frees the caches of constants (π, logarithms) that MPFR and FLINT keep
// for each thread; a thread that has solved or settled triangles calls it
// before it ends.
void ReleaseThreadSolverCaches();

}  // namespace geomer
