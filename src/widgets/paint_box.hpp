#pragma once
// A drawing area that keeps its picture.
//
// TPaintBox keeps a backing image the size of the widget (in device pixels,
// so lines stay crisp on a high-density screen).  Its owner may draw into it
// at any time through Draw(); what is drawn outside a paint event is put on
// the screen at once by an update of the widget, and a paint event then only
// copies the image.  A paint event that needs the picture anew (the first
// one, or one after a resize or Invalidate()) first makes the picture white and
// calls OnPaint, whose drawing goes into the image as well.  A faded box
// shows its picture paled, without changing it.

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

    // While faded the picture is shown under a veil of white, as something
    // that no longer holds; the picture itself (Backing) stays as drawn.
    void SetFaded(bool faded);
    bool Faded() const { return FFaded; }

    // The picture as drawn so far (device pixels; null before the first use).
    const QImage& Backing() const {
        WhitenIfBlank();
        return FBacking;
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Makes the backing image match the widget's size and pixel ratio; a new
    // image is blank and calls for a full repaint.  False when the widget has
    // no area to draw on.
    bool EnsureBacking();
    // Fills a blank picture white.  Blanking only marks the picture, and the
    // fill waits until something is drawn or the picture is read: the window
    // starts with nothing drawn, and filling a new image of this size is a
    // millisecond or two at start (its memory is touched page by page).
    void WhitenIfBlank() const;

    // Mutable so that reading a blank picture can whiten it first.
    mutable QImage FBacking;
    // The picture is white, whatever the image's memory holds.
    mutable bool FBlank = false;
    bool FNeedsRepaint = true;
    bool FInPaint = false;
    bool FFaded = false;
};

}  // namespace geomer
