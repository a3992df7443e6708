#pragma once
// The application object: start-up (Initialize, CreateForm, Run), the one
// place where message boxes are shown, and the default exception handler.
//
// No exception may cross Qt's own code.  Every slot and event handler of the
// program runs its body through Guard():
//
//     connect(btRun, &QPushButton::clicked, this, [this] { Guard([&] { btRunClick(btRun); }); });
//
// An exception that escapes the body is shown by HandleException() in an
// error box (critical icon, the application's title, the exception's own
// message) and the program goes on.  TApplication::notify() guards every
// event delivery once more as a last resort.

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace geomer {

class TForm1;
class TForm2;

// The program's windows, set by the start-up and never changed afterwards.
extern TForm1* Form1;
extern TForm2* Form2;

// ---------------------------------------------------------------------------
// Message boxes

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

// Every message box of the program goes through this seam.  Show() is modal
// and its answer is ignored.  Tests install their own to record the boxes.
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

// The application's title: "Геомер".  Error boxes carry it.
QString ApplicationTitle();

// The warning box: title "Ошибка", warning icon, OK.  `message` is UTF-8;
// a carriage return in it starts a new line.
void ShowWarning(const std::string& message);

// The default exception handler: shows the message of the exception in an
// error box.  geomer::Exception shows Message(), any other std::exception
// what(), anything else a fixed text.  Never throws.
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

// ---------------------------------------------------------------------------
// Start-up

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;  // releases the forms, the last created first

    // Takes the decimal separator from the user's locale, names the program
    // and installs its style (the platform's, see application.cpp).
    void Initialize();

    // Kept for the start-up's sake: on this platform the main window always has
    // its own taskbar entry.
    bool MainFormOnTaskBar = false;

    // Creates a form, hidden.  The first one becomes the main window; later
    // ones get the main window as their owner.  The application keeps them
    // until it ends.
    template <class T>
    T* CreateForm() {
        T* form = new T(FMainForm.data());
        Adopt(form);
        return form;
    }

    // Shows the main window centred on the screen and runs the event loop
    // until it has closed.  Returns the exit code, 0.
    int Run();

    QWidget* MainForm() const { return FMainForm.data(); }

    // Every event delivery goes through Guard().
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void Adopt(QWidget* form);

    QPointer<QWidget> FMainForm;
    std::vector<QPointer<QWidget>> FForms;
};

// The running application object, or nullptr when there is none (or the
// QApplication in use is not a TApplication).
TApplication* Application();

// Centres a top-level window on the screen it is on.
void CentreOnScreen(QWidget* window);

}  // namespace geomer
