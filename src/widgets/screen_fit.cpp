#include "widgets/screen_fit.hpp"

#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace geomer {

namespace {

QScreen* ScreenOf(const QWidget* widget) {
    QScreen* screen = widget != nullptr ? widget->screen() : nullptr;
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

// The frame a window manager put round `window`: zero while it has none yet.
QSize FrameOf(const QWidget* window) {
    if (window == nullptr) return {0, 0};
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    return frame.expandedTo(QSize(0, 0));
}

// The start of a span of `length` moved into [low, low + room): as it was
// where it fits, else against the nearer end, the start end when too long.
int Into(int start, int length, int low, int room) {
    if (length >= room) return low;
    return std::clamp(start, low, low + room - length);
}

}  // namespace

QSize FittedToScreen(QSize wanted, const QWidget* near) {
    const QScreen* screen = ScreenOf(near);
    if (screen == nullptr) return wanted;
    const QWidget* window = near != nullptr ? near->window() : nullptr;
    return wanted.boundedTo(screen->availableGeometry().size() - FrameOf(window));
}

QSize FittedWithScrollBars(QSize wanted, const QWidget* near) {
    const QSize room = FittedToScreen(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), near);
    const QStyle* style = near != nullptr ? near->style() : QApplication::style();
    const int scrollBar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, near);
    QSize size = wanted;
    if (size.height() > room.height()) size.rwidth() += scrollBar;
    if (size.width() > room.width()) size.rheight() += scrollBar;
    return size.boundedTo(room);
}

void KeepOnScreen(QWidget& window) {
    const QScreen* screen = ScreenOf(&window);
    if (screen == nullptr || !window.isWindow()) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QSize margins = frame.size() - window.geometry().size();
    if (margins.width() < 0 || margins.height() < 0) return;  // frame still being made
    const QSize inside = window.size().boundedTo(area.size() - margins).expandedTo(window.minimumSize());
    if (inside != window.size()) window.resize(inside);
    const QSize outside = inside + margins;
    const QPoint at(Into(frame.x(), outside.width(), area.x(), area.width()),
                    Into(frame.y(), outside.height(), area.y(), area.height()));
    // A top-level window is moved by its frame's corner.
    if (at != frame.topLeft()) window.move(at);
}

TContentScrollArea::TContentScrollArea(QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
}

QSize TContentScrollArea::sizeHint() const {
    const QWidget* content = widget();
    if (content == nullptr) return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    return content->sizeHint().expandedTo(content->minimumSizeHint()) + QSize(frame, frame);
}

}  // namespace geomer
