#include "ui/fonts.hpp"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace geomer {

namespace {

constexpr int kWindowPoints = 8;
// The narrowest stretch a stand-in face is given, in percent.
constexpr int kNarrowestStretch = 62;

bool HaveTahoma() {
    // Asked once: listing the families is slow, and they do not change while
    // the program runs.
    static const bool have = QFontDatabase::families().contains(QStringLiteral("Tahoma"));
    return have;
}

}  // namespace

QFont ProgramFace() {
    if (HaveTahoma()) return QFont(QStringLiteral("Tahoma"));
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont WindowFont() {
    QFont font = ProgramFace();
    font.setPointSize(kWindowPoints);
    if (HaveTahoma()) return font;
    // The pages place their captions for Tahoma, a narrow face.  A wider
    // system face is narrowed just enough that the longest caption keeps
    // clear of the edit beside it (a condensed face where the system has one,
    // else a horizontally scaled one).
    // Latin letters inside Cyrillic texts are written as \u escapes (\u0041
    // is Latin A), so that they cannot be taken for their Cyrillic twins.
    constexpr int kRoom = 92;  // the caption of side AC (b), from x 4 up to the edit at x 98
    const QString widest = QStringLiteral("Сторона \u0041\u0043 (b) =");
    const int width = QFontMetrics(font).horizontalAdvance(widest);
    if (width > kRoom) {
        int stretch = 100 * kRoom / width;
        font.setStretch(std::max(stretch, kNarrowestStretch));
        // Rounding in the face may leave it a pixel too wide; step down.
        while (stretch > kNarrowestStretch && QFontMetrics(font).horizontalAdvance(widest) > kRoom)
            font.setStretch(--stretch);
    }
    return font;
}

QFont FaceAtPixels(int pixelSize) {
    QFont font = ProgramFace();
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace geomer
