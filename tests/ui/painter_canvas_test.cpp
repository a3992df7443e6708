// The drawing area's surface: which pixels each canvas call paints, that a
// drawing made outside a paint event reaches the screen, and how a repaint
// and a resize treat the picture.

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QtMath>

#include <algorithm>

#include "ui/painter_canvas.hpp"
#include "ui_test_support.hpp"
#include "widgets/paint_box.hpp"

namespace geomer::test {
namespace {

class Canvas : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        box = std::make_unique<TPaintBox>();
        surface = std::make_unique<TPainterCanvas>(*box);
        box->resize(40, 30);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        // The first paint makes the picture; drawing before it would be painted over.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !box->Backing().isNull(); }, 2000));
    }

    // Blanks the area through the canvas, as the scene's Clear does.
    void Blank() {
        canvas().SetPenStyle(TPenStyle::psClear);
        canvas().SetBrushColor(clWhite);
        canvas().Rectangle(0, 0, canvas().Width(), canvas().Height());
        canvas().SetPenStyle(TPenStyle::psSolid);
        canvas().SetBrushStyle(TBrushStyle::bsClear);
    }

    TCanvas& canvas() { return *surface; }

    // What the screen shows of the area, once the window system has caught
    // up with the drawing (repaints are delivered on a short timer).
    QImage Screen() {
        QImage shown;
        const bool caughtUp = QTest::qWaitFor(
                [&] {
                    shown = GrabScreen();
                    return shown == box->Backing().convertToFormat(QImage::Format_RGB32);
                },
                2000);
        EXPECT_TRUE(caughtUp) << "the screen does not show what was drawn";
        return shown;
    }

    QImage GrabScreen() const {
        const QPoint at = box->mapToGlobal(QPoint(0, 0));
        return box->screen()
                ->grabWindow(0, at.x(), at.y(), box->width(), box->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
    }

    // The set of painted (non-white) pixels as "x,y" rows, for exact comparisons.
    static std::vector<QPoint> Painted(const QImage& image) {
        std::vector<QPoint> points;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!IsWhite(image.pixel(x, y))) points.emplace_back(x, y);
        return points;
    }

    static QRect Bounds(const std::vector<QPoint>& points) {
        QRect r;
        for (const QPoint& p : points) r |= QRect(p, QSize(1, 1));
        return r;
    }

    std::unique_ptr<TPaintBox> box;
    std::unique_ptr<TPainterCanvas> surface;  // draws on box
};

TEST_F(Canvas, LineToPaintsUpToButNotIncludingTheEndPoint) {
    struct Case {
        QPoint from, to;
        std::vector<QPoint> expected;
    };
    const Case cases[] = {
            {{2, 5}, {6, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
            {{6, 5}, {2, 5}, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
            {{3, 1}, {3, 4}, {{3, 1}, {3, 2}, {3, 3}}},
            {{0, 0}, {4, 4}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
            {{7, 7}, {7, 7}, {}},  // zero length: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.from.x() << "," << c.from.y() << " -> " << c.to.x() << "," << c.to.y());
        Blank();
        canvas().SetPenColor(clBlack);
        canvas().MoveTo(c.from.x(), c.from.y());
        canvas().LineTo(c.to.x(), c.to.y());
        std::vector<QPoint> painted = Painted(Screen());
        std::vector<QPoint> expected = c.expected;
        auto order = [](const QPoint& a, const QPoint& b) {
            return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
        };
        std::sort(painted.begin(), painted.end(), order);
        std::sort(expected.begin(), expected.end(), order);
        EXPECT_EQ(painted, expected);
    }
}

TEST_F(Canvas, ShapesCoverTheirBoxWithoutItsRightAndBottomEdge) {
    struct Case {
        const char* what;
        bool ellipse;
        TPenStyle pen;
        bool filled;
        QRect box;  // as passed: x1, y1 = left top; x2, y2 = right bottom
    };
    const Case cases[] = {
            {"outlined rectangle", false, TPenStyle::psSolid, false, QRect(QPoint(5, 4), QPoint(15, 12))},
            {"filled rectangle without pen", false, TPenStyle::psClear, true,
             QRect(QPoint(5, 4), QPoint(15, 12))},
            {"outlined ellipse", true, TPenStyle::psSolid, false, QRect(QPoint(10, 6), QPoint(30, 20))},
            {"filled ellipse", true, TPenStyle::psSolid, true, QRect(QPoint(10, 6), QPoint(30, 20))},
            {"corners reversed", true, TPenStyle::psSolid, true, QRect(QPoint(30, 20), QPoint(10, 6))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Blank();
        canvas().SetPenStyle(c.pen);
        canvas().SetPenColor(clRed);
        if (c.filled) {
            canvas().SetBrushColor(clBlue);
        } else {
            canvas().SetBrushStyle(TBrushStyle::bsClear);
        }
        const int x1 = c.box.left(), y1 = c.box.top(), x2 = c.box.right(), y2 = c.box.bottom();
        if (c.ellipse) {
            canvas().Ellipse(x1, y1, x2, y2);
        } else {
            canvas().Rectangle(x1, y1, x2, y2);
        }
        const QImage screen = Screen();
        // Painted exactly within min..max-1 on both axes, touching all four sides.
        const QRect expected(QPoint(std::min(x1, x2), std::min(y1, y2)),
                             QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
        EXPECT_EQ(Bounds(Painted(screen)), expected);
        const QRgb centre = screen.pixel(expected.center());
        EXPECT_EQ(centre & 0xFFFFFF, c.filled ? 0x0000FFu : 0xFFFFFFu);
        if (c.pen == TPenStyle::psSolid) {
            EXPECT_EQ(screen.pixel(expected.left(), expected.center().y()) & 0xFFFFFF, 0xFF0000u);
        }
    }
    canvas().SetPenStyle(TPenStyle::psSolid);
}

TEST_F(Canvas, TextIsBlackAtItsTopLeftCornerAndOnlyASolidBrushFillsBehindIt) {
    for (bool solid : {false, true}) {
        SCOPED_TRACE(solid ? "solid brush" : "clear brush");
        Blank();
        if (solid) {
            canvas().SetBrushColor(clLime);
        } else {
            canvas().SetBrushStyle(TBrushStyle::bsClear);
        }
        canvas().SetPenColor(clRed);  // the pen does not colour text
        canvas().TextOut(4, 6, "Om");
        const QImage screen = Screen();
        const QFontMetrics metrics(box->font());
        const QRect textBox(4, 6, metrics.horizontalAdvance("Om"), metrics.height());
        const QRect painted = Bounds(Painted(screen));
        EXPECT_TRUE(textBox.contains(painted))
                << painted.x() << "," << painted.y() << " " << painted.width() << "x" << painted.height();
        bool black = false;
        for (const QPoint& p : Painted(screen)) black = black || IsBlack(screen.pixel(p));
        EXPECT_TRUE(black);
        EXPECT_EQ(screen.pixel(textBox.topLeft()) & 0xFFFFFF, solid ? 0x00FF00u : 0xFFFFFFu);
    }
}

TEST_F(Canvas, DrawingShowsAtOnceAndARepaintStartsWhiteWithTheOwnersHandler) {
    int paints = 0;
    box->OnPaint = [&] {
        ++paints;
        canvas().SetPenColor(clBlue);
        canvas().MoveTo(0, 20);
        canvas().LineTo(40, 20);
    };

    // Drawn outside a paint event: on the screen without any repaint.
    canvas().SetPenColor(clBlack);
    canvas().MoveTo(0, 3);
    canvas().LineTo(40, 3);
    QImage screen = Screen();
    EXPECT_TRUE(IsBlack(screen.pixel(10, 3)));
    EXPECT_EQ(paints, 0);

    // A resize repaints: white first, then the handler's picture.
    box->resize(50, 35);
    screen = Screen();
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(IsWhite(screen.pixel(10, 3)));
    EXPECT_EQ(screen.pixel(30, 20) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(canvas().Width(), 50);
    EXPECT_EQ(canvas().Height(), 35);
}

TEST_F(Canvas, HugeCoordinatesDoNotFail) {
    const int far = 1 << 30;
    canvas().MoveTo(-far, 5);
    canvas().LineTo(far, 5);
    canvas().SetBrushStyle(TBrushStyle::bsClear);
    canvas().Ellipse(-far, -far, far, far);
    canvas().Rectangle(-far, -far, far, far);
    const QImage screen = Screen();
    EXPECT_TRUE(IsBlack(screen.pixel(20, 5)));
}

// Run under QT_SCALE_FACTOR=2 (a separate test entry): the backing image has
// device pixels and a one-pixel straight line is two of them wide, with no blur.
TEST_F(Canvas, DevicePixelRatioKeepsLinesCrisp) {
    const qreal ratio = box->devicePixelRatioF();
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == QStringLiteral("2")) {
        ASSERT_EQ(ratio, 2.0);
    }
    Blank();
    canvas().SetPenColor(clBlack);
    canvas().MoveTo(2, 5);
    canvas().LineTo(10, 5);
    canvas().MoveTo(20, 2);
    canvas().LineTo(20, 12);
    QCoreApplication::processEvents();
    const QImage backing = box->Backing().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(backing.size(), (QSizeF(box->size()) * ratio).toSize());
    const int r = qRound(ratio);
    for (int y = 0; y < backing.height(); ++y)
        for (int x = 0; x < backing.width(); ++x) {
            const QRgb c = backing.pixel(x, y);
            ASSERT_TRUE(IsWhite(c) || IsBlack(c)) << x << "," << y;  // no grey edge pixels
        }
    for (int d = 0; d < r; ++d) {
        EXPECT_TRUE(IsBlack(backing.pixel(2 * r, 5 * r + d)));
        EXPECT_TRUE(IsBlack(backing.pixel(10 * r - 1, 5 * r + d)));
        EXPECT_TRUE(IsWhite(backing.pixel(10 * r, 5 * r + d)));
    }
    EXPECT_TRUE(IsWhite(backing.pixel(5 * r, 5 * r - 1)));
    EXPECT_TRUE(IsWhite(backing.pixel(5 * r, 6 * r)));
}

// Run as well under QT_SCALE_FACTOR=1.5 and 2 (separate test entries): on a
// dense screen circles and slants are smoothed along the pixels they cover at
// ratio 1; below 1.5 every pixel is painted or not.
TEST_F(Canvas, DenseScreensSmoothCirclesAndSlantsInTheirPlaces) {
    const qreal ratio = box->devicePixelRatioF();
    const QString factor = qEnvironmentVariable("QT_SCALE_FACTOR");
    if (!factor.isEmpty()) {
        ASSERT_EQ(ratio, factor.toDouble());
    }
    const bool smooth = ratio >= 1.5;
    Blank();
    canvas().SetPenColor(clBlack);
    canvas().MoveTo(2, 2);
    canvas().LineTo(12, 12);  // slant
    canvas().MoveTo(2, 20);
    canvas().LineTo(14, 20);  // straight
    canvas().Ellipse(18, 4, 37, 23);
    QCoreApplication::processEvents();
    const QImage backing = box->Backing().convertToFormat(QImage::Format_RGB32);

    // The device pixel under the centre of logical pixel (x, y), the darkest
    // one of its block, and the grey (neither white nor black) device pixels
    // of a logical rectangle.
    auto centre = [&](int x, int y) {
        return qGray(backing.pixel(qFloor((x + 0.5) * ratio), qFloor((y + 0.5) * ratio)));
    };
    auto darkest = [&](int x, int y) {
        // The device pixels wholly inside the logical one (at 1.5 a device
        // pixel may straddle two logical ones).
        int dark = 255;
        for (int dy = qCeil(y * ratio); dy < qFloor((y + 1) * ratio); ++dy)
            for (int dx = qCeil(x * ratio); dx < qFloor((x + 1) * ratio); ++dx)
                dark = std::min(dark, qGray(backing.pixel(dx, dy)));
        return dark;
    };
    auto greys = [&](QRect logical) {
        int count = 0;
        for (int y = qFloor(logical.top() * ratio); y < qCeil((logical.bottom() + 1) * ratio); ++y)
            for (int x = qFloor(logical.left() * ratio); x < qCeil((logical.right() + 1) * ratio); ++x) {
                const int g = qGray(backing.pixel(x, y));
                if (g > 0 && g < 255) ++count;
            }
        return count;
    };

    // The slant: dark along the pixels a ratio-1 line paints, the end pixel
    // left out, nothing far off.
    for (int i = 0; i < 10; ++i) EXPECT_LT(centre(2 + i, 2 + i), 128) << i;
    EXPECT_EQ(darkest(12, 12), 255);
    EXPECT_EQ(darkest(9, 3), 255);
    EXPECT_EQ(darkest(3, 9), 255);
    // The circle: dark at its four outermost pixels, nothing outside its box.
    for (const QPoint& p : {QPoint(18, 13), QPoint(36, 13), QPoint(27, 4), QPoint(27, 22)})
        EXPECT_LT(darkest(p.x(), p.y()), 128) << p.x() << "," << p.y();
    for (const QPoint& p : {QPoint(17, 13), QPoint(37, 13), QPoint(27, 3), QPoint(27, 23), QPoint(27, 13)})
        EXPECT_EQ(darkest(p.x(), p.y()), 255) << p.x() << "," << p.y();

    if (smooth) {
        EXPECT_GT(greys({2, 2, 10, 10}), 0) << "the slant is smoothed";
        EXPECT_GT(greys({18, 4, 19, 19}), 0) << "the circle is smoothed";
    } else {
        EXPECT_EQ(greys({0, 0, 40, 30}), 0) << "every pixel painted or not";
    }
    EXPECT_EQ(greys({2, 19, 13, 3}), 0) << "a straight line stays sharp";
}

}  // namespace
}  // namespace geomer::test
