/*
 * Draws the scene's shapes and text either into a paint box or, when FBox is null, straight onto
 * the painter FPainter, with FSize and FFont standing in for the box's size and font. The shape
 * and text methods settle corners, empty input and pen position first, then pass a drawing
 * function to Paint, which applies the pen and brush from FState and picks the target. Ellipses
 * and slanted lines also ask Paint for smoothing, which Smooth grants only to a box on a dense
 * enough screen.
 */
#include "ui/painter_canvas.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <utility>

#include "ui/color.hpp"
#include "widgets/paint_box.hpp"

namespace geomer {

namespace {

// Corners in either order -> x1 <= x2, y1 <= y2.
void Normalise(int& x1, int& y1, int& x2, int& y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
}

// The half-open box x1 .. x2 - 1 as a rectangle through the centres of its
// outermost pixels, where a one-pixel pen paints exactly those pixels.
QRectF OutlineRect(int x1, int y1, int x2, int y2) {
    return QRectF(x1 + 0.5, y1 + 0.5, static_cast<qreal>(x2) - x1 - 1, static_cast<qreal>(y2) - y1 - 1);
}

// From this device pixel ratio up, a pixel has enough device pixels for
// antialiasing to smooth a slant without blurring it.
constexpr qreal kSmoothRatio = 1.5;

}  // namespace

// Without a box the answer is false, so drawing onto a plain painter asks for no antialiasing.
// With one, a ratio of 1.25 stays unsmoothed and 1.5 is smoothed.
bool TPainterCanvas::Smooth() const {
    return FBox != nullptr && FBox->devicePixelRatioF() >= kSmoothRatio;
}

int TPainterCanvas::Width() const {
    return FBox != nullptr ? FBox->width() : FSize.width();
}
int TPainterCanvas::Height() const {
    return FBox != nullptr ? FBox->height() : FSize.height();
}

QFont TPainterCanvas::Font() const {
    return FBox != nullptr ? FBox->font() : FFont;
}

void TPainterCanvas::Paint(const std::function<void(QPainter&)>& draw, bool curved) {
    // Shared by both targets, so a box and a plain painter get the same pen, brush and rendering
    // hint before the shape is drawn.
    const auto setUp = [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, curved && Smooth());
        if (FState.penStyle == TPenStyle::psSolid) {
            QPen pen(ToQColor(FState.penColor), FState.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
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
    };
    if (FBox != nullptr) {
        FBox->Draw(setUp);
        return;
    }
    // This painter belongs to a longer drawing: save and restore keep the pen, brush, font, hint
    // and the clip set by LineTo from leaking into what is drawn on it next. FPainter must not be
    // null here.
    FPainter->save();
    setUp(*FPainter);
    FPainter->restore();
}

void TPainterCanvas::MoveTo(int x, int y) {
    FState.penX = x;
    FState.penY = y;
}

void TPainterCanvas::LineTo(int x, int y) {
    const int x0 = FState.penX;
    const int y0 = FState.penY;
    // Updated ahead of the early return, so a clear pen still moves the position; x0 and y0 keep
    // the start for the drawing below.
    FState.penX = x;
    FState.penY = y;
    if (FState.penStyle == TPenStyle::psClear || (x0 == x && y0 == y)) return;
    // The last argument marks a slant: (0, 0) to (10, 5) may be smoothed, while (0, 0) to (10, 0)
    // is level and stays on whole pixels without it.
    Paint(
            [&](QPainter& p) {
                // The square cap covers both end pixels; the clip takes the last one out.
                const QRect all(0, 0, Width(), Height());
                p.setClipRegion(QRegion(all).subtracted(QRegion(x, y, 1, 1)));
                p.drawLine(QPointF(x0 + 0.5, y0 + 0.5), QPointF(x + 0.5, y + 0.5));
            },
            x0 != x && y0 != y);
}

void TPainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Normalise(x1, y1, x2, y2);
    if (x2 == x1 || y2 == y1) return;
    Paint(
            [&](QPainter& p) {
                if (FState.penStyle == TPenStyle::psSolid) {
                    p.drawEllipse(OutlineRect(x1, y1, x2, y2));
                } else {
                    // With no outline the path follows the box's edges instead of pixel centres,
                    // so the fill reaches the full width x2 - x1.
                    p.drawEllipse(QRectF(x1, y1, x2 - x1, y2 - y1));
                }
            },
            true);
}

void TPainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Normalise(x1, y1, x2, y2);
    if (x2 == x1 || y2 == y1) return;
    Paint([&](QPainter& p) {
        if (FState.brushStyle == TBrushStyle::bsSolid) {
            p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), ToQColor(FState.brushColor));
        }
        if (FState.penStyle == TPenStyle::psSolid) {
            // Stops drawRect from painting the brush again over the fill above.
            p.setBrush(Qt::NoBrush);
            p.drawRect(OutlineRect(x1, y1, x2, y2));
        }
    });
}

void TPainterCanvas::TextOut(int x, int y, const std::string& text) {
    if (text.empty()) return;
    const QString s = QString::fromStdString(text);
    Paint([&](QPainter& p) {
        const QFont font = Font();
        p.setFont(font);
        const QFontMetrics metrics(font);
        if (FState.brushStyle == TBrushStyle::bsSolid) {
            p.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()),
                       ToQColor(FState.brushColor));
        }
        // Text is black whatever the pen colour, and appears even when the pen is clear.
        p.setPen(Qt::black);
        p.drawText(QPointF(x, y + metrics.ascent()), s);
    });
}

}  // namespace geomer
