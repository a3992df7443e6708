// Windows kept whole on the screen: moved in from beyond an edge, shrunk
// where larger than the screen, never below their smallest size.

#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <string>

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

// A size for a window whose content scrolls: a direction cut to the room
// gives the other one a scroll bar's room more, as far as the room goes.
TEST(ScreenFit, ACutDirectionLeavesRoomForTheScrollBarOfTheOther) {
    App();
    QWidget near;
    near.resize(200, 100);
    near.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&near));
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size() -
                       (near.frameGeometry().size() - near.size());
    const int bar = near.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &near);
    const int tall = room.height() + 100;
    const int wide = room.width() + 100;
    const struct {
        QSize wanted;
        QSize size;
    } cases[] = {
            {{300, 200}, {300, 200}},
            {room, room},
            {{300, tall}, {300 + bar, room.height()}},
            {{wide, 200}, {room.width(), 200 + bar}},
            {{wide, tall}, room},
            {{room.width() - bar / 2, tall}, room},  // the scroll bar's room is cut too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.wanted.width()) + "x" + std::to_string(c.wanted.height()));
        EXPECT_EQ(FittedWithScrollBars(c.wanted, &near), c.size);
    }
}

// Laid out with room, the area shows all of its content without scroll
// bars; held smaller, it scrolls.
TEST(ScreenFit, TheContentAreaAsksForAllOfItsContent) {
    App();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* area = new TContentScrollArea(&window);
    auto* content = new QLabel(QStringLiteral("line\n").repeated(30), area);
    area->setWidget(content);
    layout->addWidget(area);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.resize(window.sizeHint());
    QApplication::processEvents();
    EXPECT_GE(area->viewport()->height(), content->sizeHint().height());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());

    window.resize(window.width(), window.height() / 2);
    QApplication::processEvents();
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
}

}  // namespace
}  // namespace geomer::test
