// The triangle solver in-process: reading the three NAME=VALUE texts and
// solving, every value rounded to 15 and 17 digits and to the nearest double.
// The classic kinds by their laws; the further kinds: two angles and a
// length (the shape fixed), one angle and two lengths, three lengths, with
// two solutions, and the nearest to merging that the search still proves.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "solve/solve_input.hpp"
#include "solve/solver.hpp"

namespace {

using namespace geomer;

// Parsing the texts is timed together with solving, since ReadSolveArguments runs inside the loop
// on the same unchanged arguments each time.
void Solve(benchmark::State& state, std::vector<std::string> arguments) {
    std::size_t solutions = 0;
    for (auto _ : state) {
        const TSolveOutcome outcome = SolveTriangle(ReadSolveArguments(arguments, TAngleUnit::Degrees, "."));
        // Overwritten on each pass, so the counter set after the loop gives the solutions of one
        // solve, not a running total.
        solutions = outcome.solutions.size();
        benchmark::DoNotOptimize(outcome.solutions.data());
    }
    state.counters["solutions"] = static_cast<double>(solutions);
}

BENCHMARK_CAPTURE(Solve, sss, std::vector<std::string>{"a=7", "b=4.5", "c=5.25"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Solve, sas, std::vector<std::string>{"b=7", "c=4", "A=155"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Solve, asa, std::vector<std::string>{"c=10", "A=35.5", "B=72.25"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
// The side opposite the given angle is the longer one (7 > 4), so only one triangle fits.
BENCHMARK_CAPTURE(Solve, ssa_one, std::vector<std::string>{"a=7", "b=4", "A=48"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
// Here b sin A = 1 < a = 1.5 < b = 2, so B can be about 41.8 or 138.2 degrees.
BENCHMARK_CAPTURE(Solve, ssa_two, std::vector<std::string>{"a=1.5", "b=2", "A=30"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
// b + c exceeds a by only 0.00008, so the triangle is almost flat.
BENCHMARK_CAPTURE(Solve, needle, std::vector<std::string>{"a=100000", "b=99999.99979", "c=0.00029"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Solve, needle_sas, std::vector<std::string>{"b=1", "c=1.000000001", "A=1E-9"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);

// The third angle is 180 - 35.5 - 72.25 = 72.25, equal to B, so the shape is isosceles.
BENCHMARK_CAPTURE(Solve, two_angles, std::vector<std::string>{"A=35.5", "B=72.25", "ha=3.2"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Solve, angle_altitude_median, std::vector<std::string>{"A=48", "hb=3.1", "mc=4.7"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
// The medians of the 3-4-5 triangle, rounded.
BENCHMARK_CAPTURE(Solve, three_medians, std::vector<std::string>{"ma=4.27", "mb=3.6", "mc=2.5"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Solve, three_altitudes, std::vector<std::string>{"ha=2.4", "hb=3.1", "hc=4.8"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Solve, bisectors_radius, std::vector<std::string>{"la=2.9", "lb=3.3", "r=0.95"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
// Exactly the 3-4-5 triangle: R = 5/2, r = (3 + 4 - 5)/2, P = 12.
BENCHMARK_CAPTURE(Solve, radii_perimeter, std::vector<std::string>{"R=2.5", "r=1", "P=12"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
// With S the area, c = 2 * 6 / (3 * 0.8) = 5, and cos B = 0.6 or -0.6 gives b = 4 or about 7.21.
BENCHMARK_CAPTURE(Solve, sine_two, std::vector<std::string>{"a=3", "S=6", "sinB=0.8"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
// sin A = hb / c is just under 1, so the two values of A lie about 0.0006 degrees either side of
// 90.
BENCHMARK_CAPTURE(Solve, near_merge_sine, std::vector<std::string>{"b=3", "c=2", "hb=1.9999999999"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
// The altitude's foot is sqrt(mc^2 - hc^2), about 0.0007, from the midpoint of c, on either side;
// at mc = hc the two mirror images would coincide.
BENCHMARK_CAPTURE(Solve, near_merge_isosceles, std::vector<std::string>{"c=5", "hc=2.5", "mc=2.5000001"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
// The data of radii_perimeter with the perimeter longer by 1e-7, so the sides are no longer whole
// numbers.
BENCHMARK_CAPTURE(Solve, near_merge_search, std::vector<std::string>{"R=2.5", "r=1", "P=12.0000001"})
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);

}  // namespace
