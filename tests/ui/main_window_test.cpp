// The main window driven as a person drives it: clicks, keys, typed texts and
// resizes, read back from what the window shows (texts, report lines, boxes
// and the pixels of the drawing area).

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "calc_test_support.hpp"
#include "golden_data.hpp"
#include "ui/about_window.hpp"
#include "ui/user_settings.hpp"
#include "ui_test_support.hpp"
#include "widgets/align_layout.hpp"
#include "widgets/category_panels.hpp"
#include "widgets/paint_box.hpp"
#include "widgets/updown.hpp"

// Latin letters inside Cyrillic texts are written as \u escapes (\u0041 is
// Latin A), so that they cannot be taken for their Cyrillic twins.

namespace geomer::test {
namespace {

const QString kNotTriangle = QStringLiteral("Точки не образуют треугольник");

QStringList Utf8List(std::initializer_list<const char*> lines) {
    QStringList list;
    for (const char* line : lines) list << QString::fromUtf8(line);
    return list;
}

// The report of the right triangle (0, 0), (4, 0), (0, 3) with the five
// items of "Треугольник" ticked, under a comma separator: the same lines the
// calculation tests expect, as the memo shows them.
QStringList RightTriangleMemo() {
    QStringList list;
    for (const std::string& line : RightTriangleReport()) list << QString::fromStdString(line);
    return list;
}
const QStringList kRightTriangleReport = RightTriangleMemo();

class MainWindow : public MainWindowTest {
protected:
    QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
    QString TextOf(const char* name) const { return Edit(name)->text(); }

    QStringList Texts(std::initializer_list<const char*> names) const {
        QStringList texts;
        for (const char* name : names) texts << TextOf(name);
        return texts;
    }

    void TypeAll(std::span<const std::pair<const char*, const char*>> typed) {
        for (const auto& [name, text] : typed) Type(Edit(name), QString::fromUtf8(text));
    }
    void TypeAll(std::initializer_list<std::pair<const char*, const char*>> typed) {
        TypeAll(std::span(typed.begin(), typed.end()));
    }

    void TypeCoords(const char* x1, const char* y1, const char* x2, const char* y2, const char* x3,
                    const char* y3) {
        ShowPage("tbsCoord");
        TypeAll({{"edX1", x1}, {"edY1", y1}, {"edX2", x2}, {"edY2", y2}, {"edX3", x3}, {"edY3", y3}});
    }

    void Run() { Click(Find<QPushButton>("btRun")); }

    void ResetAllPages() {
        ShowPage("tbsCoord");
        Click(Find<QPushButton>("BitBtn1"));
        ShowPage("tbsDist");
        Click(Find<QPushButton>("BitBtn3"));
        ShowPage("tbsAngle");
        Click(Find<QPushButton>("BitBtn5"));
    }

    QStringList Report() const { return Lines(Find<QPlainTextEdit>("mmResult")); }

    // Clicks a category panel's header.
    static void ClickHeader(TCategoryPanel* panel) {
        QTest::mouseClick(panel->Header(), Qt::LeftButton, {}, panel->Header()->rect().center());
    }

    // Ticks or unticks an item as a person does: a click on its tick box.
    static void Toggle(TCheckListBox* list, int index) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CheckRect(index).center());
    }

    void ExpectOneBox(TMessageKind kind, const QString& title, const QString& text) {
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].kind, kind);
        EXPECT_EQ(boxes.Boxes()[0].title, title);
        EXPECT_EQ(boxes.Boxes()[0].text, text);
        boxes.Forget();
    }
};

// ---------------------------------------------------------------------------
// Start state and layout

TEST_F(MainWindow, StartsOnTheCoordinatePageWithDefaultTextsAndTicks) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Геомер"));
    EXPECT_EQ(Find<QTabWidget>("PageControl1")->currentWidget(), Find("tbsCoord"));
    const QStringList captions{Find<QTabWidget>("PageControl1")->tabText(0),
                               Find<QTabWidget>("PageControl1")->tabText(1),
                               Find<QTabWidget>("PageControl1")->tabText(2)};
    EXPECT_EQ(captions, Utf8List({"По координатам", "По сторонам", "По углу и сторонам"}));

    EXPECT_EQ(Texts({"edX1", "edY1", "edX2", "edY2", "edX3", "edY3"}), QStringList(6, "0"));
    EXPECT_EQ(Texts({"edA", "edB", "edC", "edAC", "edAB"}), QStringList(5, "1"));
    EXPECT_EQ(TextOf("edBAC"), "90");
    EXPECT_TRUE(Find<QRadioButton>("rbtGrd")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>("rbtRad")->isChecked());

    struct ListState {
        const char* list;
        const char* panel;
        std::vector<bool> ticks;
        bool collapsed;
    };
    const ListState lists[] = {
            {"clbTriangle", "CategoryPanel1", {true, true, true, true, true}, false},
            {"clbCircle", "CategoryPanel2", {false, false}, true},
            {"clbMedian", "CategoryPanel3", {false, false, false}, true},
            {"clbHeight", "CategoryPanel4", {false, false, false}, true},
    };
    for (const ListState& s : lists) {
        SCOPED_TRACE(s.list);
        auto* list = Find<TCheckListBox>(s.list);
        ASSERT_EQ(list->count(), static_cast<int>(s.ticks.size()));
        for (int i = 0; i < list->count(); ++i)
            EXPECT_EQ(list->Checked(i), s.ticks[static_cast<std::size_t>(i)]) << i;
        auto* panel = Find<TCategoryPanel>(s.panel);
        EXPECT_EQ(panel->Collapsed(), s.collapsed);
        EXPECT_EQ(list->isVisible(), !s.collapsed);
        if (s.collapsed) {
            EXPECT_EQ(panel->height(), 22);
        }
    }

    EXPECT_TRUE(Report().isEmpty());
    EXPECT_TRUE(Find<QPlainTextEdit>("mmResult")->isReadOnly());
    EXPECT_TRUE(AllWhite(Picture()));
    EXPECT_EQ(Find<QPushButton>("btRun")->text(), QStringLiteral("Расчет"));
}

TEST_F(MainWindow, StartLayoutPlacesEveryControl) {
    struct Place {
        const char* name;
        QRect rect;
    };
    const Place places[] = {
            {"Panel3", {0, 0, 335, 452}},     {"PageControl1", {1, 1, 333, 115}},
            {"Panel2", {1, 116, 333, 105}},   {"CategoryPanelGroup1", {0, 0, 242, 105}},
            {"btRun", {250, 64, 73, 35}},     {"Splitter2", {1, 221, 333, 10}},
            {"mmResult", {1, 231, 333, 220}}, {"Splitter1", {335, 0, 10, 452}},
            {"Panel1", {345, 0, 355, 452}},   {"PaintBox1", {1, 1, 353, 450}},
            {"edX1", {53, 3, 57, 21}},        {"UpDown1", {110, 3, 16, 21}},
            {"edY3", {164, 58, 57, 21}},      {"UpDown6", {221, 58, 16, 21}},
            {"BitBtn2", {246, 44, 73, 35}},   {"edA", {98, 3, 123, 21}},
            {"BitBtn4", {245, 44, 73, 35}},   {"edBAC", {98, 3, 78, 21}},
            {"UpDown10", {177, 3, 16, 21}},
    };
    for (const Place& p : places) EXPECT_EQ(Find(p.name)->geometry(), p.rect) << p.name;

    EXPECT_EQ(Find("Client")->size(), QSize(700, 452));
    EXPECT_EQ(form->font().pointSize(), 8);
    // The smallest size counts the window's frame.
    EXPECT_EQ(form->minimumSize() + (form->frameGeometry().size() - form->geometry().size()),
              QSize(480, 370));

    // Menu: "Программа" → "Выход", "Помощь" → "Справка", "О программе"; "&"
    // marks the accelerator letter.
    EXPECT_EQ(Find<QMenu>("Program1")->title(), QStringLiteral("&Программа"));
    EXPECT_EQ(form->findChild<QAction*>("N1")->text(), QStringLiteral("&Выход"));
    EXPECT_EQ(Find<QMenu>("N2")->title(), QStringLiteral("По&мощь"));
    EXPECT_EQ(form->findChild<QAction*>("N3")->text(), QStringLiteral("&О программе"));
    EXPECT_EQ(form->findChild<QAction*>("actHelp")->text(), QStringLiteral("&Справка"));
    EXPECT_EQ(form->menuBar(), Find<QMenuBar>("MainMenu1"));
}

TEST_F(MainWindow, TabKeyWalksEditsButtonsListsRunAndReport) {
    auto walk = [&](QWidget* start, int steps) {
        QStringList names;
        start->setFocus();
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            names << (focus->objectName().isEmpty() ? focus->parentWidget()->objectName()
                                                    : focus->objectName());
        }
        return names;
    };
    EXPECT_EQ(walk(Edit("edX1"), 10), QStringList({"edY1", "edX2", "edY2", "edX3", "edY3", "BitBtn1",
                                                   "BitBtn2", "clbTriangle", "btRun", "mmResult"}));
    ShowPage("tbsAngle");
    EXPECT_EQ(walk(Edit("edBAC"), 6),
              QStringList({"edAC", "edAB", "BitBtn5", "BitBtn6", "rbtGrd", "clbTriangle"}));
}

TEST_F(MainWindow, WindowSplittersAndAnchorsShareTheSpace) {
    // Widening the window gives the width to the drawing area.
    // The band of check lists takes what its open panel needs (175), the
    // report the rest.
    form->resize(form->width() + 200, form->height() + 100);
    EXPECT_EQ(Find("Panel3")->width(), 335);
    EXPECT_EQ(Find<TPaintBox>("PaintBox1")->size(), QSize(553, 550));
    EXPECT_EQ(Find("Panel2")->height(), 175);
    EXPECT_EQ(Find<QPlainTextEdit>("mmResult")->height(), 250);

    // Dragging Splitter1 widens the left column; the anchored controls follow.
    QTest::mousePress(Find<TSplitter>("Splitter1"), Qt::LeftButton, {}, QPoint(5, 200));
    QTest::mouseMove(Find<TSplitter>("Splitter1"), QPoint(65, 200));
    QTest::mouseRelease(Find<TSplitter>("Splitter1"), Qt::LeftButton, {}, QPoint(65, 200));
    EXPECT_EQ(Find("Panel3")->width(), 395);
    EXPECT_EQ(Find<TPaintBox>("PaintBox1")->width(), 493);
    struct Moved {
        const char* name;
        QRect rect;
    };
    const Moved moved[] = {
            {"edX1", {53, 3, 57, 21}},      // left and top: stays
            {"edY1", {164, 3, 117, 21}},    // all four: stretches
            {"UpDown2", {281, 3, 16, 21}},  // right: moves
            {"BitBtn1", {306, 3, 73, 35}},
            {"edA", {98, 3, 183, 21}},
            {"rbtGrd", {259, 1, Find("rbtGrd")->width(), Find("rbtGrd")->height()}},
            {"btRun", {310, 134, 73, 35}},
            {"CategoryPanelGroup1", {0, 0, 302, 175}},
    };
    for (const Moved& m : moved) EXPECT_EQ(Find(m.name)->geometry(), m.rect) << m.name;

    // Never narrower than 335, and the drawing area keeps at least 100.
    Find<TSplitter>("Splitter1")->DragBy(-500);
    EXPECT_EQ(Find("Panel3")->width(), 335);
    Find<TSplitter>("Splitter1")->DragBy(+2000);
    EXPECT_EQ(Find("Panel1")->width(), 100);

    // Splitter2: the band of panels grows, the memo shrinks; never below 105.
    Find<TSplitter>("Splitter1")->DragBy(-2000);
    const int memo = Find<QPlainTextEdit>("mmResult")->height();
    QTest::mousePress(Find<TSplitter>("Splitter2"), Qt::LeftButton, {}, QPoint(100, 5));
    QTest::mouseMove(Find<TSplitter>("Splitter2"), QPoint(100, 45));
    QTest::mouseRelease(Find<TSplitter>("Splitter2"), Qt::LeftButton, {}, QPoint(100, 45));
    EXPECT_EQ(Find("Panel2")->height(), 215);
    EXPECT_EQ(Find<QPlainTextEdit>("mmResult")->height(), memo - 40);
    EXPECT_EQ(Find<TCategoryPanelGroup>("CategoryPanelGroup1")->height(), 215);
    Find<TSplitter>("Splitter2")->DragBy(-300);
    EXPECT_EQ(Find("Panel2")->height(), 105);

    // The window does not get smaller than its minimum.
    form->resize(100, 100);
    EXPECT_GE(form->width(), form->minimumWidth());
    EXPECT_GE(form->height(), form->minimumHeight());
    EXPECT_GE(Find("Panel1")->width(), 100);
    EXPECT_EQ(Find("Panel3")->width(), 335);
}

// The band of check lists keeps 105 pixels at the start size; a taller
// window gives it room until every open panel fits, the report keeping its
// start height; the splitter shows a grip, and the height dragged to holds.
TEST_F(MainWindow, CheckListsGrowWithTheWindowAndTheChosenHeightHolds) {
    auto* band = Find("Panel2");
    auto* group = Find<TCategoryPanelGroup>("CategoryPanelGroup1");
    auto* memo = Find<QPlainTextEdit>("mmResult");
    const QSize start = form->size();
    EXPECT_EQ(band->height(), 105);
    EXPECT_EQ(memo->height(), 220);

    struct Case {
        int taller;
        std::vector<const char*> open;
        int band;  // 0: the panels' whole height
    };
    const Case cases[] = {
            {40, {}, 145},
            {300, {}, 0},
            {300, {"CategoryPanel2", "CategoryPanel3"}, 0},
            {300, {"CategoryPanel4", "CategoryPanel5"}, 0},
            {100, {}, 205},
            {0, {}, 105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taller);
        for (const char* panel : c.open) Find<TCategoryPanel>(panel)->SetCollapsed(false);
        form->resize(start.width(), start.height() + c.taller);
        QApplication::processEvents();
        const int wanted = c.band != 0 ? c.band : group->ContentHeight();
        EXPECT_EQ(band->height(), wanted);
        EXPECT_EQ(group->height(), wanted);
        EXPECT_GE(memo->height(), 220);
        if (c.band == 0) {
            EXPECT_EQ(group->verticalScrollBar()->maximum(), 0) << "every open panel fits";
        }
    }

    // The splitter's grip: its middle differs from its ends.
    auto* splitter = Find<TSplitter>("Splitter2");
    const QImage bar = splitter->grab().toImage();
    int differing = 0;
    for (int y = 0; y < bar.height(); ++y)
        differing += bar.pixel(bar.width() / 2, y) != bar.pixel(bar.width() / 4, y);
    EXPECT_GE(differing, 2);

    // Dragged to a height, the band keeps it whatever the window's size.
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(100, 5));
    QTest::mouseMove(splitter, QPoint(100, 25));
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(100, 25));
    EXPECT_EQ(band->height(), 125);
    form->resize(start.width(), start.height() + 300);
    QApplication::processEvents();
    EXPECT_EQ(band->height(), 125);

    // Closed, the window keeps the height for the next run; there it holds
    // where the report keeps its start height beside it, so the start size
    // still shows the start layout.
    ASSERT_TRUE(form->close());
    struct TForgetHeight {
        ~TForgetHeight() { UserSettings().remove(QStringLiteral("layout/listsHeight")); }
    } forget;
    const QSize taller = form->size();
    for (const auto& [size, wanted] : {std::pair{taller, 125}, std::pair{start, 105}}) {
        TMainWindow next;
        next.resize(size);
        next.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
        EXPECT_EQ(Control<QWidget>(next, "Panel2")->height(), wanted);
        EXPECT_GE(Control<QPlainTextEdit>(next, "mmResult")->height(), 220);
    }
}

// The first start shows the start size centred; each later start brings
// back the size, place and column width the user left on that screen, kept
// inside a screen that has shrunk since; what was left on another screen is
// not this one's.
TEST_F(MainWindow, WindowComesBackAsTheUserLeftIt) {
    form.reset();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const auto placed = [] {
        auto window = std::make_unique<TMainWindow>();
        window->PlaceAtStart();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    };
    const auto columnWidth = [](const TMainWindow& window) { return Control(window, "Panel3")->width(); };

    std::unique_ptr<TMainWindow> window = placed();
    EXPECT_EQ(Control(*window, "Client")->size(), QSize(700, 452));
    EXPECT_LE((window->frameGeometry().center() - area.center()).manhattanLength(), 2) << "centred";
    EXPECT_EQ(columnWidth(*window), 335);

    window->resize(620, 400);
    window->move(area.topLeft() + QPoint(30, 20));
    Control<TSplitter>(*window, "Splitter1")->DragBy(40);
    QApplication::processEvents();
    const QRect left = window->geometry();
    ASSERT_EQ(columnWidth(*window), 375);
    ASSERT_TRUE(window->close());
    window = placed();
    EXPECT_EQ(window->geometry(), left);
    EXPECT_EQ(columnWidth(*window), 375);
    ASSERT_TRUE(window->close());

    struct Case {
        const char* what;
        QString screenName;  // the screen the window was left on
        QSize size;
        QPoint place;
        bool atStart;  // the first start's size and place
    };
    const std::vector<Case> cases = {
            {"the screen shrank", screen->name(), area.size() + QSize(500, 400),
             area.bottomRight() + QPoint(300, 300), false},
            {"left beyond the screen's top left", screen->name(), QSize(600, 400),
             area.topLeft() - QPoint(900, 700), false},
            {"left on another screen", QStringLiteral("elsewhere"), QSize(600, 400), area.topLeft(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            QSettings settings = UserSettings();
            settings.clear();
            settings.setValue(QStringLiteral("window/screen"), c.screenName);
            settings.setValue(QStringLiteral("window/") + c.screenName + QStringLiteral("/size"), c.size);
            settings.setValue(QStringLiteral("window/") + c.screenName + QStringLiteral("/place"), c.place);
        }
        window = placed();
        EXPECT_TRUE(area.contains(window->frameGeometry())) << "on the screen";
        if (c.atStart) {
            EXPECT_EQ(Control(*window, "Client")->size(), QSize(700, 452));
            EXPECT_LE((window->frameGeometry().center() - area.center()).manhattanLength(), 2);
        }
        window->close();
    }
}

// At the start size the band of check lists is short: with every panel
// open, each list keeps all its rows in a panel of its own, one under the
// other, and the band scrolls to every one of them.
TEST_F(MainWindow, AtTheStartSizeEveryCheckListScrollsRatherThanOverlaps) {
    auto* group = Find<TCategoryPanelGroup>("CategoryPanelGroup1");
    for (TCategoryPanel* panel : group->Panels()) panel->SetCollapsed(false);
    QApplication::processEvents();
    ASSERT_EQ(Find("Panel2")->height(), 105);
    int bottom = -1;
    for (TCategoryPanel* panel : group->Panels()) {
        SCOPED_TRACE(panel->Caption().toStdString());
        const TCheckListBox* list = panel->CheckList();
        EXPECT_GE(panel->geometry().top(), bottom + 1) << "below the panel before";
        bottom = panel->geometry().bottom();
        EXPECT_GE(list->height(), list->ContentHeight()) << "every row in its panel";
        EXPECT_EQ(list->verticalScrollBar()->maximum(), 0);
        group->ensureWidgetVisible(panel, 0, 0);
        QApplication::processEvents();
        const QRect shown(list->mapTo(group->viewport(), QPoint(0, 0)), list->size());
        EXPECT_TRUE(group->viewport()->rect().intersects(shown)) << "scrolled into view";
    }
    EXPECT_GT(group->verticalScrollBar()->maximum(), 0);
}

// ---------------------------------------------------------------------------
// Calculation

TEST_F(MainWindow, CalculationWritesTheReportAndDrawsTheFigure) {
    TypeCoords("0", "0", "4", "0", "0", "3");
    Run();
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Report(), kRightTriangleReport);

    // Fitted to this 353 x 450 area, the legs lie black along row 335 and
    // column 29 (the dots sit on the vertices).
    const QImage picture = Picture();
    ASSERT_EQ(picture.size(), QSize(353, 450));
    for (int x = 40; x < 320; x += 20) EXPECT_TRUE(IsBlack(picture.pixel(x, 335))) << x;
    for (int y = 125; y < 330; y += 20) EXPECT_TRUE(IsBlack(picture.pixel(29, y))) << y;
    EXPECT_TRUE(IsBlack(picture.pixel(324, 335)));
    EXPECT_TRUE(IsBlack(picture.pixel(29, 115)));
    EXPECT_TRUE(IsWhite(picture.pixel(200, 345)));
}

// A separator that numbers use otherwise would make the report's digits say
// another number: the window never takes one.
TEST_F(MainWindow, SeparatorIsNeverACharacterOfTheNumberGrammar) {
    for (const char* separator : {"5", "e", "E", "+", "-", " "}) {
        form->SetNumberFormat({separator});
        EXPECT_EQ(form->NumberFormat().decimalSeparator, ".") << separator;
    }
    form->SetNumberFormat({","});
    EXPECT_EQ(form->NumberFormat().decimalSeparator, ",");
}

TEST_F(MainWindow, RejectedInputShowsThePagesWarningAndChangesNothing) {
    TypeCoords("0", "0", "4", "0", "0", "3");
    Run();
    ASSERT_TRUE(boxes.Boxes().empty());
    const QStringList report = Report();
    const QImage picture = Picture();

    const QString sidesWarning = QStringLiteral(
            "Некорректно заданы длины сторон треугольника.\nТреугольник не может быть построен");
    struct Case {
        const char* what;
        QWidget* page;
        std::vector<std::pair<const char*, const char*>> typed;
        QString message;
    };
    const std::vector<Case> cases = {
            {"coordinate not a number",
             Find("tbsCoord"),
             {{"edY2", "abc"}},
             QStringLiteral("Некорректно заданы значения координат вершин треугольника")},
            {"full stop under a comma",
             Find("tbsCoord"),
             {{"edX1", "1.5"}},
             QStringLiteral("Некорректно заданы значения координат вершин треугольника")},
            {"collinear points",
             Find("tbsCoord"),
             {{"edX1", "0"}, {"edX2", "1"}, {"edY2", "1"}, {"edX3", "2"}, {"edY3", "2"}},
             kNotTriangle},
            {"side not a number",
             Find("tbsDist"),
             {{"edB", "x"}},
             QStringLiteral("Некорректно заданы значения сторон треугольника")},
            {"flat sides", Find("tbsDist"), {{"edA", "1"}, {"edB", "2"}, {"edC", "3"}}, sidesWarning},
            {"angle page not a number",
             Find("tbsAngle"),
             {{"edAB", "q"}},
             QStringLiteral("Некорректно заданы параметры треугольника")},
            {"zero side before zero angle", Find("tbsAngle"), {{"edAB", "0"}, {"edBAC", "0"}}, sidesWarning},
            {"zero angle",
             Find("tbsAngle"),
             {{"edBAC", "0"}},
             QStringLiteral("Некорректно задан угол треугольника.\nТреугольник не может быть построен")},
            {"straight angle", Find("tbsAngle"), {{"edBAC", "180"}}, kNotTriangle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAllPages();
        ShowPage(Find<QTabWidget>("PageControl1"), c.page);
        for (const auto& [name, text] : c.typed) Type(Edit(name), QString::fromUtf8(text));
        Run();
        ExpectOneBox(TMessageKind::Warning, QStringLiteral("Ошибка"), c.message);
        EXPECT_EQ(Report(), report);
    }
    // The same figure, paled as one that no longer matches the edits.
    EXPECT_TRUE(Paled(Picture(), picture));
}

TEST_F(MainWindow, FaultInTheMiddleLeavesThePartialReportAndABlankArea) {
    // A first figure, so that the blank area is the fault's doing.
    TypeCoords("0", "0", "4", "0", "0", "3");
    Run();
    ASSERT_FALSE(AllWhite(Picture()));

    ClickHeader(Find<TCategoryPanel>("CategoryPanel2"));
    Toggle(Find<TCheckListBox>("clbCircle"), 1);  // "Описанная окружность"
    ASSERT_TRUE(Find<TCheckListBox>("clbCircle")->Checked(1));
    TypeCoords("0", "0", "1E300", "0", "5E299", "1E-10");
    Run();
    ExpectOneBox(TMessageKind::Error, QStringLiteral("Геомер"), QStringLiteral("Floating point overflow"));

    // The needle's circumcentre lies beyond the doubles: the report ends
    // with the heading of its section.
    const QStringList report = Report();
    ASSERT_EQ(report.size(), 32);
    EXPECT_EQ(report.first(), QStringLiteral("ГЕОМЕР"));
    EXPECT_EQ(report.last(), QStringLiteral("ОПИСАННАЯ ОКРУЖНОСТЬ"));
    EXPECT_TRUE(AllWhite(Picture()));

    // The program goes on: a valid input replaces report and figure.
    TypeCoords("0", "0", "4", "0", "0", "3");
    Run();
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Report().size(), 30 + 4);
    EXPECT_FALSE(AllWhite(Picture()));
}

TEST_F(MainWindow, OverflowingInputShowsTheFaultAndKeepsReportAndFigure) {
    TypeCoords("0", "0", "4", "0", "0", "3");
    Run();
    const QImage picture = Picture();

    Type(Edit("edX1"), "1E400");
    Run();
    ExpectOneBox(TMessageKind::Error, QStringLiteral("Геомер"), QStringLiteral("Floating point overflow"));
    EXPECT_EQ(Report(), kRightTriangleReport);
    EXPECT_TRUE(Paled(Picture(), picture));
}

// What report and figure show stays after a turned-down input, a fault
// before them, or changed ticks; a quiet note above the report and the
// figure paled say that they are of the calculation before, until the next
// "Расчет" (or the ticks back as they were).
TEST_F(MainWindow, StaleReportIsNotedAndItsFigurePaledUntilTheNextRun) {
    const auto* note = Find<QLabel>("lbStale");
    const auto* memo = Find<QPlainTextEdit>("mmResult");
    // Nothing shown yet: nothing to be stale.
    TypeCoords("abc", "0", "4", "0", "0", "3");
    Run();
    boxes.Forget();
    EXPECT_FALSE(note->isVisible());

    struct Case {
        const char* what;
        std::function<void()> outrun;  // makes the report stale
        std::function<void()> undo;    // puts the edits back without a run
        bool undoEndsIt;               // the undo alone takes the note away
    };
    TCheckListBox* ticks = Find<TCheckListBox>("clbTriangle");
    const std::vector<Case> cases = {
            {"turned down",
             [&] {
                 Type(Edit("edX1"), "abc");
                 Run();
             },
             [&] { Type(Edit("edX1"), "0"); }, false},
            {"fault before the report",
             [&] {
                 Type(Edit("edX1"), "1E400");
                 Run();
             },
             [&] { Type(Edit("edX1"), "0"); }, false},
            {"ticks changed", [&] { Toggle(ticks, 1); }, [&] { Toggle(ticks, 1); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TypeCoords("0", "0", "4", "0", "0", "3");
        Run();
        ASSERT_TRUE(boxes.Boxes().empty());
        const QImage picture = Picture();
        EXPECT_FALSE(note->isVisible());

        c.outrun();
        boxes.Forget();
        EXPECT_EQ(Report(), kRightTriangleReport);
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->text(), QStringLiteral("Отчёт относится к предыдущему расчёту"));
        EXPECT_GT(note->height(), 0);
        EXPECT_LE(note->geometry().bottom(), memo->geometry().top()) << "above the report";
        EXPECT_TRUE(Paled(Picture(), picture));

        c.undo();
        EXPECT_EQ(note->isVisible(), !c.undoEndsIt);
        Run();
        EXPECT_TRUE(boxes.Boxes().empty());
        EXPECT_FALSE(note->isVisible());
        EXPECT_EQ(Picture(), picture);
    }
}

TEST_F(MainWindow, ResizingRedrawsTheFigureFittedToTheNewArea) {
    // Before the first calculation the area stays white at any size.
    form->resize(form->width() + 40, form->height() + 40);
    EXPECT_TRUE(AllWhite(Picture()));

    TypeCoords("0", "0", "4", "0", "0", "3");
    Run();

    struct Box {
        int left, top, right, bottom;
    };
    // Black pixels apart from the two axis marks in the corners.
    auto blackBox = [](const QImage& image) {
        std::optional<Box> box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool axisMark =
                        (x < 30 && y < 20) || (x >= image.width() - 32 && y >= image.height() - 22);
                if (axisMark || !IsBlack(image.pixel(x, y))) continue;
                if (!box) box = Box{x, y, x, y};
                box->left = std::min(box->left, x);
                box->top = std::min(box->top, y);
                box->right = std::max(box->right, x);
                box->bottom = std::max(box->bottom, y);
            }
        return box;
    };

    const QSize grow[] = {{0, 0}, {260, 120}, {-250, -100}};
    std::optional<int> previousWidth;
    for (const QSize& delta : grow) {
        form->resize(form->size() + delta);
        const QImage picture = Picture();
        const double w = picture.width();
        const double h = picture.height();
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        // Where the vertices (0,0), (4,0), (0,3) belong on this area.
        const double scale = std::min(w / 4.8, h / 3.6);
        const int left = static_cast<int>(std::lround(-2 * scale + w / 2));
        const int right = static_cast<int>(std::lround(2 * scale + w / 2));
        const int top = static_cast<int>(std::lround(-1.5 * scale + h / 2));
        const int bottom = static_cast<int>(std::lround(1.5 * scale + h / 2));
        EXPECT_TRUE(IsBlack(picture.pixel(left, bottom)));
        EXPECT_TRUE(IsBlack(picture.pixel(right, bottom)));
        EXPECT_TRUE(IsBlack(picture.pixel(left, top)));
        EXPECT_TRUE(IsBlack(picture.pixel((left + right) / 2, bottom)));

        // Nothing black beyond the vertices but their labels.
        const std::optional<Box> box = blackBox(picture);
        ASSERT_TRUE(box);
        EXPECT_GE(box->left, left - 12);
        EXPECT_LE(box->right, right + 12);
        EXPECT_GE(box->top, top - 16);
        EXPECT_LE(box->bottom, bottom + 16);
        EXPECT_LE(box->left, left);
        EXPECT_GE(box->right, right);
        if (previousWidth && delta.width() > 0) {
            EXPECT_GT(box->right - box->left, *previousWidth);
        }
        if (previousWidth && delta.width() < 0) {
            EXPECT_LT(box->right - box->left, *previousWidth);
        }
        previousWidth = box->right - box->left;
    }
}

// ---------------------------------------------------------------------------
// Reset, Demo and the unit switch

template <std::size_t N>
QStringList Numbers(const std::array<int, N>& values) {
    QStringList texts;
    for (const int v : values) texts << QString::number(v);
    return texts;
}

TEST_F(MainWindow, DemoButtonsDrawFromOneSequenceAndResetPutsTheTextsBack) {
    const std::initializer_list<const char*> coords{"edX1", "edY1", "edX2", "edY2", "edX3", "edY3"};
    Click(Find<QPushButton>("BitBtn2"));
    EXPECT_EQ(Texts(coords), Numbers(golden::kFirstVertexDemos[0]));
    Click(Find<QPushButton>("BitBtn2"));
    EXPECT_EQ(Texts(coords), Numbers(golden::kFirstVertexDemos[1]));
    Click(Find<QPushButton>("BitBtn1"));
    EXPECT_EQ(Texts(coords), QStringList(6, "0"));
}

TEST_F(MainWindow, DemoSequenceIsSharedBetweenThePages) {
    ShowPage("tbsDist");
    Click(Find<QPushButton>("BitBtn4"));
    EXPECT_EQ(Texts({"edA", "edB", "edC"}), Numbers(golden::kFirstSideDemo));
    ShowPage("tbsCoord");
    Click(Find<QPushButton>("BitBtn2"));
    EXPECT_EQ(Texts({"edX1", "edY1", "edX2", "edY2", "edX3", "edY3"}),
              Numbers(golden::kVertexDemoAfterSideDemo));
    ShowPage("tbsDist");
    Click(Find<QPushButton>("BitBtn3"));
    EXPECT_EQ(Texts({"edA", "edB", "edC"}), QStringList(3, "1"));
}

TEST_F(MainWindow, SeventiethCoordinateDemoGivesCollinearPoints) {
    for (int i = 0; i < golden::kCollinearVertexDemoPress; ++i) Click(Find<QPushButton>("BitBtn2"));
    EXPECT_EQ(Texts({"edX1", "edY1", "edX2", "edY2", "edX3", "edY3"}), Numbers(golden::kCollinearVertexDemo));
    Run();
    ExpectOneBox(TMessageKind::Warning, QStringLiteral("Ошибка"), kNotTriangle);
}

TEST_F(MainWindow, AngleDemoAndResetFollowTheUnit) {
    struct Case {
        bool radians;
        QString demoAngle;
        QString resetAngle;
    };
    const Case cases[] = {
            {false, QString::number(golden::kFirstAngleDemoDegrees), QStringLiteral("90")},
            {true, QString::fromUtf8(golden::kFirstAngleDemoRadiansText), QStringLiteral("1,5707963267949")},
    };
    ShowPage("tbsAngle");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radians ? "radians" : "degrees");
        form->DemoRandom().SetSeed(0);
        Click(c.radians ? Find<QRadioButton>("rbtRad") : Find<QRadioButton>("rbtGrd"));
        Click(Find<QPushButton>("BitBtn6"));
        EXPECT_EQ(Texts({"edAB", "edAC", "edBAC"}), Numbers(golden::kFirstAngleDemoSides) << c.demoAngle);
        Type(Edit("edAC"), "7");
        Click(Find<QPushButton>("BitBtn5"));
        EXPECT_EQ(Texts({"edBAC", "edAC", "edAB"}), QStringList({c.resetAngle, "1", "1"}));
        EXPECT_EQ(Find<QRadioButton>("rbtRad")->isChecked(), c.radians);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(MainWindow, UnitSwitchConvertsTheAngleText) {
    ShowPage("tbsAngle");
    QRadioButton* grd = Find<QRadioButton>("rbtGrd");
    QRadioButton* rad = Find<QRadioButton>("rbtRad");
    struct Step {
        const char* typed;  // nullptr: keep the text
        QRadioButton* click;
        const char* expected;
    };
    const Step steps[] = {
            // From the start text "90" to radians; the radians typed anew, back.
            {nullptr, rad, golden::kAngleConversions[0].result},
            {golden::kAngleConversions[1].text, grd, golden::kAngleConversions[1].result},
            {nullptr, grd, golden::kAngleConversions[1].result},  // already selected: nothing
            {golden::kAngleConversions[2].text, rad, golden::kAngleConversions[2].result},
            {golden::kAngleConversions[3].text, grd, golden::kAngleConversions[3].result},
            {"", rad, ""},  // empty: nothing, no box
            {"", grd, ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.expected);
        if (s.typed != nullptr) Type(Edit("edBAC"), QString::fromUtf8(s.typed));
        Click(s.click);
        EXPECT_TRUE(s.click->isChecked());
        EXPECT_EQ(TextOf("edBAC"), QString::fromUtf8(s.expected));
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

// A switch there and back with the text untouched in between gives the text
// of before, not its conversion twice over; any change of the text in
// between, or a failed switch, makes the next switch convert again.
TEST_F(MainWindow, UnitSwitchBackRestoresTheTextOfBefore) {
    ShowPage("tbsAngle");
    QRadioButton* grd = Find<QRadioButton>("rbtGrd");
    QRadioButton* rad = Find<QRadioButton>("rbtRad");
    struct Case {
        const char* degrees;
        const char* radians;
    };
    const Case cases[] = {
            {"90", "1,5707963267949"}, {"60", "1,0471975511966"}, {"-1e-5", "-1,74532925199433E-7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        Type(Edit("edBAC"), QString::fromUtf8(c.degrees));
        for (int round = 0; round < 2; ++round) {
            Click(rad);
            EXPECT_EQ(TextOf("edBAC"), QString::fromUtf8(c.radians));
            Click(grd);
            EXPECT_EQ(TextOf("edBAC"), QString::fromUtf8(c.degrees));
        }
    }
    // Typed in between, even the same text: converted.
    Type(Edit("edBAC"), "60");
    Click(rad);
    Type(Edit("edBAC"), "1,0471975511966");
    Click(grd);
    EXPECT_EQ(TextOf("edBAC"), "60,0000000000001");
    // Reset and Demo in between: converted too.
    Click(rad);
    Click(Find<QPushButton>("BitBtn5"));
    Click(grd);
    EXPECT_EQ(TextOf("edBAC"), QString::fromUtf8(golden::kAngleConversions[1].result));
    // A failed switch leaves nothing to go back to.
    Type(Edit("edBAC"), "90");
    Click(rad);
    Type(Edit("edBAC"), "x");
    Click(grd);
    ExpectOneBox(TMessageKind::Warning, QStringLiteral("Ошибка"),
                 QStringLiteral("Некорректно задан угол треугольника"));
    EXPECT_EQ(TextOf("edBAC"), "x");
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The right angle stays right after a switch there and back.
TEST_F(MainWindow, RightAngleStaysRightOverAUnitSwitch) {
    ShowPage("tbsAngle");
    TypeAll({{"edBAC", "90"}, {"edAC", "3"}, {"edAB", "4"}});
    Click(Find<QRadioButton>("rbtRad"));
    Click(Find<QRadioButton>("rbtGrd"));
    Find<TCheckListBox>("clbExtra")->SetChecked(6, true);
    Run();
    ASSERT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(
            Report().contains(QStringLiteral(" По углам: прямоугольный (прямой угол при вершине \u0041)")));
}

// The kind names the vertex of an obtuse angle as it names that of a right
// one, on every page.
TEST_F(MainWindow, ObtuseKindNamesTheVertexOfTheObtuseAngle) {
    struct TRow {
        const char* page;
        std::vector<std::pair<const char*, const char*>> texts;
        const char* kind;
    };
    const TRow rows[] = {
            {"tbsCoord",
             {{"edX1", "0"}, {"edY1", "0"}, {"edX2", "4"}, {"edY2", "0"}, {"edX3", "-1"}, {"edY3", "1"}},
             " По углам: тупоугольный (тупой угол при вершине A)"},
            {"tbsDist",
             {{"edA", "2"}, {"edB", "3"}, {"edC", "4"}},
             " По углам: тупоугольный (тупой угол при вершине C)"},
            {"tbsAngle",
             {{"edBAC", "120"}, {"edAC", "3"}, {"edAB", "4"}},
             " По углам: тупоугольный (тупой угол при вершине A)"},
    };
    Find<TCheckListBox>("clbExtra")->SetChecked(6, true);
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.page);
        ShowPage(row.page);
        TypeAll(row.texts);
        Run();
        ASSERT_TRUE(boxes.Boxes().empty());
        EXPECT_TRUE(Report().contains(QString::fromUtf8(row.kind)));
    }
}

TEST_F(MainWindow, UnitSwitchOnABadAngleWarnsAndStillSwitches) {
    ShowPage("tbsAngle");
    QRadioButton* grd = Find<QRadioButton>("rbtGrd");
    QRadioButton* rad = Find<QRadioButton>("rbtRad");

    Type(Edit("edBAC"), "abc");
    for (QRadioButton* button : {rad, grd}) {
        Click(button);
        ExpectOneBox(TMessageKind::Warning, QStringLiteral("Ошибка"),
                     QStringLiteral("Некорректно задан угол треугольника"));
        EXPECT_TRUE(button->isChecked());
        EXPECT_EQ(TextOf("edBAC"), "abc");
    }

    // Beyond the double range: the overflow goes to the error box.
    Type(Edit("edBAC"), "1e400");
    Click(rad);
    ExpectOneBox(TMessageKind::Error, QStringLiteral("Геомер"), QStringLiteral("Floating point overflow"));
    EXPECT_TRUE(rad->isChecked());
    EXPECT_EQ(TextOf("edBAC"), "1e400");
}

// ---------------------------------------------------------------------------
// Spin buttons

// Return or keypad Enter in a field of any page runs "Расчет".
TEST_F(MainWindow, EnterInAFieldRunsTheCalculation) {
    struct Case {
        const char* page;
        const char* edit;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const std::vector<Case> cases = {
            {"tbsCoord", "edY3", Qt::Key_Return, Qt::NoModifier},
            {"tbsDist", "edB", Qt::Key_Enter, Qt::KeypadModifier},
            {"tbsAngle", "edBAC", Qt::Key_Return, Qt::NoModifier},
    };
    TypeCoords("0", "0", "4", "0", "0", "3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        Find<QPlainTextEdit>("mmResult")->clear();
        ShowPage(c.page);
        Edit(c.edit)->setFocus();
        QTest::keyClick(Edit(c.edit), c.key, c.modifiers);
        EXPECT_TRUE(boxes.Boxes().empty());
        ASSERT_FALSE(Report().isEmpty());
        EXPECT_EQ(Report().first(), QStringLiteral("ГЕОМЕР"));
    }
    EXPECT_EQ(Report(), [&] {
        Click(Find<QPushButton>("btRun"));
        return Report();
    }()) << "the report of the page in front, as the button writes it";
}

// A number typed with the other decimal separator is named under the pages
// and in the field's tooltip, until it is mended; the warning box on
// "Расчет" stays as it is.
TEST_F(MainWindow, OtherSeparatorIsSaidUnderThePages) {
    const auto* note = Find<QLabel>("lbSeparator");
    struct Case {
        const char* separator;
        const char* typed;
        bool said;
    };
    const std::vector<Case> cases = {
            {",", "2.5", true}, {",", "2,5", false}, {",", "abc", false},
            {".", "2,5", true}, {".", "2.5", false}, {",", " -1.5E-3 ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.separator) + " " + c.typed);
        form->SetNumberFormat({c.separator});
        ShowPage("tbsCoord");
        Type(Edit("edX1"), QString::fromUtf8(c.typed));
        EXPECT_EQ(note->isVisible(), c.said);
        if (!c.said) {
            EXPECT_TRUE(Edit("edX1")->toolTip().isEmpty());
            continue;
        }
        const QString slip = std::string(c.separator) == ","
                                     ? QStringLiteral("дробная часть отделяется запятой, а не точкой")
                                     : QStringLiteral("дробная часть отделяется точкой, а не запятой");
        EXPECT_EQ(note->text(),
                  QStringLiteral("«") + Edit("edX1")->accessibleName() + QStringLiteral("»: ") + slip);
        EXPECT_EQ(Edit("edX1")->toolTip(), slip);
        EXPECT_GT(note->height(), 0);
        EXPECT_LE(Find("PageControl1")->geometry().bottom(), note->geometry().top()) << "under the pages";
        EXPECT_LE(note->geometry().bottom(), Find("Panel2")->geometry().top());
        // Another page: the line speaks of the page in front only.
        ShowPage("tbsDist");
        EXPECT_FALSE(note->isVisible());
        ShowPage("tbsCoord");
        EXPECT_TRUE(note->isVisible());
    }
    // Mended: the line goes.
    form->SetNumberFormat({","});
    Type(Edit("edX1"), QStringLiteral("1.5"));
    Type(Edit("edY1"), QStringLiteral("2.5"));
    EXPECT_TRUE(note->text().startsWith(QStringLiteral("«") + Edit("edX1")->accessibleName() +
                                        QStringLiteral("», «") + Edit("edY1")->accessibleName()));
    Type(Edit("edX1"), QStringLiteral("1,5"));
    Type(Edit("edY1"), QStringLiteral("2,5"));
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(Find("Panel2")->geometry().top(), Find("PageControl1")->geometry().bottom() + 1)
            << "no room kept for it";
}

// After a warning, each field of the page that holds no number is marked
// until it is edited; a warning about the triangle itself marks none.
TEST_F(MainWindow, FieldInErrorIsMarkedUntilEdited) {
    // The background at the empty right end of an edit, as it is seen.
    const auto background = [](QLineEdit* edit) {
        const QImage seen = edit->grab().toImage();
        return seen.pixel(seen.width() - 4, seen.height() / 2) & 0xFFFFFF;
    };
    const QRgb plain = background(Edit("edX1"));
    TypeCoords("0", "0", "4", "abc", "1.5", "3");
    Run();
    ExpectOneBox(TMessageKind::Warning, QStringLiteral("Ошибка"),
                 QStringLiteral("Некорректно заданы значения координат вершин треугольника"));
    for (const char* name : {"edX1", "edY1", "edX2", "edY3"})
        EXPECT_EQ(background(Edit(name)), plain) << name;
    for (const char* name : {"edY2", "edX3"}) {
        const QRgb marked = background(Edit(name));
        EXPECT_NE(marked, plain) << name;
        EXPECT_GT(qRed(marked), qGreen(marked)) << name << ": reddish";
    }
    // Still marked once the focus moves on; no longer once edited.
    Edit("edY3")->setFocus();
    EXPECT_NE(background(Edit("edX3")), plain);
    Type(Edit("edY2"), QStringLiteral("0"));
    EXPECT_EQ(background(Edit("edY2")), plain);
    EXPECT_NE(background(Edit("edX3")), plain);
    Type(Edit("edX3"), QStringLiteral("0"));
    EXPECT_EQ(background(Edit("edX3")), plain);

    TypeCoords("0", "0", "1", "1", "2", "2");
    Run();
    ExpectOneBox(TMessageKind::Warning, QStringLiteral("Ошибка"), kNotTriangle);
    for (QLineEdit* edit : Find("tbsCoord")->findChildren<QLineEdit*>())
        EXPECT_EQ(background(edit), plain) << edit->objectName().toStdString();
}

TEST_F(MainWindow, SpinButtonsStepTheEditWithinTheRange) {
    struct Step {
        const char* edit;
        const char* typed;  // nullptr: keep the text
        int key;            // Qt::Key_Up or Qt::Key_Down; 0: click the up arrow
        const char* expected;
    };
    const Step steps[] = {
            {"edX1", nullptr, Qt::Key_Up, "1"},
            {"edX1", nullptr, Qt::Key_Down, "0"},
            {"edX1", nullptr, Qt::Key_Down, "-1"},
            {"edX1", nullptr, 0, "0"},
            {"edX1", "41", Qt::Key_Up, "42"},  // from the typed number
            {"edX1", " -7 ", Qt::Key_Down, "-8"},
            {"edX1", "999", Qt::Key_Up, "1000"},  // no digit grouping
            {"edX1", "49999", Qt::Key_Up, "50000"},
            {"edX1", nullptr, Qt::Key_Up, "50000"},    // end of the range
            {"edX1", "70000", Qt::Key_Down, "50000"},  // beyond it: back to the end
            {"edY3", "-50000", Qt::Key_Down, "-50000"},
            {"edX2", "abc", Qt::Key_Up, "1"},     // not a number: from the stored 0
            {"edA", nullptr, Qt::Key_Down, "1"},  // sides start at 1
            {"edA", nullptr, Qt::Key_Up, "2"},
            {"edBAC", "1,57", Qt::Key_Up, "2"},  // a radian text: the next whole number
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message()
                     << s.edit << " " << (s.typed ? s.typed : "-") << " -> " << s.expected);
        QLineEdit* edit = Edit(s.edit);
        QWidget* page = edit->parentWidget();
        ShowPage(Find<QTabWidget>("PageControl1"), page);
        if (s.typed != nullptr) Type(edit, QString::fromUtf8(s.typed));
        if (s.key != 0) {
            edit->setFocus();
            QTest::keyClick(edit, static_cast<Qt::Key>(s.key));
        } else {
            TUpDown* updown = nullptr;
            for (TUpDown* u : page->findChildren<TUpDown*>())
                if (u->Associated() == edit) updown = u;
            ASSERT_NE(updown, nullptr);
            QTest::mouseClick(updown->UpButton(), Qt::LeftButton);
        }
        EXPECT_EQ(edit->text(), QString::fromUtf8(s.expected));
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

// ---------------------------------------------------------------------------
// Category panels

TEST_F(MainWindow, HeadersCollapseAndExpandTheirPanels) {
    TCategoryPanel* panels[] = {
            Find<TCategoryPanel>("CategoryPanel1"), Find<TCategoryPanel>("CategoryPanel2"),
            Find<TCategoryPanel>("CategoryPanel3"), Find<TCategoryPanel>("CategoryPanel4")};
    auto tops = [&] {
        std::vector<int> y;
        for (TCategoryPanel* p : panels) y.push_back(p->y());
        return y;
    };
    EXPECT_TRUE(Find<TCategoryPanelGroup>("CategoryPanelGroup1")
                        ->verticalScrollBar()
                        ->isVisible());  // taller than the band

    const std::vector<int> start = tops();
    ClickHeader(Find<TCategoryPanel>("CategoryPanel2"));
    EXPECT_FALSE(Find<TCategoryPanel>("CategoryPanel2")->Collapsed());
    EXPECT_TRUE(Find<TCheckListBox>("clbCircle")->isVisible());
    const int grown = Find<TCategoryPanel>("CategoryPanel2")->height() - 22;
    EXPECT_GE(grown, 2 * TCheckListBox::kItemHeight);
    std::vector<int> now = tops();
    EXPECT_EQ(now[2], start[2] + grown);
    EXPECT_EQ(now[3], start[3] + grown);

    ClickHeader(Find<TCategoryPanel>("CategoryPanel1"));
    EXPECT_FALSE(Find<TCheckListBox>("clbTriangle")->isVisible());
    EXPECT_EQ(Find<TCategoryPanel>("CategoryPanel2")->y(), 22);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Find<TCheckListBox>("clbTriangle")->Checked(i));  // ticks stay

    ClickHeader(Find<TCategoryPanel>("CategoryPanel2"));
    ClickHeader(Find<TCategoryPanel>("CategoryPanel1"));
    EXPECT_EQ(tops(), start);
    EXPECT_FALSE(Find<TCheckListBox>("clbCircle")->isVisible());
}

TEST_F(MainWindow, TicksChooseTheReportSections) {
    // A click on an item's text only selects it; the space bar then ticks it.
    TCheckListBox* triangle = Find<TCheckListBox>("clbTriangle");
    QTest::mouseClick(triangle->viewport(), Qt::LeftButton, {},
                      triangle->visualItemRect(triangle->item(2)).center());
    EXPECT_TRUE(triangle->Checked(2));
    EXPECT_EQ(triangle->currentRow(), 2);
    QTest::keyClick(triangle->viewport(), Qt::Key_Space);
    EXPECT_FALSE(triangle->Checked(2));

    // Only the median from B: the medians section has its heading and B's block.
    for (int i : {0, 1, 3, 4}) Toggle(triangle, i);
    ClickHeader(Find<TCategoryPanel>("CategoryPanel3"));
    Toggle(Find<TCheckListBox>("clbMedian"), 1);
    TypeCoords("0", "0", "4", "0", "0", "3");
    Run();
    const QStringList report = Report();
    ASSERT_EQ(report.size(), 5 + 2 + 3);
    EXPECT_EQ(report[6], QStringLiteral("МЕДИАНЫ ТРЕУГОЛЬНИКА"));
    EXPECT_EQ(report[7], QStringLiteral(" Медиана \u0042\u004D2 из вершины \u0042:"));
}

// The fifth panel: below "Высоты", collapsed and unticked at start; it
// expands into view, takes the keyboard like the others, and its ticks add
// their sections after the altitudes.
TEST_F(MainWindow, ExtraPanelIsTheFifthListBelowTheAltitudes) {
    auto* group = Find<TCategoryPanelGroup>("CategoryPanelGroup1");
    auto* heights = Find<TCategoryPanel>("CategoryPanel4");
    auto* extra = Find<TCategoryPanel>("CategoryPanel5");
    auto* list = Find<TCheckListBox>("clbExtra");
    ASSERT_EQ(group->Panels().size(), 5u);
    EXPECT_EQ(group->Panels().back(), extra);
    EXPECT_EQ(extra->Caption(), QStringLiteral("Дополнительно"));
    EXPECT_EQ(extra->y(), heights->y() + heights->height());
    EXPECT_TRUE(extra->Collapsed());
    EXPECT_EQ(extra->height(), 22);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(group->verticalScrollBar()->value(), 0);
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items << list->item(i)->text();
        EXPECT_FALSE(list->Checked(i)) << i;
    }
    EXPECT_EQ(items,
              Utf8List({"Ортоцентр", "Биссектрисы", "Вневписанные окружности", "Окружность девяти точек",
                        "Прямая Эйлера", "Замечательные точки", "Вид треугольника"}));

    // Expanding it scrolls the band to its header, with as many rows below as fit.
    ClickHeader(extra);
    EXPECT_FALSE(extra->Collapsed());
    EXPECT_TRUE(list->isVisible());
    EXPECT_GE(extra->height(), 22 + 7 * TCheckListBox::kItemHeight);
    EXPECT_GT(group->verticalScrollBar()->value(), 0);
    const int top = extra->mapTo(group->viewport(), QPoint(0, 0)).y();
    EXPECT_EQ(top, 0);

    // The keyboard: Tab reaches the list after the triangle's (the other
    // lists are collapsed), arrows move, the space bar ticks.
    Find<TCheckListBox>("clbTriangle")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Space);  // "Ортоцентр"
    for (int i = 0; i < 6; ++i) QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);  // "Вид треугольника"
    EXPECT_TRUE(list->Checked(0));
    EXPECT_TRUE(list->Checked(6));
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>("btRun"));

    // A click on a tick box, as on the other lists: the Euler line too.
    Toggle(list, 4);
    EXPECT_TRUE(list->Checked(4));

    TCheckListBox* triangle = Find<TCheckListBox>("clbTriangle");
    for (int i = 0; i < 5; ++i) Toggle(triangle, i);
    ShowPage("tbsDist");
    TypeAll({{"edA", "3"}, {"edB", "4"}, {"edC", "5"}});
    Run();
    const QStringList report = Report();
    const QStringList sections = report.filter(QRegularExpression(QStringLiteral("^[А-Я][А-Я ]*$")));
    EXPECT_EQ(sections, Utf8List({"ГЕОМЕР", "ОРТОЦЕНТР", "ПРЯМАЯ ЭЙЛЕРА", "ВИД ТРЕУГОЛЬНИКА"}));
    EXPECT_TRUE(report.contains(QStringLiteral(" Координаты \u0048(2,4; 3,2)")));
    EXPECT_EQ(report.back(), QStringLiteral(" По сторонам: разносторонний"));
    EXPECT_EQ(report[report.size() - 2],
              QStringLiteral(" По углам: прямоугольный (прямой угол при вершине \u0043)"));
    EXPECT_FALSE(AllWhite(Picture()));
}

// ---------------------------------------------------------------------------
// Menu

TEST_F(MainWindow, AboutOpensTheSameWindowModallyEachTime) {
    auto about = std::make_unique<TAboutWindow>(form.get());
    form->SetAboutWindow(about.get());
    int opened = 0;
    for (int i = 0; i < 2; ++i) {
        WhenModal([&] { Find<QAction>("N3")->trigger(); },
                  [&](QWidget& modal) {
                      if (&modal == about.get()) ++opened;
                      about->reject();
                  });
    }
    form->SetAboutWindow(nullptr);
    EXPECT_EQ(opened, 2);
    EXPECT_FALSE(about->isVisible());
}

// The program gives the main window no About window: it makes its own the
// first time "О программе" is chosen (not at start), then opens that one.
TEST_F(MainWindow, AboutWithoutAGivenWindowOpensItsOwnMadeOnFirstUse) {
    EXPECT_EQ(form->findChild<TAboutWindow*>(), nullptr) << "made with the main window";
    std::vector<TAboutWindow*> opened;
    for (int i = 0; i < 2; ++i) {
        WhenModal([&] { Find<QAction>("N3")->trigger(); },
                  [&](QWidget& modal) {
                      auto* about = qobject_cast<TAboutWindow*>(&modal);
                      opened.push_back(about);
                      if (about != nullptr) about->reject();
                  });
    }
    ASSERT_EQ(opened.size(), 2U);
    ASSERT_NE(opened[0], nullptr);
    EXPECT_EQ(opened[1], opened[0]) << "the same window each time";
    EXPECT_EQ(opened[0]->parentWidget(), form.get()) << "opens over the main window";
    EXPECT_FALSE(opened[0]->isVisible());
}

TEST_F(MainWindow, ExitClosesTheWindowAndReleasesTheScene) {
    TypeCoords("0", "0", "4", "0", "0", "3");
    Run();
    ASSERT_NE(form->Scene(), nullptr);
    Find<QAction>("N1")->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->Scene(), nullptr);
    // Nothing draws any more, and a late paint does not fail.
    Find<TPaintBox>("PaintBox1")->Invalidate();
    EXPECT_TRUE(AllWhite(Picture()));
}

}  // namespace
}  // namespace geomer::test
