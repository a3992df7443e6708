#pragma once
// The program's command line split between Qt and the task file, before the
// application object sees it, so that a task's name is never taken for one
// of Qt's options and reaches the program byte for byte.
//
//   geomer task.geomer             -> Qt: geomer;            task "task.geomer"
//   geomer -reverse                -> Qt: geomer -reverse;   no task
//   geomer -reverse   (a file)     -> Qt: geomer;            task "-reverse"
//   geomer -- -style               -> Qt: geomer;            task "-style"
//   geomer -style fusion t.geomer  -> Qt: geomer -style fusion; task "t.geomer"
//   geomer $'\xFF.geomer'          -> Qt: geomer;            task "\xFF.geomer"
//
// An argument after "--", an argument that does not start with "-", and one
// that names an existing file are files; the first of them is the task.  The
// value after one of Qt's options that take one stays with the option.

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace geomer {

struct TStartArguments {
    // What the application object gets: the program's name first; the
    // strings are those of the command line.
    std::vector<char*> qt;
    std::optional<std::string> task;
};

TStartArguments SplitStartArguments(std::span<char* const> argv);

}  // namespace geomer
