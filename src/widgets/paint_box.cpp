#include "widgets/paint_box.hpp"

#include <QPaintEvent>
#include <QPainter>

#include "widgets/guard.hpp"

namespace geomer {

namespace {

// How much white lies over a faded picture (of 255): black lines show as a
// light grey, colours as their pastel.
constexpr int kFadeAlpha = 170;

}  // namespace

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TPaintBox::Draw(const std::function<void(QPainter&)>& draw) {
    if (!EnsureBacking()) return;
    WhitenIfBlank();
    {
        QPainter painter(&FBacking);
        draw(painter);
    }
    // Inside a paint event the image is copied to the screen when the
    // handler returns; outside one, ask for the copy now.
    if (!FInPaint) update();
}

void TPaintBox::Invalidate() {
    FNeedsRepaint = true;
    update();
}

void TPaintBox::SetFaded(bool faded) {
    if (FFaded == faded) return;
    FFaded = faded;
    update();
}

bool TPaintBox::EnsureBacking() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (pixels.isEmpty()) {
        FBacking = QImage();
        return false;
    }
    if (FBacking.size() != pixels || FBacking.devicePixelRatio() != ratio) {
        FBacking = QImage(pixels, QImage::Format_RGB32);
        FBacking.setDevicePixelRatio(ratio);
        FBlank = true;
        FNeedsRepaint = true;
    }
    return true;
}

void TPaintBox::WhitenIfBlank() const {
    if (!FBlank) return;
    FBlank = false;
    FBacking.fill(Qt::white);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    QPainter screen(this);
    if (!EnsureBacking()) return;
    if (FNeedsRepaint) {
        FNeedsRepaint = false;
        FBlank = true;
        if (OnPaint) {
            FInPaint = true;
            TDeferMessageBoxes defer;
            Guard([&] { OnPaint(); });
            FInPaint = false;
        }
    }
    if (FBlank) {
        // Nothing drawn since the picture was last blanked: white, without
        // writing the image (a new one's memory is not even touched yet).
        screen.fillRect(event->rect(), Qt::white);
        return;
    }
    screen.drawImage(event->rect(), FBacking,
                     QRectF(QPointF(event->rect().topLeft()) * FBacking.devicePixelRatio(),
                            QSizeF(event->rect().size()) * FBacking.devicePixelRatio()));
    if (FFaded) {
        QColor veil(Qt::white);
        veil.setAlpha(kFadeAlpha);
        screen.fillRect(event->rect(), veil);
    }
}

void TPaintBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Invalidate();
}

}  // namespace geomer
