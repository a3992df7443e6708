#include "ui/figure_export.hpp"

#include <QFontInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <zlib.h>

#include "scene/scene.hpp"
#include "scene/svg_canvas.hpp"
#include "ui/application.hpp"
#include "ui/painter_canvas.hpp"

namespace geomer {

namespace {

// The logical pixel of the screen, in dots per inch and in points.
constexpr int kScreenDpi = 96;
constexpr double kPointsPerPixel = 72.0 / kScreenDpi;
// The PNG is written here rather than by Qt's writer, which tries every
// filter on every row and takes three times as long at 4x.  Each row is
// stored as its difference from the row above (filter "Up"), which turns
// the white background into zeros, and deflated at zlib's fastest level.
constexpr unsigned char kPngFilterUp = 2;
constexpr int kPngDeflateLevel = 1;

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

// PNG pieces: big-endian 32-bit numbers and chunks (length, type, data, CRC).
void AppendBigEndian(QByteArray& out, quint32 value) {
    constexpr int kByteBits = 8;
    for (int shift = 3 * kByteBits; shift >= 0; shift -= kByteBits)
        out.append(static_cast<char>((value >> shift) & 0xFFU));
}

void AppendChunk(QByteArray& out, const char (&type)[5], const QByteArray& data) {
    AppendBigEndian(out, static_cast<quint32>(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    const auto* checked = reinterpret_cast<const Bytef*>(out.constData() + start);
    AppendBigEndian(out, static_cast<quint32>(crc32(0, checked, static_cast<uInt>(out.size() - start))));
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
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::size_t>(rgb.width());
    const auto height = static_cast<std::size_t>(rgb.height());
    constexpr std::size_t kChannels = 3;
    const std::size_t rowBytes = kChannels * width;

    z_stream zip{};
    if (deflateInit(&zip, kPngDeflateLevel) != Z_OK) return {};
    QByteArray pixels;
    pixels.resize(static_cast<qsizetype>(deflateBound(&zip, static_cast<uLong>((1 + rowBytes) * height))));
    zip.next_out = reinterpret_cast<Bytef*>(pixels.data());
    zip.avail_out = static_cast<uInt>(pixels.size());
    std::vector<unsigned char> filtered(1 + rowBytes);
    std::vector<unsigned char> above(rowBytes, 0);
    std::vector<unsigned char> row(rowBytes);
    filtered[0] = kPngFilterUp;
    for (std::size_t y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(static_cast<int>(y)));
        for (std::size_t x = 0; x < width; ++x) {
            row[kChannels * x] = static_cast<unsigned char>(qRed(in[x]));
            row[kChannels * x + 1] = static_cast<unsigned char>(qGreen(in[x]));
            row[kChannels * x + 2] = static_cast<unsigned char>(qBlue(in[x]));
        }
        for (std::size_t i = 0; i < rowBytes; ++i)
            filtered[1 + i] = static_cast<unsigned char>(row[i] - above[i]);
        std::swap(above, row);
        zip.next_in = filtered.data();
        zip.avail_in = static_cast<uInt>(filtered.size());
        deflate(&zip, y + 1 == height ? Z_FINISH : Z_NO_FLUSH);
    }
    if (height == 0) deflate(&zip, Z_FINISH);
    pixels.resize(static_cast<qsizetype>(zip.total_out));
    deflateEnd(&zip);

    QByteArray header;
    AppendBigEndian(header, static_cast<quint32>(width));
    AppendBigEndian(header, static_cast<quint32>(height));
    constexpr char kBitDepth = 8;
    constexpr char kTrueColour = 2;
    header.append(kBitDepth).append(kTrueColour).append(3, '\0');  // deflate, adaptive filters, no interlace
    QByteArray png("\x89PNG\r\n\x1A\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", pixels);
    AppendChunk(png, "IEND", QByteArray());
    return png;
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
    PaintFigureInto(painter, QRectF(QPointF(0, 0), QSizeF(area.size)), scene, area);
    return painter.end();
}

void PaintFigureInto(QPainter& painter, const QRectF& target, TDrawScene& scene, const TFigureArea& area) {
    if (area.size.isEmpty()) return;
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

}  // namespace geomer
