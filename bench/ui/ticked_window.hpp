#pragma once
// What the window benchmarks share: their main, the window they work on (the
// triangle (-3; -2), (7; -1), (2; 6) typed in, every item of the four check
// lists ticked, message boxes counted instead of shown) and a summary of
// their times.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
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

namespace geomer::bench {

// Notes that a widget has painted, once installed as its event filter.
class TPaintWatch : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
    // Runs the event loop until the widget has painted; false after a second
    // without.
    bool WaitForPaint() {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (!painted) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (std::chrono::steady_clock::now() > give_up) return false;
        }
        return true;
    }
    bool painted = false;
};

// Message boxes would stop the event loop; the benchmarks count them.
class TCountingBoxes : public TMessageBoxes {
public:
    void Show(const TMessageBox&) override { ++count; }
    int count = 0;
};

class TTickedWindow {
public:
    TTickedWindow() : FBoxes(InstallCountingBoxes()) {
        const std::pair<const char*, const char*> coords[] = {{"edX1", "-3"}, {"edY1", "-2"}, {"edX2", "7"},
                                                              {"edY2", "-1"}, {"edX3", "2"},  {"edY3", "6"}};
        for (const auto& [edit, text] : coords) Find<QLineEdit>(edit)->setText(QString::fromUtf8(text));
        for (const char* list : {"clbTriangle", "clbCircle", "clbMedian", "clbHeight"})
            Find<TCheckListBox>(list)->CheckAll(true);
    }

    // Shows the window and waits until it is on the screen.
    void Show() {
        FForm.show();
        if (!QTest::qWaitForWindowExposed(&FForm)) std::fprintf(stderr, "the window was not exposed\n");
    }

    // A click on "Расчет".
    void ClickRun() { QTest::mouseClick(Find<QPushButton>("btRun"), Qt::LeftButton); }

    TMainWindow& Form() { return FForm; }
    int MessageBoxCount() const { return FBoxes->count; }

    // The window's control with this object name.
    template <class T>
    T* Find(const char* name) {
        return FForm.findChild<T*>(QString::fromLatin1(name));
    }

private:
    static TCountingBoxes* InstallCountingBoxes() {
        auto owned = std::make_unique<TCountingBoxes>();
        TCountingBoxes* boxes = owned.get();
        SetMessageBoxes(std::move(owned));
        return boxes;
    }

    TCountingBoxes* FBoxes;  // owned by the message-box seam
    TMainWindow FForm;
};

// The median, the 90th percentile and the largest of a set of times.
struct TTimeSummary {
    double median;
    double p90;
    double max;
};

inline TTimeSummary Summarize(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    constexpr std::size_t kTenths = 10;
    constexpr std::size_t kP90Tenths = 9;
    return {times[times.size() / 2], times[times.size() * kP90Tenths / kTenths], times.back()};
}

// The main of a window benchmark: Qt's offscreen platform unless another is
// asked for, the program's application and Google Benchmark's flags; then
// `prepare`, which returns what the benchmarks work on (null: the set-up
// failed, status 1), the benchmarks, and `report` while that still lives.
template <class TPrepare, class TReport>
int RunWindowBenchmarks(int argc, char** argv, TPrepare prepare, TReport report) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication app(argc, argv);
    app.Initialize();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    const auto prepared = prepare();
    if (!prepared) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    report();
    return 0;
}

// The same for benchmarks that work on one object of type `TWorkedOn`
// (a window), made before they run and reachable through `workedOn`.
template <class TWorkedOn, class TReport>
int RunOn(int argc, char** argv, TWorkedOn*& workedOn, TReport report) {
    return RunWindowBenchmarks(
            argc, argv,
            [&workedOn] {
                auto made = std::make_unique<TWorkedOn>();
                workedOn = made.get();
                return made;
            },
            report);
}

}  // namespace geomer::bench
