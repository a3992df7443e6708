// The report lines and the figure: exact texts, section order, nodes, and
// what a fault in the middle leaves behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "geometry/report_elements.hpp"
#include "golden_data.hpp"
#include "report_fixture.hpp"

namespace geomer::test {
namespace {

// The black sides and the vertex labels that close every figure.
std::vector<TNode> TriangleNodes(TFPoint a, TFPoint b, TFPoint c) {
    return {{bl, a.x, a.y, clBlack, ""},  {el, b.x, b.y, clBlack, ""},  {bl, b.x, b.y, clBlack, ""},
            {el, c.x, c.y, clBlack, ""},  {bl, c.x, c.y, clBlack, ""},  {el, a.x, a.y, clBlack, ""},
            {tx, a.x, a.y, clBlack, "A"}, {tx, b.x, b.y, clBlack, "B"}, {tx, c.x, c.y, clBlack, "C"}};
}

const TFPoint kA{0, 0}, kB{4, 0}, kC{0, 3};

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
std::vector<TNode> Concat(std::vector<TNode> a, const std::vector<TNode>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::string> RightHeader() {
    std::vector<std::string> lines = RightTriangleReport();
    lines.resize(5);
    return lines;
}

TEST(Report, StartUpTicksGiveTheReferenceReportAndFigure) {
    const auto run = Calculate(CoordInput({"0", "0", "4", "0", "0", "3"}));

    EXPECT_EQ(run->outcome.stage, TCalcStage::Completed);
    EXPECT_EQ(run->outcome.message, "");
    EXPECT_EQ(run->report.lines, RightTriangleReport());
    EXPECT_EQ(run->report.clears, 1);

    // Three grey medians from the midpoints, the centroid, then the triangle.
    const std::vector<TNode> centroid = {
            {bl, 2, 1.5, clLightGrey, ""},     {el, 0, 0, clLightGrey, ""}, {bl, 0, 1.5, clLightGrey, ""},
            {el, 4, 0, clLightGrey, ""},       {bl, 2, 0, clLightGrey, ""}, {el, 0, 3, clLightGrey, ""},
            {tx, 4.0 / 3.0, 1, clBlack, "Om"},
    };
    EXPECT_EQ(NodesOf(run->scene), Concat(centroid, TriangleNodes(kA, kB, kC)));
    EXPECT_EQ(run->scene.Nodes()[6].x, 4.0 / 3.0);  // the centroid is drawn rounded to a double
    EXPECT_EQ(run->scene.Picture(), &run->picture);
    EXPECT_TRUE(run->scene.Visible());
}

// Every number follows the separator of the input's format.
TEST(Report, NumbersUseTheInputsSeparator) {
    for (const std::string sep : {",", ".", "\u00B7"}) {
        SCOPED_TRACE(sep);
        const auto run = Calculate(CoordInput({"0", "0", "4", "0", "0", "3"}, TFormatSettings{sep}));
        const std::vector<std::string>& lines = run->report.lines;
        ASSERT_EQ(lines.size(), 30u);
        EXPECT_EQ(lines[19], "   в радианах = 1" + sep + "5707963267949");
        EXPECT_EQ(lines[29], " Координаты Om(1" + sep + "33333333333333; 1)");
    }
}

// What one ticked item writes and draws on A(0, 0), B(4, 0), C(0, 3).
struct TItem {
    std::vector<std::string> lines;
    std::vector<TNode> nodes;
};

const TItem kPerimeter = {{" Периметр = 12"}, {}};
const TItem kArea = {{" Площадь = 6"}, {}};
const TItem kIncircle = {{" Центр Ci(1; 1)", " Радиус = 1"},
                         {{bc, 0, 0, clLime, ""}, {ec, 2, 2, clLime, ""}, {tx, 1, 1, clBlack, "Ci"}}};
const TItem kCircumcircle = {
        {" Центр Co(2; 1,5)", " Радиус = 2,5"},
        {{bc, -0.5, -1, clLime, ""}, {ec, 4.5, 4, clLime, ""}, {tx, 2, 1.5, clBlack, "Co"}}};

// Each median in blue from the midpoint to its vertex.
const TItem kMedian[] = {
        {{" Медиана \u0410M1 из вершины A:", "   Координаты M1(2; 1,5)", "   Длина AM1 = 2,5"},
         {{bl, 2, 1.5, clBlue, ""}, {el, 0, 0, clBlue, ""}, {tx, 2, 1.5, clBlack, "M1"}}},
        {{" Медиана BM2 из вершины B:", "   Координаты M2(0; 1,5)", "   Длина BM2 = 4,27200187265877"},
         {{bl, 0, 1.5, clBlue, ""}, {el, 4, 0, clBlue, ""}, {tx, 0, 1.5, clBlack, "M2"}}},
        {{" Медиана CM3 из вершины C:", "   Координаты M3(2; 0)", "   Длина CM3 = 3,60555127546399"},
         {{bl, 2, 0, clBlue, ""}, {el, 0, 3, clBlue, ""}, {tx, 2, 0, clBlack, "M3"}}},
};

// An altitude draws a line from every vertex to its foot: red from its own
// vertex, grey from the other two; then the foot's label.
TItem Altitude(std::size_t vertex, TFPoint foot, const char* label, std::vector<std::string> lines) {
    TItem item{std::move(lines), {}};
    const TFPoint corners[] = {kA, kB, kC};
    for (std::size_t k = 0; k < 3; ++k) {
        const TColor color = k == vertex ? clRed : clLightGrey;
        item.nodes.push_back({bl, corners[k].x, corners[k].y, color, ""});
        item.nodes.push_back({el, foot.x, foot.y, color, ""});
    }
    item.nodes.push_back({tx, foot.x, foot.y, clBlack, label});
    return item;
}

const TItem kAltitude[] = {
        Altitude(0, {1.44, 1.92}, "H1",
                 {" Высота AH1 из вершины A:", "   Координаты H1(1,44; 1,92)", "   Длина AH1 = 2,4"}),
        Altitude(1, {0, 0}, "H2",
                 {" Высота BH2 из вершины B:", "   Координаты H2(0; 0)", "   Длина BH2 = 4"}),
        Altitude(2, {0, 0}, "H3",
                 {" Высота CH3 из вершины C:", "   Координаты H3(0; 0)", "   Длина CH3 = 3"}),
};

// A section: a blank line, its heading, then its items, one after another
// with no blank line between them.
TItem Section(const char* heading, const std::vector<TItem>& items) {
    TItem section{{" ", heading}, {}};
    for (const TItem& item : items) {
        section.lines = Concat(section.lines, item.lines);
        section.nodes = Concat(section.nodes, item.nodes);
    }
    return section;
}

const char* const kMedians = "МЕДИАНЫ ТРЕУГОЛЬНИКА";
const char* const kAltitudes = "ВЫСОТЫ ТРЕУГОЛЬНИКА";

struct TSectionCase {
    const char* name;
    TCalcInput input;             // on the triangle A(0, 0), B(4, 0), C(0, 3)
    std::vector<TItem> sections;  // after the header; their nodes before the triangle
};

TEST(Report, SectionsFollowTheTicks) {
    const TCalcInput base = NothingTicked(CoordInput({"0", "0", "4", "0", "0", "3"}));
    const auto with = [&](auto tick) {
        TCalcInput input = base;
        tick(input);
        return input;
    };

    const std::vector<TSectionCase> cases = {
            {"nothing ticked", base, {}},
            {"perimeter and area only",
             with([](TCalcInput& i) { i.sections.triangle[1] = i.sections.triangle[2] = true; }),
             {Section("ПЕРИМЕТР ТРЕУГОЛЬНИКА", {kPerimeter}), Section("ПЛОЩАДЬ ТРЕУГОЛЬНИКА", {kArea})}},
            {"both circles",
             with([](TCalcInput& i) {
                 i.sections.circle = {true, true};
             }),
             {Section("ВПИСАННАЯ ОКРУЖНОСТЬ", {kIncircle}),
              Section("ОПИСАННАЯ ОКРУЖНОСТЬ", {kCircumcircle})}},
            {"only the median from B",
             with([](TCalcInput& i) { i.sections.median[1] = true; }),
             {Section(kMedians, {kMedian[1]})}},
            {"all medians",
             with([](TCalcInput& i) {
                 i.sections.median = {true, true, true};
             }),
             {Section(kMedians, {kMedian[0], kMedian[1], kMedian[2]})}},
            // One heading, two blocks without a separator.
            {"altitudes from A and C",
             with([](TCalcInput& i) {
                 i.sections.height = {true, false, true};
             }),
             {Section(kAltitudes, {kAltitude[0], kAltitude[2]})}},
            {"altitude from B",
             with([](TCalcInput& i) { i.sections.height[1] = true; }),
             {Section(kAltitudes, {kAltitude[1]})}},
            // The fixed order: triangle items, circles, medians, altitudes.
            {"sections in their fixed order",
             with([](TCalcInput& i) {
                 i.sections.height[2] = true;
                 i.sections.median[2] = true;
                 i.sections.circle[0] = true;
                 i.sections.triangle[2] = true;
             }),
             {Section("ПЛОЩАДЬ ТРЕУГОЛЬНИКА", {kArea}), Section("ВПИСАННАЯ ОКРУЖНОСТЬ", {kIncircle}),
              Section(kMedians, {kMedian[2]}), Section(kAltitudes, {kAltitude[2]})}},
    };

    for (const TSectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = Calculate(c.input);
        ASSERT_TRUE(run->outcome.stage == TCalcStage::Completed);
        std::vector<std::string> lines = RightHeader();
        std::vector<TNode> nodes;
        for (const TItem& section : c.sections) {
            lines = Concat(lines, section.lines);
            nodes = Concat(nodes, section.nodes);
        }
        EXPECT_EQ(run->report.lines, lines);
        EXPECT_EQ(NodesOf(run->scene), Concat(nodes, TriangleNodes(kA, kB, kC)));
    }
}

// Degrees and the centroid are written from their extended values: rounded
// to a double first, these cases would print a different last digit
// (8,49437578980899 and 0,703333333333333; the true values are
// 8,494375789808984851... and 0,703333333333333514...).
// Every element the table gives a report line stands in the report with
// every item ticked, in the table's order, under its section's heading and
// its block's: the scripts that read the report find each value where the
// table says.
TEST(Report, ElementsStandWhereTheirTableSays) {
    TCalcInput input = CoordInput({"0", "0", "4", "0", "1", "3"});
    input.sections = TReportSections::All();
    const auto run = Calculate(input);
    ASSERT_EQ(run->outcome.stage, TCalcStage::Completed);
    const std::vector<std::string>& lines = run->report.lines;

    std::size_t at = 0;
    std::string_view section, block;
    for (const TReportElement& e : report_elements::kElements) {
        if (e.label.empty()) continue;
        const std::size_t from = at;
        for (; at < lines.size(); ++at) {
            // A heading follows the line of one blank that parts the sections.
            if (at > 0 && lines[at - 1] == " ") {
                section = lines[at];
                block = {};
            }
            if (!e.block.empty() && lines[at] == e.block) block = lines[at];
            if (lines[at].starts_with(e.label) && section == e.section && block == e.block) break;
        }
        ASSERT_LT(at, lines.size()) << e.id << " after line " << from;
        ++at;
    }
}

TEST(Report, DegreesAndCentroidAreWrittenUnrounded) {
    TCalcInput angles = NothingTicked(CoordInput({"-8", "-2", "10", "5", "6", "6"}));
    angles.sections.triangle[3] = true;
    TCalcInput centroid = NothingTicked(CoordInput({"0,97", "0", "-6,99", "1", "8,13", "5"}));
    centroid.sections.triangle[4] = true;

    TVectorSink report;
    TDrawScene scene;
    TRecordingCanvas picture(kPictureWidth, kPictureHeight);
    ASSERT_TRUE(RunCalcCommand(angles, report, scene, &picture).stage == TCalcStage::Completed);
    ASSERT_EQ(report.lines.size(), 5u + 2 + 9);
    EXPECT_EQ(report.lines[9], "   в градусах = 8,49437578980898");

    ASSERT_TRUE(RunCalcCommand(centroid, report, scene, &picture).stage == TCalcStage::Completed);
    ASSERT_EQ(report.lines.size(), 5u + 3);
    EXPECT_EQ(report.lines[7], " Координаты Om(0,703333333333334; 2)");
    // The label is drawn at the centroid rounded to a double.
    const Extended gx = ((Extended(0.97) + -6.99) + 8.13) / 3;
    EXPECT_EQ(scene.Nodes()[6].x, ToDouble(gx));
    EXPECT_EQ(scene.Nodes()[6].y, 2.0);
}

// Every number is true for the decimals as typed, not for the doubles they
// read as: on a thin triangle that rounding alone moves the classic digits
// (the doubles' values in the comments).
TEST(Report, NumbersAreTrueForTheTypedDecimals) {
    const struct {
        const char* name;
        TCalcInput input;
        std::vector<std::string> lines;
    } cases[] = {
            // Kahan's needle: the area of the decimals is 9,9999999894999999...
            // (of the doubles 10,000000077021).
            {"needle by sides",
             SidesInput({"100000", "99999,99979", "0,00029"}),
             {" Площадь = 9,9999999895"}},
            // A cap at the typed angle, as the solver has it: area
            // 1,04719755119659... (from the radian double 1,04719760217068).
            {"cap by an angle", AngleInput("30000", "40000", "179,9999999"), {" Площадь = 1,0471975511966"}},
            // 0,1 + 0,2 - 0,3 is 0 (the doubles leave 9,25E-18 over 3).
            {"centroid on the axis",
             CoordInput({"0,1", "0", "0,2", "0", "-0,3", "1"}),
             {" Координаты Om(0; 0,333333333333333)"}},
            // The incentre (a x_A + b x_B + c x_C) / (a + b + c) with
            // a = 7 sqrt 2, b = 3 sqrt 2, c = 4 sqrt 2: x is 0 exactly (the
            // 256-bit route left 4,07E-78).
            {"incentre on the axis", CoordInput({"0", "0", "4", "4", "-3", "3"}), {" Центр Ci(0; 2)"}},
            // 60311,67348638297872... (of the doubles 60311,6734863813).
            {"circumcentre far out",
             CoordInput({"-2", "-8,45", "-12", "9", "21,8", "-49,934"}),
             {" Центр Co(60311,673486383; 34566,8500638298)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCalcInput input = c.input;
        input.sections = TReportSections::All();
        const auto run = Calculate(input);
        ASSERT_TRUE(run->outcome.stage == TCalcStage::Completed) << run->outcome.message;
        for (const std::string& line : c.lines) {
            EXPECT_NE(std::find(run->report.lines.begin(), run->report.lines.end(), line),
                      run->report.lines.end())
                    << line;
        }
    }
}

// Triangles from the other pages still get the coordinate header, with the
// vertices the triangle computed.
TEST(Report, HeaderShowsTheVerticesTheTriangleHolds) {
    struct {
        const char* name;
        TCalcInput input;
        std::vector<std::string> vertexLines;
    } const cases[] = {
            {"sides 5 3 4",
             SidesInput({"5", "3", "4"}),
             {" Вершина 1: A(0; 0)", " Вершина 2: B(0; 4)", " Вершина 3: C(3; 0)"}},
            // The true vertex of the typed angle: cos 90 degrees is 0 (the
            // classic placing from the double nearest pi/2 gives 6.1e-17).
            {"start-up angle page",
             AngleInput("1", "1", "90"),
             {" Вершина 1: A(0; 0)", " Вершина 2: B(1; 0)", " Вершина 3: C(0; 1)"}},
            // -177215 degrees is 265 after whole turns: C = (-sin 5, -cos 5)
            // = (-0,08715574274765817..., -0,99619469809174553...); the
            // radian value as a double would move the last digits.
            {"large angle in degrees",
             AngleInput("1", "1", "-177215"),
             {" Вершина 1: A(0; 0)", " Вершина 2: B(1; 0)",
              " Вершина 3: C(-0,0871557427476582; -0,996194698091746)"}},
            {"negative coordinates",
             CoordInput({"-10", "-10", "6", "-7", "-5", "2,25"}),
             {" Вершина 1: A(-10; -10)", " Вершина 2: B(6; -7)", " Вершина 3: C(-5; 2,25)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = Calculate(NothingTicked(c.input));
        ASSERT_TRUE(run->outcome.stage == TCalcStage::Completed);
        const std::vector<std::string>& lines = run->report.lines;
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[0], "ГЕОМЕР");
        EXPECT_EQ(lines[1], "заданного координатами вершин:");
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), c.vertexLines);
        EXPECT_EQ(run->scene.Nodes().size(), kTriangleNodes);
    }
}

// Binding, blanking, drawing, in that order, and the old report goes.
TEST(Report, ComposeBlanksTheNewPictureThenDrawsOnIt) {
    TVectorSink report;
    report.Add("earlier report");
    TDrawScene scene;
    TRecordingCanvas old(100, 100);
    scene.SetPicture(&old);
    scene.Line(5, 5, 6, 6, clRed);
    TRecordingCanvas picture(kPictureWidth, kPictureHeight);

    const TBuiltTriangle built = BuildTriangle(CoordInput({"0", "0", "4", "0", "0", "3"}));
    const TTriangle* t = TriangleOf(built);
    ASSERT_NE(t, nullptr);
    Compose(*t, TReportSections::None(), kComma, report, scene, &picture);

    EXPECT_TRUE(old.Calls().empty());
    EXPECT_EQ(report.clears, 1);
    EXPECT_EQ(report.lines.size(), 5u);
    EXPECT_EQ(scene.Nodes().size(), 9u);
    const std::vector<std::string>& blanking = golden::kBlanking353x450;
    const auto& calls = picture.Calls();
    ASSERT_GT(calls.size(), blanking.size());
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 5), blanking);
    EXPECT_EQ(calls.back(), golden::kRightTriangleFigure353x450.back());
    EXPECT_TRUE(scene.Visible());
}

// Flat triangles that the degeneracy test lets through fault inside a
// measure: the lines and nodes before the fault stay, nothing is drawn.
TEST(Report, FaultMidReportKeepsWhatCameBeforeAndAValidRunReplacesIt) {
    // A needle 1E300 long and 1E-10 high: its circumcentre lies about 1E609
    // away, beyond the doubles.
    TCalcInput hugeNeedle = NothingTicked(CoordInput({"0", "0", "1E300", "0", "5E299", "1E-10"}));
    hugeNeedle.sections.triangle[2] = true;  // area 5E289
    hugeNeedle.sections.triangle[4] = true;  // centroid: three grey lines and a label
    hugeNeedle.sections.circle[1] = true;    // centre: overflow
    // Sides of 3E-161 and more: the area, 6E-322, is below the normal doubles
    // and no double prints it right.
    TCalcInput tiny = NothingTicked(SidesInput({"3E-161", "4E-161", "5E-161"}));
    tiny.sections.triangle[0] = true;  // the sides print
    tiny.sections.triangle[2] = true;  // area: underflow

    struct {
        const char* name;
        TCalcInput input;
        bool overflow;
        std::size_t lines;     // written before the fault
        const char* lastLine;  // the last of them, or its start
        std::size_t nodes;     // added before the fault
    } const cases[] = {
            // header, area, centroid, and the heading of the circumscribed circle
            {"circumcentre beyond the doubles", hugeNeedle, true, 5 + 3 + 3 + 2, "ОПИСАННАЯ ОКРУЖНОСТЬ", 7},
            // header, the sides, and the heading of the area
            {"area below the normal doubles", tiny, false, 5 + 5 + 2, "ПЛОЩАДЬ ТРЕУГОЛЬНИКА", 0},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TVectorSink report;
        TDrawScene scene;
        TRecordingCanvas picture(kPictureWidth, kPictureHeight);
        const TCalcInput valid = CoordInput({"0", "0", "4", "0", "0", "3"});

        for (const bool earlierRun : {false, true}) {
            SCOPED_TRACE(earlierRun ? "after a completed run" : "on a fresh window");
            report = TVectorSink{};
            if (earlierRun) RunCalcCommand(valid, report, scene, &picture);
            picture.ClearCalls();

            const TCalcOutcome outcome = RunCalcCommand(c.input, report, scene, &picture);
            EXPECT_EQ(outcome.stage, TCalcStage::FaultAfterClearing);
            if (c.overflow) {
                EXPECT_THROW(std::rethrow_exception(outcome.fault), EOverflow);
                EXPECT_EQ(outcome.message, "Floating point overflow");
            } else {
                EXPECT_THROW(std::rethrow_exception(outcome.fault), EUnderflow);
                EXPECT_EQ(outcome.message, "Floating point underflow");
            }
            ASSERT_EQ(report.lines.size(), c.lines);
            EXPECT_TRUE(report.lines.back().starts_with(c.lastLine)) << report.lines.back();
            if (c.overflow) {
                EXPECT_EQ(report.lines[7], " Площадь = 5E289");
            }
            EXPECT_EQ(scene.Nodes().size(), c.nodes);
            // Blanked, never drawn; the flag keeps what the earlier run left.
            EXPECT_EQ(picture.Calls().size(), 5u);
            EXPECT_EQ(scene.Visible(), earlierRun);
            EXPECT_EQ(report.clears, earlierRun ? 2 : 1);
            EXPECT_EQ(std::vector<std::string>(report.lines.begin(), report.lines.begin() + 2),
                      std::vector<std::string>({"ГЕОМЕР", "заданного координатами вершин:"}));

            // A valid run replaces the partial report and figure completely.
            TVectorSink fresh;
            TDrawScene freshScene;
            TRecordingCanvas freshPicture(kPictureWidth, kPictureHeight);
            RunCalcCommand(valid, fresh, freshScene, &freshPicture);
            RunCalcCommand(valid, report, scene, &picture);
            EXPECT_EQ(report.lines, fresh.lines);
            EXPECT_EQ(NodesOf(scene), NodesOf(freshScene));
            EXPECT_TRUE(scene.Visible());
        }
    }
}

}  // namespace
}  // namespace geomer::test
