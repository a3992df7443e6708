#pragma once
// The drawing area and the surface the scene paints on.
//
// TPaintBox keeps a backing image the size of the widget (in device pixels,
// so lines stay crisp on a high-density screen).  The scene draws into it
// through TQtCanvas at any time; what is drawn outside a paint event is put
// on the screen at once by an update of the widget, and a paint event then
// only copies the image.  A paint event that needs the picture anew (the
// first one, or one after a resize or Invalidate()) first fills the image
// white and calls OnPaint, whose drawing goes into the image as well.
//
// Pixel conventions of TQtCanvas (all in logical pixels, (0, 0) top left):
//   - the pen is solid and one pixel wide (two device pixels at a device
//     pixel ratio of 2), or none; shapes are not antialiased;
//   - LineTo paints the pixels from the pen position up to, but not
//     including, the end point, as the Windows GDI does; a line of zero
//     length paints nothing;
//   - Ellipse(x1, y1, x2, y2) and Rectangle(x1, y1, x2, y2) cover the pixels
//     x1 .. x2 - 1 and y1 .. y2 - 1 (corners in either order): the outline
//     runs along the box's outermost pixels, the brush fills the inside; with
//     no pen the brush fills the whole box;
//   - TextOut draws black text in the widget's font with the top left of its
//     line box at (x, y); a solid brush first fills the text's box with the
//     brush colour, a clear brush leaves the background as it is.

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

#include "scene/canvas.hpp"

class QPainter;

namespace geomer {

class TPaintBox;

class TQtCanvas : public TCanvas {
public:
    explicit TQtCanvas(TPaintBox& box) : FBox(box) {}

    int Width() const override;
    int Height() const override;

    void SetPenColor(TColor color) override { FState.penColor = color; }
    void SetPenStyle(TPenStyle style) override { FState.penStyle = style; }
    void SetBrushColor(TColor color) override { FState.SetBrushColor(color); }
    void SetBrushStyle(TBrushStyle style) override { FState.brushStyle = style; }

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string& text) override;

    const TCanvasState& State() const { return FState; }

private:
    // Runs `draw` with a painter on the backing image set up with the pen and
    // the brush, then puts the image on the screen.
    void Paint(const std::function<void(QPainter&)>& draw);

    TPaintBox& FBox;
    TCanvasState FState;
};

class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr);
    ~TPaintBox() override;

    // The owner's paint handler; it draws through Canvas().
    std::function<void(QObject* sender)> OnPaint;

    TCanvas& Canvas() { return *FCanvas; }
    TQtCanvas& QtCanvas() { return *FCanvas; }

    // Asks for a full repaint: white, then OnPaint.
    void Invalidate();

    // The picture as drawn so far (device pixels; null before the first use).
    const QImage& Backing() const { return FBacking; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TQtCanvas;

    // Makes the backing image match the widget's size and pixel ratio; a new
    // image is white and calls for a full repaint.  False when the widget has
    // no area to draw on.
    bool EnsureBacking();
    // After a canvas operation: show the image now (outside a paint event).
    void Flush();

    QImage FBacking;
    bool FNeedsRepaint = true;
    bool FInPaint = false;
    std::unique_ptr<TQtCanvas> FCanvas;
};

// 0x00BBGGRR -> QColor.
QColor ToQColor(TColor color);

}  // namespace geomer
