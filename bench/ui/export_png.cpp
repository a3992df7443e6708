// "Сохранить рисунок…" as PNG at 4x: the figure of a calculation with every
// item ticked drawn at four times the drawing area's size and encoded as PNG
// (the file write itself left out).  Also the drawing and the encoding alone.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "ticked_window.hpp"
#include "ui/figure_export.hpp"
#include "widgets/paint_box.hpp"

namespace {

using namespace geomer;

// Compared with the 90th percentile of the time on the clock, not with the median.
constexpr double kTargetMs = 50.0;
constexpr int kScale = 4;

// Does not own the window. It is set by the setup function in main and has to be valid before
// Area() or a benchmark runs.
TMainWindow* Window = nullptr;
// Gathers every timed export, including those of the trial runs by which the library settles on an
// iteration count.
std::vector<double> Times;
std::vector<double> CpuTimes;

// CPU time of this thread in milliseconds: the export's own cost, whatever
// else the machine runs.
double ThreadCpuMs() {
    // Seconds and nanoseconds are joined into milliseconds: 2 s and 500,000,000 ns give 2000 + 500
    // = 2500.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    constexpr double kMsPerSecond = 1e3;
    constexpr double kNsPerMs = 1e6;
    return static_cast<double>(now.tv_sec) * kMsPerSecond + static_cast<double>(now.tv_nsec) / kNsPerMs;
}

// Reads the size and font from the live paint box, so the export is measured for the area as it is
// laid out in the window.
TFigureArea Area() {
    const auto* box = Window->findChild<TPaintBox*>(QStringLiteral("PaintBox1"));
    return {box->size(), box->font()};
}

void BM_PngExportAt4x(benchmark::State& state) {
    const TFigureArea area = Area();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuMs();
        // Drawing and encoding both fall between the two clock readings; the two benchmarks below
        // time them apart.
        const QByteArray png = PngBytes(FigureImage(*Window->Scene(), area, kScale));
        const auto end = std::chrono::steady_clock::now();
        CpuTimes.push_back(ThreadCpuMs() - cpuStart);
        bytes = static_cast<std::size_t>(png.size());
        Times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PngExportAt4x)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawAt4x(benchmark::State& state) {
    const TFigureArea area = Area();
    for (auto _ : state) benchmark::DoNotOptimize(FigureImage(*Window->Scene(), area, kScale));
}
BENCHMARK(BM_DrawAt4x)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EncodeAt4x(benchmark::State& state) {
    // Drawn once, before the loop, so that only the encoding is timed.
    const QImage image = FigureImage(*Window->Scene(), Area(), kScale);
    for (auto _ : state) benchmark::DoNotOptimize(PngBytes(image));
}
BENCHMARK(BM_EncodeAt4x)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWindowBenchmarks(
            argc, argv,
            [] {
                auto window = std::make_unique<bench::TTickedWindow>();
                // Set before the click because the check that follows reads the scene through this
                // pointer.
                Window = &window->Form();
                window->Show();
                window->ClickRun();
                // A message box or an invisible scene means there is no figure to export, so an
                // empty pointer is returned in place of the window.
                if (window->MessageBoxCount() != 0 || !Window->Scene()->Visible()) {
                    std::fprintf(stderr, "the calculation did not complete\n");
                    window.reset();
                }
                return window;
            },
            [] {
                // Nothing was timed, for example because a benchmark filter left the export out.
                if (Times.empty()) return;
                const bench::TTimeSummary t = bench::Summarize(Times);
                // Area() asks the paint box again, so the window must still exist here. An area of
                // 300 by 200 would be printed as 1200x800.
                const QSize size = Area().size * kScale;
                std::printf(
                        "PNG export at 4x (%dx%d): median %.2f ms, p90 %.2f ms over %zu exports (target < "
                        "%.0f ms) %s\n",
                        size.width(), size.height(), t.median, t.p90, Times.size(), kTargetMs,
                        t.p90 < kTargetMs ? "ok" : "MISSED");
            });
}
