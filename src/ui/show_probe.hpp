#pragma once
// Start-up measurement hook, used by the start-up benchmark.
//
// With GEOMER_EXIT_AFTER_SHOW=1 in the environment, once the given window has
// painted itself for the first time the program writes
//     shown <nanoseconds of CLOCK_MONOTONIC>
// on stdout and quits.  Without the variable nothing happens.  Header-only so
// that the benchmark's bare Qt window can use the very same hook.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace geomer {

class TShowProbe : public QObject {
public:
    explicit TShowProbe(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!FSeen && event->type() == QEvent::Paint) {
            FSeen = true;
            // Report once the current paint has been flushed to the screen.
            QTimer::singleShot(0, this, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("shown %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool FSeen = false;
};

// One call before the event loop starts.
inline void ExitAfterFirstShow(QWidget* window) {
    const char* flag = std::getenv("GEOMER_EXIT_AFTER_SHOW");
    if (flag != nullptr && std::strcmp(flag, "1") == 0) new TShowProbe(window);
}

}  // namespace geomer
