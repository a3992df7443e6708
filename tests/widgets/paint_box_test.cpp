// The drawing area: drawing outside a paint event reaches the picture and
// the screen at once; a repaint starts white and calls the owner's handler;
// a handler that throws shows its box only after the paint.

#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>

#include <memory>
#include <stdexcept>

#include "widgets/paint_box.hpp"
#include "widgets_test_support.hpp"

namespace geomer::test {
namespace {

// Drives a shown 20 by 10 TPaintBox and compares single pixels of two things: Backing(), the
// picture the box keeps, and Shown(), what the widget renders. The fixture's handler fills a blue
// corner and counts its calls in `paints`, which tells a repaint through the handler from one
// served by the kept picture. Repaints arrive through the event loop, hence the qWaitFor calls
// before their results are read.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;

class PaintBox : public ::testing::Test {
protected:
    // App() comes first because Qt needs an application object before any widget. The handler is
    // set before show() so that the first paint reaches it, and waiting for that paint lets every
    // test count on from 1.
    void SetUp() override {
        App();
        box = std::make_unique<TPaintBox>();
        box->resize(20, 10);
        box->OnPaint = [this] {
            ++paints;
            box->Draw([](QPainter& p) { p.fillRect(0, 0, 5, 5, Qt::blue); });
        };
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return paints == 1; }, 2000));
    }

    // grab() renders the widget afresh instead of reading the screen, and must do so without
    // calling the handler, or the counts in `paints` would be off.
    QRgb Shown(int x, int y) const { return box->grab().toImage().pixel(x, y); }

    // Declared before `box`, so it is destroyed after it and still records while the widget goes
    // away.
    TBoxRecorder boxes;
    std::unique_ptr<TPaintBox> box;
    int paints = 0;
};

TEST_F(PaintBox, FirstPaintIsWhiteWithTheHandlersDrawing) {
    EXPECT_EQ(box->Backing().pixel(2, 2), kBlue);
    EXPECT_EQ(box->Backing().pixel(10, 2), kWhite);
    EXPECT_EQ(Shown(2, 2), kBlue);
}

TEST_F(PaintBox, DrawingOutsideAPaintKeepsThePictureAndShowsWithoutTheHandler) {
    box->Draw([](QPainter& p) { p.fillRect(10, 0, 5, 5, Qt::red); });
    EXPECT_EQ(box->Backing().pixel(12, 2), kRed);
    EXPECT_EQ(box->Backing().pixel(2, 2), kBlue) << "what was there stays";
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(12, 2) == kRed; }, 2000));
    // Still 1: the red came from the kept picture, not from another run of the handler.
    EXPECT_EQ(paints, 1);
}

TEST_F(PaintBox, InvalidateAndResizeRepaintFromWhite) {
    box->Draw([](QPainter& p) { p.fillRect(10, 0, 5, 5, Qt::red); });
    box->Invalidate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return paints == 2; }, 2000));
    EXPECT_EQ(box->Backing().pixel(12, 2), kWhite);
    EXPECT_EQ(box->Backing().pixel(2, 2), kBlue);

    box->resize(30, 12);
    ASSERT_TRUE(QTest::qWaitFor([&] { return paints == 3; }, 2000));
    // The picture is sized in device pixels: 30 by 12 at ratio 1, 60 by 24 at ratio 2.
    EXPECT_EQ(box->Backing().size(), QSize(30, 12) * box->devicePixelRatio());
}

// A repaint whose handler draws nothing shows white, on the screen and in
// the picture, where the last drawing was.
TEST_F(PaintBox, RepaintWithoutDrawingIsWhite) {
    // The replacement still counts, since the wait below depends on it.
    box->OnPaint = [this] { ++paints; };
    box->Invalidate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return paints == 2; }, 2000));
    EXPECT_EQ(Shown(2, 2), kWhite);
    EXPECT_EQ(Shown(19, 9), kWhite);
    EXPECT_EQ(box->Backing().pixel(2, 2), kWhite);

    box->Draw([](QPainter& p) { p.fillRect(10, 0, 5, 5, Qt::red); });
    EXPECT_EQ(box->Backing().pixel(12, 2), kRed);
    EXPECT_EQ(box->Backing().pixel(2, 2), kWhite) << "drawing on a blank picture starts from white";
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(12, 2) == kRed && Shown(2, 2) == kWhite; }, 2000));
}

TEST_F(PaintBox, NoAreaNoDrawing) {
    box->resize(0, 0);
    bool drawn = false;
    box->Draw([&](QPainter&) { drawn = true; });
    EXPECT_FALSE(drawn);
    EXPECT_TRUE(box->Backing().isNull());
}

TEST_F(PaintBox, HandlerThatThrowsShowsItsBoxAfterThePaint) {
    // Starts at -1 so that 0 also proves the handler got past the guarded step.
    int boxesDuringPaint = -1;
    box->OnPaint = [&] {
        box->Draw([](QPainter& p) { p.fillRect(0, 0, 5, 5, Qt::red); });
        Guard([] { throw std::runtime_error("inner"); });  // a guarded step inside the handler
        boxesDuringPaint = static_cast<int>(boxes.Boxes().size());
        throw std::runtime_error("paint failed");
    };
    box->Invalidate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.Boxes().size() == 2; }, 2000));
    EXPECT_EQ(boxesDuringPaint, 0) << "no modal box inside the paint";
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("inner"));
    EXPECT_EQ(boxes.Boxes()[1].text, QStringLiteral("paint failed"));
    EXPECT_EQ(box->Backing().pixel(2, 2), kRed) << "what was drawn before the fault stays";
}

}  // namespace
}  // namespace geomer::test
