// Undo and redo through the window's menu "Правка" and its keys: each state
// of the task comes back with the report and figure it showed, with no box
// shown again, and the way forward stays open; inside a focused edit the
// items and keys are the edit's own, and the menu says so.

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/result_actions.hpp"
#include "ui_test_support.hpp"

namespace geomer::test {
namespace {

class TaskHistory : public MainWindowTest {
protected:
    QAction* Action(const char* name) const { return Control<QAction>(*form, name); }
    QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
    QStringList Report() const { return Lines(Find<QPlainTextEdit>("mmResult")); }
    // Types as a person does, the window's events handled between edits, so
    // that each edit is a step of its own.
    static void Enter(QLineEdit* edit, const QString& text) {
        Type(edit, text);
        QCoreApplication::processEvents();
    }
    // "Расчет" clicked: the keyboard focus goes to the button, out of the edits.
    void Run() { Click("btRun"); }
    // An item of "Правка" as the menu shows it.
    QString Caption(const char* name) const { return Action(name)->text().remove(QLatin1Char('&')); }

    // What a person sees of the window at one moment.
    struct TSeen {
        QStringList texts;  // x2, y3
        QStringList report;
        QImage picture;
    };
    TSeen Seen() const { return {{Edit("edX2")->text(), Edit("edY3")->text()}, Report(), Picture()}; }
    void ExpectSeen(const TSeen& seen) const {
        EXPECT_EQ((QStringList{Edit("edX2")->text(), Edit("edY3")->text()}), seen.texts);
        EXPECT_EQ(Report(), seen.report);
        EXPECT_EQ(Picture(), seen.picture);
    }
};

// Back to coordinates of 1E300: their partial report comes back as it was,
// the overflow box is not shown again and "Повторить" leads forward.
TEST_F(TaskHistory, UndoIntoAFaultShowsItsReportWithoutTheBoxAndRedoGoesOn) {
    ShowPage("tbsCoord");
    Enter(Edit("edX2"), QStringLiteral("4"));
    Enter(Edit("edY3"), QStringLiteral("3"));
    Run();
    ASSERT_TRUE(boxes.Boxes().empty());
    const TSeen right = Seen();

    Enter(Edit("edX2"), QStringLiteral("1E300"));
    Enter(Edit("edY3"), QStringLiteral("1E300"));
    Run();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Floating point overflow"));
    boxes.Forget();
    const TSeen fault = Seen();
    const QWidget* note = Find("lbStale");
    ASSERT_TRUE(note->isVisible()) << "the report stays from before the fault";

    // Typed in the same edit after the run: a step of its own.
    Enter(Edit("edY3"), QStringLiteral("3"));
    const TSeen typed = Seen();
    Run();
    ASSERT_TRUE(boxes.Boxes().empty());
    const TSeen wide = Seen();

    Action("actUndo")->trigger();
    ExpectSeen(fault);
    EXPECT_TRUE(boxes.Boxes().empty()) << "the fault was seen once";
    EXPECT_TRUE(Action("actRedo")->isEnabled());
    EXPECT_TRUE(note->isVisible());

    // A state never calculated keeps the result it stood beside.
    Action("actUndo")->trigger();
    EXPECT_EQ(Edit("edX2")->text(), QStringLiteral("1E300"));
    EXPECT_EQ(Report(), right.report);
    EXPECT_FALSE(note->isVisible());
    Action("actUndo")->trigger();
    ExpectSeen(right);
    Action("actRedo")->trigger();
    Action("actRedo")->trigger();
    ExpectSeen(fault);
    Action("actRedo")->trigger();
    ExpectSeen(wide);
    EXPECT_FALSE(Action("actRedo")->isEnabled());
    EXPECT_TRUE(boxes.Boxes().empty());
    ASSERT_EQ(typed.texts, wide.texts);

    // Back at the start, the window is as it started: no report, a white area.
    for (int i = 0; i < 5; ++i) Action("actUndo")->trigger();
    EXPECT_FALSE(Action("actUndo")->isEnabled());
    EXPECT_TRUE(Report().isEmpty());
    EXPECT_TRUE(AllWhite(Picture()));
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Sides of 1E300 fault once the report has begun: undone back to them, the
// part of the report they wrote comes back, and the result items stay off
// as they were after the fault.
TEST_F(TaskHistory, UndoIntoAFaultAfterTheReportBeganShowsThatPart) {
    ShowPage("tbsDist");
    for (const char* side : {"edA", "edB", "edC"}) Enter(Edit(side), QStringLiteral("1E300"));
    Run();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    boxes.Forget();
    const QStringList partial = Report();
    ASSERT_EQ(partial.last(), QStringLiteral("ПЛОЩАДЬ ТРЕУГОЛЬНИКА"));
    ASSERT_FALSE(form->ResultActions().HasResult());

    for (const char* side : {"edA", "edB", "edC"}) Enter(Edit(side), QStringLiteral("5"));
    Run();
    ASSERT_TRUE(form->ResultActions().HasResult());
    for (int i = 0; i < 3; ++i) Action("actUndo")->trigger();
    EXPECT_EQ(Edit("edA")->text(), QStringLiteral("1E300"));
    EXPECT_EQ(Report(), partial);
    EXPECT_FALSE(form->ResultActions().HasResult());
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(Action("actRedo")->isEnabled());
}

// A turned-down input undone and redone: the warning is not shown again,
// the note of the report before comes back with it.
TEST_F(TaskHistory, UndoAndRedoKeepTheNoteOfAStaleReportWithoutTheWarning) {
    ShowPage("tbsCoord");
    Enter(Edit("edX2"), QStringLiteral("4"));
    Enter(Edit("edY3"), QStringLiteral("3"));
    Run();
    Enter(Edit("edX2"), QStringLiteral("abc"));
    Run();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    boxes.Forget();
    const auto* note = Find("lbStale");
    ASSERT_TRUE(note->isVisible());

    // The warning put the focus into the edit: out of it, the task's steps.
    Find<QPushButton>("btRun")->setFocus();
    Action("actUndo")->trigger();
    EXPECT_EQ(Edit("edX2")->text(), QStringLiteral("4"));
    EXPECT_FALSE(note->isVisible());
    Action("actRedo")->trigger();
    EXPECT_EQ(Edit("edX2")->text(), QStringLiteral("abc"));
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(boxes.Boxes().empty());
}

// In a focused edit Ctrl+Z and Ctrl+Y take back and redo its typing, and the
// menu's items say that it is the typing they act on; out of the edit they
// act on the task's steps again.
TEST_F(TaskHistory, InAFocusedEditTheKeysAndItemsAreTheEditsOwn) {
    ShowPage("tbsCoord");
    Enter(Edit("edY1"), QStringLiteral("7"));
    Run();
    EXPECT_EQ(Caption("actUndo"), QStringLiteral("Отменить"));
    EXPECT_EQ(Caption("actRedo"), QStringLiteral("Повторить"));

    QLineEdit* x1 = Edit("edX1");
    x1->setFocus();
    x1->end(false);
    QTest::keyClicks(x1, QStringLiteral("12"));
    ASSERT_EQ(x1->text(), QStringLiteral("012"));
    EXPECT_EQ(Caption("actUndo"), QStringLiteral("Отменить ввод"));
    EXPECT_EQ(Caption("actRedo"), QStringLiteral("Повторить ввод"));
    EXPECT_TRUE(Action("actUndo")->isEnabled());

    QTest::keyClick(x1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(x1->text(), QStringLiteral("012"));
    EXPECT_TRUE(x1->text().startsWith(QLatin1Char('0')));
    EXPECT_EQ(Edit("edY1")->text(), QStringLiteral("7")) << "the task's step before stays";
    EXPECT_TRUE(Action("actRedo")->isEnabled());
    QTest::keyClick(x1, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(x1->text(), QStringLiteral("012"));
    // The item does what the key does.
    Action("actUndo")->trigger();
    EXPECT_NE(x1->text(), QStringLiteral("012"));
    EXPECT_EQ(Edit("edY1")->text(), QStringLiteral("7"));

    Find<QPushButton>("btRun")->setFocus();
    EXPECT_EQ(Caption("actUndo"), QStringLiteral("Отменить"));
    Action("actUndo")->trigger();
    Action("actUndo")->trigger();
    EXPECT_EQ(x1->text(), QStringLiteral("0"));
    EXPECT_EQ(Edit("edY1")->text(), QStringLiteral("0")) << "the task's own step taken back";
}

}  // namespace
}  // namespace geomer::test
