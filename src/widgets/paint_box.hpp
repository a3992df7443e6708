#pragma once
// A drawing area that keeps its picture.
//
// TPaintBox keeps a backing image the size of the widget (in device pixels,
// so lines stay crisp on a high-density screen).  Its owner may draw into it
// at any time through Draw(); what is drawn outside a paint event is put on
// the screen at once by an update of the widget, and a paint event then only
// copies the image.  A paint event that needs the picture anew (the first
// one, or one after a resize or Invalidate()) first fills the image white and
// calls OnPaint, whose drawing goes into the image as well.

#include <QImage>
#include <QWidget>

#include <functional>

class QPainter;

namespace geomer {

class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr);

    // The owner's paint handler; it draws through Draw().  An exception that
    // escapes it goes to the error box once the paint is over.
    std::function<void()> OnPaint;

    // Runs `draw` with a painter on the picture, then puts the picture on the
    // screen.  Does nothing while the widget has no area to draw on.
    void Draw(const std::function<void(QPainter&)>& draw);

    // Asks for a full repaint: white, then OnPaint.
    void Invalidate();

    // The picture as drawn so far (device pixels; null before the first use).
    const QImage& Backing() const { return FBacking; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Makes the backing image match the widget's size and pixel ratio; a new
    // image is white and calls for a full repaint.  False when the widget has
    // no area to draw on.
    bool EnsureBacking();

    QImage FBacking;
    bool FNeedsRepaint = true;
    bool FInPaint = false;
};

}  // namespace geomer
