#pragma once
// The surface the scene paints on in the window: a TCanvas that draws into
// a TPaintBox's picture with a QPainter.  The same surface also draws with
// any painter given to it (an image, a PDF page, a printer), so that every
// copy of the figure is made by the very drawing calls of the screen.
//
// Pixel conventions (all in logical pixels, (0, 0) top left):
//   - the pen is solid and one pixel wide (two device pixels at a device
//     pixel ratio of 2) unless set wider, or none;
//   - at a device pixel ratio below 1.5 nothing is antialiased, every pixel
//     is either painted or not; from 1.5 up, circles and slanted lines are
//     antialiased at device resolution along the same pixel places, while
//     horizontal and vertical lines, rectangles and fills stay sharp;
//   - LineTo paints the pixels from the pen position up to, but not
//     including, the end point, as the Windows GDI does; a line of zero
//     length paints nothing;
//   - Ellipse(x1, y1, x2, y2) and Rectangle(x1, y1, x2, y2) cover the pixels
//     x1 .. x2 - 1 and y1 .. y2 - 1 (corners in either order): the outline
//     runs along the box's outermost pixels, the brush fills the inside; with
//     no pen the brush fills the whole box;
//   - TextOut draws black text in the paint box's font with the top left of
//     its line box at (x, y); a solid brush first fills the text's box with
//     the brush colour, a clear brush leaves the background as it is.

#include <QFont>
#include <QSize>

#include <functional>
#include <string>
#include <utility>

#include "scene/canvas.hpp"

class QPainter;

namespace geomer {

class TPaintBox;

class TPainterCanvas : public TCanvas {
public:
    // Draws on `box`, which must outlive the canvas.
    explicit TPainterCanvas(TPaintBox& box) : FBox(&box) {}
    // Draws with `painter` on an area of `size` logical pixels, text in
    // `font`; the painter must outlive the canvas.  Every call leaves the
    // painter's own state as it found it.
    TPainterCanvas(QPainter& painter, QSize size, const QFont& font)
        : FPainter(&painter), FSize(size), FFont(font) {}

    int Width() const override;
    int Height() const override;

    void SetPenColor(TColor color) override { FState.penColor = color; }
    void SetPenStyle(TPenStyle style) override { FState.penStyle = style; }
    void SetBrushColor(TColor color) override { FState.SetBrushColor(color); }
    void SetBrushStyle(TBrushStyle style) override { FState.brushStyle = style; }
    void SetPenWidth(int width) override { FState.penWidth = width; }

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string& text) override;

private:
    // Runs `draw` with a painter set up with the pen and the brush: on the
    // paint box's picture, which then goes on the screen, or the given one.
    // `curved` marks circles and slanted lines, smoothed on dense screens.
    void Paint(const std::function<void(QPainter&)>& draw, bool curved = false);
    QFont Font() const;
    // Whether curves and slants are smoothed on this screen.
    bool Smooth() const;

    TPaintBox* FBox = nullptr;     // either this
    QPainter* FPainter = nullptr;  // or this, with the area's size and font
    QSize FSize;
    QFont FFont;
    TCanvasState FState;
};

}  // namespace geomer
