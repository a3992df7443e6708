#pragma once
// Copies of the figure outside the window, each drawn by the scene through
// the same drawing calls as the screen: an image at 1x to 4x the drawing
// area's size, an SVG document, a one-page PDF, and the printed page with
// the figure fitted above the report.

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

// The printed page: the figure, fitted to the page's width and at most
// kPrintFigureShare of its height, above the report's text, which is
// scaled down when it would not fit in the rest of the page.  `page` is in
// the painter's coordinates.
inline constexpr double kPrintFigureShare = 0.55;
void PaintPrintPage(QPainter& painter, const QRectF& page, TDrawScene& scene, const TFigureArea& area,
                    const QString& report, const QFont& reportFont);

}  // namespace geomer
