// What the main window does for keyboard users and screen readers: the
// window-wide keys, the number format the spin arrows read, the edits that
// keep the first line of a paste, the focus after a warning, and the text
// that stands for the figure.

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include <algorithm>
#include <optional>
#include <string>

#include "numeric/errors.hpp"
#include "numeric/numtext.hpp"
#include "ui/accessibility.hpp"
#include "ui/input_pages.hpp"
#include "ui/main_window.hpp"
#include "widgets/align_layout.hpp"
#include "widgets/guard.hpp"
#include "widgets/line_edits.hpp"
#include "widgets/paint_box.hpp"
#include "widgets/updown.hpp"

namespace geomer {

namespace {

// The number a text holds under `format`, as the calculation reads it;
// nothing when it holds none.  Values beyond double's range come back as
// the largest double of their sign.
std::optional<double> ReadNumber(const QString& text, const TFormatSettings& format) {
    try {
        constexpr long double kLargest = 1e300L;
        return static_cast<double>(
                std::clamp(StrToFloat(text.toStdString(), format).Raw(), -kLargest, kLargest));
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

// The background of an edit whose text the last run could not read: a
// light red.
constexpr QRgb kUnreadBackground = 0xFFE0E0;
const char* const kUnreadProperty = "unread";

// A text reads as a number under `format`.
bool Reads(const QString& text, const TFormatSettings& format) {
    try {
        StrToFloat(text.toStdString(), format);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

// The separator that a number typed by mistake would carry instead of
// `separator`: "," for "." and "." for ","; empty for any other.
std::string OtherSeparator(const std::string& separator) {
    if (separator == ",") return ".";
    if (separator == ".") return ",";
    return {};
}

// A text that is no number under `format` but one with the other separator:
//   "2.5" under "," -> true;  "2,5" under "," -> false;  "abc" -> false
bool HasOtherSeparator(const QString& text, const TFormatSettings& format) {
    const std::string other = OtherSeparator(format.decimalSeparator);
    if (other.empty() || Reads(text, format)) return false;
    TFormatSettings otherFormat = format;
    otherFormat.decimalSeparator = other;
    return Reads(text, otherFormat);
}

// "дробная часть отделяется запятой, а не точкой" under ",", the other way
// round under ".".
QString SeparatorSlip(const TFormatSettings& format) {
    return format.decimalSeparator == "," ? QStringLiteral("дробная часть отделяется запятой, а не точкой")
                                          : QStringLiteral("дробная часть отделяется точкой, а не запятой");
}

void MarkUnread(QLineEdit* edit, bool unread) {
    if (edit->property(kUnreadProperty).toBool() == unread) return;
    edit->setProperty(kUnreadProperty, unread);
    if (!unread) {
        edit->setPalette(QPalette());
        return;
    }
    QPalette marked = edit->palette();
    marked.setColor(QPalette::Base, QColor(kUnreadBackground));
    edit->setPalette(marked);
}

}  // namespace

void TMainWindow::PrepareDesktop() {
    for (TInputSheet* page : {static_cast<TInputSheet*>(FCoordPage), static_cast<TInputSheet*>(FSidesPage),
                              static_cast<TInputSheet*>(FAnglePage)}) {
        for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
            KeepFirstLineOfInsertions(edit);
            // Enter in a field runs "Расчет", as the button does.
            connect(edit, &QLineEdit::returnPressed, this, [this] {
                if (FRunButton->isEnabled()) FRunButton->click();
            });
            connect(edit, &QLineEdit::textChanged, this, [this, edit] {
                Guard([&] {
                    MarkUnread(edit, false);
                    ShowSeparatorSlips();
                });
            });
        }
        for (TUpDown* updown : page->findChildren<TUpDown*>())
            updown->SetNumberReader([this](const QString& text) { return ReadNumber(text, FNumberFormat); });
    }

    FRunAction = new QAction(this);
    FRunAction->setObjectName(QStringLiteral("RunKeys"));
    FRunAction->setShortcuts({QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_Return),
                              QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    FRunAction->setShortcutContext(Qt::WindowShortcut);
    addAction(FRunAction);
    connect(FRunAction, &QAction::triggered, this, [this] {
        if (FRunButton->isEnabled()) FRunButton->click();
    });

    // Alt alone opens the menu bar through the style; F10 as well.
    auto* menuKey = new QAction(this);
    menuKey->setObjectName(QStringLiteral("MenuKey"));
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    menuKey->setShortcutContext(Qt::WindowShortcut);
    addAction(menuKey);
    connect(menuKey, &QAction::triggered, this, [this] { Guard([&] { OpenMenuBar(); }); });

    connect(FPages, &QTabWidget::currentChanged, this, [this] { Guard([&] { ShowSeparatorSlips(); }); });

    DescribeMainWindow(*this);
    DescribeFigure();
}

void TMainWindow::MarkUnreadEdits() {
    const auto* page = qobject_cast<const TInputSheet*>(FPages->currentWidget());
    if (page == nullptr) return;
    for (QWidget* control : page->TabOrder()) {
        auto* edit = qobject_cast<QLineEdit*>(control);
        if (edit != nullptr && !ReadNumber(edit->text(), FNumberFormat)) MarkUnread(edit, true);
    }
}

void TMainWindow::ShowSeparatorSlips() {
    if (FSeparatorNote == nullptr || FColumnLayout == nullptr) return;
    const QWidget* front = FPages->currentWidget();
    const QString slip = SeparatorSlip(FNumberFormat);
    QStringList fields;
    for (QLineEdit* edit : TaskEdits()) {
        const bool other = HasOtherSeparator(edit->text(), FNumberFormat);
        edit->setToolTip(other ? slip : QString());
        if (other && front->isAncestorOf(edit)) fields << QStringLiteral("«%1»").arg(edit->accessibleName());
    }
    const bool shown = !fields.isEmpty();
    if (shown) FSeparatorNote->setText(fields.join(QStringLiteral(", ")) + QStringLiteral(": ") + slip);
    FSeparatorNote->setVisible(shown);
    const int height = shown ? FSeparatorNote->heightForWidth(FLeftColumn->contentsRect().width()) : 0;
    if (FColumnLayout->Extent(FSeparatorNote) != height) FColumnLayout->SetExtent(FSeparatorNote, height);
}

void TMainWindow::OpenMenuBar() {
    for (QAction* title : menuBar()->actions()) {
        if (title->isVisible() && title->isEnabled()) {
            menuBar()->setActiveAction(title);
            return;
        }
    }
}

void TMainWindow::FocusFirstUnreadEdit() {
    const auto* page = qobject_cast<const TInputSheet*>(FPages->currentWidget());
    if (page == nullptr) return;
    for (QWidget* control : page->TabOrder()) {
        auto* edit = qobject_cast<QLineEdit*>(control);
        if (edit == nullptr || ReadNumber(edit->text(), FNumberFormat)) continue;
        edit->setFocus(Qt::OtherFocusReason);
        // All of it selected to be typed over, its beginning in sight.
        edit->setSelection(static_cast<int>(edit->text().size()), -static_cast<int>(edit->text().size()));
        return;
    }
}

void TMainWindow::DescribeFigure() {
    FFigure->setAccessibleDescription(FigureDescription(FScene.get(), FNumberFormat));
}

bool TMainWindow::event(QEvent* event) {
    // A window manager puts its frame round the window after it is shown and
    // says so in a property that raises no event of its own; by the time the
    // window is activated, moved or resized the frame is known.
    const QEvent::Type type = event->type();
    if (FShownOnce && (type == QEvent::WindowActivate || type == QEvent::Move || type == QEvent::Resize))
        Guard([&] {
            KeepMinimumOuterSize();
            KeepOnScreen();
        });
    return QMainWindow::event(event);
}

void TMainWindow::KeepOnScreen() {
    if (!FKeepOnScreen || screen() == nullptr) return;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.width() <= 0 && frame.height() <= 0) return;  // not known yet
    FKeepOnScreen = false;
    const QRect area = screen()->availableGeometry();
    if (area.contains(frameGeometry()) || isMaximized()) return;
    const QSize inner = size().boundedTo(area.size() - frame).expandedTo(minimumSize());
    const QSize outer = inner + frame;
    const QPoint place = frameGeometry().topLeft();
    resize(inner);
    move(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
         std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
}

void TMainWindow::KeepMinimumOuterSize() {
    const QSize frame = frameGeometry().size() - geometry().size();
    // While the window manager is still making its frame it may report one
    // smaller than the window; that is no frame to count.
    if (frame.width() < 0 || frame.height() < 0) return;
    const QSize wanted(std::max(0, kMinOuterWidth - frame.width()),
                       std::max(0, kMinOuterHeight - frame.height()));
    if (minimumSize() != wanted) setMinimumSize(wanted);
}

}  // namespace geomer
