// Start-up of the window program against the floor, a Qt window that draws
// Cyrillic text in a tab widget and a plain-text edit, side by side.
//
// Each sample starts one program with GEOMER_EXIT_AFTER_SHOW=1, takes the
// time from just before the spawn to the CLOCK_MONOTONIC stamp that the
// program prints once its main window has painted, and the peak resident set
// of that child as wait4() reports it (the per-child form of
// getrusage(RUSAGE_CHILDREN)).  The two programs alternate, and which one
// goes first alternates too, so that cache and frequency drift hit both alike.
//
//   bench_ui_startup [--runs N] [--qpa PLATFORM] [--program PATH] [--floor PATH]
//
// Defaults: 30 runs each, QT_QPA_PLATFORM from the environment, else
// "offscreen" (use --qpa xcb with DISPLAY set for a real X server or Xvfb),
// the geomer and floor programs of this build.  Google Benchmark's own
// --benchmark_* options are accepted and ignored, so that one command line
// can drive every benchmark.  Exit code 0 when both programs ran, 2 when one
// did not report its window.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

#ifndef GEOMER_PROGRAM
#error "GEOMER_PROGRAM must name the window program"
#endif
#ifndef FLOOR_PROGRAM
#error "FLOOR_PROGRAM must name the floor window"
#endif

namespace {

constexpr double kMaxRatio = 1.3;
constexpr double kMaxMiB = 45.0;
constexpr int kTimeoutMs = 20000;

long long NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct Sample {
    double ms;         // spawn to first paint
    double maxRssMiB;  // peak resident set of the child
};

// Runs `program` once; nothing when it did not report its window in time.
std::optional<Sample> RunOnce(const char* program, const std::vector<std::string>& env) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program), nullptr};

    pid_t pid = 0;
    const long long start = NowNs();
    const int rc = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(rc));
        close(out[0]);
        return std::nullopt;
    }

    std::string text;
    long long shown = -1;
    const long long deadline = start + kTimeoutMs * 1000000LL;
    while (shown < 0) {
        const long long left = (deadline - NowNs()) / 1000000LL;
        if (left <= 0) break;
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) break;
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
        const size_t at = text.find("shown ");
        if (at != std::string::npos && text.find('\n', at) != std::string::npos)
            shown = std::atoll(text.c_str() + at + 6);
    }
    close(out[0]);
    if (shown < 0) kill(pid, SIGKILL);

    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {}
    if (shown < 0) return std::nullopt;
    return Sample{static_cast<double>(shown - start) / 1e6,
                  static_cast<double>(usage.ru_maxrss) / 1024.0};  // ru_maxrss is in KiB
}

double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const double at = q * static_cast<double>(v.size() - 1);
    const size_t lo = static_cast<size_t>(at);
    const size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}

struct Series {
    const char* name;
    const char* program;
    std::vector<double> ms, mib;
};

void Print(const Series& s) {
    std::printf(
            "%-8s start-up ms: min %7.1f  median %7.1f  p90 %7.1f   peak RSS MiB: median %6.1f  max %6.1f\n",
            s.name, Quantile(s.ms, 0), Quantile(s.ms, 0.5), Quantile(s.ms, 0.9), Quantile(s.mib, 0.5),
            Quantile(s.mib, 1));
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 30;
    std::string qpa = std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "offscreen";
    Series floor{"floor", FLOOR_PROGRAM, {}, {}};
    Series geomer{"geomer", GEOMER_PROGRAM, {}, {}};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--qpa") == 0 && i + 1 < argc) {
            qpa = argv[++i];
        } else if (std::strcmp(argv[i], "--program") == 0 && i + 1 < argc) {
            geomer.program = argv[++i];
        } else if (std::strcmp(argv[i], "--floor") == 0 && i + 1 < argc) {
            floor.program = argv[++i];
        } else if (std::strncmp(argv[i], "--benchmark", 11) != 0) {
            std::fprintf(stderr, "usage: %s [--runs N] [--qpa PLATFORM] [--program PATH] [--floor PATH]\n",
                         argv[0]);
            return 64;
        }
    }

    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 &&
            std::strncmp(*e, "GEOMER_EXIT_AFTER_SHOW=", 23) != 0)
            env.emplace_back(*e);
    }
    env.push_back("QT_QPA_PLATFORM=" + qpa);
    env.push_back("GEOMER_EXIT_AFTER_SHOW=1");

    // One unmeasured start of each: font caches, page cache.
    for (Series* s : {&floor, &geomer}) {
        if (!RunOnce(s->program, env)) {
            std::fprintf(stderr,
                         "%s did not report its window within %d ms (is GEOMER_EXIT_AFTER_SHOW hooked up?)\n",
                         s->program, kTimeoutMs);
            return 2;
        }
    }

    for (int i = 0; i < runs; ++i) {
        Series* order[2] = {&floor, &geomer};
        if (i % 2 == 1) std::swap(order[0], order[1]);
        for (Series* s : order) {
            const auto sample = RunOnce(s->program, env);
            if (!sample) {
                std::fprintf(stderr, "%s did not report its window\n", s->program);
                return 2;
            }
            s->ms.push_back(sample->ms);
            s->mib.push_back(sample->maxRssMiB);
        }
    }

    std::printf("start-up to first paint, QT_QPA_PLATFORM=%s, %d runs each\n", qpa.c_str(), runs);
    Print(floor);
    Print(geomer);
    const double ratio = Quantile(geomer.ms, 0.5) / Quantile(floor.ms, 0.5);
    const double rss = Quantile(geomer.mib, 1);
    std::printf("geomer/floor median start-up: %.2f (target <= %.1f) %s\n", ratio, kMaxRatio,
                ratio <= kMaxRatio ? "ok" : "MISSED");
    std::printf("geomer peak RSS: %.1f MiB (target < %.0f) %s\n", rss, kMaxMiB,
                rss < kMaxMiB ? "ok" : "MISSED");
    return 0;
}
