#pragma once
// The program's typeface.  Every window and caption is laid out for Tahoma;
// where the system has no Tahoma, its general sans-serif face stands in.

#include <QFont>

namespace geomer {

// Tahoma where the system has it, else the system's general face with a
// sans-serif hint; no size set.
QFont ProgramFace();

// The main window's font: the program's face at 8 points.  A stand-in wider
// than Tahoma is narrowed so that the input pages' captions keep clear of
// their edits.
QFont WindowFont();

// The program's face at `pixelSize` pixels (the About window's sizes are
// given in pixels).
QFont FaceAtPixels(int pixelSize);

}  // namespace geomer
