#pragma once
// The error guard of every event handler, and the one seam all message boxes
// go through.
//
// No exception may cross Qt's own code.  Every slot and event handler runs
// its body through Guard():
//
//     connect(button, &QPushButton::clicked, this, [this] { Guard([&] { Run(); }); });
//
// An exception that escapes the body is shown by HandleException() in an
// error box (critical icon, OK) and the program goes on.  What the box says
// (its title, and the text for whatever was thrown) is the program's to
// choose, see SetErrorBoxFormat().

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace geomer {

enum class TMessageKind {
    Warning,  // warning icon, OK
    Error,    // critical icon, OK
};

// One message box as a person sees it.
struct TMessageBox {
    TMessageKind kind = TMessageKind::Warning;
    QString title;
    QString text;
};

// Every message box goes through this seam.  Show() is modal and its answer
// is ignored.  Tests install their own to record the boxes.
class TMessageBoxes {
public:
    virtual ~TMessageBoxes() = default;
    virtual void Show(const TMessageBox& box) = 0;
};

// The real boxes: QMessageBox over the active window.
class TQtMessageBoxes : public TMessageBoxes {
public:
    void Show(const TMessageBox& box) override;
};

// The seam in use (a TQtMessageBoxes until replaced).
TMessageBoxes& MessageBoxes();
// Installs `boxes` and hands back the one it replaces; nullptr puts the real
// boxes back.
std::unique_ptr<TMessageBoxes> SetMessageBoxes(std::unique_ptr<TMessageBoxes> boxes);

// What an error box says.  `describe` turns whatever was thrown into the
// box's text; it is called inside a catch-all, so it may rethrow.
struct TErrorBoxFormat {
    QString title;
    std::function<QString(std::exception_ptr)> describe;
};

// Until the program sets its own: the application's name as the title, the
// what() of a std::exception (UTF-8) or "Unknown error" as the text.
TErrorBoxFormat DefaultErrorBoxFormat();
// Replaces the format of every later error box and hands back the previous one.
TErrorBoxFormat SetErrorBoxFormat(TErrorBoxFormat format);

// Shows what was thrown in an error box.  Never throws.
void HandleException(std::exception_ptr error) noexcept;

// Runs `body`; whatever it throws goes to HandleException().
template <class F>
void Guard(F&& body) noexcept {
    try {
        std::forward<F>(body)();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

// While one of these lives (a paint event is being handled), error boxes are
// queued to the event loop instead of opening a modal loop inside the paint.
class TDeferMessageBoxes {
public:
    TDeferMessageBoxes();
    ~TDeferMessageBoxes();
    TDeferMessageBoxes(const TDeferMessageBoxes&) = delete;
    TDeferMessageBoxes& operator=(const TDeferMessageBoxes&) = delete;
};

}  // namespace geomer
