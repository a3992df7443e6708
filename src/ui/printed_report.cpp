/*
 * Measures the report once, keeps the result as rectangles, and paints pages from them with a
 * QPainter. The TReportPages constructor does all the placing of header, footer, figure and lines;
 * Paint only reads what it stored, so pages can be painted in any order and more than once.
 * PrintReportPages builds one layout and walks through its pages in sequence. The rectangles hold
 * only for a painter with the coordinates and resolution they were measured in.
 */
#include "ui/printed_report.hpp"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cstddef>

#include "scene/scene.hpp"
#include "ui/application.hpp"
#include "ui/figure_export.hpp"

namespace geomer {

namespace {

// Used both to measure and to draw the lines: with other flags in one place the text would wrap
// differently from the height reserved for it.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
// The header and the footer take this many lines of the report's font,
// their own line and the space that keeps them off the report.
constexpr double kHeaderLines = 2;
constexpr double kFooterLines = 2;
// Between the figure and the report: one line of the report's font.
constexpr double kFigureGapLines = 1;

}  // namespace

QString PrintHeader(const QString& date, const QString& input) {
    return QStringList{ApplicationTitle(), date, input}.join(QStringLiteral(" \u00B7 "));
}

TReportPages::TReportPages(const TPrintedReport& report, QPainter& painter, const QRectF& page,
                           const QSizeF& figureArea)
    : FReport(report), FPage(page) {
    painter.save();
    painter.setFont(FReport.font);
    // The font's size is in points, so its line height depends on the resolution of the device,
    // which is why the metrics take it.
    const double line = QFontMetricsF(painter.font(), painter.device()).lineSpacing();
    FHeader = QRectF(page.left(), page.top(), page.width(), line);
    FFooter = QRectF(page.left(), page.bottom() - line, page.width(), line);
    const QRectF body = page.adjusted(0, kHeaderLines * line, 0, -kFooterLines * line);

    double top = body.top();
    if (!figureArea.isEmpty() && body.height() > 0) {
        // The smaller scale keeps the proportions within both limits: a 400 x 400 area on a 500 x
        // 800 body gives min(1.25, 0.9) = 0.9, so 360 x 360 with 70 free on either side.
        const double scale = std::min(body.width() / figureArea.width(),
                                      body.height() * kPrintFigureShare / figureArea.height());
        const QSizeF size = figureArea * scale;
        FFigure = QRectF(QPointF(body.left() + (body.width() - size.width()) / 2, body.top()), size);
        top = FFigure.bottom() + kFigureGapLines * line;
    }

    // Made before the loop, so that back() is valid there and even a report without lines has one
    // page.
    FPages.emplace_back();
    for (int i = 0; i < FReport.lines.size(); ++i) {
        const QString& text = FReport.lines[i];
        // A blank line still takes a full line's height. For other text the zero height of the
        // rectangle is no limit: boundingRect wraps at the body's width and returns the height
        // needed.
        const double height =
                text.trimmed().isEmpty()
                        ? line
                        : std::max(line, painter.boundingRect(QRectF(0, 0, body.width(), 0), kTextFlags, text)
                                                 .height());
        // A line goes to the next page when it would pass the foot of this
        // one, unless it is the first of its page (taller than a page: cut).
        if (top + height > body.bottom() && !FPages.back().empty()) {
            FPages.emplace_back();
            top = body.top();
        }
        FPages.back().push_back({i, QRectF(body.left(), top, body.width(), height)});
        top += height;
    }
    painter.restore();
}

QStringList TReportPages::Lines(int index) const {
    QStringList lines;
    if (index < 0 || index >= Count()) return lines;
    for (const TPlaced& placed : FPages[static_cast<std::size_t>(index)]) lines << FReport.lines[placed.line];
    return lines;
}

QString TReportPages::Footer(int index) const {
    return QStringLiteral("Страница %1 из %2").arg(index + 1).arg(Count());
}

void TReportPages::Paint(QPainter& painter, int index, TDrawScene& scene, const TFigureArea& area) const {
    if (index < 0 || index >= Count()) return;
    painter.save();
    // Cuts whatever runs past the page, such as a line taller than it.
    painter.setClipRect(FPage);
    painter.setFont(FReport.font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(painter.font(), painter.device());
    painter.drawText(FHeader, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     metrics.elidedText(FReport.header, Qt::ElideRight, FHeader.width()));
    const double rule = FHeader.bottom() + (metrics.lineSpacing() / 2);
    painter.drawLine(QPointF(FPage.left(), rule), QPointF(FPage.right(), rule));
    if (index == 0 && !FFigure.isEmpty()) PaintFigureInto(painter, FFigure, scene, area);
    for (const TPlaced& placed : FPages[static_cast<std::size_t>(index)])
        painter.drawText(placed.rect, kTextFlags, FReport.lines[placed.line]);
    painter.drawText(FFooter, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, Footer(index));
    painter.restore();
}

int PrintReportPages(QPagedPaintDevice& device, QPainter& painter, const QRectF& page,
                     const TPrintedReport& report, TDrawScene& scene, const TFigureArea& area) {
    const TReportPages pages(report, painter, page, QSizeF(area.size));
    for (int i = 0; i < pages.Count(); ++i) {
        // The painter already stands on the first page, so only later ones need a new page. On
        // failure, i is the number of pages painted so far.
        if (i > 0 && !device.newPage()) return i;
        pages.Paint(painter, i, scene, area);
    }
    return pages.Count();
}

}  // namespace geomer
