// The reading items of "Вид": each changes the report on view at once, the
// choice outlives the window, and tasks and copied commands carry it.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include "calc/input_words.hpp"
#include "calc_test_support.hpp"
#include "tasks/task_file.hpp"
#include "ui/reading_menu.hpp"
#include "ui/solve_dialog.hpp"
#include "ui/task_history.hpp"
#include "ui_test_support.hpp"

namespace geomer::test {
namespace {

// Drives the main window's reading items on one fixed right triangle and compares what comes out
// with a golden report made with the items off. The fixture fills in the coordinates and runs the
// calculation, so a test starts with a report already in the memo; it then triggers an action or
// its shortcut and reads back the memo's lines, the solver window's texts or the aids in
// ReadInput(). Those aids link the parts: the menu sets them, and task files and the copied
// command are written from them. They also outlast a window, so a test has to leave them cleared
// for the next one.
class ReadingMenu : public MainWindowTest {
protected:
    // The two typed values give A(0; 0), B(4; 0), C(0; 3), a triangle with sides 3, 4 and 5, which
    // is the one Golden() describes. The base set-up runs first because the typing needs its
    // window.
    void SetUp() override {
        MainWindowTest::SetUp();
        ShowPage("tbsCoord");
        for (const auto& [name, text] : {std::pair{"edX2", "4"}, std::pair{"edY3", "3"}})
            Type(Find<QLineEdit>(name), QString::fromLatin1(text));
        Click("btRun");
    }
    // Every item off again, so that the next window starts as a first run.
    void TearDown() override {
        // This must come before the base tear-down, while there is still a window whose menu can
        // be reset; the check covers a test that ended without one.
        if (form) form->ReadingMenu().SetAids({});
        MainWindowTest::TearDown();
    }

    QStringList Report() const { return Lines(Find<QPlainTextEdit>("mmResult")); }
    QMenu* ViewMenu() const { return form->menuBar()->findChild<QMenu*>(QStringLiteral("View1")); }
};

// The expected memo with the reading items off, converted to QString so that it compares directly
// with Report().
QStringList Golden() {
    QStringList lines;
    for (const std::string& line : RightTriangleReport()) lines << QString::fromStdString(line);
    return lines;
}

TEST_F(ReadingMenu, ItemsStandInViewAfterTheFigureItemsAllOffAtFirst) {
    // "Вид" stands between "Правка" and the help menu.
    QStringList titles;
    // text() returns a copy, so removing the accelerator mark here leaves the real menu title
    // unchanged.
    for (QAction* title : form->menuBar()->actions()) titles << title->text().remove(QLatin1Char('&'));
    const auto view = titles.indexOf(QStringLiteral("Вид"));
    // indexOf gives -1 for a missing title, and the next line reads the entry before this one, so
    // 0 is refused as well.
    ASSERT_GT(view, 0);
    EXPECT_EQ(titles[view - 1], QStringLiteral("Правка"));
    EXPECT_EQ(titles[view + 1], QStringLiteral("Помощь"));

    QStringList items;
    for (QAction* item : ViewMenu()->actions())
        if (!item->isSeparator()) items << item->text();
    EXPECT_EQ(items.mid(items.size() - 3),
              (QStringList{QStringLiteral("&Ход решения"),
                           QStringLiteral("&Углы в градусах, минутах и секундах"),
                           QStringLiteral("&Округление")}));
    QMenu* places = form->findChild<QMenu*>(QStringLiteral("mnuPlaces"));
    ASSERT_NE(places, nullptr);
    QStringList placeItems;
    for (QAction* item : places->actions()) placeItems << item->text();
    // "As is" plus the eleven choices from 0 to 10 places make 12.
    EXPECT_EQ(placeItems.size(), 12);
    EXPECT_EQ(placeItems.front(), QStringLiteral("&Как есть"));
    // These captions cover the three Russian plural forms: "знаков" for 0, "знак" for 1, "знака"
    // for 2 and 3.
    EXPECT_EQ(placeItems.mid(1, 4), (QStringList{QStringLiteral("0 знаков"), QStringLiteral("1 знак"),
                                                 QStringLiteral("2 знака"), QStringLiteral("3 знака")}));
    EXPECT_EQ(placeItems.back(), QStringLiteral("10 знаков"));

    EXPECT_EQ(form->ReadingMenu().StepsAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    EXPECT_EQ(form->ReadInput().aids, TReadingAids{});
    EXPECT_EQ(Report(), Golden());
}

TEST_F(ReadingMenu, EachItemRewritesTheReportOnViewAndOffGivesItBackWhole) {
    form->ReadingMenu().DmsAction()->trigger();
    QStringList expected = Golden();
    // In the order the report lists the angles. For the second, 36.8699° leaves 0.8699 · 60 =
    // 52.19 minutes, and 0.1939 · 60 = 11.63 seconds.
    const char* const dms[] = {"90°0′0″", "36°52′11,63″", "53°7′48,37″"};
    int angle = 0;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        if (!expected[i].startsWith(QStringLiteral("   в градусах = "))) continue;
        // The increment puts the new line right after the degrees line and leaves i on it, so the
        // loop goes on behind it. The size is read again on each pass because the list grows. The
        // golden report must have as many degrees lines as dms has entries.
        expected.insert(++i, QStringLiteral("   в градусах, минутах и секундах = ") +
                                     QString::fromUtf8(dms[angle++]));
    }
    EXPECT_EQ(Report(), expected);

    // Degrees, minutes and seconds stay on here, so the two aids are checked together: the area 6
    // becomes 6,00 and the centroid's x, 4/3, becomes 1,33, while the seconds read as they did
    // before the rounding.
    form->ReadingMenu().PlacesAction(2)->trigger();
    const QStringList rounded = Report();
    EXPECT_TRUE(rounded.contains(QStringLiteral(" Площадь = 6,00")));
    EXPECT_TRUE(rounded.contains(QStringLiteral("   в градусах, минутах и секундах = 36°52′11,63″")));
    EXPECT_TRUE(rounded.contains(QStringLiteral(" Координаты Om(1,33; 1,00)")));

    form->ReadingMenu().PlacesAction(kPlacesAsIs)->trigger();
    form->ReadingMenu().DmsAction()->trigger();
    EXPECT_EQ(Report(), Golden());
    EXPECT_EQ(form->ReadInput().aids, TReadingAids{});
}

// The working reads as working in the memo: grey italics under the plain
// results; the memo's text (what is saved and copied) is the plain lines.
TEST_F(ReadingMenu, WorkingLinesAreMutedInTheMemoAndPlainInItsText) {
    QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
    auto* memo = Find<QPlainTextEdit>("mmResult");
    const QStringList lines = Report();
    // Side a runs from B(4; 0) to C(0; 3), hence √(16 + 9) = 5. The whole line is searched for, so
    // its wording and indent count too.
    const auto working = lines.indexOf(
            QStringLiteral("     a = √((x3 − x2)² + (y3 − y2)²) = √((0 − 4)² + (3 − 0)²) = √25 = 5"));
    ASSERT_GT(working, 0);
    EXPECT_EQ(lines[working - 1], QStringLiteral(" Длина BС (a) = 5"));
    // A cursor's charFormat() describes the character before it, so the cursor steps one place
    // into the block to read the line's first character.
    const auto formatOf = [&](qsizetype line) {
        QTextCursor cursor(memo->document()->findBlockByNumber(static_cast<int>(line)));
        cursor.movePosition(QTextCursor::NextCharacter);
        return cursor.charFormat();
    };
    EXPECT_TRUE(formatOf(working).fontItalic());
    EXPECT_NE(formatOf(working).foreground().color(), memo->palette().text().color());
    EXPECT_FALSE(formatOf(working - 1).fontItalic());
    EXPECT_EQ(memo->toPlainText().split(QLatin1Char('\n')), lines);

    // Off again: the report as before, no trace of the working's format.
    QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(Report(), Golden());
}

// With the working on, each solution of the solver's window shows it too.
TEST_F(ReadingMenu, SolverWindowShowsTheWorkingWhenItIsOn) {
    const auto solve = [&](bool steps) {
        // trigger() toggles the item, so it is used only when the current state differs from the
        // wanted one.
        if (form->ReadingMenu().StepsAction()->isChecked() != steps)
            form->ReadingMenu().StepsAction()->trigger();
        QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
        auto* dialog = form->findChild<TSolveDialog*>();
        EXPECT_NE(dialog, nullptr);
        // The lambda returns a value, which rules out the ASSERT macros; an empty list stands for
        // a missing window and fails the size check below.
        if (dialog == nullptr) return QStringList();
        for (const auto& [name, text] : {std::pair{"edSolveSideA", "1,5"}, std::pair{"edSolveSideB", "2"},
                                         std::pair{"edSolveAngleA", "30"}})
            Type(Control<QLineEdit>(*dialog, name), QString::fromUtf8(text));
        QTest::mouseClick(Control<QAbstractButton>(*dialog, "btSolve"), Qt::LeftButton);
        QStringList texts;
        for (const char* name : {"mmSolution1", "mmSolution2"}) {
            auto* solution = dialog->findChild<QPlainTextEdit*>(QString::fromLatin1(name));
            // A missing memo adds an empty text, so the list has two entries whenever the window
            // was found.
            texts << (solution != nullptr ? solution->toPlainText() : QString());
        }
        return texts;
    };
    for (const QString& text : solve(false)) EXPECT_FALSE(text.contains(QStringLiteral("Ход решения")));
    const QStringList texts = solve(true);
    ASSERT_EQ(texts.size(), 2);
    for (const QString& text : texts) {
        EXPECT_TRUE(text.contains(QStringLiteral("\nХод решения:\n"))) << text.toStdString();
        // With a = 1,5, b = 2 and A = 30° the height is 2 · 0,5 = 1. Since 1 < 1,5 < 2 there are
        // two triangles, and both solutions show this working.
        EXPECT_TRUE(text.contains(QStringLiteral("   h = b·sin A = 2·sin(30°) = 1\n")));
        EXPECT_TRUE(text.contains(QStringLiteral("h < a < b: два треугольника")));
    }
    // The first solution takes the plus sign: 1,7321 + √(2,25 − 1) = 1,7321 + 1,1180 ≈ 2,8501. The
    // second takes the minus sign.
    EXPECT_TRUE(texts[0].contains(QStringLiteral(
            "c = b·cos A + √(a² − (b·sin A)²) = 2·cos(30°) + √(1,5² − (2·sin(30°))²) = 2,85008479631877")));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("c = b·cos A − √(a² − (b·sin A)²)")));
}

TEST_F(ReadingMenu, ChoiceOutlivesTheWindowAndUndoLeavesItAlone) {
    QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
    form->ReadingMenu().PlacesAction(3)->trigger();
    // The fields are the working, degrees with minutes and seconds, and the number of places.
    const TReadingAids chosen{true, false, 3};
    EXPECT_EQ(form->ReadInput().aids, chosen);

    // A typed change undone keeps the reading items.
    Type(Find<QLineEdit>("edX2"), QStringLiteral("5"));
    form->History().UndoAction()->trigger();
    EXPECT_EQ(form->ReadInput().aids, chosen);

    // The old window is destroyed before the new one is built. Assigning the new one directly
    // would construct it while the old one was still alive, which is not how a later start reads
    // the choice.
    form.reset();
    form = std::make_unique<TMainWindow>();
    form->SetNumberFormat({","});
    EXPECT_TRUE(form->ReadingMenu().StepsAction()->isChecked());
    EXPECT_FALSE(form->ReadingMenu().DmsAction()->isChecked());
    EXPECT_TRUE(form->ReadingMenu().PlacesAction(3)->isChecked());
    EXPECT_EQ(form->ReadInput().aids, chosen);
}

TEST_F(ReadingMenu, TasksAndCopiedCommandsCarryTheChoice) {
    // Off: the task file holds none of the keys, the command none of the options.
    const QByteArray plain = WriteTask(form->ReadInput());
    for (const char* key : {"\"steps\"", "\"dms\"", "\"digits\""}) EXPECT_FALSE(plain.contains(key)) << key;
    // The prefix "--d" finds both --dms and --digits in one search.
    EXPECT_EQ(CalcCommandLine(form->ReadInput()).find("--d"), std::string::npos);

    form->ReadingMenu().DmsAction()->trigger();
    // Zero places is a real choice and differs from "as is", so it has to appear in the command
    // and in the file.
    form->ReadingMenu().PlacesAction(0)->trigger();
    const std::string command = CalcCommandLine(form->ReadInput());
    EXPECT_NE(command.find("--dms --digits 0 "), std::string::npos) << command;
    const TTaskReading read = ReadTask(WriteTask(form->ReadInput()), form->NumberFormat());
    ASSERT_TRUE(read.task) << read.error.toStdString();
    EXPECT_EQ(read.task->aids, (TReadingAids{false, true, 0}));

    // A task without the keys opens with every item off; one with them sets them.
    const TTaskReading old = ReadTask(plain, form->NumberFormat());
    ASSERT_TRUE(old.task);
    // Degrees and zero places are still on in the window at this point, so the missing keys must
    // actively switch them off.
    form->ApplyTask(*old.task);
    EXPECT_EQ(form->ReadInput().aids, TReadingAids{});
    form->ApplyTask(*read.task);
    EXPECT_EQ(form->ReadInput().aids, (TReadingAids{false, true, 0}));

    // Keys of the wrong kind are named.
    for (const auto& [key, value, reason] :
         {std::tuple{"dms", "1", "ключ «dms» должен быть значением true/false"},
          std::tuple{"digits", "11", "ключ «digits» должен быть целым числом от 0 до 10"},
          std::tuple{"digits", "2.5", "ключ «digits» должен быть целым числом от 0 до 10"},
          std::tuple{"digits", "\"2\"", "ключ «digits» должен быть целым числом от 0 до 10"}}) {
        QByteArray bytes = plain;
        // The bad key goes in right after the opening brace. The plain task holds none of these
        // keys, so no duplicate arises and the rest of the file stays valid. The values try a
        // number for a flag, 11 just past the limit of 10, a fraction, and a digit given as text.
        bytes.insert(bytes.indexOf('{') + 1, QByteArray("\"") + key + "\": " + value + ",");
        const TTaskReading bad = ReadTask(bytes, form->NumberFormat());
        EXPECT_FALSE(bad.task) << key << value;
        EXPECT_EQ(bad.error, QString::fromUtf8(reason));
    }
}

}  // namespace
}  // namespace geomer::test
