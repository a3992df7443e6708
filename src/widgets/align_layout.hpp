#pragma once
// Placing controls by edges rather than by a grid: panels docked to a side
// of their parent (TAlignLayout), bars that move the border between two
// docked panels (TSplitter), and controls at fixed places that follow the
// edges of their container they are anchored to (TAnchors).

#include <QLayout>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>
#include <vector>

namespace geomer {

enum class TAlign { alTop, alBottom, alLeft, alRight, alClient };

// Docks widgets to the sides of the parent's contents rectangle.  All top
// widgets are placed first (downwards, in the order added), then the bottom,
// left and right ones, and the client widget takes what is left.  A docked
// widget keeps its extent (height for top/bottom, width for left/right);
// when the room gets too small for the client's minimum, the extents give
// way down to their minimum, the last added first.
class TAlignLayout : public QLayout {
    Q_OBJECT
public:
    explicit TAlignLayout(QWidget* parent);
    ~TAlignLayout() override;

    void AddWidget(QWidget* widget, TAlign side, int extent = 0, int minExtent = 0);

    int Extent(const QWidget* widget) const;
    void SetExtent(QWidget* widget, int extent);
    int MinExtent(const QWidget* widget) const;

    // The client area's size along the axis `widget` is docked on, as last
    // laid out, and the client's minimum along that axis.
    int ClientSize(const QWidget* widget) const;
    int ClientMinimum(const QWidget* widget) const;

    void addItem(QLayoutItem* item) override;  // docked as client
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }

private:
    struct TEntry {
        QLayoutItem* item;
        TAlign align;
        int extent;
        int minExtent;
    };
    const TEntry* Find(const QWidget* widget) const;
    TEntry* Find(const QWidget* widget);
    int ClientMinimumAlong(bool horizontal) const;

    std::vector<TEntry> FEntries;
    QRect FClientRect;
};

// A bar between a docked widget and the rest: dragging it changes the
// widget's extent, never below its minimum and never so far that the client
// gets less than `clientKeep` pixels (or its own minimum, if larger).  A
// bevelled bar shows a grip in its middle, so that it can be found.
class TSplitter : public QWidget {
    Q_OBJECT
public:
    TSplitter(TAlignLayout* layout, QWidget* control, TAlign align, bool bevelled, QWidget* parent);

    void SetClientKeep(int pixels) { FClientKeep = pixels; }
    // Moves the border by `delta` pixels (right or down positive), as a drag does.
    void DragBy(int delta);

    // Called with the control's new extent after each move by the user.
    std::function<void(int extent)> OnMoved;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool Horizontal() const { return FAlign == TAlign::alLeft || FAlign == TAlign::alRight; }
    int Along(const QPointF& global) const;
    int Sign() const;
    void SetControlExtent(int wanted);

    TAlignLayout* FLayout;
    QPointer<QWidget> FControl;
    TAlign FAlign;
    bool FBevelled;
    int FClientKeep = 30;
    bool FDragging = false;
    int FDragStart = 0;
    int FExtentAtStart = 0;
};

// Anchors of a control to the edges of its container.
enum TAnchor : unsigned {
    akLeft = 1,
    akTop = 2,
    akRight = 4,
    akBottom = 8,
};
inline constexpr unsigned akLeftTop = akLeft | akTop;
inline constexpr unsigned akAll = akLeft | akTop | akRight | akBottom;

// Keeps controls where the design put them, relative to the edges they are
// anchored to.  `reference` is the widget whose size decides (the container
// itself, or an outer widget whose size differs from the container's by a
// constant border), and `designSize` its size in the design.  Whenever it
// is resized, every control is placed anew:
//   left and right anchored: stretches with the width; right only: moves
//   with the right edge; neither: keeps its centre in proportion; likewise
//   top and bottom.
class TAnchors : public QObject {
    Q_OBJECT
public:
    TAnchors(QWidget* reference, QSize designSize);

    // Places `widget` at `designRect` and keeps it anchored from now on.
    void Add(QWidget* widget, QRect designRect, unsigned anchors);
    void Apply();

    QRect DesignRect(const QWidget* widget) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TEntry {
        QPointer<QWidget> widget;
        QRect design;
        unsigned anchors;
    };
    QWidget* FReference;
    QSize FDesignSize;
    std::vector<TEntry> FEntries;
};

}  // namespace geomer
