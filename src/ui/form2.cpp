#include "ui/form2.hpp"

#include "geomer/version.hpp"

#include <QDesktopServices>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QHideEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QShowEvent>
#include <QTimer>

namespace geomer {

TWhirlPhase WhirlPhase;

namespace {

constexpr int kClientWidth = 362;
constexpr int kClientHeight = 187;
constexpr int kMargin = 8;  // left of the picture; kept on the right as well

const QColor kLinkColor(0, 0, 255);   // clBlue
const QColor kHoverColor(255, 0, 0);  // clRed

// Tahoma where it is installed, otherwise the desktop's sans-serif face.
QFont AboutFont(int pixelSize) {
    static const bool haveTahoma = QFontDatabase::families().contains(QStringLiteral("Tahoma"));
    QFont font;
    if (haveTahoma) {
        font = QFont(QStringLiteral("Tahoma"));
    } else {
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setStyleHint(QFont::SansSerif);
    }
    font.setPixelSize(pixelSize);
    return font;
}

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

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect place,
                  Qt::Alignment horizontal, bool wrap) {
    auto* label = new QLabel(parent);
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

// --- TImage -----------------------------------------------------------------

TImage::TImage(QWidget* parent) : QWidget(parent) {}

QImage& TImage::Picture() {
    if (FPicture.isNull()) {
        FPicture = QImage(size(), QImage::Format_RGB32);
        FPicture.fill(Qt::white);
    }
    return FPicture;
}

void TImage::paintEvent(QPaintEvent*) {
    if (FPicture.isNull()) return;  // no picture yet: the window's face shows
    QPainter painter(this);
    painter.drawImage(0, 0, FPicture);
}

// --- TForm2 -----------------------------------------------------------------

TForm2::TForm2(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                             Qt::MSWindowsFixedSizeDialogHint),
      FSiteAddress(QString::fromUtf8(kWebsite)),
      FOpenUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("О программе"));
    setFont(AboutFont(11));
    setFixedSize(kClientWidth, kClientHeight);
    setSizeGripEnabled(false);

    Image1 = new TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 8, 170, 170);

    Label1 = MakeLabel(this, "Label1", QStringLiteral("ГЕОМЕР"), {194, 8, 155, 13}, Qt::AlignLeft, false);
    QFont titleFont = AboutFont(13);
    titleFont.setBold(true);
    Label1->setFont(titleFont);

    Label2 = MakeLabel(this, "Label2",
                       QStringLiteral("Программа предназначена для расчета основных элементов треугольника"),
                       {201, 26, 138, 39}, Qt::AlignHCenter, true);

    Label4 = MakeLabel(this, "Label4", QStringLiteral("Версия ") + QString::fromUtf8(kVersionShort),
                       {244, 69, 73, 13}, Qt::AlignLeft, false);
    QFont versionFont = AboutFont(11);
    versionFont.setItalic(true);
    Label4->setFont(versionFont);

    Label3 = MakeLabel(this, "Label3",
                       QStringLiteral("Найти подобные программы, а также оставить комментарии и предложения "
                                      "по данной программе можно  на сайте разработки "),
                       {199, 91, 151, 65}, Qt::AlignHCenter, true);

    // The link; its size follows the address (see FitTexts).
    Label5 = MakeLabel(this, "Label5", FSiteAddress, {204, 160, 132, 19}, Qt::AlignLeft, false);
    QFont linkFont = AboutFont(16);
    linkFont.setUnderline(false);
    Label5->setFont(linkFont);
    Label5->setCursor(Qt::PointingHandCursor);
    SetTextColor(Label5, kLinkColor);
    Label5->installEventFilter(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(30);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(Timer1); });
}

// Measuring a text loads its face and size, a few milliseconds each for the
// bold, italic and link fonts.  Done once, just before the window is first
// shown (or when it is polished on its own), so that starting the program does
// not pay for a window that may never be opened.
void TForm2::FitTexts() {
    if (FTextsFitted) return;
    FTextsFitted = true;
    for (QLabel* label : {Label1, Label2, Label4, Label3}) FitFont(label, label->width());
    FitFont(Label5, kClientWidth - kMargin - Label5->x());
    Label5->adjustSize();
}

bool TForm2::event(QEvent* event) {
    // An owner polishes all its children, this window among them, when it is
    // shown itself; while the owner has not been shown yet, such a polish says
    // nothing about this window being opened, and the fitting waits for
    // setVisible().
    if (event->type() == QEvent::Polish) {
        const QWidget* owner = parentWidget();
        if (owner == nullptr || owner->isVisible()) FitTexts();
    }
    return QDialog::event(event);
}

void TForm2::setVisible(bool visible) {
    if (visible) FitTexts();
    QDialog::setVisible(visible);
}

int TForm2::ShowModal() {
    return exec();
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label5) {
        switch (event->type()) {
            case QEvent::Enter: Label5MouseEnter(Label5); break;
            case QEvent::Leave: Label5MouseLeave(Label5); break;
            case QEvent::MouseButtonRelease: {
                // A click: the left button let go over the link.
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() == Qt::LeftButton && Label5->rect().contains(mouse->position().toPoint()))
                    Label5Click(Label5);
                break;
            }
            default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm2::showEvent(QShowEvent* event) {
    // QDialog centres itself over its owner on every (non-spontaneous) show.
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow(this);
}

void TForm2::hideEvent(QHideEvent* event) {
    // Every way of closing the modal window (close button, Escape, done())
    // ends in a hide; a spontaneous one (the desktop unmapping it) is not a close.
    if (!event->spontaneous()) FormClose(this);
    QDialog::hideEvent(event);
}

void TForm2::FormShow(QObject*) {
    Timer1->start();
}

void TForm2::FormClose(QObject*) {
    Timer1->stop();
}

void TForm2::Timer1Timer(QObject*) {
    DrawWhirl();
}

void TForm2::Label5MouseEnter(QObject*) {
    SetTextColor(Label5, kHoverColor);
}

void TForm2::Label5MouseLeave(QObject*) {
    SetTextColor(Label5, kLinkColor);
}

void TForm2::Label5Click(QObject*) {
    // Handed straight to the desktop's URL handler; whether it succeeds is not
    // looked at.
    if (FOpenUrl) FOpenUrl(QUrl(FSiteAddress + QLatin1Char('/')));
}

void TForm2::DrawWhirl() {
    QImage& bitmap = Image1->Picture();
    const TWhirlFrame frame = WhirlFrame(bitmap.width(), bitmap.height(), WhirlPhase);

    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const TWhirlPolygon& polygon : frame) {
        const QColor color(polygon.color & 0xFF, (polygon.color >> 8) & 0xFF, (polygon.color >> 16) & 0xFF);
        painter.setPen(color);
        painter.setBrush(color);
        QPoint points[4];
        for (int k = 0; k < 4; ++k) points[k] = QPoint(polygon.points[k].x, polygon.points[k].y);
        painter.drawPolygon(points, 4);
    }
    painter.end();
    Image1->update();
}

}  // namespace geomer
