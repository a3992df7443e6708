#pragma once
// Windows that stay whole on small screens (a netbook's 1024 x 600): a size
// that leaves room for the window manager's frame, and a shown window moved
// and shrunk into the screen's free area.

#include <QSize>

class QWidget;

namespace geomer {

// `wanted` made no larger than the free area of the screen `near` is on,
// less the frame its window has (a window manager gives the next window a
// frame like it):
//   {680, 560} near a window with a 4 x 30 frame on a 1024 x 600 screen -> {680, 570}
//   {680, 560} on a 1920 x 1080 screen -> {680, 560}
QSize FittedToScreen(QSize wanted, const QWidget* near);

// Moves the shown top-level `window`, its frame included, into the free area
// of its screen, shrinking it first where it is larger (never below its
// smallest size).  Nothing happens while its frame is still being made.
//   a 362 x 187 window at x = 900 on a 1024-wide screen -> at x = 1024 - 362 - frame
void KeepOnScreen(QWidget& window);

}  // namespace geomer
