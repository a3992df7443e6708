/*
 * Runs the calculation with an element list to fill and checks that list against the scene and
 * report of the same run. One test turns every report section on and looks elements up by name;
 * the other turns them all off and reads them by position. An element refers to its scene node and
 * report lines by index, so the three results are kept together.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calc/calc_command.hpp"
#include "calc_test_support.hpp"
#include "scene/recording_canvas.hpp"

namespace geomer::test {
namespace {

struct TDescribedRun {
    TVectorSink report;
    TDrawScene scene;
    TRecordingCanvas picture{353, 450};
    TFigureElements elements;
};

std::unique_ptr<TDescribedRun> Describe(TCalcInput input) {
    // On the heap, so the addresses handed to the run stay valid after the return.
    auto run = std::make_unique<TDescribedRun>();
    input.sections = TReportSections::All();
    const TCalcOutcome outcome =
            RunCalcCommand(input, run->report, run->scene, &run->picture, nullptr, &run->elements);
    // ASSERT_EQ would not compile here: it returns without a value.
    EXPECT_EQ(outcome.stage, TCalcStage::Completed);
    return run;
}

TEST(FigureElements, EveryElementIsNamedWithTheReportsNumbersAndLines) {
    const auto run = Describe(CoordInput({"0", "0", "4", "0", "0", "3"}));
    std::map<std::string, const TFigureElement*> byName;
    for (const TFigureElement& e : run->elements) byName[e.name] = &e;

    struct TCase {
        const char* name;
        TElementKind kind;
        TTypeNode node;
        const char* tip;
        const char* firstLine;  // the first report line that tells of it
    };
    // The sides are a = 5, b = 3, c = 4, the half perimeter 6 and the area 6. So the inscribed
    // radius is 6 / 6 = 1, the radius of Ea is 6 / (6 - 5) = 6, and AM1 is half of BC, 2.5.
    const TCase cases[] = {
            {"A", TElementKind::Point, TTypeNode::tx, "A(0; 0)", " Вершина 1: A(0; 0)"},
            {"C", TElementKind::Point, TTypeNode::tx, "C(0; 3)", " Вершина 3: C(0; 3)"},
            {"Сторона B\u0421 (a)", TElementKind::Segment, TTypeNode::el, "Сторона B\u0421 (a): длина 5",
             "ДЛИНЫ СТОРОН ТРЕУГОЛЬНИКА"},
            {"Om", TElementKind::Point, TTypeNode::tx, "Om(1,33333333333333; 1)", "ЦЕНТР ТЯЖЕСТИ"},
            {"Вписанная окружность", TElementKind::Circle, TTypeNode::ec,
             "Вписанная окружность: центр Ci(1; 1), радиус 1", "ВПИСАННАЯ ОКРУЖНОСТЬ"},
            {"Ci", TElementKind::Point, TTypeNode::tx, "Ci(1; 1)", "ВПИСАННАЯ ОКРУЖНОСТЬ"},
            {"Медиана \u0410M1", TElementKind::Segment, TTypeNode::el, "Медиана \u0410M1: длина 2,5",
             " Медиана \u0410M1 из вершины A:"},
            {"M2", TElementKind::Point, TTypeNode::tx, "M2(0; 1,5)", " Медиана BM2 из вершины B:"},
            {"Высота CH3", TElementKind::Segment, TTypeNode::el, "Высота CH3: длина 3",
             " Высота CH3 из вершины C:"},
            {"Биссектриса AL1", TElementKind::Segment, TTypeNode::el,
             "Биссектриса AL1: длина 2,42436610692531", " Биссектриса AL1 из вершины A:"},
            {"Вневписанная окружность Ea", TElementKind::Circle, TTypeNode::ec,
             "Вневписанная окружность Ea: центр Ea(6; 6), радиус 6",
             " Окружность, касающаяся стороны BC (a):"},
            {"Прямая Эйлера", TElementKind::Segment, TTypeNode::el, "Прямая Эйлера: через точки Co, Om и H",
             "ПРЯМАЯ ЭЙЛЕРА"},
            // Each of the remarkable points is its own line, not the section.
            {"K", TElementKind::Point, TTypeNode::tx, nullptr, " Точка пересечения симедиан K(0,72; 0,96)"},
            {"Na", TElementKind::Point, TTypeNode::tx, "Na(2; 1)", " Точка Нагеля Na(2; 1)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Must precede byName[c.name], which would insert a null pointer for a missing name.
        ASSERT_TRUE(byName.count(c.name));
        const TFigureElement& e = *byName[c.name];
        EXPECT_EQ(e.kind, c.kind);
        ASSERT_LT(e.node, run->scene.Nodes().size());
        EXPECT_EQ(run->scene.Nodes()[e.node].node, c.node);
        if (c.tip != nullptr) {
            EXPECT_EQ(e.tip, c.tip);
        }
        // An element without report lines has -1, which the cast below would turn into a huge
        // index.
        ASSERT_GE(e.firstLine, 0);
        ASSERT_LE(e.firstLine, e.lastLine);
        ASSERT_LT(static_cast<std::size_t>(e.lastLine), run->report.lines.size());
        EXPECT_EQ(run->report.lines[static_cast<std::size_t>(e.firstLine)], c.firstLine);
    }
    // A labelled point is described where it stands.
    for (const TFigureElement& e : run->elements) {
        // Segments and circles have descriptive names, not a label at their node.
        if (e.kind != TElementKind::Point) continue;
        EXPECT_EQ(run->scene.Nodes()[e.node].label.ToUtf8(), e.name);
    }
    // Vertices count from 0, so B is 1; a point that is no vertex has -1.
    EXPECT_EQ(byName["B"]->vertex, 1);
    EXPECT_EQ(byName["Ci"]->vertex, -1);
}

TEST(FigureElements, SidesWithoutTheirSectionTellOfNoLines) {
    TCalcInput input = CoordInput({"0", "0", "4", "0", "0", "3"});
    TFigureElements elements;
    TVectorSink report;
    TDrawScene scene;
    input.sections = TReportSections::None();
    RunCalcCommand(input, report, scene, nullptr, nullptr, &elements);
    ASSERT_EQ(elements.size(), 6u);  // three sides, three vertices
    EXPECT_EQ(elements[0].firstLine, -1);
    EXPECT_EQ(elements[0].tip, "Сторона AB (c): длина 4");
    // Element 3 is vertex A, after the three sides; its line follows two heading lines, hence
    // index 2.
    EXPECT_EQ(elements[3].firstLine, 2);
}

}  // namespace
}  // namespace geomer::test
