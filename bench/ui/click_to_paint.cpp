// A click on "Расчет" with every item of every check list ticked, up to the
// moment the figure is on the screen: the calculation, the report in the
// memo, the drawing into the paint box and the repaint that follows.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "ui/application.hpp"
#include "ui/main_window.hpp"
#include "widgets/category_panels.hpp"
#include "widgets/guard.hpp"

namespace {

using namespace geomer;

constexpr double kTargetMs = 16.0;

// Message boxes would stop the loop; a click here must not raise one.
class TCountingBoxes : public TMessageBoxes {
public:
    void Show(const TMessageBox&) override { ++count; }
    int count = 0;
};

class TPaintWatch : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
    bool painted = false;
};

struct TWindow {
    TMainWindow form;
    TPaintWatch watch;
    TCountingBoxes* boxes = nullptr;

    TWindow() {
        auto owned = std::make_unique<TCountingBoxes>();
        boxes = owned.get();
        SetMessageBoxes(std::move(owned));

        const std::pair<const char*, const char*> coords[] = {{"edX1", "-3"}, {"edY1", "-2"}, {"edX2", "7"},
                                                              {"edY2", "-1"}, {"edX3", "2"},  {"edY3", "6"}};
        for (const auto& [edit, text] : coords) Find<QLineEdit>(edit)->setText(QString::fromUtf8(text));
        for (const char* list : {"clbTriangle", "clbCircle", "clbMedian", "clbHeight"})
            Find<TCheckListBox>(list)->CheckAll(true);

        Find<QWidget>("PaintBox1")->installEventFilter(&watch);
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) std::fprintf(stderr, "the window was not exposed\n");
    }

    // The window's control with this object name.
    template <class T>
    T* Find(const char* name) {
        return form.findChild<T*>(QString::fromLatin1(name));
    }

    // Click, then run the event loop until the paint box has painted.  False
    // when nothing was painted within a second.
    bool ClickAndWait() {
        watch.painted = false;
        QTest::mouseClick(Find<QPushButton>("btRun"), Qt::LeftButton);
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (!watch.painted) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (std::chrono::steady_clock::now() > give_up) return false;
        }
        return true;
    }
};

TWindow* Window = nullptr;
std::vector<double> Times;

void BM_RunClickToPaint(benchmark::State& state) {
    // The first click builds the scene and warms the caches.
    if (!Window->ClickAndWait() || Window->boxes->count != 0) {
        state.SkipWithError(Window->boxes->count != 0 ? "the calculation raised a message box"
                                                      : "the click painted nothing");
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
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication app(argc, argv);
    app.Initialize();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    auto window = std::make_unique<TWindow>();
    Window = window.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (!Times.empty()) {
        std::sort(Times.begin(), Times.end());
        const double median = Times[Times.size() / 2];
        const double p90 = Times[Times.size() * 9 / 10];
        std::printf(
                "click on \"Расчет\" to painted figure: median %.2f ms, p90 %.2f ms, max %.2f ms "
                "over %zu clicks (target < %.0f ms) %s\n",
                median, p90, Times.back(), Times.size(), kTargetMs, p90 < kTargetMs ? "ok" : "MISSED");
    }
    return 0;
}
