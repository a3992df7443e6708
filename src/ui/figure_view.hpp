#pragma once
// Looking around the figure: zoom, pan, "Вписать", the grid.
//
// TFigureView listens to the drawing area's mouse, wheel and keys and keeps
// the scene's view window (scene/view.hpp); the area's paint handler only
// draws the scene as it is.  Until the user zooms or pans the scene has no
// window and shows the fitted figure, pixel for pixel.
//
//   wheel                    zoom about the pointer
//   drag on empty space, or with the middle button    pan
//   double-click on empty space, Ctrl+0, "Вид → Вписать"   the fitted figure
//   Ctrl++ / Ctrl+-          zoom about the centre
//   with the area focused: arrows pan, + and - zoom

#include <QObject>
#include <QPointF>

#include <functional>
#include <optional>

#include "scene/scene.hpp"

class QAction;
class QMenu;
class QMouseEvent;
class QKeyEvent;
class QWheelEvent;

namespace geomer {

class TPaintBox;

class TFigureView : public QObject {
    Q_OBJECT
public:
    // Zoom limits, as multiples of the fitted scale.
    static constexpr long double kMinZoom = 1e-3L;
    static constexpr long double kMaxZoom = 1e6L;
    // One wheel notch, one key press.
    static constexpr long double kZoomStep = 1.25L;
    static constexpr int kKeyPanPixels = 40;

    // `scene` gives the window's scene (nullptr once it is gone); `format`
    // the number format of the grid's labels.  Both outlive this object.
    TFigureView(TPaintBox& box, std::function<TDrawScene*()> scene, const TFormatSettings& format);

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
    // The scene when it shows a figure.
    TDrawScene* ShownScene() const;
    // The window the scene shows (the fitted one as a window when none).
    TViewWindow CurrentWindow(const TDrawScene& scene) const;
    long double FittedScale(const TDrawScene& scene) const;
    void Show(TDrawScene& scene, const TViewWindow& window);

    TPaintBox& FBox;
    std::function<TDrawScene*()> FScene;
    const TFormatSettings& FFormat;
    QAction* FFit = nullptr;
    QAction* FZoomIn = nullptr;
    QAction* FZoomOut = nullptr;
    QAction* FGrid = nullptr;
    // A press that may become a pan: where it was and where the pointer last was.
    std::optional<QPointF> FPanFrom;
    bool FPanned = false;
};

}  // namespace geomer
