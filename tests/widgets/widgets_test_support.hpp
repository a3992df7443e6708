#pragma once
// What the widget tests share: one QApplication on the offscreen platform
// and a recorder in place of the message boxes.

#include <QApplication>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "widgets/guard.hpp"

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

// Records every box instead of showing it, for the lifetime of the object.
class TBoxRecorder {
public:
    TBoxRecorder() : FLog(std::make_shared<std::vector<TMessageBox>>()) {
        FPrevious = SetMessageBoxes(std::make_unique<TRecorded>(FLog));
    }
    ~TBoxRecorder() { SetMessageBoxes(std::move(FPrevious)); }
    TBoxRecorder(const TBoxRecorder&) = delete;
    TBoxRecorder& operator=(const TBoxRecorder&) = delete;

    const std::vector<TMessageBox>& Boxes() const { return *FLog; }
    void Forget() { FLog->clear(); }

private:
    class TRecorded : public TMessageBoxes {
    public:
        explicit TRecorded(std::shared_ptr<std::vector<TMessageBox>> log) : FLog(std::move(log)) {}
        void Show(const TMessageBox& box) override { FLog->push_back(box); }

    private:
        std::shared_ptr<std::vector<TMessageBox>> FLog;
    };

    std::shared_ptr<std::vector<TMessageBox>> FLog;
    std::unique_ptr<TMessageBoxes> FPrevious;
};

}  // namespace geomer::test
