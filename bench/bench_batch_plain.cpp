// geomer-calc batch against the obvious program (plain_batch.c: the same
// CSV, the first four lists by the textbook formulas in long double, %.17Lg),
// run in turn, A B A B ..., on 200,000 generated rows of each kind, output to
// a file: for each count of jobs the median of the pairs' wall-time ratios,
// rows a second, and the peak resident memory; then --csv against JSON
// Lines, paired the same way.  The inputs are generated here (not timed).
//
//   bench_batch_plain [ROWS] [ROUNDS]     (default 200000 rows, 7 rounds)

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.hpp"

namespace {

constexpr long long kDefaultRows = 200000;
constexpr int kDefaultRounds = 7;
constexpr const char* kFourLists = "triangle:01234,circle:01,median:012,height:012";

// A fixed linear congruential sequence, so that every run reads the same rows.
class TSequence {
public:
    // A whole number in [0, range).
    long long Below(long long range) {
        constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
        constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
        constexpr int kDroppedBits = 33;
        FState = FState * kMultiplier + kIncrement;
        return static_cast<long long>((FState >> kDroppedBits) % static_cast<std::uint64_t>(range));
    }
    // thousandths / 1000 with three decimals: 1234 -> "1.234", -5 -> "-0.005".
    static std::string Thousandths(long long thousandths) {
        constexpr long long kPerUnit = 1000;
        char text[32];
        std::snprintf(text, sizeof text, "%s%lld.%03lld", thousandths < 0 ? "-" : "",
                      std::llabs(thousandths) / kPerUnit, std::llabs(thousandths) % kPerUnit);
        return text;
    }

private:
    std::uint64_t FState = 20270105;
};

enum class TKind { Integers, Decimals, Sides, Needles };

struct TKindInfo {
    TKind kind;
    const char* name;
};
constexpr TKindInfo kKinds[] = {{TKind::Integers, "integer coordinates in [-1000, 1000]"},
                                {TKind::Decimals, "three-decimal coordinates in [-1000, 1000]"},
                                {TKind::Sides, "sides page, three decimals up to 1000"},
                                {TKind::Needles, "needles: a vertex 0.001-0.009 off a side of 1000"}};

std::string Row(TSequence& s, TKind kind) {
    constexpr long long kCoordinate = 1000;
    constexpr long long kThousandths = 1000000;
    switch (kind) {
        case TKind::Integers: {
            std::string row = "coord";
            for (int k = 0; k < 6; ++k) {
                row += ',';
                row += std::to_string(s.Below(2 * kCoordinate + 1) - kCoordinate);
            }
            return row;
        }
        case TKind::Decimals: {
            std::string row = "coord";
            for (int k = 0; k < 6; ++k) {
                row += ',';
                row += TSequence::Thousandths(s.Below(2 * kThousandths + 1) - kThousandths);
            }
            return row;
        }
        case TKind::Sides: {
            // b and c at random, a between |b - c| and b + c.
            const long long b = 1 + s.Below(kThousandths);
            const long long c = 1 + s.Below(kThousandths);
            const long long low = std::llabs(b - c) + 1;
            const long long a = low + s.Below(std::max(1LL, b + c - low));
            return "sides," + TSequence::Thousandths(a) + "," + TSequence::Thousandths(b) + "," +
                   TSequence::Thousandths(c);
        }
        case TKind::Needles: {
            constexpr long long kOff = 9;
            const std::string x = TSequence::Thousandths(s.Below(2 * kThousandths + 1) - kThousandths);
            return "coord,0,0,1000,0," + x + "," + TSequence::Thousandths(1 + s.Below(kOff));
        }
    }
    return {};
}

std::string WriteInput(TKind kind, long long rows) {
    char path[] = "/tmp/geomer-bench-plain-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) {
        std::perror("mkstemp");
        std::exit(1);
    }
    close(fd);
    std::ofstream out(path, std::ios::binary);
    out << (kind == TKind::Sides ? "page,a,b,c\n" : "page,x1,y1,x2,y2,x3,y3\n");
    TSequence sequence;
    for (long long i = 0; i < rows; ++i) out << Row(sequence, kind) << '\n';
    return path;
}

struct TFigures {
    double wall = 0;
    double cpu = 0;
    double peakMiB = 0;
};

TFigures Run(const std::vector<std::string>& args, const std::string& input, const std::string& output) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = geomer::test::StartChild(args, {.in = input, .out = output, .err = ""});
    if (pid < 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    constexpr double kMicro = 1e-6;
    constexpr double kKibPerMib = 1024;
    TFigures f;
    f.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    f.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * kMicro;
    f.peakMiB = static_cast<double>(usage.ru_maxrss) / kKibPerMib;
    return f;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A and B in turn; the median ratio A/B of the pairs' wall times, A's median
// rows a second and its largest peak memory.
void Pair(const char* what, const std::vector<std::string>& a, const std::vector<std::string>& b,
          const std::string& input, long long rows, int rounds) {
    const std::string output = input + ".out";
    std::vector<double> ratios, walls;
    double peak = 0;
    for (int round = 0; round < rounds; ++round) {
        const TFigures fa = Run(a, input, output);
        const TFigures fb = Run(b, input, output);
        ratios.push_back(fa.wall / fb.wall);
        walls.push_back(fa.wall);
        peak = std::max(peak, fa.peakMiB);
    }
    std::remove(output.c_str());
    std::printf("  %-28s %.3f x   %8.0f rows/s   peak %.1f MiB\n", what, Median(ratios),
                static_cast<double>(rows) / Median(walls), peak);
}

std::vector<std::string> Batch(const std::string& jobs, bool csv) {
    std::vector<std::string> args = {GEOMER_CALC_BINARY, "--jobs",  jobs, "--separator", ".",
                                     "--tick",           kFourLists};
    if (csv) args.emplace_back("--csv");
    args.emplace_back("batch");
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    const long long rows = argc > 1 ? std::atoll(argv[1]) : kDefaultRows;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : kDefaultRounds;
    const std::vector<std::string> plain = {PLAIN_BATCH_BINARY};
    std::printf("geomer-calc batch / plain program, wall time, median of %d pairs, %lld rows\n", rounds,
                rows);
    for (const TKindInfo& kind : kKinds) {
        const std::string input = WriteInput(kind.kind, rows);
        std::printf("%s:\n", kind.name);
        for (const char* jobs : {"1", "2", "8"}) {
            Pair((std::string("--jobs ") + jobs + " / plain").c_str(), Batch(jobs, false), plain, input, rows,
                 rounds);
        }
        Pair("--csv / JSON Lines (--jobs 1)", Batch("1", true), Batch("1", false), input, rows, rounds);
        std::remove(input.c_str());
    }
    return 0;
}
