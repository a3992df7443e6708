// The triangle solver in-process: reading the three NAME=VALUE texts and
// solving, every value rounded to 15 and 17 digits and to the nearest double.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "solve/solve_input.hpp"
#include "solve/solver.hpp"

namespace {

using namespace geomer;

// Both steps are inside the loop, so reading the texts is timed along with solving. The number of
// solutions is kept from the last iteration.
void Solve(benchmark::State& state, std::vector<std::string> arguments) {
    std::size_t solutions = 0;
    for (auto _ : state) {
        const TSolveOutcome outcome = SolveTriangle(ReadSolveArguments(arguments, TAngleUnit::Degrees, "."));
        solutions = outcome.solutions.size();
        benchmark::DoNotOptimize(outcome.solutions.data());
    }
    state.counters["solutions"] = static_cast<double>(solutions);
}

BENCHMARK_CAPTURE(Solve, sss, std::vector<std::string>{"a=7", "b=4.5", "c=5.25"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
// A lower-case name is a side and an upper-case one the angle opposite it, here in degrees.
BENCHMARK_CAPTURE(Solve, sas, std::vector<std::string>{"b=7", "c=4", "A=155"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Solve, asa, std::vector<std::string>{"c=10", "A=35.5", "B=72.25"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Solve, ssa_one, std::vector<std::string>{"a=7", "b=4", "A=48"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
// Two triangles fit: the height b * sin A = 2 * 0.5 = 1 is less than a = 1.5, which is less than b
// = 2. In ssa_one a is longer than b, which leaves one.
BENCHMARK_CAPTURE(Solve, ssa_two, std::vector<std::string>{"a=1.5", "b=2", "A=30"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Solve, needle, std::vector<std::string>{"a=100000", "b=99999.99979", "c=0.00029"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
// The two sides differ by 1E-9 and enclose an angle of about 1.7E-11 radians, so nearly all digits
// cancel in a plain cosine rule.
BENCHMARK_CAPTURE(Solve, needle_sas, std::vector<std::string>{"b=1", "c=1.000000001", "A=1E-9"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);

}  // namespace
