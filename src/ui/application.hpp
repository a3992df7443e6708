#pragma once
// The application object and the program's own message boxes.
//
// Start-up, as main() does it: the application object, Initialize(), the
// main window with its About window, then Run() until the main window has
// closed.  TApplication::notify() runs every event delivery through Guard()
// as a last resort; an exception that escapes shows in an error box titled
// with the program's name.

#include <QApplication>
#include <QIcon>
#include <QString>

#include <memory>
#include <string>

#include "widgets/guard.hpp"

class QTranslator;
class QWidget;

namespace geomer {

class TApplication : public QApplication {
    Q_OBJECT
public:
    // Error boxes carry the program's title and the message of what was
    // thrown from here on.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Names the program, installs its style (the platform's, see
    // application.cpp), Qt's own texts in Russian whatever the locale (the
    // context menus of the edits, the buttons of the message boxes), the
    // window icon from the program's resources, and Enter pressing the
    // focused push button in every window.
    void Initialize();

    // Shows `mainWindow` centred on the screen (the program's main window
    // where the user left it in an earlier run, see
    // TMainWindow::PlaceAtStart) and runs the event loop until it has
    // closed.  Returns the exit code, 0.
    int Run(QWidget& mainWindow);

    // Every event delivery goes through Guard().
    bool notify(QObject* receiver, QEvent* event) override;

private:
    TErrorBoxFormat FPreviousFormat;
    std::unique_ptr<QTranslator> FQtTexts;
};

// The program's icon, from its resources (not from the desktop's theme).
QIcon ProgramIcon();

// The application's title: "Геомер".  Error boxes carry it.
QString ApplicationTitle();

// The warning box: title "Ошибка", warning icon, OK.  `message` is UTF-8;
// a carriage return in it starts a new line.
void ShowWarning(const std::string& message);

// Centres a top-level window on the screen it is on.
void CentreOnScreen(QWidget* window);

}  // namespace geomer
