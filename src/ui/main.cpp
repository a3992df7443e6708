// Start-up: the application object and the main window (its About window is
// made when first asked for), then the event loop until the main window
// closes.
// A task file named on the command line (geomer FILE.geomer) is opened once
// the window shows, as "Открыть задание…" opens it.

#include <QStringList>
#include <QTimer>

#include "ui/application.hpp"
#include "ui/main_window.hpp"
#include "ui/result_actions.hpp"
#include "ui/show_probe.hpp"

int main(int argc, char** argv) {
    using namespace geomer;
    TApplication application(argc, argv);
    application.Initialize();
    TMainWindow mainWindow;
    const QStringList arguments = TApplication::arguments();
    if (arguments.size() > 1) {
        const QString task = arguments.at(1);
        QTimer::singleShot(0, &mainWindow, [&mainWindow, task] {
            Guard([&] { mainWindow.ResultActions().OpenTaskFile(task); });
        });
    }
    ExitAfterFirstShow(&mainWindow);  // start-up timing, only when asked for
    return application.Run(mainWindow);
}
