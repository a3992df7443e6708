// The command line split between Qt and the task file: a task's name is
// never taken for one of Qt's options, and reaches the program byte for byte.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ui/start_arguments.hpp"

namespace geomer::test {
namespace {

namespace fs = std::filesystem;

TEST(StartArguments, TaskFilesAreNeverTakenForQtOptions) {
    // Names that exist, in a folder of the test's own made current.
    const fs::path dir = fs::temp_directory_path() / ("geomer-start-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    for (const char* name : {"-reverse", "-stylesheet", "task.geomer", "\xFF\xFE.geomer"})
        std::ofstream{name};

    struct Case {
        std::vector<std::string> args;  // after the program's name
        std::vector<std::string> qt;    // after the program's name
        std::optional<std::string> task;
    };
    const Case cases[] = {
            {{"task.geomer"}, {}, "task.geomer"},
            {{"-reverse"}, {}, "-reverse"},  // an existing file is a file
            {{"-style", "fusion", "task.geomer"}, {"-style", "fusion"}, "task.geomer"},
            {{"-stylesheet", "-stylesheet"},
             {"-stylesheet", "-stylesheet"},
             std::nullopt},  // an option's value
            {{"--", "-style"}, {}, "-style"},
            {{"-platform", "offscreen", "--", "-reverse", "x"}, {"-platform", "offscreen"}, "-reverse"},
            {{"-nograb", "missing.geomer"}, {"-nograb"}, "missing.geomer"},
            {{"-no-such-file"}, {"-no-such-file"}, std::nullopt},
            {{"\xFF\xFE.geomer"}, {}, "\xFF\xFE.geomer"},
            {{}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<std::string> store = {"geomer"};
        store.insert(store.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& a : store) argv.push_back(a.data());
        const TStartArguments split = SplitStartArguments(argv);
        std::vector<std::string> qt;
        for (const char* a : split.qt) qt.emplace_back(a);
        std::vector<std::string> expectedQt = {"geomer"};
        expectedQt.insert(expectedQt.end(), c.qt.begin(), c.qt.end());
        EXPECT_EQ(qt, expectedQt) << store.size();
        EXPECT_EQ(split.task, c.task) << store.size();
    }
    fs::current_path(before);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace geomer::test
