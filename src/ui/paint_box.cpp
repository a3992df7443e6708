/*
 * Keeps the picture in an off-screen image and copies it to the widget. Canvas operations that
 * have something to paint go through TQtCanvas::Paint, which readies the image with EnsureBacking,
 * draws with a fresh painter and ends in Flush. A paint event works on the same image: if
 * FNeedsRepaint is set it whitens the image and runs OnPaint, whose canvas calls come back through
 * Paint, then copies the exposed part to the screen. FState carries pen, brush and pen position
 * between calls, since no painter outlives one operation; FInPaint tells Flush whether to ask for
 * an update.
 */
#include "ui/paint_box.hpp"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <utility>

#include "ui/application.hpp"

namespace geomer {

// Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. The top byte is
// ignored.
QColor ToQColor(TColor color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

namespace {

// Corners in either order -> x1 <= x2, y1 <= y2.
void Normalise(int& x1, int& y1, int& x2, int& y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
}

// The half-open box x1 .. x2 - 1 as a rectangle through the centres of its
// outermost pixels, where a one-pixel pen paints exactly those pixels.
QRectF OutlineRect(int x1, int y1, int x2, int y2) {
    // For x1 = 2 and x2 = 5 the rectangle runs from 2.5 to 4.5, so the pen covers pixels 2, 3 and
    // 4. Widening to qreal before subtracting keeps far-apart corners from overflowing int.
    return QRectF(x1 + 0.5, y1 + 0.5, static_cast<qreal>(x2) - x1 - 1, static_cast<qreal>(y2) - y1 - 1);
}

}  // namespace

// ---------------------------------------------------------------------------
// TQtCanvas

int TQtCanvas::Width() const {
    return FBox.width();
}
int TQtCanvas::Height() const {
    return FBox.height();
}

void TQtCanvas::Paint(const std::function<void(QPainter&)>& draw) {
    if (!FBox.EnsureBacking()) return;
    {
        // The inner block ends the painter before Flush, so nothing is still painting on the image
        // when its copy is asked for.
        QPainter painter(&FBox.FBacking);
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (FState.penStyle == TPenStyle::psSolid) {
            QPen pen(ToQColor(FState.penColor), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
            painter.setPen(pen);
        } else {
            painter.setPen(Qt::NoPen);
        }
        if (FState.brushStyle == TBrushStyle::bsSolid) {
            painter.setBrush(ToQColor(FState.brushColor));
        } else {
            painter.setBrush(Qt::NoBrush);
        }
        draw(painter);
    }
    FBox.Flush();
}

void TQtCanvas::MoveTo(int x, int y) {
    FState.penX = x;
    FState.penY = y;
}

void TQtCanvas::LineTo(int x, int y) {
    const int x0 = FState.penX;
    const int y0 = FState.penY;
    // The position moves even when nothing gets painted, so the next LineTo of a chain starts from
    // the right point.
    FState.penX = x;
    FState.penY = y;
    if (FState.penStyle == TPenStyle::psClear || (x0 == x && y0 == y)) return;
    Paint([&](QPainter& p) {
        // The square cap covers both end pixels; the clip takes the last one out.
        const QRect all(0, 0, Width(), Height());
        // From (2, 3) to (5, 3) this leaves pixels 2, 3 and 4; pixel 5 falls to the next segment.
        p.setClipRegion(QRegion(all).subtracted(QRegion(x, y, 1, 1)));
        p.drawLine(QPointF(x0 + 0.5, y0 + 0.5), QPointF(x + 0.5, y + 0.5));
    });
}

void TQtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Normalise(x1, y1, x2, y2);
    if (x2 == x1 || y2 == y1) return;
    Paint([&](QPainter& p) {
        if (FState.penStyle == TPenStyle::psSolid) {
            p.drawEllipse(OutlineRect(x1, y1, x2, y2));
        } else {
            p.drawEllipse(QRectF(x1, y1, x2 - x1, y2 - y1));
        }
    });
}

void TQtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Normalise(x1, y1, x2, y2);
    if (x2 == x1 || y2 == y1) return;
    Paint([&](QPainter& p) {
        if (FState.brushStyle == TBrushStyle::bsSolid) {
            p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), ToQColor(FState.brushColor));
        }
        if (FState.penStyle == TPenStyle::psSolid) {
            // The inside is filled already; with the brush from Paint still set, drawRect would
            // fill a second time.
            p.setBrush(Qt::NoBrush);
            p.drawRect(OutlineRect(x1, y1, x2, y2));
        }
    });
}

void TQtCanvas::TextOut(int x, int y, const std::string& text) {
    if (text.empty()) return;
    const QString s = QString::fromStdString(text);
    Paint([&](QPainter& p) {
        p.setFont(FBox.font());
        const QFontMetrics metrics(FBox.font());
        if (FState.brushStyle == TBrushStyle::bsSolid) {
            p.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()),
                       ToQColor(FState.brushColor));
        }
        p.setPen(Qt::black);
        // drawText places the baseline, not the top of the line, hence the added ascent.
        p.drawText(QPointF(x, y + metrics.ascent()), s);
    });
}

// ---------------------------------------------------------------------------
// TPaintBox

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent), FCanvas(std::make_unique<TQtCanvas>(*this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

TPaintBox::~TPaintBox() = default;

void TPaintBox::Invalidate() {
    FNeedsRepaint = true;
    update();
}

bool TPaintBox::EnsureBacking() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (pixels.isEmpty()) {
        FBacking = QImage();
        return false;
    }
    // The ratio is compared as well, because an image of the right pixel size with an old ratio
    // would scale the logical coordinates wrongly.
    if (FBacking.size() != pixels || FBacking.devicePixelRatio() != ratio) {
        FBacking = QImage(pixels, QImage::Format_RGB32);
        FBacking.setDevicePixelRatio(ratio);
        FBacking.fill(Qt::white);
        FNeedsRepaint = true;
    }
    return true;
}

void TPaintBox::Flush() {
    // Inside a paint event the image is copied to the screen when the
    // handler returns; outside one, ask for the copy now.
    if (!FInPaint) update();
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    QPainter screen(this);
    if (!EnsureBacking()) return;
    if (FNeedsRepaint) {
        // Cleared before OnPaint runs, so that an Invalidate() made by the handler is kept for
        // another paint event.
        FNeedsRepaint = false;
        FBacking.fill(Qt::white);
        if (OnPaint) {
            FInPaint = true;
            TDeferMessageBoxes defer;
            Guard([&] { OnPaint(this); });
            FInPaint = false;
        }
    }
    // The target is in logical pixels, the source in device pixels: at ratio 2 an exposed 30 x 40
    // area at (10, 20) is read from 60 x 80 pixels at (20, 40).
    screen.drawImage(event->rect(), FBacking,
                     QRectF(QPointF(event->rect().topLeft()) * FBacking.devicePixelRatio(),
                            QSizeF(event->rect().size()) * FBacking.devicePixelRatio()));
}

void TPaintBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Invalidate();
}

}  // namespace geomer
