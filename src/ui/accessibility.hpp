#pragma once
// What screen readers say about the program's windows: every edit has its
// label as buddy, every control an accessible name and a description, the
// report memo is read as the report, and the drawing area describes the
// figure in words.

#include <QString>

#include "numeric/numtext.hpp"

class QWidget;

namespace geomer {

class TDrawScene;

// Names and describes the controls of the main window, found by their
// object names, and makes each label the buddy of its edit.
void DescribeMainWindow(QWidget& window);

// Names and describes the link of the About window.
void DescribeAboutWindow(QWidget& window);

// The figure in words: its labelled points with their model coordinates,
// numbers written as the report writes them, e.g. under a comma separator
//   "Точки чертежа: A (0; 0); B (4; 0); C (0; 3); Om (1,33333333333333; 1)"
// and "Чертеж пуст" while nothing is drawn (no scene, or not drawn yet).
QString FigureDescription(const TDrawScene* scene, const TFormatSettings& format);

}  // namespace geomer
