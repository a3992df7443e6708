#pragma once
// Copies of the figure outside the window, each drawn by the scene through
// the same drawing calls as the screen: an image at 1x to 4x the drawing
// area's size, an SVG document, a one-page PDF, and the figure on a printed
// page.

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QIODevice;
class QPainter;

namespace geomer {

class TDrawScene;

// The drawing area a copy reproduces: its size in logical pixels and the
// font of its labels.
struct TFigureArea {
    QSize size;
    QFont font;
};

inline constexpr int kMinFigureScale = 1;
inline constexpr int kMaxFigureScale = 4;

// The area at `scale` times its size (kMinFigureScale .. kMaxFigureScale):
// white, with the scene drawn when it is visible.  At 1x the pixels are the
// screen's.
QImage FigureImage(TDrawScene& scene, const TFigureArea& area, int scale);

// The image as PNG bytes (8-bit RGB).
QByteArray PngBytes(const QImage& image);

// The area as an SVG document (UTF-8).
QByteArray FigureSvg(TDrawScene& scene, const TFigureArea& area);

// Writes the area as a one-page vector PDF the size of the area (a logical
// pixel is 1/96 inch) to `device`.  False when the device would not take it.
bool WriteFigurePdf(TDrawScene& scene, const TFigureArea& area, QIODevice& device);

// The figure (white area, then the scene) in the rectangle `target` of
// `painter`, scaled from the area's logical size; its labels keep their
// size against the figure on a device of any resolution.
void PaintFigureInto(QPainter& painter, const QRectF& target, TDrawScene& scene, const TFigureArea& area);

}  // namespace geomer
