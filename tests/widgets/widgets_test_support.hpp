#pragma once
// What the widget tests share: one QApplication on the offscreen platform
// and a recorder in place of the message boxes.

#include <QApplication>

#include <cstdlib>

#include "box_recorder.hpp"

namespace geomer::test {

// The application object of the test process, created on first use.
inline QApplication& App() {
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "widgets-test";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);  // lives until the process ends
    }();
    return *app;
}

}  // namespace geomer::test
