#pragma once
// What takes a result out of the main window, and tasks back into it: the
// items of the menu "Программа" from "Открыть задание…" to "Печать…", the
// menu "Правка", and the same items in the context menus of the report and
// of the drawing area.
//
// The items that need a result (save and copy the report or the figure,
// print) are enabled only while the window shows the report and figure of a
// calculation that completed: a rejected input or a fault before the report
// is cleared leaves them as they were, a fault after it disables them until
// the next completed calculation.
//
// A task read from or saved to a file makes the window that file's
// document: its title is "имя — Геомер" (with an asterisk while the task
// differs from the file), "Сохранить задание" (Ctrl+S) writes to the file
// without asking, "Сохранить задание как…" (Ctrl+Shift+S) asks for another,
// and leaving unsaved edits (closing, opening another task) asks
// "Сохранить изменения?" first.  The files opened and saved last are listed
// in "Последние задания", kept in the user's settings.  A window that never
// opened or saved a task keeps its title and closes without asking.
//
// File and print dialogs, and the question before edits are left, go
// through the TDialogs seam; message boxes through the message-box seam.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "calc/calc_command.hpp"

class QAction;
class QMenu;
class QMenuBar;
class QPlainTextEdit;

namespace geomer {

class TDialogs;
class TPaintBox;
class TResultHost;
struct TFigureArea;

class TResultActions : public QObject {
    Q_OBJECT
public:
    // Serves `host`, a child of its widget.
    explicit TResultActions(TResultHost& host);
    ~TResultActions() override;

    // Puts the items in the program menu above `quit`, and the menu "Правка"
    // before `help`.
    void AddToMenus(QMenuBar* bar, QMenu* program, QAction* quit, QMenu* help);
    // The context menus of the report (its own items first) and the figure.
    void AddContextMenus(QPlainTextEdit* report, TPaintBox* figure);

    // The first item of the program menu: "Решить треугольник…" goes above it.
    QAction* OpenTaskAction() const { return FOpenTask; }

    // The task file the window holds (empty: none yet).
    const QString& TaskPath() const { return FTaskPath; }
    // The task in the controls differs from its file.
    bool TaskModified() const;
    // The host's task changed: the title follows.
    void TaskChanged();
    // Before the task is left: true when there is nothing to save or the
    // person saved it or chose not to; false when they cancelled, or the
    // save failed (and said why).
    bool MayLeaveTask();
    // The task files opened and saved last, the latest first.
    QStringList RecentTasks() const;

    // Follows the outcome of every calculation of the window.
    void FollowOutcome(TCalcStage stage);
    // True while the result items are enabled.
    bool HasResult() const;

    // Reads the task file at `path`, puts it into the host and runs the
    // calculation.  A file that is no task, or one the host refuses, is named
    // in a warning box and the host stays as it was.
    // True when the task was opened.
    bool OpenTaskFile(const QString& path);
    // The same for a path in the system's bytes, as the command line gives
    // it (a name that is not UTF-8 opens too).
    bool OpenNativeTaskFile(const QByteArray& nativePath);

    // The dialogs in use (the real ones until replaced).
    TDialogs& Dialogs() { return *FDialogs; }
    void SetDialogs(std::unique_ptr<TDialogs> dialogs);

private:
    QAction* MakeAction(const char* name, const QString& text, void (TResultActions::*handler)());
    void AddResultItems(QMenu* menu) const;
    void ShowContextMenu(QMenu* menu, const QPoint& globalPos);
    TFigureArea Area() const;
    QString StartPath(const QString& name) const;
    void RememberFolder(const QString& path);
    bool WriteFile(const QString& path, const QByteArray& bytes);
    // Writes the task to `path`, which becomes the window's task file.
    bool SaveTaskTo(const QString& path);
    // The title of a window with a task file.
    void ShowTaskTitle();
    void RememberRecent(const QString& path);
    void ForgetRecent(const QString& path);
    void FillRecentMenu();

    // Handlers.
    void OpenTask();
    void OpenRecent(const QString& path);
    bool SaveTask();
    bool SaveTaskAs();
    void ClearRecent();
    void SaveReport();
    void SaveFigure();
    void Print();
    void CopyReport();
    void CopyFigure();
    void CopyCommand();

    TResultHost& FHost;
    std::unique_ptr<TDialogs> FDialogs;
    QPlainTextEdit* FReport = nullptr;
    TPaintBox* FFigure = nullptr;
    QString FFolder;             // where the last file was chosen
    QString FResultInput;        // the input of the result on show, in a few words
    QString FTaskPath;           // the task file the window holds; empty: none
    TCalcInput FSavedTask;       // the task as that file holds it
    bool FApplyingTask = false;  // the controls are being filled from a file

    QAction* FOpenTask = nullptr;
    QAction* FSaveTask = nullptr;
    QAction* FSaveTaskAs = nullptr;
    QMenu* FRecentMenu = nullptr;
    QAction* FSaveReport = nullptr;
    QAction* FSaveFigure = nullptr;
    QAction* FPrint = nullptr;
    QAction* FCopyReport = nullptr;
    QAction* FCopyFigure = nullptr;
    QAction* FCopyCommand = nullptr;
};

}  // namespace geomer
