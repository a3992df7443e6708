// The calculation command in-process: every item of the five lists ticked
// (and, for comparison, of the first four only), the report to a vector, the
// figure drawn onto a recording surface; and the two number-text routines on
// their own.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "calc/calc_command.hpp"
#include "numeric/numtext.hpp"
#include "scene/recording_canvas.hpp"

namespace {

using namespace geomer;

// Keeps the lines of the last report.  The strings are reused from report to
// report, so that what is measured is the calculation, not the allocator.
class TVectorSink : public TReportSink {
public:
    // Only the count goes back to zero. The strings stay in FLines with the capacity they have
    // grown to, ready to be overwritten.
    void Clear() override { FCount = 0; }
    // Writes into slot FCount while an old string is there and appends only past the end. If the
    // first report has three lines, it pushes three strings; after Clear, the next report assigns
    // to slots 0, 1 and 2 and grows the vector only from its fourth line on.
    void Add(const std::string& line) override {
        if (FCount < FLines.size()) {
            FLines[FCount].assign(line);
        } else {
            FLines.push_back(line);
        }
        ++FCount;
    }
    // Lines of the current report. FLines.size() would not do, since it remains at the longest
    // report so far.
    std::size_t Count() const { return FCount; }

private:
    // Only the first FCount entries belong to the current report; anything after them is left over
    // from a longer one.
    std::vector<std::string> FLines;
    std::size_t FCount = 0;
};

// The decimal separator is a comma, both for reading the input texts and for writing results, so
// fractions in the inputs below must be written like "0,001".
const TFormatSettings kComma{","};

// Shared body of the calculation benchmarks. The input is taken by value because its sections and
// format are overwritten here. The sink, scene and canvas are created once, before the timed loop,
// so building them is not measured and each iteration works on the same objects.
void Calculation(benchmark::State& state, TCalcInput input, bool extra) {
    input.sections = TReportSections::All();
    // Has to follow the assignment of All(), which would otherwise tick the fifth list again.
    if (!extra) input.sections.extra = {};
    input.format = kComma;
    TVectorSink report;
    TDrawScene scene;
    TRecordingCanvas picture(353, 450);
    for (auto _ : state) {
        // The canvas records the drawing calls. Dropping those of the previous iteration keeps the
        // list from growing with the iteration count, so that the "calls" counter describes a
        // single drawing.
        picture.ClearCalls();
        const TCalcOutcome outcome = RunCalcCommand(input, report, scene, &picture);
        benchmark::DoNotOptimize(outcome.stage);
    }
    // The counters are read after the loop and so describe the last iteration. They show how much
    // work stands behind a time: a change in them means that two runs did not calculate or draw
    // the same things.
    state.counters["lines"] = static_cast<double>(report.Count());
    state.counters["nodes"] = static_cast<double>(scene.Nodes().size());
    state.counters["calls"] = static_cast<double>(picture.Calls().size());
}

void FullCalculation(benchmark::State& state, TCalcInput input) {
    Calculation(state, std::move(input), true);
}
void FirstFourLists(benchmark::State& state, TCalcInput input) {
    Calculation(state, std::move(input), false);
}

// The full calculation with the working under every result (--steps), to
// set beside FullCalculation: the working should cost at most as much again.
void FullCalculationWithSteps(benchmark::State& state, TCalcInput input) {
    input.aids.steps = true;
    Calculation(state, std::move(input), true);
}

// Takes the coordinates as texts in the order x, y for each vertex: {"0", "0", "4", "0", "0", "3"}
// is (0; 0), (4; 0), (0; 3), with sides 4, 3 and 5.
TCalcInput Coord(std::array<std::string, 6> texts) {
    TCalcInput input;
    input.page = TInputPage::Vertices;
    input.vertices = std::move(texts);
    return input;
}

TCalcInput Angle() {
    TCalcInput input;
    input.page = TInputPage::AngleAndSides;
    input.angleSideAB = std::string("7");
    input.angleSideAC = std::string("4");
    input.angle = std::string("155");
    return input;
}

// Without an argument this is the isosceles triangle 4, 2, 4, which the plain "sides" benchmarks
// share.
TCalcInput Sides(std::array<std::string, 3> texts = {"4", "2", "4"}) {
    TCalcInput input;
    input.page = TInputPage::Sides;
    input.sides = std::move(texts);
    return input;
}

// Same page as Angle(), with the values left to the caller. The angle is in degrees and, like the
// sides, a text with a decimal comma.
TCalcInput AngleOf(std::string ab, std::string ac, std::string angle) {
    TCalcInput input;
    input.page = TInputPage::AngleAndSides;
    input.angleSideAB = std::move(ab);
    input.angleSideAC = std::move(ac);
    input.angle = std::move(angle);
    return input;
}

BENCHMARK_CAPTURE(FullCalculation, coord_right, Coord({"0", "0", "4", "0", "0", "3"}))
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FullCalculation, coord_obtuse, Coord({"-10", "-10", "6", "-7", "-5", "2"}))
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FullCalculation, sides, Sides())->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FullCalculation, angle, Angle())->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FullCalculationWithSteps, coord_obtuse, Coord({"-10", "-10", "6", "-7", "-5", "2"}))
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FullCalculationWithSteps, sides, Sides())->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FirstFourLists, coord_obtuse, Coord({"-10", "-10", "6", "-7", "-5", "2"}))
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FirstFourLists, angle, Angle())->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FirstFourLists, coord_right, Coord({"0", "0", "4", "0", "0", "3"}))
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FirstFourLists, sides, Sides())->Repetitions(5)->ReportAggregatesOnly(true);
// A triangle typed with three decimals, as batch's rows are.
BENCHMARK_CAPTURE(FirstFourLists, coord_decimals,
                  Coord({"712,406", "-385,925", "-96,07", "450,113", "-831,52", "-17,388"}))
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);

// Needles, caps and slivers, where the classic formulas lose digits and the
// true values are worked out: a parcel of 1e6 x 1, Kahan's needle, a cap of
// 1e-9 degrees short of 180 and a sliver of 0.001 by 1000.
BENCHMARK_CAPTURE(FirstFourLists, needle_coord, Coord({"0", "0", "1E6", "0", "5E5", "1"}))
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
// The two shorter sides add up to 100000,00008, only 0,00008 more than the longest, so the
// triangle barely exists.
BENCHMARK_CAPTURE(FirstFourLists, needle_kahan, Sides({"100000", "99999,99979", "0,00029"}))
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FirstFourLists, needle_cap, AngleOf("1E4", "1E4", "179,999999999"))
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FirstFourLists, needle_sliver, Sides({"0,001", "1000", "1000"}))
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
// The apex is 1 above the middle of a base of 1E6, so both base angles are about 1 / 5E5 = 2E-6
// radians.
BENCHMARK_CAPTURE(FullCalculation, needle_coord, Coord({"0", "0", "1E6", "0", "5E5", "1"}))
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FullCalculation, needle_kahan, Sides({"100000", "99999,99979", "0,00029"}))
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FullCalculation, needle_cap, AngleOf("1E4", "1E4", "179,999999999"))
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FullCalculation, needle_sliver, Sides({"0,001", "1000", "1000"}))
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);

// A new string is made in each iteration, so its construction and destruction are part of the
// time.
void FloatToStrBench(benchmark::State& state, long double value) {
    for (auto _ : state) {
        std::string text = FloatToStr(value, kComma);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK_CAPTURE(FloatToStrBench, integer, 12.0L)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FloatToStrBench, third, 1.0L / 3)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FloatToStrBench, half_pi, 1.5707963267948966L)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FloatToStrBench, tiny, 6.123233995736766e-17L)->Repetitions(5)->ReportAggregatesOnly(true);

// The number writer as a report calls it, one number after another into a
// reused line: the mix of the report of coord_obtuse (whole and half
// coordinates, sides and angles of 15 digits, negative fractions), so that
// its branches are taken as they are there.
void AppendFloatReportMix(benchmark::State& state) {
    const long double values[] = {-10.0L,
                                  6.0L,
                                  -7.0L,
                                  std::sqrt(202.0L),
                                  13.0L,
                                  std::sqrt(265.0L),
                                  std::sqrt(202.0L) + 13 + std::sqrt(265.0L),
                                  88.5L,
                                  std::acos(0.5477225575051661L),
                                  std::acos(0.5477225575051661L) * 180 / 3.14159265358979323846L,
                                  -3.0L,
                                  0.5L,
                                  -2.5L,
                                  -7.5L,
                                  -8.5L,
                                  -213.0L / 101,
                                  -36.5L / 101,
                                  -1110.0L / 169,
                                  std::sqrt(166.5L),
                                  -2.44915254237288135L,
                                  177.0L / 13,
                                  -2298.0L / 265};
    std::string line;
    for (auto _ : state) {
        for (const long double value : values) {
            line.clear();
            AppendFloat(line, value, kComma);
            benchmark::DoNotOptimize(line.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(values)));
}
BENCHMARK(AppendFloatReportMix)->Repetitions(5)->ReportAggregatesOnly(true);

// The text is turned into a std::string before the loop, which leaves only the conversion to be
// timed.
void StrToFloatBench(benchmark::State& state, const char* text) {
    const std::string input = text;
    for (auto _ : state) {
        Extended value = StrToFloat(input, kComma);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK_CAPTURE(StrToFloatBench, integer, "-10")->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(StrToFloatBench, half_pi, "1,5707963267949")->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(StrToFloatBench, long_fraction, "0,5000000000000001")
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
// Smaller than the smallest positive double, about 4.9E-324, so this exercises an exponent outside
// the range of double.
BENCHMARK_CAPTURE(StrToFloatBench, exponent, "1E-400")->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
