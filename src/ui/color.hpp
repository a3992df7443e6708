#pragma once
// The scene's colours on Qt's terms.

#include <QColor>

#include "scene/canvas.hpp"  // TColor

namespace geomer {

// 0x00BBGGRR -> QColor: 0x000000FF is red, 0x00FF0000 blue.
inline QColor ToQColor(TColor color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

}  // namespace geomer
