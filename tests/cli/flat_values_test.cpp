// The flat value sink behind batch --csv, and the static list of its columns.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "calc/calc_command.hpp"
#include "cli/csv_columns.hpp"
#include "cli/flat_values.hpp"
#include "cli/json_output.hpp"
#include "solve/solve_command.hpp"

namespace geomer::test {
namespace {

using TPairs = std::vector<std::pair<std::string, std::string>>;

// Copies the sink's values into path and text pairs in the order they were recorded, so one
// EXPECT_EQ checks content, order and count together.
TPairs Recorded(const TFlatValues& values) {
    TPairs pairs;
    for (const TFlatValues::TValue& v : values.Values()) pairs.emplace_back(v.path, v.text);
    return pairs;
}

// One scenario: give drives an empty sink through the TValueSink interface, and expected is the
// complete ordered list, so a surplus value fails as much as a missing one.
struct TFlatCase {
    const char* what;
    std::function<void(TValueSink&)> give;
    TPairs expected;
};

// Each kind of value under its path, with the text that JSON gives it.
TEST(FlatValues, RecordsEachValueUnderItsPath) {
    const std::vector<TFPoint> two = {{1, 2}, {3, 4}};
    const TFlatCase cases[] = {
            {"nested groups",
             [](TValueSink& s) {
                 s.Begin("medians");
                 s.Begin("A");
                 s.Number("length", 2.5);
                 s.End();
                 // The End above closed A alone, so B opens beside it and its length is
                 // medians.B.length, not medians.A.B.length. After both closing calls below, area
                 // has no prefix.
                 s.Begin("B");
                 s.Number("length", 0.1);
                 s.End();
                 s.End();
                 s.Number("area", 6);
             },
             {{"medians.A.length", "2.5"}, {"medians.B.length", "0.1"}, {"area", "6"}}},
            {"points",
             [&two](TValueSink& s) {
                 // A point becomes two values, .x and .y. The negative zero must keep its sign and
                 // come out as "-0".
                 s.Point("centroid", {1.0 / 3, -0.0});
                 // A list of points puts the index, counted from 0, between the name and the
                 // coordinate: the second point's x is euler_line.1.x.
                 s.Points("euler_line", two);
             },
             {{"centroid.x", "0.3333333333333333"},
              {"centroid.y", "-0"},
              {"euler_line.0.x", "1"},
              {"euler_line.0.y", "2"},
              {"euler_line.1.x", "3"},
              {"euler_line.1.y", "4"}}},
            {"numbers as JSON writes them, nothing for what is not finite",
             [](TValueSink& s) {
                 s.Number("big", 1e21);
                 s.Number("small", 1e-7);
                 // A value that is not finite still leaves an entry with empty text, so its path
                 // is not lost from the row.
                 s.Number("inf", std::numeric_limits<double>::infinity());
                 s.Number("nan", std::nan(""));
             },
             {{"big", "1e+21"}, {"small", "1e-07"}, {"inf", ""}, {"nan", ""}}},
            {"texts and nulls",
             [](TValueSink& s) {
                 // The text is kept raw: the quotes are not escaped and the comma gets no special
                 // treatment at this stage.
                 s.Text("by_angles", "say \"right\", twice");
                 s.Null("orthocenter");
             },
             {{"by_angles", "say \"right\", twice"}, {"orthocenter", ""}}},
            {"lists of groups",
             [](TValueSink& s) {
                 s.BeginList("solutions");
                 for (const char* a : {"3", "2.0000000021e-9"}) {
                     s.BeginItem();
                     // NumberText passes the digits through untouched. The exponent stays e-9,
                     // whereas Number writes two exponent digits, as in 1e-07 above.
                     s.NumberText("a", a);
                     s.End();
                 }
                 s.EndList();
                 // A list without items records nothing, and the value after it must be back at
                 // the top level.
                 s.BeginList("empty");
                 s.EndList();
                 s.Number("after", 1);
             },
             {{"solutions.0.a", "3"}, {"solutions.1.a", "2.0000000021e-9"}, {"after", "1"}}},
    };
    for (const TFlatCase& c : cases) {
        SCOPED_TRACE(c.what);
        TFlatValues values;
        c.give(values);
        EXPECT_EQ(Recorded(values), c.expected);
    }
}

// A fault may leave groups open; the next row starts at the top again, with
// none of the values before.
TEST(FlatValues, ResetForgetsTheValuesAndTheOpenGroups) {
    TFlatValues values;
    values.Begin("medians");
    values.Begin("A");
    values.Number("length", 1);
    values.Reset();
    // Had the open groups survived the reset, this would be recorded as medians.A.area.
    values.Number("area", 2);
    values.BeginList("solutions");
    values.BeginItem();
    values.NumberText("a", "1");
    // This reset comes inside an open list item. The list's index must start over as well, or the
    // next item could not be solutions.0 again.
    values.Reset();
    values.BeginList("solutions");
    values.BeginItem();
    values.NumberText("a", "5");
    EXPECT_EQ(Recorded(values), (TPairs{{"solutions.0.a", "5"}}));
}

// The static column list is exactly what a calculation with every item
// ticked and a solve with two solutions give, in their order: a value added
// to the report without its column fails here.
TEST(CsvValueColumns, AreTheValuesOfAFullCalculationAndTwoSolutions) {
    // Both commands write into this one sink without a reset between them, so the calculation's
    // values come first and the solutions follow, as in the column list.
    TFlatValues values;
    TCalcInput input;
    input.sections = TReportSections::All();
    // The x and y of each vertex in turn: (0, 0), (4, 0) and (0, 3), a right triangle with sides
    // 3, 4 and 5.
    input.vertices = {"0", "0", "4", "0", "0", "3"};
    TNoReportLines report;
    TDrawScene scene;
    ASSERT_EQ(RunCalcCommand(input, report, scene, nullptr, &values).stage, TCalcStage::Completed);
    // Angle A faces the shorter given side: b·sin A = 4 · 0.5 = 2 lies below a = 3, and 3 lies
    // below b = 4, so two triangles fit.
    const std::vector<std::string> twoSolutions = {"a=3", "b=4", "A=30"};
    const TSolveRun run = RunSolveCommand(ReadSolveArguments(twoSolutions, TAngleUnit::Degrees, "."),
                                          {false, ".", &values, {}});
    // With one solution the columns of solutions.1 would have no counterpart, and the comparison
    // below would fail for the wrong reason.
    ASSERT_EQ(run.solutions.size(), 2U);

    // These are views, not copies of the paths, so the sink must stay alive and unchanged until
    // the comparison is done.
    std::vector<std::string_view> given;
    for (const TFlatValues::TValue& v : values.Values()) given.push_back(v.path);
    const std::span<const std::string_view> columns = CsvValueColumns();
    // The span is copied into a vector because std::span has no equality operator; the vectors
    // then compare length and order too.
    EXPECT_EQ(given, std::vector<std::string_view>(columns.begin(), columns.end()));
}

}  // namespace
}  // namespace geomer::test
