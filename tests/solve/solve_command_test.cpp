// The solve command: the stage it reached, its message, its report lines
// and the values it hands to the sink.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solve/solve_command.hpp"

namespace geomer::test {
namespace {

// Writes down what the sink is given: groups as {…}, lists as key[…],
// numbers as key=text.
class TTraceSink final : public TValueSink {
public:
    void Begin(std::string_view key) override { Add(key, "{"); }
    void End() override { FTrace += '}'; }
    void BeginList(std::string_view key) override { Add(key, "["); }
    // An item has no key, so it shows as a bare brace. End closes it just as it closes a keyed
    // group, which makes a list of one read key[{…}].
    void BeginItem() override { Add({}, "{"); }
    void EndList() override { FTrace += ']'; }
    // std::to_string writes six decimals, so 3 would appear as 3.000000. The expected traces have
    // a=3, which matches only when the command sends its values through NumberText.
    void Number(std::string_view key, double value) override { Add(key, "=", std::to_string(value)); }
    void NumberText(std::string_view key, std::string_view text) override { Add(key, "=", text); }
    void Point(std::string_view key, const TFPoint& /*point*/) override { Add(key, "=point"); }
    void Points(std::string_view key, std::span<const TFPoint> /*points*/) override { Add(key, "=points"); }
    void Text(std::string_view key, std::string_view text) override { Add(key, "=text:", text); }
    void Texts(std::string_view key, std::span<const std::string_view> texts) override {
        Add(key, "=texts:");
        for (const std::string_view text : texts) FTrace.append(text).append(";");
    }
    void Null(std::string_view key) override { Add(key, "=null"); }

    const std::string& Trace() const { return FTrace; }

private:
    void Add(std::string_view key, std::string_view mark, std::string_view text = {}) {
        // A space separates neighbours but is left out at the start and right after an opening
        // bracket. Two items therefore read {…} {…}, and the expected strings depend on this
        // spacing.
        if (!FTrace.empty() && FTrace.back() != '{' && FTrace.back() != '[') FTrace += ' ';
        FTrace.append(key);
        FTrace.append(mark);
        FTrace.append(text);
    }
    std::string FTrace;
};

struct TCommandCase {
    std::vector<std::string> args;
    TSolveStage stage;
    const char* message;
    const char* values;
    std::size_t lines;
};

TEST(RunSolveCommand, GivesTheStageTheReportAndTheValues) {
    // For 3, 4, 5 the half-perimeter is 6 and so is the area, hence inradius 6/6 = 1 and
    // circumradius 5/2. Its 20 lines are two for the whole report and 18 for the one solution.
    // Without a triangle the sink still gets an empty list, but there are no report lines.
    const TCommandCase cases[] = {
            {{"a=3", "b=4", "c=5"},
             TSolveStage::Solved,
             "",
             "solutions[{a=3 b=4 c=5 A=0.64350110879328439 B=0.92729521800161223 C=1.5707963267948966 "
             "A_deg=36.869897645844021 B_deg=53.130102354155979 C_deg=90 perimeter=12 area=6 inradius=1 "
             "circumradius=2.5}]",
             20},
            {{"a=1", "b=2", "c=4"},
             TSolveStage::NoTriangle,
             "Треугольник не существует: a + b < c",
             "solutions[]",
             0},
            {{"a=1", "B=90", "C=90"},
             TSolveStage::NoTriangle,
             "Треугольник вырожден: B + C = 180°",
             "solutions[]",
             0},
    };
    for (const TCommandCase& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.args[2]);
        const TSolveInput input = ReadSolveArguments(c.args, TAngleUnit::Degrees, ",");
        TTraceSink values;
        // The leading true asks for the report lines; the next test passes false and gets none.
        const TSolveRun run = RunSolveCommand(input, {true, ",", &values, {}});
        EXPECT_EQ(run.stage, c.stage);
        EXPECT_EQ(run.message, c.message);
        EXPECT_EQ(values.Trace(), c.values);
        EXPECT_EQ(run.lines.size(), c.lines);
        EXPECT_EQ(run.solutions.empty(), c.stage != TSolveStage::Solved);
        EXPECT_FALSE(run.fault);

        // Default options name no sink and ask for no report. The stage must come out the same,
        // since it depends on the input alone.
        const TSolveRun quiet = RunSolveCommand(input, {});
        EXPECT_EQ(quiet.stage, c.stage);
        EXPECT_TRUE(quiet.lines.empty());
    }
}

// Two solutions: two groups in the list, the acute one first.
TEST(RunSolveCommand, GivesEverySolutionItsGroup) {
    // b sin A = 1 is below a = 1.5, and a is below b = 2, so the side a can meet the line of the
    // third side at two points.
    const std::vector<std::string> args = {"a=1,5", "b=2", "A=30"};
    TTraceSink values;
    const TSolveRun run =
            RunSolveCommand(ReadSolveArguments(args, TAngleUnit::Degrees, ","), {false, ",", &values, {}});
    ASSERT_EQ(run.solutions.size(), 2U);
    EXPECT_TRUE(run.lines.empty());
    EXPECT_EQ(values.Trace().find("solutions[{a=1.5 b=2 c=2.8500847963187"), 0U) << values.Trace();
    // The closing and opening braces in the pattern show that a second item follows the first.
    EXPECT_NE(values.Trace().find("} {a=1.5 b=2 c=0.61401681881898"), std::string::npos) << values.Trace();
}

// A solver that fails (two elements are never read so, but the solver
// refuses them) is a fault, with an empty list of values.
TEST(RunSolveCommand, AFailureIsAFault) {
    TSolveInput twoElements;
    // The input is built by hand because ReadSolveArguments refuses fewer than three parts. The
    // sides stay without values, and two angles alone fix no size.
    twoElements.angles = {mpq_class(30), mpq_class(60), std::nullopt};
    TTraceSink values;
    const TSolveRun run = RunSolveCommand(twoElements, {true, ",", &values, {}});
    EXPECT_EQ(run.stage, TSolveStage::Fault);
    EXPECT_FALSE(run.message.empty());
    EXPECT_TRUE(run.fault);
    // The list is opened and closed even on a fault, so a reader of the values still finds the key
    // solutions.
    EXPECT_EQ(values.Trace(), "solutions[]");
    EXPECT_TRUE(run.lines.empty());
}

}  // namespace
}  // namespace geomer::test
