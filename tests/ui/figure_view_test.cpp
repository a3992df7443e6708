// Looking around the figure in the window: wheel, drags, keys, "Вписать",
// the grid, and the copies of the figure as shown.

#include <QAction>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>

#include "scene/view.hpp"
#include "ui/figure_export.hpp"
#include "ui_test_support.hpp"
#include "widgets/paint_box.hpp"

namespace geomer::test {
namespace {

constexpr QRgb kLime = 0x00FF00;
constexpr QRgb kGrid = 0xF0F0F0;

class FigureViewTest : public MainWindowTest {
protected:
    // The right triangle (0, 0) (4, 0) (0, 3) with its incircle, centre (1, 1), radius 1.
    void CalculateRightTriangle() {
        ShowPage("tbsCoord");
        const char* edits[] = {"edX1", "edY1", "edX2", "edY2", "edX3", "edY3"};
        const char* texts[] = {"0", "0", "4", "0", "0", "3"};
        for (int i = 0; i < 6; ++i) Type(Find<QLineEdit>(edits[i]), QString::fromLatin1(texts[i]));
        form->ApplyTask([&] {
            TCalcInput task = form->ReadInput();
            task.sections.circle = {true, false};
            return task;
        }());
        Click("btRun");
    }
    TPaintBox* Box() const { return Find<TPaintBox>("PaintBox1"); }
    void Wheel(QPointF at, int notches) const {
        QWheelEvent wheel(at, Box()->mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Box(), &wheel);
    }
    // Where the fitted figure puts a model point.
    QPointF Fitted(double x, double y) const {
        const TViewport view(form->Scene()->Nodes(), std::nullopt, Box()->width(), Box()->height());
        return {static_cast<double>(view.Column(x)), static_cast<double>(view.Row(y))};
    }
    TViewport Current() const {
        return TViewport(form->Scene()->Nodes(), form->Scene()->ViewWindow(), Box()->width(),
                         Box()->height());
    }
    QAction* Action(const char* name) const { return Control<QAction>(*form, name); }
    QPoint Pixel(double x, double y) const {
        const QPointF p = Fitted(x, y);
        return {static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y()))};
    }
    // The element highlighted in the figure, by name.
    QStringList Highlighted() const {
        QStringList names;
        for (const std::size_t node : form->Scene()->Highlight())
            for (const TFigureElement& e : form->FigureElements())
                if (e.node == node) names << QString::fromStdString(e.name);
        return names;
    }
    QString MarkedReport() const {
        const auto marks = Find<QPlainTextEdit>("mmResult")->extraSelections();
        return marks.isEmpty() ? QString() : marks.front().cursor.selectedText();
    }
};

TEST_F(FigureViewTest, ZoomThenFitGivesBackTheFittedPictureByEveryRoute) {
    CalculateRightTriangle();
    const QImage fitted = Picture();
    const QPoint empty(300, 60);  // far from every line of the figure
    for (int route = 0; route < 3; ++route) {
        Wheel(QPointF(120, 200), 3);
        QTest::mouseMove(Box(), empty);  // no hover effect on the picture
        ASSERT_NE(Picture(), fitted) << route;
        switch (route) {
            case 0: Action("actFit")->trigger(); break;
            case 1: QTest::mouseDClick(Box(), Qt::LeftButton, {}, empty); break;
            case 2: QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier); break;
        }
        EXPECT_FALSE(form->Scene()->ViewWindow()) << route;
        EXPECT_EQ(Picture(), fitted) << route;
    }
}

TEST_F(FigureViewTest, WheelZoomsAboutThePointerAndADragPans) {
    CalculateRightTriangle();
    const QPointF b = Fitted(4, 0);
    Wheel(b, 4);
    const TViewport zoomed = Current();
    EXPECT_NEAR(
            static_cast<double>(
                    zoomed.Scale() /
                    TViewport(form->Scene()->Nodes(), std::nullopt, Box()->width(), Box()->height()).Scale()),
            std::pow(1.25, 4), 1e-12);
    // B stays under the pointer.
    EXPECT_NEAR(static_cast<double>(zoomed.Column(4)), b.x(), 1e-6);
    EXPECT_NEAR(static_cast<double>(zoomed.Row(0)), b.y(), 1e-6);

    // A drag on empty space moves the picture with the pointer.
    const QPoint from(300, 60);
    QTest::mousePress(Box(), Qt::LeftButton, {}, from);
    QTest::mouseMove(Box(), from + QPoint(-20, 10));
    QTest::mouseMove(Box(), from + QPoint(-50, 30));
    QTest::mouseRelease(Box(), Qt::LeftButton, {}, from + QPoint(-50, 30));
    const TViewport panned = Current();
    EXPECT_NEAR(static_cast<double>(panned.Column(4)), b.x() - 50, 1e-6);
    EXPECT_NEAR(static_cast<double>(panned.Row(0)), b.y() + 30, 1e-6);

    // Keys with the area focused: an arrow pans, "-" zooms out about the centre.
    Box()->setFocus();
    QTest::keyClick(Box(), Qt::Key_Right);
    EXPECT_NEAR(static_cast<double>(Current().Column(4)), b.x() - 50 - 40, 1e-6);
    QTest::keyClick(Box(), Qt::Key_Minus);
    EXPECT_NEAR(static_cast<double>(Current().Scale() / panned.Scale()), 0.8, 1e-12);
}

TEST_F(FigureViewTest, AMillionfoldZoomOnTheIncircleShowsItsArcAndNothingElse) {
    CalculateRightTriangle();
    // The incircle's top (1, 2) lies well away from every other element.
    const QPointF top = Fitted(1, 2);
    Wheel(top, 70);  // beyond the limit: held at 10^6
    const long double fitted =
            TViewport(form->Scene()->Nodes(), std::nullopt, Box()->width(), Box()->height()).Scale();
    EXPECT_EQ(Current().Scale(), fitted * 1e6L);

    const QImage picture = Picture();
    const int row = static_cast<int>(std::lround(top.y()));
    int lime = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y) & 0xFFFFFF;
            if (IsWhite(c)) continue;
            const bool axisMarks =
                    (x < 40 && y < 24) || (x > picture.width() - 40 && y > picture.height() - 24);
            if (axisMarks) continue;
            EXPECT_EQ(c, kLime) << x << "," << y;
            EXPECT_LE(std::abs(y - row), 1) << x << "," << y;  // the arc is flat at this scale
            ++lime;
        }
    }
    EXPECT_GE(lime, picture.width() - 2);  // across the whole width
}

TEST_F(FigureViewTest, GridLinesFollowTheStepOfTheZoom) {
    CalculateRightTriangle();
    Action("actGrid")->trigger();
    EXPECT_TRUE(Action("actGrid")->isChecked());
    for (int notches : {0, 5}) {
        if (notches != 0) Wheel(QPointF(150, 200), notches);
        const TViewport view = Current();
        const long double step = StepAtLeast(60 / view.Scale()).Value();
        // Grid columns along a row that only the grid crosses (just under the top).
        const QImage picture = Picture();
        std::vector<int> columns;
        for (int x = 40; x < picture.width(); ++x)
            if ((picture.pixel(x, 30) & 0xFFFFFF) == kGrid) columns.push_back(x);
        ASSERT_GE(columns.size(), 2u) << notches;
        for (std::size_t i = 1; i < columns.size(); ++i)
            EXPECT_NEAR(columns[i] - columns[i - 1], static_cast<double>(step * view.Scale()), 1.01)
                    << notches;
    }
    Action("actGrid")->trigger();
    EXPECT_FALSE(form->Scene()->Grid());
}

TEST_F(FigureViewTest, CopiesOfTheFigureAreTheZoomedPictureWithItsGrid) {
    CalculateRightTriangle();
    Action("actGrid")->trigger();
    Wheel(QPointF(150, 200), 3);
    const QImage image = FigureImage(*form->Scene(), {Box()->size(), Box()->font()}, 1);
    EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), Picture());
}

TEST_F(FigureViewTest, HoverTellsWhatAPointASegmentAndACircleAre) {
    CalculateRightTriangle();
    struct TCase {
        double x, y;
        const char* tip;
    };
    const TCase cases[] = {
            {0, 0, "A(0; 0)"},
            {3, 0, "Сторона AB (c): длина 4"},
            {1, 2, "Вписанная окружность: центр Ci(1; 1), радиус 1"},
            {1, 1, "Ci(1; 1)"},
    };
    for (const TCase& c : cases) {
        QTest::mouseMove(Box(), Pixel(c.x, c.y) + QPoint(1, 1));  // within a few pixels
        EXPECT_EQ(form->FigureView().ToolTipText(), QString::fromUtf8(c.tip)) << c.x << "," << c.y;
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.tip));
    }
    QTest::mouseMove(Box(), Pixel(3, 2));  // empty space
    EXPECT_TRUE(form->FigureView().ToolTipText().isEmpty());

    // Elsewhere than on the coordinate page a vertex says where it can be dragged.
    ShowPage("tbsDist");
    QTest::mouseMove(Box(), Pixel(4, 0));
    EXPECT_TRUE(form->FigureView().ToolTipText().startsWith(QStringLiteral("B(4; 0)\n")));
    EXPECT_TRUE(form->FigureView().ToolTipText().contains(QStringLiteral("«По координатам»")));
}

TEST_F(FigureViewTest, FigureAndReportPointAtEachOther) {
    CalculateRightTriangle();
    const QImage plain = Picture();
    // A click on the incircle selects it: thick and in the selection colour,
    // its section marked in the report.
    QTest::mouseClick(Box(), Qt::LeftButton, {}, Pixel(1, 2));
    EXPECT_EQ(Highlighted(), QStringList{QStringLiteral("Вписанная окружность")});
    EXPECT_TRUE(MarkedReport().startsWith(QStringLiteral("ВПИСАННАЯ ОКРУЖНОСТЬ")));
    EXPECT_TRUE(MarkedReport().contains(QStringLiteral("Радиус = 1")));
    const QImage selected = Picture();
    int magenta = 0;
    for (int y = 0; y < selected.height(); ++y)
        for (int x = 0; x < selected.width(); ++x) magenta += (selected.pixel(x, y) & 0xFFFFFF) == 0xFF00FF;
    EXPECT_GT(magenta, 300);  // a ring some 150 pixels round, three pixels wide

    // The cursor on a report line shows that line's elements in the figure.
    auto* memo = Find<QPlainTextEdit>("mmResult");
    memo->setFocus();
    memo->setTextCursor(QTextCursor(memo->document()->findBlockByNumber(2)));  // " Вершина 1: A(0; 0)"
    EXPECT_EQ(Highlighted(), QStringList{QStringLiteral("A")});

    // Escape in the figure clears the selection: the picture is plain again.
    Box()->setFocus();
    QTest::keyClick(Box(), Qt::Key_Escape);
    EXPECT_TRUE(Highlighted().isEmpty());
    EXPECT_EQ(Picture(), plain);
    // A click on empty space clears it too.
    QTest::mouseClick(Box(), Qt::LeftButton, {}, Pixel(0, 0));
    EXPECT_EQ(Highlighted(), QStringList{QStringLiteral("A")});
    QTest::mouseClick(Box(), Qt::LeftButton, {}, Pixel(3, 2));
    EXPECT_TRUE(Highlighted().isEmpty());
    EXPECT_TRUE(MarkedReport().isEmpty());
}

// The report line (from 0) that starts with `start`; -1 when there is none.
int LineStarting(const QPlainTextEdit* memo, const QString& start) {
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
        if (block.text().startsWith(start)) return block.blockNumber();
    return -1;
}

// Each point of "Замечательные точки" is its own line and the working under
// it: the cursor on any of them shows that point alone, and a click on the
// point marks just those lines.
TEST_F(FigureViewTest, EachRemarkablePointIsItsOwnLines) {
    CalculateRightTriangle();
    form->ApplyTask([&] {
        TCalcInput task = form->ReadInput();
        task.sections.extra[5] = true;  // "Замечательные точки"
        task.aids.steps = true;
        return task;
    }());
    Click("btRun");
    auto* memo = Find<QPlainTextEdit>("mmResult");
    const struct {
        const char* line;
        const char* working;
        const char* point;
    } points[] = {{" Точка пересечения симедиан K(", "     xK = ", "K"},
                  {" Точка Жергонна Ge(", "     yGe = ", "Ge"},
                  {" Точка Нагеля Na(", "     xNa = ", "Na"},
                  {" Точка Ферма F(", "     yF = ", "F"}};
    for (const auto& p : points) {
        SCOPED_TRACE(p.point);
        for (const char* start : {p.line, p.working}) {
            const int line = LineStarting(memo, QString::fromUtf8(start));
            ASSERT_GE(line, 0) << start;
            memo->setFocus();
            memo->setTextCursor(QTextCursor(memo->document()->findBlockByNumber(line)));
            EXPECT_EQ(Highlighted(), QStringList{QString::fromUtf8(p.point)}) << start;
        }
    }
    // A click on the Nagel point (2; 1) marks its line and working only.
    QTest::mouseClick(Box(), Qt::LeftButton, {}, Pixel(2, 1));
    ASSERT_EQ(Highlighted(), QStringList{QStringLiteral("Na")});
    const QString marked = MarkedReport();
    EXPECT_TRUE(marked.startsWith(QStringLiteral(" Точка Нагеля Na(2; 1)"))) << marked.toStdString();
    EXPECT_TRUE(marked.contains(QStringLiteral("yNa = "))) << marked.toStdString();
    EXPECT_FALSE(marked.contains(QStringLiteral("Точка Ферма"))) << marked.toStdString();
    EXPECT_FALSE(marked.contains(QStringLiteral("Жергонна"))) << marked.toStdString();
}

// A click on an element brings its lines into the report's view, wherever
// the report was scrolled to; the cursor the person left in it stays.
TEST_F(FigureViewTest, AClickScrollsTheReportToTheElementsLines) {
    CalculateRightTriangle();
    form->ApplyTask([&] {
        TCalcInput task = form->ReadInput();
        ParseTicks("all", task.sections);
        task.aids.steps = true;
        return task;
    }());
    Click("btRun");
    auto* memo = Find<QPlainTextEdit>("mmResult");
    const auto inView = [&](int line) {
        const QRect rect = memo->cursorRect(QTextCursor(memo->document()->findBlockByNumber(line)));
        return memo->viewport()->rect().contains(rect);
    };
    const int vertexA = LineStarting(memo, QStringLiteral(" Вершина 1: A("));
    const int circumcircle = LineStarting(memo, QStringLiteral("ОПИСАННАЯ ОКРУЖНОСТЬ"));
    ASSERT_GE(vertexA, 0);
    ASSERT_GE(circumcircle, 0);
    // The report shows its end after the calculation: A's line is out of view.
    ASSERT_FALSE(inView(vertexA));
    const int cursorLine = memo->textCursor().blockNumber();

    QTest::mouseClick(Box(), Qt::LeftButton, {}, Pixel(0, 0));
    ASSERT_EQ(Highlighted(), QStringList{QStringLiteral("A")});
    EXPECT_TRUE(inView(vertexA)) << "the vertex's line is not in view";
    EXPECT_EQ(memo->textCursor().blockNumber(), cursorLine);

    // The circumcircle's section from its heading on, scrolled up to from
    // the end of the report (its top at (2; 4)).
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
    ASSERT_FALSE(inView(circumcircle));
    QTest::mouseClick(Box(), Qt::LeftButton, {}, Pixel(2, 4));
    ASSERT_EQ(Highlighted(), QStringList{QStringLiteral("Описанная окружность")});
    EXPECT_TRUE(inView(circumcircle)) << "the circumcircle's heading is not in view";
}

// A ring lasts through a new calculation only while its element is still
// selected: a click's selection does while the element is drawn, its lines
// marked anew; what the report's cursor pointed at ends with the report it
// pointed into.
TEST_F(FigureViewTest, RingsOutliveACalculationOnlyWhileTheirElementIsSelected) {
    CalculateRightTriangle();
    const QImage plain = Picture();
    const auto anyMagenta = [&] {
        const QImage picture = Picture();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if ((picture.pixel(x, y) & 0xFFFFFF) == 0xFF00FF) return true;
        return false;
    };

    // Pointed at from the report: gone after "Расчет".
    auto* memo = Find<QPlainTextEdit>("mmResult");
    memo->setFocus();
    memo->setTextCursor(QTextCursor(memo->document()->findBlockByNumber(2)));  // " Вершина 1: A(0; 0)"
    ASSERT_EQ(Highlighted(), QStringList{QStringLiteral("A")});
    Click("btRun");
    EXPECT_TRUE(Highlighted().isEmpty());
    EXPECT_FALSE(anyMagenta());
    EXPECT_EQ(Picture(), plain);

    // Clicked: still selected on a changed triangle, its new lines marked.
    QTest::mouseClick(Box(), Qt::LeftButton, {}, Pixel(1, 2));
    ASSERT_EQ(Highlighted(), QStringList{QStringLiteral("Вписанная окружность")});
    Type(Find<QLineEdit>("edX2"), QStringLiteral("8"));
    Type(Find<QLineEdit>("edY3"), QStringLiteral("6"));
    Click("btRun");
    EXPECT_EQ(Highlighted(), QStringList{QStringLiteral("Вписанная окружность")});
    EXPECT_TRUE(anyMagenta());
    EXPECT_TRUE(MarkedReport().startsWith(QStringLiteral("ВПИСАННАЯ ОКРУЖНОСТЬ")))
            << MarkedReport().toStdString();
    EXPECT_TRUE(MarkedReport().contains(QStringLiteral("Радиус = 2"))) << MarkedReport().toStdString();

    // Its list unticked, the element is gone and so are its ring and marks.
    form->ApplyTask([&] {
        TCalcInput task = form->ReadInput();
        task.sections.circle = {false, false};
        return task;
    }());
    Click("btRun");
    EXPECT_TRUE(Highlighted().isEmpty());
    EXPECT_FALSE(anyMagenta());
    EXPECT_TRUE(MarkedReport().isEmpty());
}

TEST_F(FigureViewTest, DraggingAVertexRoundsToThePixelAndCalculatesOnEveryMove) {
    CalculateRightTriangle();
    // The fitted scale is 353 / 4.8 = 73.54 pixels per unit: steps of 0,01.
    const QPoint a = Pixel(0, 0);
    QTest::mousePress(Box(), Qt::LeftButton, {}, a);
    QTest::mouseMove(Box(), a + QPoint(10, 0));
    EXPECT_EQ(Find<QLineEdit>("edX1")->text(), QStringLiteral("0,13"));
    QTest::mouseMove(Box(), a + QPoint(20, -10));
    QTest::mouseRelease(Box(), Qt::LeftButton, {}, a + QPoint(20, -10));
    // 20 / 73.54 = 0,272 and 10 / 73.54 = 0,136 from where A was pressed
    // (29, 335), itself 0,42 and 0,30 pixels off A.
    EXPECT_EQ(Find<QLineEdit>("edX1")->text(), QStringLiteral("0,27"));
    EXPECT_EQ(Find<QLineEdit>("edY1")->text(), QStringLiteral("0,14"));
    const QStringList report = Lines(Find<QPlainTextEdit>("mmResult"));
    EXPECT_EQ(report.at(2), QStringLiteral(" Вершина 1: A(0,27; 0,14)"));
    // |AB| = √(3,73² + 0,14²) = 3,7326264…
    EXPECT_EQ(report.filter(QStringLiteral(" Длина AB (c) = 3,7326264")).size(), 1);
    // The figure stayed where it was: B did not move on the screen.
    EXPECT_NEAR(static_cast<double>(Current().Column(4)), Fitted(4, 0).x(), 1e-9);

    // From the keyboard: 2 chooses B, Shift+Right moves it one step.
    Box()->setFocus();
    QTest::keyClick(Box(), Qt::Key_2);
    EXPECT_EQ(Highlighted(), QStringList{QStringLiteral("B")});
    QTest::keyClick(Box(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Find<QLineEdit>("edX2")->text(), QStringLiteral("4,01"));
    EXPECT_EQ(Highlighted(), QStringList{QStringLiteral("B")});

    // Elsewhere than on the coordinate page a press on a vertex moves nothing.
    ShowPage("tbsDist");
    const QPoint b = Pixel(4.01, 0);
    QTest::mousePress(Box(), Qt::LeftButton, {}, b);
    QTest::mouseMove(Box(), b + QPoint(-30, -30));
    QTest::mouseRelease(Box(), Qt::LeftButton, {}, b + QPoint(-30, -30));
    EXPECT_EQ(Find<QLineEdit>("edX2")->text(), QStringLiteral("4,01"));
}

// Each step of a drag draws the figure once, as the calculation goes; what
// it leaves on the screen is what a full repaint of the same view draws,
// with a selection and the grid too.
TEST_F(FigureViewTest, EveryDragStepShowsWhatAFullRepaintShows) {
    struct TCase {
        bool selected;
        bool grid;
    };
    for (const TCase c : {TCase{false, false}, TCase{true, false}, TCase{true, true}}) {
        CalculateRightTriangle();
        if (c.selected) QTest::mouseClick(Box(), Qt::LeftButton, {}, Pixel(1, 2));  // the incircle
        if (c.grid != Action("actGrid")->isChecked()) Action("actGrid")->trigger();
        const QStringList selection = Highlighted();
        const QPoint a = Pixel(0, 0);
        QTest::mousePress(Box(), Qt::LeftButton, {}, a);
        for (int step = 1; step <= 3; ++step) {
            QTest::mouseMove(Box(), a + QPoint(7 * step, -4 * step));
            const QImage stepped = Picture();
            EXPECT_EQ(Highlighted(), selection) << c.selected << c.grid << step;
            Box()->Invalidate();
            EXPECT_EQ(stepped, Picture()) << c.selected << c.grid << step;
        }
        QTest::mouseRelease(Box(), Qt::LeftButton, {}, a + QPoint(21, -12));
    }
}

// A step that puts A on B makes no triangle: the warning says so, and the
// figure, its selection and the report stay as the step before left them.
TEST_F(FigureViewTest, AStepOntoAnotherVertexWarnsAndKeepsTheFigure) {
    CalculateRightTriangle();
    Type(Find<QLineEdit>("edX1"), QStringLiteral("4,01"));  // A just right of B
    Click("btRun");
    Box()->setFocus();
    QTest::keyClick(Box(), Qt::Key_1);
    ASSERT_EQ(Highlighted(), QStringList{QStringLiteral("A")});
    // A step away and back: the figure now holds still as a drag keeps it.
    QTest::keyClick(Box(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(Box(), Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(Find<QLineEdit>("edX1")->text(), QStringLiteral("4,01"));
    ASSERT_TRUE(boxes.Boxes().empty());
    const QStringList report = Lines(Find<QPlainTextEdit>("mmResult"));
    const QImage before = Picture();

    QTest::keyClick(Box(), Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(Find<QLineEdit>("edX1")->text(), QStringLiteral("4"));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes().front().text, QString::fromUtf8(kWarnNotTriangle));
    EXPECT_EQ(Highlighted(), QStringList{QStringLiteral("A")});
    EXPECT_EQ(Lines(Find<QPlainTextEdit>("mmResult")), report);
    // The figure before, paled as one the edits no longer match.
    EXPECT_TRUE(Paled(Picture(), before));
    Box()->Invalidate();
    EXPECT_TRUE(Paled(Picture(), before));
}

TEST_F(FigureViewTest, KeyboardGoesThroughTheElementsAndAnnouncesThem) {
    CalculateRightTriangle();
    Box()->setFocus();
    QTest::keyClick(Box(), Qt::Key_Right, Qt::ControlModifier);
    const TFigureElements& elements = form->FigureElements();
    ASSERT_FALSE(elements.empty());
    EXPECT_EQ(Highlighted(), QStringList{QString::fromStdString(elements.front().name)});
    EXPECT_EQ(Box()->accessibleDescription(), QString::fromStdString(elements.front().tip));
    // Back past the first: the last.
    QTest::keyClick(Box(), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(Box()->accessibleDescription(), QString::fromStdString(elements.back().tip));
}

TEST_F(FigureViewTest, UndoTakesBackADragAsOneStepAndTheReportFollows) {
    CalculateRightTriangle();
    const QStringList before = Lines(Find<QPlainTextEdit>("mmResult"));
    const QPoint a = Pixel(0, 0);
    QTest::mousePress(Box(), Qt::LeftButton, {}, a);
    for (int step = 1; step <= 4; ++step) QTest::mouseMove(Box(), a + QPoint(5 * step, -2 * step));
    QTest::mouseRelease(Box(), Qt::LeftButton, {}, a + QPoint(20, -8));
    const QStringList dragged = Lines(Find<QPlainTextEdit>("mmResult"));
    ASSERT_NE(dragged, before);

    Action("actUndo")->trigger();
    EXPECT_EQ(Find<QLineEdit>("edX1")->text(), QStringLiteral("0"));
    EXPECT_EQ(Find<QLineEdit>("edY1")->text(), QStringLiteral("0"));
    EXPECT_EQ(Lines(Find<QPlainTextEdit>("mmResult")), before);
    Action("actRedo")->trigger();
    EXPECT_EQ(Lines(Find<QPlainTextEdit>("mmResult")), dragged);

    // Demo is one step; so is a tick; each comes back whole.
    Action("actUndo")->trigger();
    Click("BitBtn2");
    QApplication::processEvents();
    const QString demoX = Find<QLineEdit>("edX3")->text();
    ASSERT_NE(demoX, QStringLiteral("0"));
    Action("actUndo")->trigger();
    for (const char* edit : {"edX1", "edY1", "edY2", "edX3"})
        EXPECT_EQ(Find<QLineEdit>(edit)->text(), QStringLiteral("0")) << edit;
    Action("actRedo")->trigger();
    EXPECT_EQ(Find<QLineEdit>("edX3")->text(), demoX);
}

}  // namespace
}  // namespace geomer::test
