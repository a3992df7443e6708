// A click on "Расчет" with every item of every check list ticked, up to the
// moment the figure is on the screen: the calculation, the report in the
// memo, the drawing into the paint box and the repaint that follows.

#include <benchmark/benchmark.h>

#include <QEvent>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "ticked_window.hpp"

namespace {

using namespace geomer;

constexpr double kTargetMs = 16.0;

struct TWindow {
    bench::TTickedWindow window;
    bench::TPaintWatch watch;

    TWindow() {
        window.Find<QWidget>("PaintBox1")->installEventFilter(&watch);
        window.Show();
    }

    // Click, then run the event loop until the paint box has painted.  False
    // when nothing was painted within a second.
    bool ClickAndWait() {
        watch.painted = false;
        window.ClickRun();
        return watch.WaitForPaint();
    }
};

TWindow* Window = nullptr;
std::vector<double> Times;

void BM_RunClickToPaint(benchmark::State& state) {
    // The first click builds the scene and warms the caches.
    const bool warmedUp = Window->ClickAndWait();
    if (!warmedUp || Window->window.MessageBoxCount() != 0) {
        state.SkipWithError(warmedUp ? "the calculation raised a message box" : "the click painted nothing");
        for (auto _ : state) {}
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool painted = Window->ClickAndWait();
        const auto end = std::chrono::steady_clock::now();
        if (!painted) {
            state.SkipWithError("the click painted nothing");
            break;
        }
        Times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
}
BENCHMARK(BM_RunClickToPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::RunOn(argc, argv, Window, [] {
        if (Times.empty()) return;
        const bench::TTimeSummary t = bench::Summarize(Times);
        std::printf(
                "click on \"Расчет\" to painted figure: median %.2f ms, p90 %.2f ms, max %.2f ms "
                "over %zu clicks (target < %.0f ms) %s\n",
                t.median, t.p90, t.max, Times.size(), kTargetMs, t.p90 < kTargetMs ? "ok" : "MISSED");
    });
}
