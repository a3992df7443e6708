#pragma once
// The program's own command line, read before any window (or display) is
// needed:
//     geomer                  the window
//     geomer FILE.geomer      the window, with the task in FILE opened
//     geomer --help | -h      the usage on stdout, exit 0
//     geomer --version        "geomer 1.5.0" on stdout, exit 0
// Options of Qt itself (-platform, -style ...) are left to Qt.

#include <optional>
#include <string>
#include <vector>

namespace geomer {

// What to print and the exit status, when the command line asks for no
// window:  {"geomer", "--version"} -> {"geomer 1.5.0\n", 0};
// {"geomer", "task.geomer"} -> nothing.
struct TCommandLineAnswer {
    std::string text;
    int exitCode = 0;
};
std::optional<TCommandLineAnswer> AnswerCommandLine(const std::vector<std::string>& args);

}  // namespace geomer
