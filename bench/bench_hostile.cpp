// geomer-calc batch on hostile input: the peak resident memory of the
// process for each input and output mode, and the time it took.  The inputs
// are generated into temporary files (not timed); /dev/zero is read for a
// few seconds and then the process is stopped.  Output goes to /dev/null.
//
//   bench_hostile

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "child_process.hpp"

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;
constexpr auto kEndlessInput = std::chrono::seconds(3);

struct TInput {
    const char* name;
    std::string path;  // a generated file or a device
    bool endless;
};

std::string Generate(const std::string& path, const std::string& head, char fill, std::size_t size,
                     const std::string& tail) {
    std::ofstream out(path, std::ios::binary);
    out << head;
    const std::string block(kMiB, fill);
    for (std::size_t done = 0; done < size; done += kMiB)
        out.write(block.data(), static_cast<std::streamsize>(std::min(kMiB, size - done)));
    out << tail;
    return path;
}

std::string Rows(std::size_t count) {
    std::string rows;
    for (std::size_t i = 0; i < count; ++i) rows += "sides,3,4,5\n";
    return rows;
}

// Runs geomer-calc with `args`, standard input from `input`; the peak
// resident memory in KiB and the seconds it ran.
std::pair<long, double> Run(const std::vector<std::string>& args, const TInput& input) {
    std::vector<std::string> store = {GEOMER_CALC_BINARY};
    store.insert(store.end(), args.begin(), args.end());
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = geomer::test::StartChild(store, {.in = input.path});
    if (pid < 0) return {-1, 0};
    if (input.endless) {
        std::this_thread::sleep_for(kEndlessInput);
        ::kill(pid, SIGTERM);
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return {usage.ru_maxrss, took.count()};
}

}  // namespace

int main() {
    char pattern[] = "/tmp/geomer-hostile-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return 1;
    const std::string dir = pattern;
    const std::string header = "page,a,b,c\n";
    const std::vector<TInput> inputs = {
            {"10 MiB line of commas", Generate(dir + "/commas.csv", header, ',', 10 * kMiB, "\n"), false},
            {"50 MiB of NUL bytes", Generate(dir + "/nul.csv", header, '\0', 50 * kMiB, ""), false},
            {"unclosed quote, then 1,000,000 rows",
             Generate(dir + "/quote.csv", header + "sides,\"3,4,5\n", '\n', 0, Rows(1000000)), false},
            {"1,000,000 good rows", Generate(dir + "/good.csv", header, '\n', 0, Rows(1000000)), false},
            {"/dev/zero for 3 s", "/dev/zero", true},
    };
    const std::vector<std::pair<const char*, std::vector<std::string>>> modes = {
            {"JSON Lines", {"batch", "-"}},
            {"--csv", {"--csv", "batch", "-"}},
            {"--report", {"--report", "batch", "-"}},
    };
    std::printf("%-40s %-12s %14s %10s\n", "input", "mode", "peak memory", "time");
    for (const TInput& input : inputs) {
        for (const auto& [mode, args] : modes) {
            const auto [peak, seconds] = Run(args, input);
            std::printf("%-40s %-12s %10.1f MiB %8.2f s\n", input.name, mode,
                        static_cast<double>(peak) / 1024, seconds);
        }
    }
    for (const TInput& input : inputs)
        if (!input.endless) std::remove(input.path.c_str());
    ::rmdir(dir.c_str());
    return 0;
}
