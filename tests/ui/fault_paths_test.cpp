// Faults seen through the window.  A floating-point fault that escapes the
// calculation shows its own message in the error box and the program goes
// on.  Raised while a text is read (1E400) it leaves report and figure as
// they were; raised after the report was cleared it leaves the lines and
// primitives written so far, a blank drawing area and Visible as it was.
// In every case the next valid calculation replaces report and figure.

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <string>
#include <vector>

#include "calc/calc_command.hpp"
#include "scene/recording_canvas.hpp"
#include "ui_test_support.hpp"
#include "widgets/category_panels.hpp"
#include "widgets/paint_box.hpp"

namespace geomer::test {
namespace {

const QString kTitle = QStringLiteral("Геомер");
const QString kOverflow = QStringLiteral("Floating point overflow");

struct TNode {
    double x, y;
    TTypeNode kind;
    TColor color;
    std::string label;
    friend bool operator==(const TNode&, const TNode&) = default;
};

std::vector<TNode> NodesOf(const TDrawScene& scene) {
    std::vector<TNode> out;
    for (const auto& n : scene.Nodes()) out.push_back({n.x, n.y, n.node, n.color, n.label.ToUtf8()});
    return out;
}

class TLines : public TReportSink {
public:
    void Clear() override { lines.clear(); }
    void Add(const std::string& line) override { lines << QString::fromStdString(line); }
    QStringList lines;
};

// What the calculation command leaves on its own for the same input: the
// report lines, the nodes and the message of the fault that stopped it.
struct TLeft {
    QStringList lines;
    std::vector<TNode> nodes;
    std::optional<std::string> fault;
};

TLeft CommandAlone(const TCalcInput& input) {
    TLeft left;
    TLines report;
    TDrawScene scene;
    TRecordingCanvas canvas(353, 450);
    const TCalcOutcome outcome = RunCalcCommand(input, report, scene, &canvas);
    if (outcome.fault) left.fault = outcome.message;
    left.lines = report.lines;
    left.nodes = NodesOf(scene);
    return left;
}

class FaultPaths : public MainWindowTest {
protected:
    QLineEdit* Edit(const char* name) const { return form->findChild<QLineEdit*>(QString::fromLatin1(name)); }

    // Shows the page, puts its starting texts back and types over them.
    void Fill(QWidget* page, const std::vector<std::pair<const char*, const char*>>& typed) {
        ShowPage(Find<QTabWidget>("PageControl1"), page);
        if (page == Find("tbsCoord")) Click(Find<QPushButton>("BitBtn1"));
        if (page == Find("tbsDist")) Click(Find<QPushButton>("BitBtn3"));
        if (page == Find("tbsAngle")) Click(Find<QPushButton>("BitBtn5"));
        for (const auto& [name, text] : typed) {
            QLineEdit* edit = Edit(name);
            ASSERT_NE(edit, nullptr) << name;
            Type(edit, QString::fromUtf8(text));
        }
    }

    void Run() { Click(Find<QPushButton>("btRun")); }

    // The right triangle (0, 0), (4, 0), (0, 3), completed without a box.
    void CalculateRightTriangle() {
        Fill(Find("tbsCoord"), {{"edX2", "4"}, {"edY3", "3"}});
        Run();
        ASSERT_TRUE(boxes.Boxes().empty());
        ASSERT_TRUE(form->Scene()->Visible());
    }

    void ExpectOneErrorBox(const QString& message) {
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].kind, TMessageKind::Error);
        EXPECT_EQ(boxes.Boxes()[0].title, kTitle);
        EXPECT_EQ(boxes.Boxes()[0].text, message);
        boxes.Forget();
    }

    // The next valid calculation replaces report and figure completely.
    void ExpectNextCalculationReplacesBoth() {
        Fill(Find("tbsDist"), {{"edA", "5"}, {"edB", "3"}, {"edC", "4"}});
        Run();
        EXPECT_TRUE(boxes.Boxes().empty());
        const TLeft expected = CommandAlone(form->ReadInput());
        ASSERT_FALSE(expected.fault.has_value());
        EXPECT_EQ(Lines(Find<QPlainTextEdit>("mmResult")), expected.lines);
        EXPECT_EQ(NodesOf(*form->Scene()), expected.nodes);
        EXPECT_TRUE(form->Scene()->Visible());
        EXPECT_FALSE(AllWhite(Picture()));
    }

    void NewWindow() {
        form = std::make_unique<TMainWindow>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
};

// Faults raised after the report was cleared, each as the first calculation
// of a window and after a completed one.
TEST_F(FaultPaths, FaultInTheReportLeavesWhatWasWrittenAndABlankArea) {
    struct Case {
        const char* what;
        bool sidesPage;
        std::vector<std::pair<const char*, const char*>> typed;
        bool circumcircle;
        QString message;
    };
    const std::vector<Case> cases = {
            {"area of a tiny triangle below the normal doubles",
             true,
             {{"edA", "3E-161"}, {"edB", "4E-161"}, {"edC", "5E-161"}},
             false,
             QStringLiteral("Floating point underflow")},
            {"circumscribed circle of a huge needle, its centre beyond the doubles",
             false,
             {{"edX2", "1E300"}, {"edY2", "0"}, {"edX3", "5E299"}, {"edY3", "1E-10"}},
             true,
             kOverflow},
            {"area beyond the double range",
             true,
             {{"edA", "1E300"}, {"edB", "1E300"}, {"edC", "1E300"}},
             false,
             kOverflow},
    };
    for (const Case& c : cases) {
        for (const bool earlier : {false, true}) {
            SCOPED_TRACE(std::string(c.what) +
                         (earlier ? ", after a completed calculation" : ", as the first"));
            NewWindow();
            if (earlier) CalculateRightTriangle();
            Find<TCheckListBox>("clbCircle")->SetChecked(1, c.circumcircle);
            Fill(c.sidesPage ? static_cast<QWidget*>(Find("tbsDist")) : Find("tbsCoord"), c.typed);
            Run();
            ExpectOneErrorBox(c.message);

            const TLeft expected = CommandAlone(form->ReadInput());
            ASSERT_EQ(expected.fault, c.message.toStdString());
            ASSERT_GE(expected.lines.size(), 5);
            EXPECT_EQ(Lines(Find<QPlainTextEdit>("mmResult")), expected.lines);
            EXPECT_EQ(NodesOf(*form->Scene()), expected.nodes);
            EXPECT_EQ(form->Scene()->Visible(), earlier);
            EXPECT_TRUE(AllWhite(Picture()));

            // A repaint paints the scene the fault left only if an earlier
            // calculation made it visible.
            Find<TPaintBox>("PaintBox1")->Invalidate();
            EXPECT_EQ(AllWhite(Picture()), !earlier);

            ExpectNextCalculationReplacesBoth();
        }
    }
}

// 1E400 reads as a number beyond the double range: the overflow is raised
// while the text is read, before anything is cleared.
TEST_F(FaultPaths, OverflowingTextKeepsReportAndFigure) {
    CalculateRightTriangle();
    const QStringList report = Lines(Find<QPlainTextEdit>("mmResult"));
    const std::vector<TNode> nodes = NodesOf(*form->Scene());
    const QImage picture = Picture();

    struct Case {
        const char* what;
        QWidget* page;
        bool radians;
        std::vector<std::pair<const char*, const char*>> typed;
    };
    const std::vector<Case> cases = {
            {"first coordinate", Find("tbsCoord"), false, {{"edX1", "1E400"}}},
            {"last coordinate", Find("tbsCoord"), false, {{"edX2", "4"}, {"edY3", "-1E400"}}},
            {"first side", Find("tbsDist"), false, {{"edA", "1E400"}}},
            {"last side", Find("tbsDist"), false, {{"edC", "1e400"}}},
            {"side AB", Find("tbsAngle"), false, {{"edAB", "1E400"}}},
            {"side AC", Find("tbsAngle"), false, {{"edAC", "1E400"}}},
            {"angle in degrees", Find("tbsAngle"), false, {{"edBAC", "1E400"}}},
            // Every text is read before the sides are checked.
            {"angle in radians, side AB 0", Find("tbsAngle"), true, {{"edAB", "0"}, {"edBAC", "1E400"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(c.page, {});  // a valid angle text before the unit changes
        (c.radians ? Find<QRadioButton>("rbtRad") : Find<QRadioButton>("rbtGrd"))->setChecked(true);
        ASSERT_TRUE(boxes.Boxes().empty());
        Fill(c.page, c.typed);
        Run();
        ExpectOneErrorBox(kOverflow);
        EXPECT_EQ(Lines(Find<QPlainTextEdit>("mmResult")), report);
        EXPECT_EQ(NodesOf(*form->Scene()), nodes);
        EXPECT_TRUE(form->Scene()->Visible());
        EXPECT_TRUE(Paled(Picture(), picture)) << "the figure before, paled";
    }

    // A text before it that is not a number gives the page's warning instead:
    // the texts are read in order and the reading stops at the first failure.
    Fill(Find("tbsCoord"), {{"edX1", "x"}, {"edY1", "1E400"}});
    Run();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].kind, TMessageKind::Warning);
    EXPECT_EQ(boxes.Boxes()[0].text,
              QStringLiteral("Некорректно заданы значения координат вершин треугольника"));
    boxes.Forget();
    EXPECT_EQ(Lines(Find<QPlainTextEdit>("mmResult")), report);

    ExpectNextCalculationReplacesBoth();
}

// The unit switch reads the angle text too; the overflow goes to the error
// box in both directions, the text stays and the new unit stays selected.
TEST_F(FaultPaths, OverflowingAngleInTheUnitSwitch) {
    CalculateRightTriangle();
    const QStringList report = Lines(Find<QPlainTextEdit>("mmResult"));
    const QImage picture = Picture();

    Fill(Find("tbsAngle"), {{"edBAC", "1E400"}});
    for (QRadioButton* unit : {Find<QRadioButton>("rbtRad"), Find<QRadioButton>("rbtGrd")}) {
        SCOPED_TRACE(unit->objectName().toStdString());
        Click(unit);
        ExpectOneErrorBox(kOverflow);
        EXPECT_TRUE(unit->isChecked());
        EXPECT_EQ(Edit("edBAC")->text(), QStringLiteral("1E400"));
        EXPECT_EQ(Lines(Find<QPlainTextEdit>("mmResult")), report);
        EXPECT_EQ(Picture(), picture);
    }

    // The program goes on: the switch converts a proper angle again.
    Type(Edit("edBAC"), QStringLiteral("180"));
    Click(Find<QRadioButton>("rbtRad"));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Edit("edBAC")->text(), QStringLiteral("3,14159265358979"));
    ExpectNextCalculationReplacesBoth();
}

// Closing the window after a fault that left a visible, partial scene
// releases the scene; nothing draws afterwards, neither a repaint nor the
// button.
TEST_F(FaultPaths, ClosingAfterAFaultReleasesTheSceneAndNothingDrawsAfterIt) {
    CalculateRightTriangle();
    Find<TCheckListBox>("clbCircle")->SetChecked(1, true);
    Fill(Find("tbsCoord"), {{"edX2", "1E300"}, {"edY2", "0"}, {"edX3", "5E299"}, {"edY3", "1E-10"}});
    Run();
    ExpectOneErrorBox(kOverflow);
    ASSERT_NE(form->Scene(), nullptr);
    ASSERT_TRUE(form->Scene()->Visible());
    ASSERT_FALSE(form->Scene()->Nodes().empty());
    const QStringList report = Lines(Find<QPlainTextEdit>("mmResult"));

    EXPECT_TRUE(form->close());
    EXPECT_EQ(form->Scene(), nullptr);

    Find<TPaintBox>("PaintBox1")->Invalidate();
    EXPECT_TRUE(AllWhite(Picture()));
    Find<QPushButton>("btRun")->click();
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Lines(Find<QPlainTextEdit>("mmResult")), report);
    EXPECT_TRUE(AllWhite(Picture()));
}

}  // namespace
}  // namespace geomer::test
