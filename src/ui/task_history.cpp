#include "ui/task_history.hpp"

#include <QAction>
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

// Two tasks as a task file keeps them: the number format aside, and the ways
// of reading the report, which are the user's choice of view, not a step.
bool SameTask(const TCalcInput& a, const TCalcInput& b) {
    TCalcInput withFormat = b;
    withFormat.format = a.format;
    withFormat.aids = a.aids;
    return a == withFormat;
}

// One step: the task before and after it.
class TTaskStep : public QUndoCommand {
public:
    // Steps that change the same single text merge: typing is one step.
    static constexpr int kTypingId = 1;

    TTaskStep(TTaskHistory& history, TCalcInput before, TCalcInput after)
        : FHistory(history),
          FBefore(std::move(before)),
          FAfter(std::move(after)),
          FText(OnlyTextChanged(FBefore, FAfter)) {}

    void undo() override { FHistory.Restore(FBefore); }
    void redo() override {
        // Pushing the step runs redo once: the controls already show it.
        if (FDone) FHistory.Restore(FAfter);
        FDone = true;
    }
    int id() const override { return FText >= 0 ? kTypingId : -1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const TTaskStep*>(other);
        if (next->FText != FText || OnlyTextChanged(FBefore, next->FAfter) != FText) return false;
        FAfter = next->FAfter;
        return true;
    }

private:
    TTaskHistory& FHistory;
    TCalcInput FBefore;
    TCalcInput FAfter;
    int FText;
    bool FDone = false;
};

}  // namespace

TTaskHistory::TTaskHistory(QObject* parent, TTaskAccess access)
    : QObject(parent), FAccess(std::move(access)) {
    FStack = new QUndoStack(this);
    FUndoAction = FStack->createUndoAction(this, QStringLiteral("&Отменить"));
    FUndoAction->setObjectName(QStringLiteral("actUndo"));
    FUndoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    FRedoAction = FStack->createRedoAction(this, QStringLiteral("&Повторить"));
    FRedoAction->setObjectName(QStringLiteral("actRedo"));
    FRedoAction->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    FSettle = new QTimer(this);
    FSettle->setSingleShot(true);
    FSettle->setInterval(0);
    connect(FSettle, &QTimer::timeout, this, [this] { Guard([&] { Settle(); }); });
    FLast = FAccess.read();
}

void TTaskHistory::Changed() {
    if (FRestoring || FHeld) return;
    FSettle->start();
}

void TTaskHistory::Settle() {
    FSettle->stop();
    if (FRestoring || FHeld) return;
    TCalcInput now = FAccess.read();
    if (SameTask(now, FLast)) return;
    FStack->push(new TTaskStep(*this, FLast, now));
    FLast = std::move(now);
}

void TTaskHistory::Hold() {
    Settle();
    FHeld = true;
}

void TTaskHistory::Release() {
    FHeld = false;
    Settle();
}

void TTaskHistory::Restore(const TCalcInput& task) {
    FRestoring = true;
    // Undo and redo leave the reading items as the user has them.
    TCalcInput applied = task;
    applied.aids = FAccess.read().aids;
    FAccess.apply(applied);
    FLast = task;
    FRestoring = false;
    FSettle->stop();
    if (FAccess.recalculate) FAccess.recalculate();
}

}  // namespace geomer
