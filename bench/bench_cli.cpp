// geomer-calc as a whole process: start, calculate, write, exit; one process
// per iteration, its output thrown away.

#include <benchmark/benchmark.h>

#include <sys/wait.h>

#include <string>
#include <vector>

#include "child_process.hpp"

namespace {

// Takes the arguments by value, since the program's path is put in front of them once, before the
// loop.
void RunProgram(benchmark::State& state, std::vector<std::string> args) {
    args.insert(args.begin(), GEOMER_CALC_BINARY);
    for (auto _ : state) {
        const pid_t pid = geomer::test::StartChild(args, {});
        if (pid < 0) {
            state.SkipWithError("cannot start geomer-calc");
            break;
        }
        // Waiting inside the loop makes the iteration last until the child has exited, and reaps
        // it so that no zombies pile up.
        int status = 0;
        waitpid(pid, &status, 0);
        // WEXITSTATUS means something only after a normal exit, hence the order. A failed run
        // stops the benchmark instead of counting as a quick one.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("geomer-calc failed");
            break;
        }
    }
}

// Real time is needed because the work happens in the child, whose CPU time is not in this
// thread's.
BENCHMARK_CAPTURE(RunProgram, report, std::vector<std::string>{"coord", "0", "0", "4", "0", "0", "3"})
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(RunProgram, everything,
                  std::vector<std::string>{"--tick", "all", "--scene", "--canvas", "353x450", "--svg",
                                           "/dev/null", "coord", "-10", "-10", "6", "-7", "-5", "2"})
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);

}  // namespace
