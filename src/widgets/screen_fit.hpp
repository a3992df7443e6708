#pragma once
// Windows that stay whole on small screens (a netbook's 1024 x 600): a size
// that leaves room for the window manager's frame, and a shown window moved
// and shrunk into the screen's free area.  A window that takes the size of
// what it shows lays it out in a TContentScrollArea: with room, everything
// shows without scroll bars; held smaller, the area scrolls.

#include <QScrollArea>
#include <QSize>

class QWidget;

namespace geomer {

// `wanted` made no larger than the free area of the screen `near` is on,
// less the frame its window has (a window manager gives the next window a
// frame like it):
//   {680, 560} near a window with a 4 x 30 frame on a 1024 x 600 screen -> {680, 570}
//   {680, 560} on a 1920 x 1080 screen -> {680, 560}
QSize FittedToScreen(QSize wanted, const QWidget* near);

// FittedToScreen for a window whose content scrolls where it is cut: a
// direction cut gives the other one a scroll bar's room more (the style's
// scroll bar of `near`), as far as the screen has it, so that the bar covers
// nothing.  Near a window with a 4 x 26 frame on a 1024 x 600 screen, scroll
// bars 16 thick:
//   {700, 400} -> {700, 400}       {700, 900} -> {716, 574}
//   {1500, 400} -> {1020, 416}     {1500, 900} -> {1020, 574}
QSize FittedWithScrollBars(QSize wanted, const QWidget* near);

// Moves the shown top-level `window`, its frame included, into the free area
// of its screen, shrinking it first where it is larger (never below its
// smallest size).  Nothing happens while its frame is still being made.
//   a 362 x 187 window at x = 900 on a 1024-wide screen -> at x = 1024 - 362 - frame
void KeepOnScreen(QWidget& window);

// A scroll area whose size hint is the whole of its content (and its frame),
// where QScrollArea's stops at a few dozen lines.
class TContentScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit TContentScrollArea(QWidget* parent = nullptr);
    // The content's size hint and the frame; the area's own hint when it
    // has no content.
    QSize sizeHint() const override;
};

}  // namespace geomer
