#pragma once
// A program started as a child process with its standard streams on files,
// for the tests and benchmarks that run geomer-calc as a whole process.
//
//   StartChild({"/bin/true"}, {})                          -> the child's pid
//   StartChild({"/bin/true"}, {.out = "/tmp/x/out"})       -> out written to that file
//   StartChild({"/no/such"}, {})                           -> -1
// The caller waits for the child (waitpid or wait4, the latter for its
// resource usage).

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace geomer::test {

// An empty path leaves the stream as this process has it.
struct TChildStreams {
    std::string in = "/dev/null";
    std::string out = "/dev/null";
    std::string err = "/dev/null";
};

// `args` holds the program's path first.  `environment` (NAME=VALUE texts)
// replaces this process's environment; nullptr keeps it.  Files for out
// and err are made when missing and emptied.
inline pid_t StartChild(const std::vector<std::string>& args, const TChildStreams& streams,
                        const std::vector<std::string>* environment = nullptr) {
    std::vector<std::string> argStore = args;
    std::vector<char*> argv;
    for (std::string& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStore;
    std::vector<char*> envp;
    if (environment != nullptr) {
        envStore = *environment;
        for (std::string& e : envStore) envp.push_back(e.data());
        envp.push_back(nullptr);
    }
    constexpr int kWriteFlags = O_WRONLY | O_CREAT | O_TRUNC;
    constexpr mode_t kFileMode = 0600;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!streams.in.empty())
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, streams.in.c_str(), O_RDONLY, 0);
    if (!streams.out.empty())
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, streams.out.c_str(), kWriteFlags,
                                         kFileMode);
    if (!streams.err.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, streams.err.c_str(), kWriteFlags,
                                         kFileMode);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(),
                                    environment != nullptr ? envp.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    return started == 0 ? pid : -1;
}

}  // namespace geomer::test
