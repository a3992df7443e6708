#pragma once
// What the result actions need of the window they serve, and nothing more:
// the task it holds, a way to put a task in and calculate it, the scene to
// save, copy and print, the number format tasks are read for, and the widget
// that parents their dialogs and gives their menus a font.  The main window
// implements it; tests give a stub.

#include <QString>

#include "calc/calc_input.hpp"
#include "numeric/numtext.hpp"

class QWidget;

namespace geomer {

class TDrawScene;

class TResultHost {
public:
    virtual ~TResultHost() = default;

    // The page in front, the texts, the unit, the ticks and the number
    // format, as the controls hold them.
    virtual TCalcInput CurrentTask() const = 0;
    // Puts `task` into the controls (its number format aside) and runs the
    // calculation as "Расчет" does, and returns an empty text; a fault is
    // thrown on to the caller's guard.  A task the controls cannot hold is
    // refused, the controls left as they were, with the reason, such as
    // "текст поля «A: x1» длиннее 32767 знаков, которые вмещает поле".
    virtual QString ApplyAndRun(const TCalcInput& task) = 0;
    // The scene of the last calculation, null once the window has closed.
    virtual TDrawScene* ResultScene() = 0;
    // How the window writes and reads numbers: tasks are read for it.
    virtual const TFormatSettings& NumberFormat() const = 0;
    // The window: parent of the dialogs, font of the context menus.
    virtual QWidget* HostWidget() = 0;

protected:
    TResultHost() = default;
    TResultHost(const TResultHost&) = default;
    TResultHost& operator=(const TResultHost&) = default;
};

}  // namespace geomer
