// One step of exploring the figure, from the input event to the repainted
// area, on the window of start size with every item of the five lists
// ticked: a drag step of vertex A (the move event, the calculation, the
// report, the drawing and the repaint) and a wheel zoom step.  Prints the
// 99th percentile against the 4 ms aimed at, of the time on the clock and of
// the time this thread ran (what a step costs when the machine is shared;
// under X the server's share is not in it).

#include <benchmark/benchmark.h>

#include <QEvent>
#include <QWheelEvent>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "scene/view.hpp"
#include "ticked_window.hpp"
#include "ui/figure_view.hpp"
#include "widgets/paint_box.hpp"

namespace {

using namespace geomer;

constexpr double kTargetMs = 4.0;
constexpr int kStepsPerSweep = 40;

struct TWindow {
    bench::TTickedWindow window;
    bench::TPaintWatch watch;
    TPaintBox* box = nullptr;

    TWindow() {
        window.Find<TCheckListBox>("clbExtra")->CheckAll(true);
        box = window.Find<TPaintBox>("PaintBox1");
        box->installEventFilter(&watch);
        window.Show();
    }

    // Runs the event loop until the area has painted; false after a second without.
    bool WaitForPaint() { return watch.WaitForPaint(); }

    bool Calculate() {
        watch.painted = false;
        window.ClickRun();
        return WaitForPaint();
    }

    // Where vertex A (-3; -2) is in the area now.
    QPoint VertexA() {
        const TDrawScene& scene = *window.Form().Scene();
        const TViewport view(scene.Nodes(), scene.ViewWindow(), box->width(), box->height());
        return {static_cast<int>(std::lround(static_cast<double>(view.Column(-3)))),
                static_cast<int>(std::lround(static_cast<double>(view.Row(-2))))};
    }
};

TWindow* Window = nullptr;

// The times of the steps, on the clock and of this thread, in milliseconds.
struct TStepTimes {
    std::vector<double> wall;
    std::vector<double> cpu;
};
TStepTimes DragTimes;
TStepTimes DragSelectedTimes;
TStepTimes ZoomTimes;

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    constexpr double kMsPerS = 1e3;
    constexpr double kMsPerNs = 1e-6;
    return static_cast<double>(now.tv_sec) * kMsPerS + static_cast<double>(now.tv_nsec) * kMsPerNs;
}

// Times one step from the event to the repainted area.
class TStepTimer {
public:
    explicit TStepTimer(TStepTimes& times) : FTimes(times) {}
    void Stop() {
        FTimes.wall.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - FStart).count());
        FTimes.cpu.push_back(ThreadMilliseconds() - FCpuStart);
    }

private:
    TStepTimes& FTimes;
    std::chrono::steady_clock::time_point FStart = std::chrono::steady_clock::now();
    double FCpuStart = ThreadMilliseconds();
};

// Drags vertex A back and forth, with nothing selected or with A selected
// (as after a first drag, which ends with A selected: its highlight is
// drawn over the figure, by a full repaint after the calculation).
void Drag(benchmark::State& state, TStepTimes& times, bool selected) {
    if (!Window->Calculate()) {
        state.SkipWithError("the calculation painted nothing");
        for (auto _ : state) {}
        return;
    }
    const QPoint a = Window->VertexA();
    TFigureView& view = Window->window.Form().FigureView();
    if (selected) {
        QTest::mouseClick(Window->box, Qt::LeftButton, {}, a);
    } else {
        view.ClearSelection();
    }
    if (view.Selection().empty() == selected) {
        state.SkipWithError("the selection is not as it should be");
        for (auto _ : state) {}
        return;
    }
    QTest::mousePress(Window->box, Qt::LeftButton, {}, a);
    int step = 0;
    for (auto _ : state) {
        // Back and forth over 40 pixels, one pixel a step.
        const int offset = step % (2 * kStepsPerSweep) < kStepsPerSweep
                                   ? step % kStepsPerSweep
                                   : kStepsPerSweep - step % kStepsPerSweep;
        ++step;
        Window->watch.painted = false;
        TStepTimer timer(times);
        QTest::mouseMove(Window->box, a + QPoint(offset, offset / 2));
        if (!Window->WaitForPaint()) {
            state.SkipWithError("the drag painted nothing");
            break;
        }
        timer.Stop();
    }
    QTest::mouseRelease(Window->box, Qt::LeftButton, {}, a);
    if (Window->window.MessageBoxCount() != 0) state.SkipWithError("the drag raised a message box");
}

void BM_DragStep(benchmark::State& state) {
    Drag(state, DragTimes, false);
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(400);

void BM_DragSelectedStep(benchmark::State& state) {
    Drag(state, DragSelectedTimes, true);
}
BENCHMARK(BM_DragSelectedStep)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(400);

void BM_ZoomStep(benchmark::State& state) {
    const QPointF at(120, 200);
    int step = 0;
    for (auto _ : state) {
        // In and out by turns, about the same point.
        const int notches = (step++ % 2 == 0) ? 1 : -1;
        QWheelEvent wheel(at, Window->box->mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        Window->watch.painted = false;
        TStepTimer timer(ZoomTimes);
        QCoreApplication::sendEvent(Window->box, &wheel);
        if (!Window->WaitForPaint()) {
            state.SkipWithError("the zoom painted nothing");
            break;
        }
        timer.Stop();
    }
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(400);

double P99(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    constexpr std::size_t kHundredths = 100;
    constexpr std::size_t kP99 = 99;
    return times[times.size() * kP99 / kHundredths];
}

void Report(const char* what, const TStepTimes& times) {
    if (times.wall.empty()) return;
    const double p99 = P99(times.wall);
    const bench::TTimeSummary t = bench::Summarize(times.wall);
    const bench::TTimeSummary cpu = bench::Summarize(times.cpu);
    std::printf(
            "%s: median %.2f ms, p99 %.2f ms, max %.2f ms over %zu steps (target p99 < %.0f ms) %s;"
            " thread CPU time median %.2f ms, p99 %.2f ms\n",
            what, t.median, p99, t.max, times.wall.size(), kTargetMs, p99 < kTargetMs ? "ok" : "MISSED",
            cpu.median, P99(times.cpu));
}

}  // namespace

int main(int argc, char** argv) {
    return bench::RunOn(argc, argv, Window, [] {
        Report("drag step of vertex A to repainted figure", DragTimes);
        Report("drag step of vertex A, selected, to repainted figure", DragSelectedTimes);
        Report("wheel zoom step to repainted figure", ZoomTimes);
    });
}
