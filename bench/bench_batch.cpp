// geomer-calc batch over 1,000,000 coordinate rows, every item of the four
// first lists ticked, then every item of all five, JSON Lines out and then
// CSV (--csv): rows a second of CPU time (one core) and the peak resident
// memory of the process.  The input is generated here into a temporary file
// (not timed); the output goes to /dev/null.
//
//   bench_batch [ROWS]     (default 1000000; other arguments are ignored)

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.hpp"

namespace {

constexpr long long kDefaultRows = 1000000;

// Coordinates with up to three decimals in [-1000, 1000], from a fixed
// linear congruential sequence, so every run reads the same file.
class TCoordinates {
public:
    std::string Next() {
        constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
        constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
        constexpr std::uint64_t kRange = 2000001;  // thousandths in [-1000, 1000]
        constexpr long long kOffset = 1000000;
        FState = FState * kMultiplier + kIncrement;
        const long long thousandths = static_cast<long long>((FState >> 33) % kRange) - kOffset;
        const long long whole = thousandths / 1000;
        const long long part = std::llabs(thousandths % 1000);
        std::string text = (thousandths < 0 && whole == 0) ? "-0" : std::to_string(whole);
        text += '.';
        const std::string digits = std::to_string(part);
        text.append(3 - digits.size(), '0');
        text += digits;
        return text;
    }

private:
    std::uint64_t FState = 20261215;
};

std::string WriteInput(long long rows) {
    char path[] = "/tmp/geomer-bench-batch-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) {
        std::perror("mkstemp");
        std::exit(1);
    }
    close(fd);
    std::ofstream out(path, std::ios::binary);
    out << "page,x1,y1,x2,y2,x3,y3\n";
    TCoordinates coordinates;
    for (long long i = 0; i < rows; ++i) {
        out << "coord";
        for (int k = 0; k < 6; ++k) out << ',' << coordinates.Next();
        out << '\n';
    }
    return path;
}

enum class TOutput { JsonLines, Csv };

// One run of geomer-calc batch over the file with the given ticks; prints
// its figures.
int RunBatch(const std::string& input, long long rows, const char* ticks, const char* what, TOutput output) {
    std::vector<std::string> args = {GEOMER_CALC_BINARY, "--separator", ".", "--tick", ticks, "batch"};
    if (output == TOutput::Csv) args.insert(args.end() - 1, "--csv");

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = geomer::test::StartChild(args, {.in = input, .err = ""});
    if (pid < 0) {
        std::perror("posix_spawn");
        return 1;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    constexpr double kMicro = 1e-6;
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * kMicro;
    constexpr double kKibPerMib = 1024;
    std::printf("batch: %lld coordinate rows, %s, %s (exit %d)\n", rows, what,
                output == TOutput::Csv ? "CSV" : "JSON Lines", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    std::printf("  CPU time %.2f s: %.0f rows/s; wall %.2f s: %.0f rows/s\n", cpu,
                static_cast<double>(rows) / cpu, wall, static_cast<double>(rows) / wall);
    std::printf("  peak resident memory %.1f MiB\n", static_cast<double>(usage.ru_maxrss) / kKibPerMib);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    long long rows = kDefaultRows;
    if (argc > 1 && argv[1][0] != '-') rows = std::atoll(argv[1]);
    const std::string input = WriteInput(rows);
    int result = 0;
    for (const TOutput output : {TOutput::JsonLines, TOutput::Csv}) {
        if (result == 0) {
            result = RunBatch(input, rows, "triangle:01234,circle:01,median:012,height:012",
                              "every item of the first four lists ticked", output);
        }
        if (result == 0) result = RunBatch(input, rows, "all", "every item of all five lists ticked", output);
    }
    std::remove(input.c_str());
    return result;
}
