#pragma once
// Undo and redo of the task: the page, the texts, the unit and the ticks.
//
// The window reports every change of its controls; changes made in one go
// (Reset and Demo write several edits) are gathered into one step by a
// zero-time timer, and typing in one edit continues the step of the last
// keystroke there.  A drag of a vertex is one step however many moves it
// makes.  Undo and redo put the task back into the controls and, when the
// window shows a result, calculate it again.

#include <QObject>

#include <functional>
#include <optional>

#include "calc/calc_input.hpp"

class QAction;
class QTimer;
class QUndoStack;

namespace geomer {

// What the report and the figure show: the input of the calculation that
// wrote them (none before the first), and whether a later "Расчет" was
// turned down or faulted before it touched them, so that they stay from
// before it.
struct TShownResult {
    std::optional<TCalcInput> input;
    bool outrun = false;
};

// What the history reaches of the window it serves: the task its controls
// hold, a way to put one into them (no calculation), and the calculation
// that follows an undo or a redo.
struct TTaskAccess {
    std::function<TCalcInput()> read;
    std::function<void(const TCalcInput&)> apply;
    std::function<void()> recalculate;
};

class TTaskHistory : public QObject {
    Q_OBJECT
public:
    // A child of `parent`, serving the window through `access`.
    TTaskHistory(QObject* parent, TTaskAccess access);

    // "Отменить" (Ctrl+Z) and "Повторить" (Ctrl+Shift+Z).
    QAction* UndoAction() const { return FUndoAction; }
    QAction* RedoAction() const { return FRedoAction; }
    QUndoStack& Stack() { return *FStack; }

    // A control changed: the step is taken once the current event is over.
    void Changed();
    // Takes the step now, if the task differs from the last one.
    void Settle();
    // While held, changes are not steps; the release takes one.
    void Hold();
    void Release();

    // Puts `task` back (undo and redo).
    void Restore(const TCalcInput& task);

private:
    TTaskAccess FAccess;
    QUndoStack* FStack = nullptr;
    QAction* FUndoAction = nullptr;
    QAction* FRedoAction = nullptr;
    QTimer* FSettle = nullptr;
    TCalcInput FLast;
    bool FRestoring = false;
    bool FHeld = false;
};

}  // namespace geomer
