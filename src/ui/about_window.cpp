#include "ui/about_window.hpp"

#include "geomer/version.hpp"

#include <QDesktopServices>
#include <QEvent>
#include <QFont>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstddef>

#include "ui/accessibility.hpp"
#include "ui/color.hpp"
#include "ui/fonts.hpp"
#include "widgets/screen_fit.hpp"

namespace geomer {

namespace {

constexpr int kClientWidth = 362;
constexpr int kClientHeight = 187;
constexpr int kMargin = 8;  // left of the picture; kept on the right as well
constexpr int kFrameMs = 30;

const QColor kLinkColor(0, 0, 255);   // clBlue
const QColor kHoverColor(255, 0, 0);  // clRed

// The boxes are measured for Tahoma.  A wider face (the usual stand-in is
// DejaVu Sans) would cut words off the end of the texts, so the font steps
// down a pixel at a time until the text fits: all the lines of a wrapped
// label within its height, a single line within the width given.
constexpr int kSmallestPixels = 8;

bool Fits(const QLabel* label, int width) {
    if (label->wordWrap()) return label->heightForWidth(width) <= label->height();
    return label->sizeHint().width() <= width;
}

void FitFont(QLabel* label, int width) {
    QFont font = label->font();
    while (!Fits(label, width) && font.pixelSize() > kSmallestPixels) {
        font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
    }
}

// A label that takes the keyboard focus and shows it with a dotted frame once
// the keyboard has been used in its window (a focus it got when the window
// opened shows nothing, as with push buttons).
class TLinkLabel : public QLabel {
public:
    explicit TLinkLabel(QWidget* parent) : QLabel(parent) { setFocusPolicy(Qt::TabFocus); }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) ShowFocus(true);
        return QLabel::event(event);
    }
    void focusInEvent(QFocusEvent* event) override {
        const Qt::FocusReason reason = event->reason();
        ShowFocus(reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                  reason == Qt::ShortcutFocusReason);
        QLabel::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        ShowFocus(false);
        QLabel::focusOutEvent(event);
    }
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!FShowFocus || !hasFocus()) return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    void ShowFocus(bool show) {
        if (show == FShowFocus) return;
        FShowFocus = show;
        update();
    }
    bool FShowFocus = false;
};

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect place,
                  Qt::Alignment horizontal, bool wrap, QLabel* label = nullptr) {
    if (label == nullptr) label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setWordWrap(wrap);
    label->setGeometry(place);
    return label;
}

void SetTextColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

}  // namespace

// A picture control: shows its bitmap, which is created on first use with the
// control's size and keeps whatever was last drawn on it.
class TPicture : public QWidget {
public:
    explicit TPicture(QWidget* parent) : QWidget(parent) {}

    QImage& Surface() {
        if (FImage.isNull()) {
            FImage = QImage(size(), QImage::Format_RGB32);
            FImage.fill(Qt::white);
        }
        return FImage;
    }
    const QImage& Image() const { return FImage; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (FImage.isNull()) return;  // no picture yet: the window's face shows
        QPainter painter(this);
        painter.drawImage(0, 0, FImage);
    }

private:
    QImage FImage;
};

// ---------------------------------------------------------------------------

TAboutWindow::TAboutWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                             Qt::MSWindowsFixedSizeDialogHint),
      FSiteAddress(QString::fromUtf8(kWebsite)),
      FOpenUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("О программе"));
    setFont(FaceAtPixels(11));
    setFixedSize(kClientWidth, kClientHeight);
    setSizeGripEnabled(false);

    FPicture = new TPicture(this);
    FPicture->setObjectName(QStringLiteral("Image1"));
    FPicture->setGeometry(kMargin, kMargin, 170, 170);

    FTitle = MakeLabel(this, "Label1", QStringLiteral("ГЕОМЕР"), {194, 8, 155, 13}, Qt::AlignLeft, false);
    QFont titleFont = FaceAtPixels(13);
    titleFont.setBold(true);
    FTitle->setFont(titleFont);

    FDescription =
            MakeLabel(this, "Label2",
                      QStringLiteral("Программа предназначена для расчета основных элементов треугольника"),
                      {201, 26, 138, 39}, Qt::AlignHCenter, true);

    FVersion = MakeLabel(this, "Label4", QStringLiteral("Версия ") + QString::fromUtf8(kVersionShort),
                         {244, 69, 73, 13}, Qt::AlignLeft, false);
    QFont versionFont = FaceAtPixels(11);
    versionFont.setItalic(true);
    FVersion->setFont(versionFont);

    // The two blanks before "на" are the program's own text.
    FInvitation =
            MakeLabel(this, "Label3",
                      QStringLiteral("Найти подобные программы, а также оставить комментарии и предложения "
                                     "по данной программе можно  на сайте разработки "),
                      {199, 91, 151, 65}, Qt::AlignHCenter, true);

    // The link; its size follows the address (see FitTexts).
    FLink = MakeLabel(this, "Label5", FSiteAddress, {204, 160, 132, 19}, Qt::AlignLeft, false,
                      new TLinkLabel(this));
    QFont linkFont = FaceAtPixels(16);
    linkFont.setUnderline(false);
    FLink->setFont(linkFont);
    FLink->setCursor(Qt::PointingHandCursor);
    SetTextColor(FLink, kLinkColor);
    FLink->installEventFilter(this);
    DescribeAboutWindow(*this);

    FTimer = new QTimer(this);
    FTimer->setObjectName(QStringLiteral("Timer1"));
    FTimer->setInterval(kFrameMs);
    connect(FTimer, &QTimer::timeout, this, [this] { DrawNextFrame(); });
}

// Measuring a text loads its face and size, a few milliseconds each for the
// bold, italic and link fonts.  Done once, just before the window is first
// shown (or when it is polished on its own), so that starting the program does
// not pay for a window that may never be opened.
void TAboutWindow::FitTexts() {
    if (FTextsFitted) return;
    FTextsFitted = true;
    for (QLabel* label : {FTitle, FDescription, FVersion, FInvitation}) FitFont(label, label->width());
    FitFont(FLink, kClientWidth - kMargin - FLink->x());
    FLink->adjustSize();
}

bool TAboutWindow::event(QEvent* event) {
    // An owner polishes all its children, this window among them, when it is
    // shown itself; while the owner has not been shown yet, such a polish says
    // nothing about this window being opened, and the fitting waits for
    // setVisible().
    if (event->type() == QEvent::Polish) {
        const QWidget* owner = parentWidget();
        if (owner == nullptr || owner->isVisible()) FitTexts();
    }
    // QDialog centres the window by a guess at the frame a window manager
    // will give it; by the time the window is first activated the frame is
    // known, and the window is centred again then (only then, so that the
    // person may move it afterwards).
    if (FCentring && isVisible() && event->type() == QEvent::WindowActivate) {
        FCentring = false;
        CentreOverOwner();
        // An owner near the screen's edge would put part of it off the screen.
        KeepOnScreen(*this);
    }
    return QDialog::event(event);
}

void TAboutWindow::CentreOverOwner() {
    const QWidget* owner = parentWidget();
    if (owner == nullptr || !owner->isVisible()) return;
    QRect frame = frameGeometry();
    if (frame.width() < width() || frame.height() < height()) return;  // frame still being made
    frame.moveCenter(owner->frameGeometry().center());
    // Placed by the inside of the window: a window manager may take a
    // position given for the frame with its own idea of the frame's size.
    const QPoint inside = frame.topLeft() + (geometry().topLeft() - frameGeometry().topLeft());
    if (inside != geometry().topLeft()) setGeometry(QRect(inside, size()));
}

void TAboutWindow::setVisible(bool visible) {
    if (visible) FitTexts();
    QDialog::setVisible(visible);
}

int TAboutWindow::ShowModal() {
    return exec();
}

bool TAboutWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FLink) {
        switch (event->type()) {
            case QEvent::Enter: HighlightLink(); break;
            case QEvent::Leave: UnhighlightLink(); break;
            case QEvent::MouseButtonRelease: {
                // A click: the left button let go over the link.
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() == Qt::LeftButton && FLink->rect().contains(mouse->position().toPoint()))
                    OpenWebsite();
                break;
            }
            case QEvent::KeyPress: {
                const auto* key = static_cast<QKeyEvent*>(event);
                if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                    (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                    OpenWebsite();
                    return true;
                }
                break;
            }
            default: break;  // every other event goes on to the label
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutWindow::showEvent(QShowEvent* event) {
    // QDialog centres itself over its owner on every (non-spontaneous) show.
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FTimer->start();
        FCentring = true;
    }
}

void TAboutWindow::hideEvent(QHideEvent* event) {
    // Every way of closing the modal window (close button, Escape, done())
    // ends in a hide; a spontaneous one (the desktop unmapping it) is not a close.
    if (!event->spontaneous()) {
        FTimer->stop();
        FCentring = false;
    }
    QDialog::hideEvent(event);
}

void TAboutWindow::HighlightLink() {
    SetTextColor(FLink, kHoverColor);
}

void TAboutWindow::UnhighlightLink() {
    SetTextColor(FLink, kLinkColor);
}

void TAboutWindow::OpenWebsite() {
    // Handed straight to the desktop's URL handler; whether it succeeds is not
    // looked at.
    if (FOpenUrl) FOpenUrl(QUrl(FSiteAddress + QLatin1Char('/')));
}

const QImage& TAboutWindow::Picture() const {
    return FPicture->Image();
}

void TAboutWindow::DrawNextFrame() {
    QImage& bitmap = FPicture->Surface();
    const TWhirlFrame frame = WhirlFrame(bitmap.width(), bitmap.height(), FPhase);

    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const TWhirlPolygon& polygon : frame) {
        const QColor color = ToQColor(polygon.color);
        painter.setPen(color);
        painter.setBrush(color);
        std::array<QPoint, 4> points;
        for (std::size_t k = 0; k < points.size(); ++k)
            points[k] = QPoint(polygon.points[k].x, polygon.points[k].y);
        painter.drawPolygon(points.data(), static_cast<int>(points.size()));
    }
    painter.end();
    FPicture->update();
}

}  // namespace geomer
