#pragma once
// geomer-calc run as a process, for what only a process shows: its exit
// status, its real standard streams (a full device, a pipe), its limits.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "cli_run.hpp"

namespace geomer::test {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh directory for the files one test writes; `use` tells apart the
// directories of one test.
inline fs::path ScratchDir(const std::string& use = "files") {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    fs::path dir = fs::path(::testing::TempDir()) /
                   ("geomer-cli-" + std::string(info->name()) + "-" + use + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Where the process reads and writes: files by name; an empty `out` is a
// file of the run's own, read back into TOutcome::out.
struct TStreams {
    std::string in = "/dev/null";
    std::string out;
};

inline TOutcome RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                           const TStreams& streams = {}) {
    const fs::path dir = ScratchDir("run");
    const std::string outPath = streams.out.empty() ? (dir / "out").string() : streams.out;
    const std::string errPath = (dir / "err").string();

    std::vector<std::string> argStore = {GEOMER_CALC_BINARY};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<std::string> envStore = environment;
    // A sanitizer build of the program needs the options the tests run with.
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (const char* value = std::getenv(name)) envStore.push_back(std::string(name) + "=" + value);
    }
    const pid_t pid = StartChild(argStore, {streams.in, outPath, errPath}, &envStore);
    TOutcome r;
    if (pid < 0) {
        ADD_FAILURE() << "cannot start " << argStore[0];
        return r;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (streams.out.empty()) r.out = ReadFile(outPath);
    r.err = ReadFile(errPath);
    fs::remove_all(dir);
    return r;
}

}  // namespace geomer::test
