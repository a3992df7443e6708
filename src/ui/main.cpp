// Start-up: the application object and the main window (its About window is
// made when first asked for), then the event loop until the main window
// closes.
// A task file named on the command line (geomer FILE.geomer) is opened once
// the window shows, as "Открыть задание…" opens it; --help and --version
// print their text without a window.

#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <string>
#include <vector>

#include "ui/application.hpp"
#include "ui/command_line.hpp"
#include "ui/main_window.hpp"
#include "ui/result_actions.hpp"
#include "ui/show_probe.hpp"

int main(int argc, char** argv) {
    using namespace geomer;
    if (const auto answer = AnswerCommandLine(std::vector<std::string>(argv, argv + argc))) {
        std::fputs(answer->text.c_str(), stdout);
        return std::fflush(stdout) == 0 ? answer->exitCode : 1;
    }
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
