#pragma once
// Exploring the figure: point at an element, select it, zoom, pan, drag a
// vertex, the grid.
//
// TFigureView listens to the drawing area's mouse, wheel and keys and keeps
// the scene's view window, highlight and grid (scene/view.hpp); the area's
// paint handler only draws the scene as it is.  Until the user zooms, pans
// or drags, the scene has no window and shows the fitted figure, pixel for
// pixel.
//
//   hover                    a tooltip: the element's name and values
//   click on an element      select it (and its lines in the report); Escape clears
//   drag a vertex (page "По координатам")   move it; the calculation follows
//   wheel                    zoom about the pointer
//   drag on empty space, or with the middle button    pan
//   double-click on empty space, Ctrl+0, "Вид → Вписать"   the fitted figure
//   Ctrl++ / Ctrl+-          zoom about the centre
//   with the area focused: arrows pan, + and - zoom, 1/2/3 select a vertex,
//   Shift+arrows move it by one step, Ctrl+arrows go through the elements

#include <QObject>
#include <QPointF>

#include <optional>
#include <string>
#include <vector>

#include "calc/figure_elements.hpp"
#include "scene/scene.hpp"

class QAction;
class QMenu;
class QMouseEvent;
class QKeyEvent;
class QWheelEvent;

namespace geomer {

class TPaintBox;

// What the figure view needs of the window around it.
class TFigureHost {
public:
    virtual ~TFigureHost() = default;
    // The scene (nullptr once the window has closed) and what its elements are.
    virtual TDrawScene* FigureScene() = 0;
    virtual const TFigureElements& FigureElements() const = 0;
    // Whether the vertices may be dragged (the coordinates are the input).
    virtual bool VerticesDraggable() const = 0;
    // Marks the report's lines first..last (from 0), and with `scroll` brings
    // them into view; -1: none.
    virtual void MarkReportLines(int first, int last, bool scroll) = 0;
    // A drag begins, moves a vertex to the coordinate texts given (the
    // calculation follows), and ends: one step for undo.
    virtual void BeginVertexMove() = 0;
    virtual void MoveVertex(int vertex, const std::string& x, const std::string& y) = 0;
    virtual void EndVertexMove() = 0;
};

class TFigureView : public QObject {
    Q_OBJECT
public:
    // Zoom limits, as multiples of the fitted scale.
    static constexpr long double kMinZoom = 1e-3L;
    static constexpr long double kMaxZoom = 1e6L;
    // One wheel notch, one key press.
    static constexpr long double kZoomStep = 1.25L;
    static constexpr int kKeyPanPixels = 40;
    // How near (pixels) the pointer must be to an element to point at it.
    static constexpr double kHitPixels = 5;

    // `format` is the number format of the grid's labels and the vertex
    // texts; host and format outlive this object.
    TFigureView(TPaintBox& box, TFigureHost& host, const TFormatSettings& format);

    // "Вписать", "Увеличить", "Уменьшить", "Сетка и оси" at the end of `menu`.
    void AddToMenu(QMenu* menu);

    // The fitted figure again.
    void Fit();
    // Zoom by `factor` about the area's pixel (x, y).
    void ZoomAbout(long double factor, double x, double y);
    void ZoomAboutCentre(long double factor);
    // The picture moved by (dx, dy) pixels.
    void Pan(double dx, double dy);
    void SetGrid(bool shown);
    bool GridShown() const;

    // The element under the area's pixel (x, y), an index into the host's
    // elements.
    std::optional<std::size_t> ElementAt(double x, double y) const;
    // What a tooltip says of an element.
    QString Describe(std::size_t element) const;
    // The text of the last tooltip shown over the area (empty: none).
    const QString& ToolTipText() const { return FToolTip; }

    // Selects the elements (indices into the host's elements), highlighted
    // in the figure; with `markReport` (a selection made in the figure),
    // their lines marked in the report and brought into view too.
    void Select(const std::vector<std::size_t>& elements, bool markReport);
    void ClearSelection();
    // The elements that tell of report line `line`, highlighted while the
    // report's cursor stays on the line.
    void FollowReportLine(int line);
    // After a calculation that wrote a new report: the elements selected in
    // the figure, by name, selected again with their new lines marked; what
    // a report line pointed at is let go, as that report is gone.
    void Reselect();
    // After a calculation that changed nothing shown: the highlight again.
    void KeepSelection();
    const std::vector<std::size_t>& Selection() const { return FSelection; }

    QAction* FitAction() const { return FFit; }
    QAction* GridAction() const { return FGrid; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Wheel(QWheelEvent* event);
    void Press(QMouseEvent* event);
    void Move(QMouseEvent* event);
    void Release(QMouseEvent* event);
    bool Key(QKeyEvent* event);
    void Hover(QPointF at);
    // A vertex moved to model (x, y), in steps finer than a pixel.
    void MoveVertexTo(int vertex, long double x, long double y);
    // The vertex's element and its labelled point's node.
    std::optional<std::size_t> VertexElement(int vertex) const;
    void StepVertex(int dx, int dy);
    void StepElement(int direction);
    void Highlight();
    // The scene when it shows a figure.
    TDrawScene* ShownScene() const;
    // The window the scene shows (the fitted one as a window when none).
    TViewWindow CurrentWindow(const TDrawScene& scene) const;
    long double FittedScale(const TDrawScene& scene) const;
    void Show(TDrawScene& scene, const TViewWindow& window);

    TPaintBox& FBox;
    TFigureHost& FHost;
    const TFormatSettings& FFormat;
    QAction* FFit = nullptr;
    QAction* FZoomIn = nullptr;
    QAction* FZoomOut = nullptr;
    QAction* FGrid = nullptr;
    // A press that may become a pan: where it was and where the pointer last was.
    std::optional<QPointF> FPanFrom;
    bool FPanned = false;
    // A vertex being dragged: which one.
    std::optional<int> FDragged;
    // A press on an element, selected on release unless it became a drag.
    std::optional<std::size_t> FPressed;
    std::vector<std::size_t> FSelection;
    std::vector<std::string> FSelectedNames;
    // The selection was made in the figure (not pointed at from the report),
    // its lines marked in the report.
    bool FMarksReport = false;
    // The vertex that Shift+arrows move (1/2/3 choose it).
    int FKeyVertex = -1;
    QString FToolTip;
};

}  // namespace geomer
