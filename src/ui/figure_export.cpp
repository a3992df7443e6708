#include "ui/figure_export.hpp"

#include <QBuffer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImageWriter>
#include <QList>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "scene/scene.hpp"
#include "scene/svg_canvas.hpp"
#include "ui/application.hpp"
#include "ui/painter_canvas.hpp"

namespace geomer {

namespace {

// The logical pixel of the screen, in dots per inch and in points.
constexpr int kScreenDpi = 96;
constexpr double kPointsPerPixel = 72.0 / kScreenDpi;
// Space between the figure and the report on the printed page, as a share
// of the page's height.
constexpr double kPrintGapShare = 0.02;
// Qt's PNG writer turns a quality of 80 into zlib's fastest level (1): the
// figure is mostly white and compresses well anyway, and the fast level
// keeps a 4x export quick.  (90 and above store the image uncompressed.)
constexpr int kPngQuality = 80;
// The most colours a palette image holds.
constexpr qsizetype kPaletteSize = 256;

// Puts the scene on `canvas` for one drawing and back on its own surface
// afterwards, whatever happens.
class TDrawOn {
public:
    TDrawOn(TDrawScene& scene, TCanvas& canvas) : FScene(scene), FOwn(scene.Picture()) {
        FScene.SetPicture(&canvas);
    }
    ~TDrawOn() { FScene.SetPicture(FOwn); }
    TDrawOn(const TDrawOn&) = delete;
    TDrawOn& operator=(const TDrawOn&) = delete;

private:
    TDrawScene& FScene;
    TCanvas* FOwn;
};

void DrawIfVisible(TDrawScene& scene, TCanvas& canvas) {
    if (!scene.Visible()) return;
    const TDrawOn on(scene, canvas);
    scene.Draw();
}

// The font with its size in logical pixels, so that on a device of another
// resolution (a PDF page, a printer) the labels keep their size against the
// figure.
QFont PixelSizedFont(const QFont& font) {
    QFont sized = font;
    sized.setPixelSize(QFontInfo(font).pixelSize());
    return sized;
}

// The figure on `painter` (white area, then the scene) in the rectangle
// `target`, scaled from the area's logical size.
void PaintFigure(QPainter& painter, const QRectF& target, TDrawScene& scene, const TFigureArea& area) {
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / area.size.width(), target.height() / area.size.height());
    const QRect whole(QPoint(0, 0), area.size);
    painter.setClipRect(whole, Qt::IntersectClip);
    painter.fillRect(whole, Qt::white);
    TPainterCanvas canvas(painter, area.size, PixelSizedFont(area.font));
    DrawIfVisible(scene, canvas);
    painter.restore();
}

// The image as an 8-bit palette image with exactly its own colours, when it
// has no more than a palette holds; else a null image.  A figure has a few
// dozen colours (the pens, the brushes, the shades of its antialiased
// labels), and a third of the bytes makes its PNG three times quicker.
QImage ExactPaletteImage(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    QHash<QRgb, uchar> indexOf;
    const int width = rgb.width();
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        // Run by run: one lookup for each run of one colour.
        int x = 0;
        while (x < width) {
            const QRgb colour = in[x];
            auto found = indexOf.constFind(colour);
            if (found == indexOf.constEnd()) {
                if (table.size() == kPaletteSize) return QImage();
                found = indexOf.insert(colour, static_cast<uchar>(table.size()));
                table.append(colour);
            }
            int end = x + 1;
            while (end < width && in[end] == colour) ++end;
            std::memset(out + x, *found, static_cast<std::size_t>(end - x));
            x = end;
        }
    }
    indexed.setColorTable(table);
    return indexed;
}

// The report's text from the top of `textBox`, made smaller until it fits.
void PaintReport(QPainter& painter, const QRectF& textBox, const QString& report, const QFont& reportFont) {
    painter.save();
    painter.setFont(reportFont);
    painter.setPen(Qt::black);
    constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QRectF needed = painter.boundingRect(QRectF(0, 0, textBox.width(), 0), kFlags, report);
    // A long report is made smaller until it fits the rest of the page.
    const double shrink = needed.height() > textBox.height() ? textBox.height() / needed.height() : 1.0;
    painter.translate(textBox.topLeft());
    painter.scale(shrink, shrink);
    painter.drawText(QRectF(0, 0, textBox.width() / shrink, textBox.height() / shrink), kFlags, report);
    painter.restore();
}

}  // namespace

QImage FigureImage(TDrawScene& scene, const TFigureArea& area, int scale) {
    scale = std::clamp(scale, kMinFigureScale, kMaxFigureScale);
    QImage image(area.size * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (image.isNull()) return image;
    // Drawn in logical pixels on an image of `scale` device pixels each, as
    // the screen's picture on a high-density screen.
    image.setDevicePixelRatio(scale);
    {
        QPainter painter(&image);
        TPainterCanvas canvas(painter, area.size, area.font);
        DrawIfVisible(scene, canvas);
    }
    image.setDevicePixelRatio(1);
    return image;
}

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(kPngQuality);
    const QImage palette = ExactPaletteImage(image);
    writer.write(palette.isNull() ? image : palette);
    return bytes;
}

QByteArray FigureSvg(TDrawScene& scene, const TFigureArea& area) {
    TSvgCanvas svg(area.size.width(), area.size.height());
    {
        // The blanking, as a scene clears the drawing area.
        TDrawScene blank;
        blank.SetPicture(&svg);
        blank.Clear();
    }
    DrawIfVisible(scene, svg);
    return QByteArray::fromStdString(svg.Document());
}

bool WriteFigurePdf(TDrawScene& scene, const TFigureArea& area, QIODevice& device) {
    QPdfWriter pdf(&device);
    pdf.setCreator(ApplicationTitle());
    pdf.setTitle(ApplicationTitle());
    pdf.setResolution(kScreenDpi);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setPageSize(QPageSize(QSizeF(area.size) * kPointsPerPixel, QPageSize::Point, QString(),
                              QPageSize::ExactMatch));
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    PaintFigure(painter, QRectF(QPointF(0, 0), QSizeF(area.size)), scene, area);
    return painter.end();
}

void PaintPrintPage(QPainter& painter, const QRectF& page, TDrawScene& scene, const TFigureArea& area,
                    const QString& report, const QFont& reportFont) {
    if (area.size.isEmpty() || page.isEmpty()) return;
    painter.save();
    painter.setClipRect(page);
    // The figure keeps the area's proportions.
    const double figureScale = std::min(page.width() / area.size.width(),
                                        page.height() * kPrintFigureShare / area.size.height());
    const QSizeF figureSize = QSizeF(area.size) * figureScale;
    const QRectF figure(QPointF(page.left() + (page.width() - figureSize.width()) / 2, page.top()),
                        figureSize);
    PaintFigure(painter, figure, scene, area);

    const double gap = page.height() * kPrintGapShare;
    const QRectF textBox(page.left(), figure.bottom() + gap, page.width(),
                         page.bottom() - figure.bottom() - gap);
    if (textBox.height() > 0) PaintReport(painter, textBox, report, reportFont);
    painter.restore();
}

}  // namespace geomer
