// The window "Решение треугольника", opened from the main window's menu and
// driven as a person drives it.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "exact/rounding.hpp"
#include "solve/solve_command.hpp"
#include "solve/solve_input.hpp"
#include "ui/solve_dialog.hpp"
#include "ui_test_support.hpp"

namespace geomer::test {
namespace {

class SolveDialog : public MainWindowTest {
protected:
    // Opens the dialog with its shortcut.
    TSolveDialog* Open() {
        QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
        auto* dialog = form->findChild<TSolveDialog*>();
        // EXPECT and not ASSERT, because the fatal macros need a function that returns void. A
        // null dialog is therefore returned to the test, which has to check it with ASSERT_NE
        // before using it.
        EXPECT_NE(dialog, nullptr);
        if (dialog != nullptr) {
            EXPECT_TRUE(dialog->isVisible());
        }
        return dialog;
    }

    // Types the texts into the fields named edSolveSideA ... edSolveAngleC.
    static void Fill(TSolveDialog* dialog, const std::vector<std::pair<const char*, QString>>& texts) {
        // Fields that are not named keep their old text, so a test that fills the dialog more than
        // once has to clear them itself.
        for (const auto& [name, text] : texts) Type(Control<QLineEdit>(*dialog, name), text);
    }

    // Collects mmSolution1, mmSolution2 and so on until a number is not found, so the numbering
    // must start at 1 and have no gap. The search goes by existence and not by visibility: a box
    // that was merely hidden after a change of input would still be counted as a solution.
    static QStringList Solutions(TSolveDialog* dialog) {
        QStringList texts;
        for (int n = 1;; ++n) {
            const QString name = QStringLiteral("mmSolution%1").arg(n);
            auto* memo = dialog->findChild<QPlainTextEdit*>(name);
            if (memo == nullptr) return texts;
            texts << memo->toPlainText();
        }
    }

    // A hidden label counts as no reason, whatever text it still holds. isVisible() is also false
    // while the dialog itself is hidden, so this has a meaning just while the dialog is open.
    static QString Reason(TSolveDialog* dialog) {
        auto* label = Control<QLabel>(*dialog, "lbSolveReason");
        return label->isVisible() ? label->text() : QString();
    }

    // What geomer-calc solve makes of the arguments, in degrees or radians,
    // under the window's comma.
    static TSolveRun CommandRun(const std::vector<std::string>& arguments, bool radians = false) {
        const TAngleUnit unit = radians ? TAngleUnit::Radians : TAngleUnit::Degrees;
        return RunSolveCommand(ReadSolveArguments(arguments, unit, ","), {});
    }

    // Every field of the window, the edits and the selectors of the angles'
    // forms.
    static std::vector<QWidget*> Fields(TSolveDialog* dialog) {
        std::vector<QWidget*> fields;
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) fields.push_back(edit);
        for (QComboBox* form : dialog->findChildren<QComboBox*>()) fields.push_back(form);
        return fields;
    }

    // Chooses the form of an angle (cbSolveFormA ...) as a person does: by
    // the keyboard, item by item.
    static void ChooseForm(TSolveDialog* dialog, const char* selector, const QString& item) {
        auto* form = Control<QComboBox>(*dialog, selector);
        form->setFocus();
        while (form->currentText() != item && form->currentIndex() + 1 < form->count())
            QTest::keyClick(form, Qt::Key_Down);
        while (form->currentText() != item && form->currentIndex() > 0) QTest::keyClick(form, Qt::Key_Up);
        EXPECT_EQ(form->currentText(), item);
    }
};

TEST_F(SolveDialog, FirstItemOfTheProgramMenuOpensIt) {
    const QList<QAction*> items = Find<QMenu>("Program1")->actions();
    // Fatal, because first() below may not be called on an empty list.
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.first()->objectName(), QStringLiteral("actSolve"));
    EXPECT_EQ(items.first()->text(), QStringLiteral("&Решить треугольник…"));
    EXPECT_EQ(items.first()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));

    TSolveDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    for (const char* name : {"edSolveSideA", "edSolveSideB", "edSolveSideC", "edSolveAngleA", "edSolveAngleB",
                             "edSolveAngleC"}) {
        EXPECT_EQ(Control<QLineEdit>(*dialog, name)->text(), QString()) << name;
    }
    EXPECT_TRUE(Control<QRadioButton>(*dialog, "rbtSolveDeg")->isChecked());
    // Opened again, it is the same window.
    EXPECT_EQ(Open(), dialog);
}

// a = 1,5, b = 2, A = 30°: two triangles, B acute first; "Построить" under
// the second puts its sides on the page "По сторонам" and calculates.
TEST_F(SolveDialog, TwoSolutionsSideBySideAndEachBuilds) {
    TSolveDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // By the law of sines, sin B = 2 · sin 30° / 1,5 = 0,667, which both B = 41,81° and B =
    // 138,19° satisfy. Then c = 2 · cos 30° ± √(1,5² − 1²) = 1,732 ± 1,118, that is 2,850 or
    // 0,614.
    Fill(dialog, {{"edSolveSideA", "1,5"}, {"edSolveSideB", "2"}, {"edSolveAngleA", "30"}});
    Click(Control<QAbstractButton>(*dialog, "btSolve"));

    const QStringList solutions = Solutions(dialog);
    ASSERT_EQ(solutions.size(), 2);
    EXPECT_EQ(Reason(dialog), QString());
    // The line break at the end of the expected text pins the last digit: a longer number would
    // not match.
    EXPECT_TRUE(solutions[0].contains(QStringLiteral("c = 2,85008479631877\n")))
            << solutions[0].toStdString();
    EXPECT_TRUE(solutions[0].contains(QStringLiteral("B = 41,8103148957786° = 0,729727656226966 рад")));
    EXPECT_TRUE(solutions[1].contains(QStringLiteral("c = 0,614016818818982\n")))
            << solutions[1].toStdString();
    // The radius of the circumscribed circle is a / (2 · sin A) = 1,5 / (2 · 0,5) = 1,5.
    EXPECT_TRUE(solutions[1].contains(QStringLiteral("R = 1,5")));
    QApplication::processEvents();  // the layout places the new columns
    const auto* first = Control<QGroupBox>(*dialog, "gbSolution1");
    const auto* second = Control<QGroupBox>(*dialog, "gbSolution2");
    // The same y with a growing x means two columns; boxes stacked one above the other would fail
    // here.
    EXPECT_EQ(first->y(), second->y());
    EXPECT_LT(first->x(), second->x());

    Click(Control<QAbstractButton>(*dialog, "btBuild2"));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Find<QTabWidget>("PageControl1")->currentWidget(), Find("tbsDist"));
    EXPECT_EQ(Find<QLineEdit>("edA")->text(), QStringLiteral("1,5"));
    EXPECT_EQ(Find<QLineEdit>("edB")->text(), QStringLiteral("2"));
    // The field gets 16 significant digits where the solution's text has 15, so the side must come
    // from the computed value and not from the rounded text shown in the box.
    EXPECT_EQ(Find<QLineEdit>("edC")->text(), QStringLiteral("0,6140168188189824"));
    const QStringList report = Lines(Find<QPlainTextEdit>("mmResult"));
    EXPECT_TRUE(report.contains(QStringLiteral(" Длина AB (c) = 0,614016818818982")))
            << report.join('\n').toStdString();

    // Building does not count as a change of input: the first solution and its button must still
    // be there after the second has been built.
    Click(Control<QAbstractButton>(*dialog, "btBuild1"));
    EXPECT_EQ(Find<QLineEdit>("edC")->text(), QStringLiteral("2,850084796318772"));
}

TEST_F(SolveDialog, SaysWhyThereIsNoTriangle) {
    TSolveDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    struct {
        std::vector<std::pair<const char*, QString>> texts;
        bool radians;
        QString reason;
    } const cases[] = {
            {{{"edSolveSideA", "0,9"}, {"edSolveSideB", "2"}, {"edSolveAngleA", "30"}},
             false,
             QStringLiteral("Треугольник не существует: a < b·sin A")},
            {{{"edSolveSideA", "1"}, {"edSolveSideB", " "}, {"edSolveAngleA", "30"}},
             false,
             QStringLiteral("Задайте ровно три величины (задано: 2)")},
            // Three angles fix no triangle: infinitely many, or none.
            {{{"edSolveAngleA", "30"}, {"edSolveAngleB", "60"}, {"edSolveAngleC", "90"}},
             false,
             QStringLiteral("Треугольник не определён: A + B + C = 180°")},
            {{{"edSolveAngleA", "30"}, {"edSolveAngleB", "60"}, {"edSolveAngleC", "80"}},
             false,
             QStringLiteral("Треугольник не существует: A + B + C ≠ 180°")},
            // Readable exactly, but more than the solver takes: refused as
            // the command refuses it.
            {{{"edSolveSideA", "1E-6000"}, {"edSolveSideB", "1"}, {"edSolveSideC", "1"}},
             false,
             QStringLiteral("Некорректно задана сторона a")},
            {{{"edSolveSideA", "1"}, {"edSolveMedianB", "2"}, {"edSolveArea", "x"}},
             false,
             QStringLiteral("Некорректно задана площадь S")},
            {{{"edSolveSideA", "1"}, {"edSolveSideB", "1.5"}, {"edSolveAngleA", "30"}},
             false,
             QStringLiteral("Некорректно задана сторона b")},
            // Minutes and seconds are for degrees only.
            {{{"edSolveSideA", "1"}, {"edSolveSideB", "1"}, {"edSolveAngleA", "30d"}},
             true,
             QStringLiteral("Некорректно задан угол A")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) edit->clear();
        Click(Control<QAbstractButton>(*dialog, c.radians ? "rbtSolveRad" : "rbtSolveDeg"));
        Fill(dialog, c.texts);
        Click(Control<QAbstractButton>(*dialog, "btSolve"));
        EXPECT_EQ(Reason(dialog), c.reason);
        EXPECT_TRUE(Solutions(dialog).isEmpty());
    }
}

// Degrees with minutes and seconds; the solution's text copies with Ctrl+C.
TEST_F(SolveDialog, ReadsDegreesMinutesSecondsAndCopiesItsTexts) {
    TSolveDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // 59° + 59/60° + 60/3600° = 60°, so 60 seconds must be accepted and carried over. Two sides of
    // 1 with 60° between them make an equilateral triangle, hence a = 1.
    Fill(dialog, {{"edSolveSideB", "1"}, {"edSolveSideC", "1"}, {"edSolveAngleA", "59°59'60\""}});
    Click(Control<QAbstractButton>(*dialog, "btSolve"));
    const QStringList solutions = Solutions(dialog);
    ASSERT_EQ(solutions.size(), 1);
    EXPECT_TRUE(solutions[0].startsWith(QStringLiteral("a = 1\n"))) << solutions[0].toStdString();

    auto* memo = Control<QPlainTextEdit>(*dialog, "mmSolution1");
    memo->setFocus();
    // Ctrl+C copies the selection, so the whole text is selected first; the clipboard must then
    // match the box exactly, line breaks included.
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), solutions[0]);
}

// Opened with two solutions, every line of both shows without scrolling;
// after a solve with none, the window is as small as its content again.
TEST_F(SolveDialog, SolutionsShowWholeAndTheWindowFitsItsContent) {
    TSolveDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Fill(dialog, {{"edSolveSideA", "1,5"}, {"edSolveSideB", "2"}, {"edSolveAngleA", "30"}});
    Click(Control<QAbstractButton>(*dialog, "btSolve"));
    QApplication::processEvents();
    ASSERT_EQ(Solutions(dialog).size(), 2);
    // Kept as the measure for the end of the test, where the window has to shrink.
    const int twoHigh = dialog->height();
    for (const char* name : {"mmSolution1", "mmSolution2"}) {
        SCOPED_TRACE(name);
        auto* memo = Control<QPlainTextEdit>(*dialog, name);
        // A maximum of 0 means there is nothing to scroll to. Range and visibility are checked
        // apart, since a bar can be switched off while the text still overflows.
        EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0);
        EXPECT_FALSE(memo->verticalScrollBar()->isVisible());
        EXPECT_FALSE(memo->horizontalScrollBar()->isVisible());
        const QFontMetrics metrics(memo->font());
        // Measured line by line because wrapping would hide the fault from the scroll bar: a
        // wrapped line needs no horizontal scrolling, yet does not show in one piece.
        for (const QString& line : memo->toPlainText().split(QLatin1Char('\n')))
            EXPECT_LE(metrics.horizontalAdvance(line), memo->viewport()->width()) << line.toStdString();
        EXPECT_GE(memo->viewport()->height(), 10 * metrics.height()) << "ten lines";
    }
    EXPECT_TRUE(dialog->rect().contains(Control<QGroupBox>(*dialog, "gbSolution2")->geometry()));

    // Now a = 0,9 is below b · sin A = 1, so the next solve ends with a reason and no solutions.
    Type(Control<QLineEdit>(*dialog, "edSolveSideA"), QStringLiteral("0,9"));
    Click(Control<QAbstractButton>(*dialog, "btSolve"));
    QApplication::processEvents();
    EXPECT_FALSE(Reason(dialog).isEmpty());
    EXPECT_LT(dialog->height(), twoHigh / 2) << "no empty room left where the solutions were";
    // The window must have exactly the size its layout asks for, so neither the old height nor the
    // old width of two columns may remain.
    EXPECT_EQ(dialog->size(), dialog->sizeHint().expandedTo(dialog->minimumSizeHint()));
}

// Three sides typed with Tab between them are the sides a, b, c.
TEST_F(SolveDialog, TabGoesThroughTheSidesFirst) {
    TSolveDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    QLineEdit* first = Control<QLineEdit>(*dialog, "edSolveSideA");
    // Keys go to the dialog's focused control, as they do while it is active.
    const auto press = [&](Qt::Key key) { QTest::keyClick(dialog->focusWidget(), key); };
    first->setFocus();
    std::vector<QString> order;
    for (int i = 0; i < 6; ++i) {
        // The name is noted before Tab is pressed, so the first entry is the starting field and
        // the sixth Tab already leaves the angles.
        order.push_back(dialog->focusWidget()->objectName());
        press(Qt::Key_Tab);
    }
    EXPECT_EQ(order, (std::vector<QString>{"edSolveSideA", "edSolveSideB", "edSolveSideC", "edSolveAngleA",
                                           "edSolveAngleB", "edSolveAngleC"}));

    // The loop above has tabbed past the last angle, so the focus is put back before typing.
    first->setFocus();
    for (const char* key : {"3", "\t", "4", "\t", "5"}) {
        if (*key == '\t')
            press(Qt::Key_Tab);
        else
            QTest::keyClicks(dialog->focusWidget(), QString::fromLatin1(key));
    }
    // Return is pressed in the field of the third side, without a click on btSolve, so the key has
    // to start the solving by itself.
    press(Qt::Key_Return);
    const QStringList solutions = Solutions(dialog);
    ASSERT_EQ(solutions.size(), 1) << Reason(dialog).toStdString();
    // cos C = (3² + 4² − 5²) / (2 · 3 · 4) = 0, so the right angle is at C. Had Tab led to the
    // sides in another order with 5 not in c, the 90° would stand at another corner.
    EXPECT_TRUE(solutions[0].contains(QStringLiteral("C = 90° = 1,5707963267949 рад")))
            << solutions[0].toStdString();
}

// The unit switch converts the typed angles as the main window's does, and
// back again to the very texts typed; any change of the input takes the
// solutions away.
TEST_F(SolveDialog, UnitSwitchConvertsTheAnglesAndChangesClearTheSolutions) {
    TSolveDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    auto* degrees = Control<QAbstractButton>(*dialog, "rbtSolveDeg");
    auto* radians = Control<QAbstractButton>(*dialog, "rbtSolveRad");
    Fill(dialog, {{"edSolveSideA", "2"}, {"edSolveAngleB", "90"}, {"edSolveAngleC", "30°30'"}});
    const auto angles = [&] {
        return QStringList{Control<QLineEdit>(*dialog, "edSolveAngleA")->text(),
                           Control<QLineEdit>(*dialog, "edSolveAngleB")->text(),
                           Control<QLineEdit>(*dialog, "edSolveAngleC")->text()};
    };
    Click(radians);
    // 90 · π / 180 = 1,5707963267949 and 30,5 · π / 180 = 0,532325421858271; the empty field stays
    // empty.
    EXPECT_EQ(angles(), (QStringList{"", "1,5707963267949", "0,532325421858271"}));
    Click(degrees);
    // Converting 0,532325421858271 back would give a decimal number such as 30,5, so getting
    // 30°30' shows that the typed text was remembered.
    EXPECT_EQ(angles(), (QStringList{"", "90", "30°30'"}));
    Click(radians);
    Type(Control<QLineEdit>(*dialog, "edSolveAngleB"), QStringLiteral("1"));
    Click(degrees);
    // The memory is kept for each field apart: B was edited in radians, so it is converted anew, 1
    // · 180 / π = 57,2957795130823, while the untouched C still gets its typed text back.
    EXPECT_EQ(angles(), (QStringList{"", "57,2957795130823", "30°30'"}));

    // Each change takes the solution away.
    const std::vector<std::function<void()>> changes = {
            [&] { Type(Control<QLineEdit>(*dialog, "edSolveSideA"), QStringLiteral("3")); },
            [&] { Type(Control<QLineEdit>(*dialog, "edSolveAngleC"), QStringLiteral("30")); },
            [&] { Click(radians); },
            [&] { Click(degrees); },
    };
    Type(Control<QLineEdit>(*dialog, "edSolveAngleB"), QStringLiteral("90"));
    // The order matters, as the changes add up. The unit is degrees at the start, so radians has
    // to come before degrees for both clicks to be real switches; the last round also solves in
    // radians.
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        // Solved afresh in each round, so that there is a solution for the change to take away.
        Click(Control<QAbstractButton>(*dialog, "btSolve"));
        ASSERT_EQ(Solutions(dialog).size(), 1) << Reason(dialog).toStdString();
        changes[i]();
        EXPECT_TRUE(Solutions(dialog).isEmpty());
        EXPECT_EQ(Reason(dialog), QString());
    }
    // An angle that is no number is named and kept.
    Type(Control<QLineEdit>(*dialog, "edSolveAngleC"), QStringLiteral("x"));
    // The switch alone has to report the unreadable angle; btSolve is not clicked here.
    Click(radians);
    EXPECT_EQ(Reason(dialog), QStringLiteral("Некорректно задан угол C"));
    EXPECT_EQ(Control<QLineEdit>(*dialog, "edSolveAngleC")->text(), QStringLiteral("x"));
}

// Once three fields hold a value, every other field and the forms of the
// other angles are disabled, and the hint says why; a text of blanks is no
// value; clearing any one of the three enables them all again.
TEST_F(SolveDialog, ThreeFilledFieldsDisableTheRestUntilOneIsCleared) {
    TSolveDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const auto enabled = [&] {
        std::vector<QString> names;
        for (QWidget* field : Fields(dialog))
            if (field->isEnabled()) names.push_back(field->objectName());
        std::sort(names.begin(), names.end());
        return names;
    };
    const auto hint = [&] { return Control<QLabel>(*dialog, "lbSolveHint")->text(); };
    const std::vector<QString> all = enabled();
    EXPECT_EQ(all.size(), 19u + 3u) << "nineteen elements and the forms of three angles";
    const QString open = hint();

    Fill(dialog, {{"edSolveSideA", "3"}, {"edSolveAltitudeB", "  "}, {"edSolveMedianA", "2"}});
    EXPECT_EQ(enabled(), all);
    ChooseForm(dialog, "cbSolveFormB", QStringLiteral("sin B"));
    Fill(dialog, {{"edSolveAngleB", "0,5"}});
    EXPECT_EQ(enabled(),
              (std::vector<QString>{"cbSolveFormB", "edSolveAngleB", "edSolveMedianA", "edSolveSideA"}));
    EXPECT_EQ(hint(), QStringLiteral("Заданы три величины; чтобы задать другую, очистите одну из них."));

    for (const char* given : {"edSolveSideA", "edSolveAngleB", "edSolveMedianA"}) {
        SCOPED_TRACE(given);
        auto* edit = Control<QLineEdit>(*dialog, given);
        const QString text = edit->text();
        Type(edit, QString());
        EXPECT_EQ(enabled(), all);
        EXPECT_EQ(hint(), open);
        Type(edit, text);
        EXPECT_EQ(enabled().size(), 4u);
    }
}

// The fields go to the solver as geomer-calc solve's NAME=VALUE texts: the
// window shows what the command finds, its solutions or its reason.
TEST_F(SolveDialog, GivesEachFieldItsNameAsTheCommandReadsIt) {
    TSolveDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    struct Case {
        std::vector<std::pair<const char*, QString>> texts;
        std::vector<std::pair<const char*, QString>> forms;
        bool radians;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
            {{{"edSolveSideA", "1,5"}, {"edSolveSideB", "2"}, {"edSolveAngleA", "30"}},
             {},
             false,
             {"a=1,5", "b=2", "A=30"}},
            {{{"edSolveSideC", "5"}, {"edSolveAngleA", "0,6"}, {"edSolveAngleB", "1"}},
             {},
             true,
             {"c=5", "A=0,6", "B=1"}},
            {{{"edSolveAltitudeA", "2"}, {"edSolveMedianB", "3"}, {"edSolveBisectorC", "2,5"}},
             {},
             false,
             {"ha=2", "mb=3", "lc=2,5"}},
            {{{"edSolveCircumradius", "5"}, {"edSolveInradius", "2"}, {"edSolvePerimeter", "24"}},
             {},
             false,
             {"R=5", "r=2", "P=24"}},
            {{{"edSolveSideC", "5"}, {"edSolveAngleA", "0,28"}, {"edSolveArea", "7"}},
             {{"cbSolveFormA", "sin A"}},
             false,
             {"c=5", "sinA=0,28", "S=7"}},
            {{{"edSolveAngleA", "0,8"}, {"edSolveAngleB", "1"}, {"edSolveAngleC", "2"}},
             {{"cbSolveFormA", "cos A"}, {"cbSolveFormB", "tg B"}, {"cbSolveFormC", "ctg C"}},
             true,
             {"cosA=0,8", "tgB=1", "ctgC=2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1] + " " + c.arguments[2]);
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) edit->clear();
        for (const char* selector : {"cbSolveFormA", "cbSolveFormB", "cbSolveFormC"})
            Control<QComboBox>(*dialog, selector)->setCurrentIndex(0);
        Click(Control<QAbstractButton>(*dialog, c.radians ? "rbtSolveRad" : "rbtSolveDeg"));
        for (const auto& [selector, item] : c.forms) ChooseForm(dialog, selector, item);
        Fill(dialog, c.texts);
        Click(Control<QAbstractButton>(*dialog, "btSolve"));

        const TSolveRun run = CommandRun(c.arguments, c.radians);
        const QStringList solutions = Solutions(dialog);
        ASSERT_EQ(static_cast<std::size_t>(solutions.size()), run.solutions.size());
        EXPECT_EQ(Reason(dialog), QString::fromStdString(run.message));
        for (std::size_t n = 0; n < run.solutions.size(); ++n) {
            for (const auto& [name, q] :
                 {std::pair{"c", TQuantity::SideC}, std::pair{"hb", TQuantity::AltitudeB},
                  std::pair{"mc", TQuantity::MedianC}, std::pair{"la", TQuantity::BisectorA},
                  std::pair{"R", TQuantity::Circumradius}}) {
                const QString line = QString::fromLatin1(name) + QStringLiteral(" = ") +
                                     QString::fromStdString(ReportNumberText(run.solutions[n][q].text, ","));
                EXPECT_TRUE(solutions[static_cast<int>(n)].split(QLatin1Char('\n')).contains(line))
                        << line.toStdString() << "\n"
                        << solutions[static_cast<int>(n)].toStdString();
            }
        }
    }
}

// Besides the sides and angles, each solution gives its altitudes, medians
// and bisectors (a = 1,5, b = 2, A = 30°: hc = b·sin A = 1 in both, and
// hb = c·sin A = c / 2).
TEST_F(SolveDialog, EachSolutionGivesEveryElement) {
    TSolveDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Fill(dialog, {{"edSolveSideA", "1,5"}, {"edSolveSideB", "2"}, {"edSolveAngleA", "30"}});
    Click(Control<QAbstractButton>(*dialog, "btSolve"));
    const QStringList solutions = Solutions(dialog);
    ASSERT_EQ(solutions.size(), 2);
    const QStringList first = solutions[0].split(QLatin1Char('\n'));
    // mpmath at 40 digits, rounded to 15.
    EXPECT_EQ(first.mid(6, 9),
              (QStringList{"ha = 1,90005653087918", "hb = 1,42504239815939", "hc = 1", "ma = 2,3449928940412",
                           "mb = 2,04609180466168", "mc = 1,04606604162842", "la = 2,27045144775005",
                           "lb = 1,83615071573362", "lc = 1,00533474824599"}))
            << solutions[0].toStdString();
    EXPECT_TRUE(solutions[1].contains(QStringLiteral("\nhb = 0,307008409409491\nhc = 1\n")))
            << solutions[1].toStdString();
}

// Under two or more solutions, a line names the elements not given that
// every one shares (a = 1,5, b = 2, sin A = 0,5: R = a / (2·sin A) = 1,5 and
// hc = b·sin A = 1 in both triangles, every other element differs); one
// solution (a = 3, b = 2, sin A = 1) has no such line, and a change of the input takes it
// away.
TEST_F(SolveDialog, NamesTheElementsEverySolutionShares) {
    TSolveDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const auto common = [&] {
        auto* label = Control<QLabel>(*dialog, "lbSolveCommon");
        return label->isVisible() ? label->text() : QString();
    };
    ChooseForm(dialog, "cbSolveFormA", QStringLiteral("sin A"));
    Fill(dialog, {{"edSolveSideA", "1,5"}, {"edSolveSideB", "2"}, {"edSolveAngleA", "0,5"}});
    Click(Control<QAbstractButton>(*dialog, "btSolve"));
    ASSERT_EQ(Solutions(dialog).size(), 2) << Reason(dialog).toStdString();
    EXPECT_EQ(common(), QStringLiteral("Общие для всех решений: R, hc"));

    Type(Control<QLineEdit>(*dialog, "edSolveSideA"), QStringLiteral("3"));
    EXPECT_EQ(common(), QString());
    Type(Control<QLineEdit>(*dialog, "edSolveAngleA"), QStringLiteral("1"));  // a right angle
    Click(Control<QAbstractButton>(*dialog, "btSolve"));
    ASSERT_EQ(Solutions(dialog).size(), 1) << Reason(dialog).toStdString();
    EXPECT_EQ(common(), QString());
}

// An angle given by its sine (or cosine, tangent, cotangent) is a number,
// which a switch of the unit leaves as it is; given as an angle again, it
// follows the next switch.  A change of form takes the solutions away.
TEST_F(SolveDialog, UnitSwitchLeavesAnAngleGivenByItsSine) {
    TSolveDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    auto* degrees = Control<QAbstractButton>(*dialog, "rbtSolveDeg");
    auto* radians = Control<QAbstractButton>(*dialog, "rbtSolveRad");
    ChooseForm(dialog, "cbSolveFormB", QStringLiteral("sin B"));
    Fill(dialog, {{"edSolveSideA", "2"}, {"edSolveAngleA", "30"}, {"edSolveAngleB", "0,5"}});
    const auto angles = [&] {
        return QStringList{Control<QLineEdit>(*dialog, "edSolveAngleA")->text(),
                           Control<QLineEdit>(*dialog, "edSolveAngleB")->text()};
    };
    Click(radians);
    EXPECT_EQ(angles(), (QStringList{"0,523598775598299", "0,5"}));
    Click(degrees);
    EXPECT_EQ(angles(), (QStringList{"30", "0,5"}));

    Click(Control<QAbstractButton>(*dialog, "btSolve"));
    ASSERT_FALSE(Solutions(dialog).isEmpty() && Reason(dialog).isEmpty()) << "solved, or a reason";
    ChooseForm(dialog, "cbSolveFormB", QStringLiteral("B"));
    EXPECT_TRUE(Solutions(dialog).isEmpty());
    EXPECT_EQ(Reason(dialog), QString());
    Click(radians);
    EXPECT_EQ(angles(), (QStringList{"0,523598775598299", "0,00872664625997165"}));
}

// After a solve with two solutions, even with the working under each, and
// with the main window left against the screen's bottom right corner, the
// window stays on its screen (run on a 1024 x 600 screen too), the solutions
// side by side; its buttons and the last fields of the rows are there whole
// where a person sees them; the solutions scroll where they do not fit, and
// scrolled to, each "Построить" is there whole too.
TEST_F(SolveDialog, StaysOnTheScreenWithItsButtonsInView) {
    const QRect free = form->screen()->availableGeometry();
    form->move(free.right() - form->frameGeometry().width() / 3,
               free.bottom() - form->frameGeometry().height() / 3);
    QApplication::processEvents();
    TSolveDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    auto* area = Control<QScrollArea>(*dialog, "scSolveResults");
    const auto inView = [&](const char* name) {
        SCOPED_TRACE(name);
        auto* control = Control<QWidget>(*dialog, name);
        const QRect screen = dialog->screen()->availableGeometry();
        EXPECT_TRUE(control->isVisible());
        EXPECT_EQ(control->visibleRegion().boundingRect(), control->rect()) << "whole, not cut";
        EXPECT_TRUE(screen.contains(QRect(control->mapToGlobal(QPoint(0, 0)), control->size())));
    };
    for (const bool steps : {false, true}) {
        SCOPED_TRACE(steps ? "with the working" : "the values");
        dialog->SetSteps(steps);
        Fill(dialog, {{"edSolveSideA", "1,5"}, {"edSolveSideB", "2"}, {"edSolveAngleA", "30"}});
        Click(Control<QAbstractButton>(*dialog, "btSolve"));
        QApplication::processEvents();
        ASSERT_EQ(Solutions(dialog).size(), 2);

        const QRect screen = dialog->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(dialog->frameGeometry()))
                << dialog->frameGeometry().width() << "×" << dialog->frameGeometry().height() << " at "
                << dialog->frameGeometry().x() << "," << dialog->frameGeometry().y();
        for (const char* name : {"btSolve", "btSolveClose", "edSolveSideC", "edSolveAngleC",
                                 "edSolveBisectorC", "edSolvePerimeter"})
            inView(name);
        if (!steps) {
            inView("btBuild1");
            inView("btBuild2");
        }
        EXPECT_EQ(Control<QWidget>(*dialog, "gbSolution1")->y(),
                  Control<QWidget>(*dialog, "gbSolution2")->y());
        const QSize content = area->widget()->minimumSizeHint();
        const QSize shown = area->viewport()->size();
        EXPECT_TRUE(content.height() <= shown.height() || area->verticalScrollBar()->isVisible());
        EXPECT_TRUE(content.width() <= shown.width() || area->horizontalScrollBar()->isVisible());
        for (const char* build : {"btBuild2", "btBuild1"}) {
            area->ensureWidgetVisible(Control<QWidget>(*dialog, build));
            inView(build);
        }
    }
    Click(Control<QAbstractButton>(*dialog, "btSolveClose"));
    EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
}  // namespace geomer::test
