#pragma once
// The report on paper.  Every page has a header line (the program, the date,
// the triangle's input) and "Страница N из M" at its foot; the first page
// has the figure at the top, fitted to the page's width and at most
// kPrintFigureShare of its height; the report's lines follow in their
// printed size, over as many pages as they need, a line never split
// between two pages.  The print preview shows the very same pages.

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace geomer {

class TDrawScene;
struct TFigureArea;

inline constexpr double kPrintFigureShare = 0.45;

// What goes on paper: the header line, the report's lines and their font
// at its printed size (in points).
struct TPrintedReport {
    QString header;
    QStringList lines;
    QFont font;
};

// The header line: "Геомер · 16.12.2026 · A(0; 0), B(4; 0), C(0; 3)".
QString PrintHeader(const QString& date, const QString& input);

class TReportPages {
public:
    // Lays `report` out on pages whose printable area is `page` in the
    // coordinates of `painter` (whose device measures the text);
    // `figureArea` is the drawing area's size, empty when there is no
    // figure to print.
    TReportPages(const TPrintedReport& report, QPainter& painter, const QRectF& page,
                 const QSizeF& figureArea);

    int Count() const { return static_cast<int>(FPages.size()); }
    // The report's lines on page `index`, in order.
    QStringList Lines(int index) const;
    // "Страница 2 из 3".
    QString Footer(int index) const;
    // Where the figure goes on the first page.
    QRectF FigureRect() const { return FFigure; }

    // Paints page `index`: header, the figure on the first page, its lines
    // and the footer.
    void Paint(QPainter& painter, int index, TDrawScene& scene, const TFigureArea& area) const;

private:
    struct TPlaced {
        int line;
        QRectF rect;
    };
    TPrintedReport FReport;
    QRectF FPage;
    QRectF FHeader;
    QRectF FFooter;
    QRectF FFigure;
    std::vector<std::vector<TPlaced>> FPages;
};

// Every page onto `device` through `painter` (begun on it), a new page
// between each two.  Returns the number of pages.
int PrintReportPages(QPagedPaintDevice& device, QPainter& painter, const QRectF& page,
                     const TPrintedReport& report, TDrawScene& scene, const TFigureArea& area);

}  // namespace geomer
