// The window "Решение треугольника", opened from the main window's menu and
// driven as a person drives it.

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>

#include <functional>
#include <vector>

#include "ui/solve_dialog.hpp"
#include "ui_test_support.hpp"

namespace geomer::test {
namespace {

// Drives the triangle-solving dialog through key presses, typed text and clicks, then checks what
// its widgets show. Open sends Ctrl+T to the main window and finds the dialog among that window's
// children; the tests then enter sides and angles, have them solved, and read the outcome through
// Solutions and Reason. A solved input leaves numbered text boxes and an empty reason, a rejected
// one leaves a visible reason and no boxes. The expected texts use a decimal comma and carry up to
// 15 significant digits.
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
    // Each row breaks one rule. With a = 0,9 the side is shorter than the height b · sin A = 2 ·
    // 0,5 = 1. A field holding a space counts as not given, which leaves two values. Three angles
    // fix the shape but no size. A decimal point is refused where a comma is expected, and the
    // mark in "30d" is refused in radians.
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
            {{{"edSolveAngleA", "30"}, {"edSolveAngleB", "60"}, {"edSolveAngleC", "90"}},
             false,
             QStringLiteral("Среди трёх величин должна быть хотя бы одна сторона")},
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
        // Fill writes just the fields of its row, so a value left from the row before would change
        // how many are given and with it the reason.
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) edit->clear();
        // The unit is chosen while the fields are empty, because switching converts angles already
        // typed. Done after Fill, the click itself would have to read "30d", and the row would no
        // longer test the Solve button.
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

}  // namespace
}  // namespace geomer::test
