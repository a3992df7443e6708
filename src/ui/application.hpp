#pragma once
// The application object and the program's own message boxes.
//
// Start-up, as main() does it: the application object, Initialize(), the
// main window with its About window, then Run() until the main window has
// closed.  TApplication::notify() runs every event delivery through Guard()
// as a last resort; an exception that escapes shows in an error box titled
// with the program's name.

#include <QApplication>
#include <QString>

#include <string>

#include "widgets/guard.hpp"

class QWidget;

namespace geomer {

class TApplication : public QApplication {
    Q_OBJECT
public:
    // Error boxes carry the program's title and the message of what was
    // thrown from here on.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Takes the decimal separator from the user's locale, names the program
    // and installs its style (the platform's, see application.cpp).
    void Initialize();

    // Shows `mainWindow` centred on the screen and runs the event loop until
    // it has closed.  Returns the exit code, 0.
    int Run(QWidget& mainWindow);

    // Every event delivery goes through Guard().
    bool notify(QObject* receiver, QEvent* event) override;

private:
    TErrorBoxFormat FPreviousFormat;
};

// The application's title: "Геомер".  Error boxes carry it.
QString ApplicationTitle();

// The warning box: title "Ошибка", warning icon, OK.  `message` is UTF-8;
// a carriage return in it starts a new line.
void ShowWarning(const std::string& message);

// Centres a top-level window on the screen it is on.
void CentreOnScreen(QWidget* window);

}  // namespace geomer
