#include "widgets/guard.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

namespace geomer {

namespace {

// The seam's state, the only process-wide state of the widget kit: which
// boxes are in use, how error boxes read, and how many paint events are
// being handled right now.
struct TSeamState {
    std::unique_ptr<TMessageBoxes> boxes = std::make_unique<TQtMessageBoxes>();
    TErrorBoxFormat format = DefaultErrorBoxFormat();
    int deferDepth = 0;
};

TSeamState& Seam() {
    static TSeamState state;
    return state;
}

QString DescribeByDefault(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

void ShowNow(const TMessageBox& box) noexcept {
    try {
        MessageBoxes().Show(box);
    } catch (...) {
        // A box that cannot be shown is dropped; nothing may leave a handler.
    }
}

}  // namespace

void TQtMessageBoxes::Show(const TMessageBox& box) {
    const QMessageBox::Icon icon =
            box.kind == TMessageKind::Warning ? QMessageBox::Warning : QMessageBox::Critical;
    QMessageBox dialog(icon, box.title, box.text, QMessageBox::Ok, QApplication::activeWindow());
    dialog.exec();
}

TMessageBoxes& MessageBoxes() {
    return *Seam().boxes;
}

std::unique_ptr<TMessageBoxes> SetMessageBoxes(std::unique_ptr<TMessageBoxes> boxes) {
    if (!boxes) boxes = std::make_unique<TQtMessageBoxes>();
    std::swap(Seam().boxes, boxes);
    return boxes;
}

TErrorBoxFormat DefaultErrorBoxFormat() {
    // The title is looked up when the box is made: the application may be
    // named after the format was set.
    return {QString(), DescribeByDefault};
}

TErrorBoxFormat SetErrorBoxFormat(TErrorBoxFormat format) {
    std::swap(Seam().format, format);
    return format;
}

void HandleException(std::exception_ptr error) noexcept {
    try {
        const TErrorBoxFormat& format = Seam().format;
        QString text;
        try {
            text = format.describe ? format.describe(error) : DescribeByDefault(error);
        } catch (...) {
            text = DescribeByDefault(error);
        }
        const QString title = format.title.isNull() ? QCoreApplication::applicationName() : format.title;
        const TMessageBox box{TMessageKind::Error, title, text};
        if (Seam().deferDepth > 0 && QCoreApplication::instance() != nullptr) {
            QTimer::singleShot(0, QCoreApplication::instance(), [box] { ShowNow(box); });
        } else {
            ShowNow(box);
        }
    } catch (...) {}
}

TDeferMessageBoxes::TDeferMessageBoxes() {
    ++Seam().deferDepth;
}
TDeferMessageBoxes::~TDeferMessageBoxes() {
    --Seam().deferDepth;
}

}  // namespace geomer
