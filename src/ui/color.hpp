#pragma once
// The scene's colours on Qt's terms.

#include <QColor>

#include "scene/canvas.hpp"  // TColor

namespace geomer {

// 0x00BBGGRR -> QColor: 0x000000FF is red, 0x00FF0000 blue.
inline QColor ToQColor(TColor color) {
    const TRgb rgb = ColorToRgb(color);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

}  // namespace geomer
