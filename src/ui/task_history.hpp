#pragma once
// Undo and redo of the task: the page, the texts, the unit and the ticks.
//
// The window reports every change of its controls; changes made in one go
// (Reset and Demo write several edits) are gathered into one step by a
// zero-time timer, and typing in one edit continues the step of the last
// keystroke there, until a calculation runs.  A drag of a vertex is one step
// however many moves it makes.
//
// Each state of the task keeps what the report and the figure showed while
// it was current; undo and redo put the state back with what it showed,
// written again from the calculation that wrote it, with no box: a fault or
// a warning the user has seen is not shown again, and the other way stays
// open.
//
// While an edit of the task has the keyboard focus, "Отменить" and
// "Повторить" are its own (as Ctrl+Z and Ctrl+Y are there) and say so:
// "Отменить ввод", "Повторить ввод".

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

#include "calc/calc_input.hpp"

class QAction;
class QLineEdit;
class QTimer;
class QUndoStack;
class QWidget;

namespace geomer {

// What the report and the figure show: the input of the calculation that
// wrote them (none before the first), and whether a later "Расчет" was
// turned down or faulted before it touched them, so that they stay from
// before it.
struct TShownResult {
    std::optional<TCalcInput> input;
    bool outrun = false;
};

// Two tasks alike as the user edits them: the number format aside, and the
// ways of reading the report, which are the user's choice of view, not an
// edit of the task.
bool SameTask(const TCalcInput& a, const TCalcInput& b);

// What the history reaches of the window it serves: the task its controls
// hold, a way to put one into them (no calculation), what report and figure
// show and a way to show that again (no box), and the edit of the task that
// has the keyboard focus (null when none has).
struct TTaskAccess {
    std::function<TCalcInput()> read;
    std::function<void(const TCalcInput&)> apply;
    std::function<TShownResult()> shown;
    std::function<void(const TShownResult&)> show;
    std::function<QLineEdit*(QWidget* focus)> taskEdit;
};

class TTaskHistory : public QObject {
    Q_OBJECT
public:
    // A child of `parent`, serving the window through `access`.
    TTaskHistory(QObject* parent, TTaskAccess access);

    // "Отменить" (Ctrl+Z) and "Повторить" (Ctrl+Shift+Z, Ctrl+Y).
    QAction* UndoAction() const { return FUndoAction; }
    QAction* RedoAction() const { return FRedoAction; }
    QUndoStack& Stack() { return *FStack; }

    // A control changed: the step is taken once the current event is over.
    void Changed();
    // Takes the step now, if the task differs from the last one.
    void Settle();
    // A calculation has shown its result for the task as it stands; typing
    // after it is a step of its own.
    void Shown();
    // While held, changes are not steps; the release takes one.
    void Hold();
    void Release();

    // Leaves the current state, handing back what it shows, and puts `task`
    // back with what it showed (undo and redo).
    TShownResult Leave() const { return FLastShown; }
    void Restore(const TCalcInput& task, const TShownResult& shown);
    // Numbers the steps in the order they are taken.
    int NextSerial() { return ++FSerial; }
    // True when typing may not go on in the step numbered `serial`: a
    // calculation ran since it was taken.
    bool Sealed(int serial) const { return serial <= FSealedUpTo; }

private:
    // The items' texts and states: the focused edit's or the task's.
    void Refresh();
    void Undo();
    void Redo();

    TTaskAccess FAccess;
    QUndoStack* FStack = nullptr;
    QAction* FUndoAction = nullptr;
    QAction* FRedoAction = nullptr;
    QTimer* FSettle = nullptr;
    QPointer<QLineEdit> FEdit;  // the edit the items act on; null: the task
    TCalcInput FLast;
    TShownResult FLastShown;
    int FSerial = 0;
    int FSealedUpTo = 0;
    bool FRestoring = false;
    bool FHeld = false;
};

}  // namespace geomer
