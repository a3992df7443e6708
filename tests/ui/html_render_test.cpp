// The page of geomer-calc --html as a browser draws it: headless Chromium
// renders it to a PNG, in which the figure and the formulas must be found.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

#include "file_bytes.hpp"

namespace {

using geomer::test::ReadAll;
using geomer::test::WriteAll;

constexpr int kPageWidth = 900;
constexpr int kPageHeight = 1400;
// The figure's area on the page: the drawing area (353 x 450) after the
// page's margin, with room to spare.
constexpr int kFigureRight = 400;
constexpr int kFigureBottom = 500;
// The side AB of the triangle below spans 295 pixels of one row.
constexpr int kBaseAtLeast = 250;
constexpr int kDark = 64;
constexpr int kProcessMs = 120000;

bool IsDark(QRgb c) {
    return qRed(c) < kDark && qGreen(c) < kDark && qBlue(c) < kDark;
}
bool IsWhite(QRgb c) {
    return c == qRgb(255, 255, 255);
}

class HtmlRender : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString Path(const QString& name) const { return dir.filePath(name); }

    static void Run(const QString& program, const QStringList& args) {
        QProcess process;
        process.start(program, args);
        ASSERT_TRUE(process.waitForStarted(kProcessMs)) << program.toStdString() << " did not start";
        ASSERT_TRUE(process.waitForFinished(kProcessMs)) << program.toStdString() << " did not finish";
        ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    // The page `name` as headless Chromium draws it (its own profile, so
    // that runs side by side do not share one).
    QImage Render(const QString& name) {
        const QString png = Path(name + QStringLiteral(".png"));
        Run(QStringLiteral("chromium"),
            {QStringLiteral("--headless"), QStringLiteral("--disable-gpu"), QStringLiteral("--no-sandbox"),
             QStringLiteral("--hide-scrollbars"),
             QStringLiteral("--user-data-dir=") + Path(QStringLiteral("profile")),
             QStringLiteral("--screenshot=") + png,
             QStringLiteral("--window-size=%1,%2").arg(kPageWidth).arg(kPageHeight),
             QStringLiteral("file://") + Path(name)});
        QImage image(png);
        EXPECT_FALSE(image.isNull()) << png.toStdString();
        return image.convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir dir;
};

// Pixels that are not white in the rows below the figure.
int ReportInk(const QImage& image) {
    int ink = 0;
    for (int y = kFigureBottom; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += !IsWhite(image.pixel(x, y));
    return ink;
}

TEST_F(HtmlRender, ChromiumDrawsTheFigureAndTheFormulas) {
    const QString page = Path(QStringLiteral("report.html"));
    Run(QStringLiteral(GEOMER_CALC_BINARY),
        {QStringLiteral("--steps"), QStringLiteral("--separator"), QStringLiteral(","),
         QStringLiteral("--html"), page, QStringLiteral("coord"), QStringLiteral("0"), QStringLiteral("0"),
         QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("3")});
    const QImage drawn = Render(QStringLiteral("report.html"));
    ASSERT_EQ(drawn.size(), QSize(kPageWidth, kPageHeight));

    // The figure: the long side AB drawn in the triangle's black in one row.
    int longest = 0;
    for (int y = 0; y < kFigureBottom; ++y) {
        int dark = 0;
        for (int x = 0; x < kFigureRight; ++x) dark += IsDark(drawn.pixel(x, y));
        longest = std::max(longest, dark);
    }
    EXPECT_GE(longest, kBaseAtLeast);

    // The formulas: the same page with the math set as plain text, and
    // without it.  MathML laid out (roots, squares as superscripts) draws
    // otherwise than its text, and draws something.
    const QByteArray html = ReadAll(page);
    ASSERT_TRUE(html.contains("<math>"));
    QByteArray asText = html;
    asText.replace("<math>", "<span>").replace("</math>", "</span>");
    WriteAll(Path(QStringLiteral("text.html")), asText);
    QByteArray without = html;
    for (qsizetype at = without.indexOf("<math>"); at >= 0; at = without.indexOf("<math>", at)) {
        const qsizetype end = without.indexOf("</math>", at);
        ASSERT_GT(end, at);
        without.remove(at, end + qsizetype(sizeof "</math>" - 1) - at);
    }
    WriteAll(Path(QStringLiteral("without.html")), without);

    const QImage plain = Render(QStringLiteral("text.html"));
    const QImage bare = Render(QStringLiteral("without.html"));
    int differing = 0;
    for (int y = kFigureBottom; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x) differing += drawn.pixel(x, y) != plain.pixel(x, y);
    constexpr int kSomeFormulas = 1000;
    EXPECT_GT(differing, kSomeFormulas);
    EXPECT_GT(ReportInk(drawn), ReportInk(bare) + kSomeFormulas);
}

}  // namespace
