// Windows kept whole on the screen: moved in from beyond an edge, shrunk
// where larger than the screen, never below their smallest size.

#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "widgets/screen_fit.hpp"
#include "widgets_test_support.hpp"

namespace geomer::test {
namespace {

TEST(ScreenFit, AShownWindowIsMovedAndShrunkIntoTheScreen) {
    App();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* what;
        QRect placed;    // the window's inside, as shown
        QRect expected;  // its frame afterwards; empty: the whole free area
    } cases[] = {
            {"inside already", {100, 100, 300, 200}, {98, 98, 304, 204}},
            {"beyond the bottom right corner",
             {area.right() - 100, area.bottom() - 50, 300, 200},
             {area.right() + 1 - 304, area.bottom() + 1 - 204, 304, 204}},
            {"beyond the top left corner", {-200, -100, 300, 200}, {area.x(), area.y(), 304, 204}},
            {"wider and taller than the screen", {50, 50, area.width() + 200, area.height() + 100}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.setGeometry(c.placed);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        KeepOnScreen(window);
        const QRect expected = c.expected.isEmpty() ? area : c.expected;
        EXPECT_EQ(window.frameGeometry(), expected);
        EXPECT_TRUE(area.contains(window.frameGeometry()));
    }
}

// A window whose smallest size the screen cannot hold keeps that size, its
// top left corner in sight.
TEST(ScreenFit, TheSmallestSizeHoldsAndTheCornerStaysInSight) {
    App();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setMinimumSize(area.width() + 40, 100);
    window.setGeometry(area.x() + 300, area.y() + 20, area.width() + 40, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    KeepOnScreen(window);
    EXPECT_EQ(window.size(), QSize(area.width() + 40, 100));
    EXPECT_EQ(window.frameGeometry().topLeft().x(), area.x());
}

TEST(ScreenFit, ASizeLeavesRoomForTheFrameOfTheWindowNearIt) {
    App();
    const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
    QWidget near;
    near.resize(200, 100);
    near.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&near));
    const QSize frame = near.frameGeometry().size() - near.size();
    EXPECT_EQ(FittedToScreen({300, 200}, &near), QSize(300, 200));
    EXPECT_EQ(FittedToScreen({area.width() * 2, 200}, &near), QSize(area.width() - frame.width(), 200));
    EXPECT_EQ(FittedToScreen({300, area.height() * 2}, nullptr), QSize(300, area.height()));
}

}  // namespace
}  // namespace geomer::test
