/*
 * Turns changes of the window's controls into undo steps, each holding the task before and after
 * and what was shown with it. A reported change starts a zero-interval timer; when it fires, the
 * task is read and compared with the last one taken, and a difference is pushed on the stack,
 * where it may merge into the step on top. Undoing or redoing a step calls back into the history,
 * which writes the stored task through the access functions under a flag that keeps those writes
 * from becoming steps. While a task edit has the focus, both actions go to that edit's own history
 * instead.
 */
#include "ui/task_history.hpp"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>
#include <QUndoCommand>
#include <QUndoStack>

#include <utility>

#include "calc/input_words.hpp"
#include "widgets/guard.hpp"

namespace geomer {

namespace {

// The one text of the task that differs between two tasks that differ in
// nothing else; -1 otherwise.
int OnlyTextChanged(const TCalcInput& before, const TCalcInput& after) {
    if (before.page != after.page || before.unit != after.unit || before.sections != after.sections)
        return -1;
    int changed = -1;
    for (std::size_t i = 0; i < kInputTextCount; ++i) {
        if (InputText(before, i) == InputText(after, i)) continue;
        if (changed >= 0) return -1;
        changed = static_cast<int>(i);
    }
    return changed;
}

// One step: the task before and after it, and what each showed.
class TTaskStep : public QUndoCommand {
public:
    // Steps that change the same single text merge: typing is one step.
    static constexpr int kTypingId = 1;

    // The parameters are moved from, so the changed text is worked out from the members, which are
    // declared before FText and therefore already set.
    TTaskStep(TTaskHistory& history, TCalcInput before, TShownResult beforeShown, TCalcInput after)
        : FHistory(history),
          FSerial(history.NextSerial()),
          FBefore(std::move(before)),
          FAfter(std::move(after)),
          FBeforeShown(std::move(beforeShown)),
          FText(OnlyTextChanged(FBefore, FAfter)) {}

    void undo() override {
        FAfterShown = FHistory.Leave();
        FHistory.Restore(FBefore, FBeforeShown);
    }
    void redo() override {
        // Pushing the step runs redo once: the controls already show it.
        if (FDone) {
            // The state being left may have been calculated again since the step was taken, so
            // what it shows is fetched anew before Restore overwrites it.
            FBeforeShown = FHistory.Leave();
            FHistory.Restore(FAfter, FAfterShown);
        }
        FDone = true;
    }
    int id() const override { return FText >= 0 ? kTypingId : -1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const TTaskStep*>(other);
        // The step keeps its own number when it absorbs others. With step 3 taken and then a
        // calculation, 3 is sealed and the next keystroke, step 4, stays apart; step 5 can still
        // join 4.
        if (FHistory.Sealed(FSerial)) return false;
        // Typing that returns to the starting text, as in 5, 57, 5, leaves no changed text between
        // the two ends, so the last keystroke is not merged.
        if (next->FText != FText || OnlyTextChanged(FBefore, next->FAfter) != FText) return false;
        FAfter = next->FAfter;
        return true;
    }

private:
    TTaskHistory& FHistory;
    int FSerial;
    TCalcInput FBefore;
    TCalcInput FAfter;
    TShownResult FBeforeShown;
    TShownResult FAfterShown;  // set when the step is undone
    int FText;
    bool FDone = false;
};

}  // namespace

bool SameTask(const TCalcInput& a, const TCalcInput& b) {
    TCalcInput withFormat = b;
    withFormat.format = a.format;
    withFormat.aids = a.aids;
    return a == withFormat;
}

TTaskHistory::TTaskHistory(QObject* parent, TTaskAccess access)
    : QObject(parent), FAccess(std::move(access)) {
    FStack = new QUndoStack(this);
    FUndoAction = new QAction(this);
    FUndoAction->setObjectName(QStringLiteral("actUndo"));
    FUndoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    FRedoAction = new QAction(this);
    FRedoAction->setObjectName(QStringLiteral("actRedo"));
    FRedoAction->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(FUndoAction, &QAction::triggered, this, [this] { Guard([&] { Undo(); }); });
    connect(FRedoAction, &QAction::triggered, this, [this] { Guard([&] { Redo(); }); });
    connect(FStack, &QUndoStack::indexChanged, this, [this] { Guard([&] { Refresh(); }); });
    // A menu or another window taking the keyboard leaves the items as they
    // were: they act on what had the focus in this window.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        const auto* host = qobject_cast<const QWidget*>(this->parent());
        if (now == nullptr || host == nullptr || now->window() != host || qobject_cast<QMenuBar*>(now))
            return;
        Guard([&] {
            FEdit = FAccess.taskEdit ? FAccess.taskEdit(now) : nullptr;
            Refresh();
        });
    });
    FSettle = new QTimer(this);
    FSettle->setSingleShot(true);
    FSettle->setInterval(0);
    connect(FSettle, &QTimer::timeout, this, [this] { Guard([&] { Settle(); }); });
    // Both functions are called unchecked, so they must be set; what they return is the baseline
    // for the first step.
    FLast = FAccess.read();
    FLastShown = FAccess.shown();
    Refresh();
}

void TTaskHistory::Refresh() {
    if (FEdit) {
        FUndoAction->setText(QStringLiteral("&Отменить ввод"));
        FRedoAction->setText(QStringLiteral("&Повторить ввод"));
        FUndoAction->setEnabled(FEdit->isUndoAvailable());
        FRedoAction->setEnabled(FEdit->isRedoAvailable());
        return;
    }
    FUndoAction->setText(QStringLiteral("&Отменить"));
    FRedoAction->setText(QStringLiteral("&Повторить"));
    FUndoAction->setEnabled(FStack->canUndo());
    FRedoAction->setEnabled(FStack->canRedo());
}

void TTaskHistory::Undo() {
    if (FEdit) {
        FEdit->undo();
    } else {
        // A change still waiting on the timer becomes a step first, so that undo takes back that
        // change and not the one before it.
        Settle();
        FStack->undo();
    }
    Refresh();
}

void TTaskHistory::Redo() {
    if (FEdit) {
        FEdit->redo();
    } else {
        Settle();
        FStack->redo();
    }
    Refresh();
}

void TTaskHistory::Changed() {
    // The focused edit's own undo follows its text.
    if (FEdit) Refresh();
    if (FRestoring || FHeld) return;
    FSettle->start();
}

void TTaskHistory::Settle() {
    FSettle->stop();
    if (FRestoring || FHeld) return;
    TCalcInput now = FAccess.read();
    if (SameTask(now, FLast)) return;
    // The stack takes ownership and runs redo at once. The step needs the old FLast and
    // FLastShown, so both are moved on after the push.
    FStack->push(new TTaskStep(*this, FLast, FLastShown, now));
    FLast = std::move(now);
    FLastShown = FAccess.shown();
}

void TTaskHistory::Shown() {
    if (FRestoring || FHeld) return;
    FLastShown = FAccess.shown();
    FSealedUpTo = FSerial;
}

void TTaskHistory::Hold() {
    Settle();
    FHeld = true;
}

void TTaskHistory::Release() {
    // Cleared first, since Settle returns at once while the flag is set.
    FHeld = false;
    Settle();
}

void TTaskHistory::Restore(const TCalcInput& task, const TShownResult& shown) {
    FRestoring = true;
    // Undo and redo leave the reading items as the user has them.
    TCalcInput applied = task;
    applied.aids = FAccess.read().aids;
    FAccess.apply(applied);
    // The stored task may carry older aids than the controls now hold; SameTask ignores them, so
    // no step follows from that.
    FLast = task;
    FLastShown = shown;
    if (FAccess.show) FAccess.show(shown);
    FRestoring = false;
    FSettle->stop();
}

}  // namespace geomer
