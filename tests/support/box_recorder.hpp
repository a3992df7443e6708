#pragma once
// A recorder in place of the message boxes, for the window and widget
// tests: every box the program would show is kept instead, in order.

#include <memory>
#include <utility>
#include <vector>

#include "widgets/guard.hpp"

namespace geomer::test {

// Records every box instead of showing it, for the lifetime of the object;
// the boxes shown before are put back at its end.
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
