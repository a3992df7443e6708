// Start-up: the application object and the main window (its About window is
// made when first asked for), then the event loop until the main window
// closes.
// A task file named on the command line (geomer FILE.geomer, or
// geomer -- FILE) is opened once the window shows, as "Открыть задание…"
// opens it; its name goes to the program as the system gave it.  --help and
// --version print their text without a window.

#include <QByteArray>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "exact/gmp_memory.hpp"
#include "ui/application.hpp"
#include "ui/command_line.hpp"
#include "ui/main_window.hpp"
#include "ui/show_probe.hpp"
#include "ui/start_arguments.hpp"

int main(int argc, char** argv) {
    using namespace geomer;
    if (const auto answer = AnswerCommandLine(std::vector<std::string>(argv, argv + argc))) {
        std::fputs(answer->text.c_str(), stdout);
        return std::fflush(stdout) == 0 ? answer->exitCode : 1;
    }
    InstallGmpAllocation();
    TStartArguments start = SplitStartArguments(std::span<char* const>(argv, static_cast<std::size_t>(argc)));
    int qtArgc = static_cast<int>(start.qt.size());
    start.qt.push_back(nullptr);  // argv ends with a null pointer
    TApplication application(qtArgc, start.qt.data());
    application.Initialize();
    TMainWindow mainWindow;
    // An argument that Qt did not know stays a file's name, as before.
    std::optional<QByteArray> task;
    if (start.task) {
        task = QByteArray::fromStdString(*start.task);
    } else if (qtArgc > 1) {
        task = QByteArray(start.qt[1]);
    }
    if (task) {
        QTimer::singleShot(0, &mainWindow,
                           [&mainWindow, path = *task] { Guard([&] { mainWindow.OpenTaskFile(path); }); });
    }
    ExitAfterFirstShow(&mainWindow);  // start-up timing, only when asked for
    return application.Run(mainWindow);
}
