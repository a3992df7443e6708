#include "ui/application.hpp"

#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include "numeric/errors.hpp"

namespace geomer {

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;

namespace {

std::unique_ptr<TMessageBoxes>& SeamSlot() {
    static std::unique_ptr<TMessageBoxes> boxes = std::make_unique<TQtMessageBoxes>();
    return boxes;
}

int& DeferDepth() {
    static int depth = 0;
    return depth;
}

// Message of whatever was thrown, as the person is to read it.
QString MessageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return QString::fromStdString(e.Message());
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Неизвестная ошибка");
    }
}

void ShowNow(const TMessageBox& box) noexcept {
    try {
        MessageBoxes().Show(box);
    } catch (...) {
        // A box that cannot be shown is dropped; nothing may leave a handler.
    }
}

// The platform's own style, with one difference: the arrow of a menu bar's
// overflow button (shown only when the menus do not fit the bar's width) is
// loaded when the button is first shown, not when the menu bar is made.
// Loading it reads a PNG, and the image reader first loads every image
// format plugin installed, which is the larger part of a menu bar's cost.
class TApplicationStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (pixmap == SP_ToolBarHorizontalExtensionButton && option == nullptr &&
            qobject_cast<const QMenuBar*>(widget) != nullptr)
            return QIcon();  // filled in by eventFilter() once the button shows
        return QProxyStyle::standardIcon(pixmap, option, widget);
    }

    void polish(QWidget* widget) override {
        QProxyStyle::polish(widget);
        if (IsMenuBarOverflowButton(widget)) widget->installEventFilter(this);
    }
    using QProxyStyle::polish;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* button = qobject_cast<QToolButton*>(watched);
            if (button != nullptr && IsMenuBarOverflowButton(button)) {
                button->removeEventFilter(this);
                if (button->icon().isNull())
                    button->setIcon(QProxyStyle::standardIcon(SP_ToolBarHorizontalExtensionButton, nullptr,
                                                              button->parentWidget()));
            }
        }
        return QProxyStyle::eventFilter(watched, event);
    }

private:
    static bool IsMenuBarOverflowButton(const QWidget* widget) {
        return qobject_cast<const QToolButton*>(widget) != nullptr &&
               qobject_cast<const QMenuBar*>(widget->parentWidget()) != nullptr &&
               widget->objectName() == QLatin1String("qt_menubar_ext_button");
    }
};

}  // namespace

void TQtMessageBoxes::Show(const TMessageBox& box) {
    const QMessageBox::Icon icon =
            box.kind == TMessageKind::Warning ? QMessageBox::Warning : QMessageBox::Critical;
    QMessageBox dialog(icon, box.title, box.text, QMessageBox::Ok, QApplication::activeWindow());
    dialog.exec();
}

TMessageBoxes& MessageBoxes() {
    return *SeamSlot();
}

std::unique_ptr<TMessageBoxes> SetMessageBoxes(std::unique_ptr<TMessageBoxes> boxes) {
    if (!boxes) boxes = std::make_unique<TQtMessageBoxes>();
    std::swap(SeamSlot(), boxes);
    return boxes;
}

QString ApplicationTitle() {
    return QStringLiteral("Геомер");
}

void ShowWarning(const std::string& message) {
    QString text = QString::fromStdString(message);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    MessageBoxes().Show({TMessageKind::Warning, QStringLiteral("Ошибка"), text});
}

void HandleException(std::exception_ptr error) noexcept {
    try {
        const TMessageBox box{TMessageKind::Error, ApplicationTitle(), MessageOf(error)};
        if (DeferDepth() > 0 && QCoreApplication::instance() != nullptr) {
            QTimer::singleShot(0, QCoreApplication::instance(), [box] { ShowNow(box); });
        } else {
            ShowNow(box);
        }
    } catch (...) {}
}

TDeferMessageBoxes::TDeferMessageBoxes() {
    ++DeferDepth();
}
TDeferMessageBoxes::~TDeferMessageBoxes() {
    --DeferDepth();
}

// ---------------------------------------------------------------------------

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

TApplication::~TApplication() {
    // Owned forms (the About window belongs to the main window) may already be
    // gone with their owner; QPointer tells.
    for (auto it = FForms.rbegin(); it != FForms.rend(); ++it) delete it->data();
    FForms.clear();
}

void TApplication::Initialize() {
    setApplicationName(ApplicationTitle());
    setStyle(new TApplicationStyle);
}

void TApplication::Adopt(QWidget* form) {
    if (!FMainForm) FMainForm = form;
    FForms.emplace_back(form);
}

int TApplication::Run() {
    if (FMainForm) {
        CentreOnScreen(FMainForm);
        FMainForm->show();
    }
    exec();
    return 0;
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    Guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

TApplication* Application() {
    return qobject_cast<TApplication*>(QCoreApplication::instance());
}

void CentreOnScreen(QWidget* window) {
    QScreen* screen = window->screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    window->winId();  // the frame is known once the window exists
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

}  // namespace geomer
