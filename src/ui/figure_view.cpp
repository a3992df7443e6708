#include "ui/figure_view.hpp"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>
#include <utility>

#include "scene/view.hpp"
#include "widgets/guard.hpp"
#include "widgets/paint_box.hpp"

namespace geomer {

namespace {

// One notch of an ordinary wheel, in eighths of a degree.
constexpr double kWheelNotch = 120;
// A press moved less than this (pixels) is a click, not a pan.
constexpr double kClickSlop = 3;

}  // namespace

TFigureView::TFigureView(TPaintBox& box, std::function<TDrawScene*()> scene, const TFormatSettings& format)
    : QObject(&box), FBox(box), FScene(std::move(scene)), FFormat(format) {
    FBox.installEventFilter(this);
    FBox.setFocusPolicy(Qt::StrongFocus);
    FBox.setMouseTracking(true);

    FFit = new QAction(QStringLiteral("&Вписать"), this);
    FFit->setObjectName(QStringLiteral("actFit"));
    FFit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(FFit, &QAction::triggered, this, [this] { Guard([&] { Fit(); }); });

    FZoomIn = new QAction(QStringLiteral("&Увеличить"), this);
    FZoomIn->setObjectName(QStringLiteral("actZoomIn"));
    FZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(FZoomIn, &QAction::triggered, this, [this] { Guard([&] { ZoomAboutCentre(kZoomStep); }); });

    FZoomOut = new QAction(QStringLiteral("У&меньшить"), this);
    FZoomOut->setObjectName(QStringLiteral("actZoomOut"));
    FZoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    connect(FZoomOut, &QAction::triggered, this, [this] { Guard([&] { ZoomAboutCentre(1 / kZoomStep); }); });

    FGrid = new QAction(QStringLiteral("&Сетка и оси"), this);
    FGrid->setObjectName(QStringLiteral("actGrid"));
    FGrid->setCheckable(true);
    connect(FGrid, &QAction::toggled, this, [this](bool checked) { Guard([&] { SetGrid(checked); }); });
}

void TFigureView::AddToMenu(QMenu* menu) {
    menu->addActions({FFit, FZoomIn, FZoomOut});
    menu->addSeparator();
    menu->addAction(FGrid);
}

TDrawScene* TFigureView::ShownScene() const {
    TDrawScene* scene = FScene();
    if (scene == nullptr || !scene->Visible()) return nullptr;
    return scene;
}

TViewWindow TFigureView::CurrentWindow(const TDrawScene& scene) const {
    if (scene.ViewWindow()) return *scene.ViewWindow();
    return TViewport(scene.Nodes(), std::nullopt, FBox.width(), FBox.height()).Window();
}

long double TFigureView::FittedScale(const TDrawScene& scene) const {
    return TViewport(scene.Nodes(), std::nullopt, FBox.width(), FBox.height()).Scale();
}

void TFigureView::Show(TDrawScene& scene, const TViewWindow& window) {
    scene.SetViewWindow(window);
    FBox.Invalidate();
}

void TFigureView::Fit() {
    TDrawScene* scene = FScene();
    if (scene == nullptr || !scene->ViewWindow()) return;
    scene->SetViewWindow(std::nullopt);
    FBox.Invalidate();
}

void TFigureView::ZoomAbout(long double factor, double x, double y) {
    TDrawScene* scene = ShownScene();
    if (scene == nullptr) return;
    const long double fitted = FittedScale(*scene);
    Show(*scene, ZoomedAbout(CurrentWindow(*scene), factor, x, y, FBox.width(), FBox.height(),
                             fitted * kMinZoom, fitted * kMaxZoom));
}

void TFigureView::ZoomAboutCentre(long double factor) {
    ZoomAbout(factor, FBox.width() / 2.0, FBox.height() / 2.0);
}

void TFigureView::Pan(double dx, double dy) {
    TDrawScene* scene = ShownScene();
    if (scene == nullptr) return;
    Show(*scene, Panned(CurrentWindow(*scene), dx, dy));
}

void TFigureView::SetGrid(bool shown) {
    if (FGrid->isChecked() != shown) {
        FGrid->setChecked(shown);  // comes back here through toggled
        return;
    }
    if (TDrawScene* scene = FScene()) {
        scene->SetGrid(shown ? std::optional<TFormatSettings>(FFormat) : std::nullopt);
        FBox.Invalidate();
    }
}

bool TFigureView::GridShown() const {
    return FGrid->isChecked();
}

bool TFigureView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &FBox) return false;
    bool handled = false;
    Guard([&] {
        switch (event->type()) {
            case QEvent::Wheel:
                Wheel(static_cast<QWheelEvent*>(event));
                handled = true;
                break;
            case QEvent::MouseButtonPress: Press(static_cast<QMouseEvent*>(event)); break;
            case QEvent::MouseMove: Move(static_cast<QMouseEvent*>(event)); break;
            case QEvent::MouseButtonRelease: Release(static_cast<QMouseEvent*>(event)); break;
            case QEvent::MouseButtonDblClick:
                if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                    Fit();
                    handled = true;
                }
                break;
            case QEvent::KeyPress: handled = Key(static_cast<QKeyEvent*>(event)); break;
            default: break;
        }
    });
    return handled;
}

void TFigureView::Wheel(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / kWheelNotch;
    if (notches == 0) return;
    const QPointF at = event->position();
    ZoomAbout(std::pow(kZoomStep, static_cast<long double>(notches)), at.x(), at.y());
}

void TFigureView::Press(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton && event->button() != Qt::MiddleButton) return;
    FPanFrom = event->position();
    FPanned = false;
}

void TFigureView::Move(QMouseEvent* event) {
    if (!FPanFrom) return;
    const QPointF delta = event->position() - *FPanFrom;
    if (!FPanned && std::hypot(delta.x(), delta.y()) < kClickSlop) return;
    FPanned = true;
    FPanFrom = event->position();
    Pan(delta.x(), delta.y());
}

void TFigureView::Release(QMouseEvent* /*event*/) {
    FPanFrom.reset();
}

bool TFigureView::Key(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    // Shift+arrows are not a pan; "+" may need Shift on the keyboard.
    const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    switch (event->key()) {
        case Qt::Key_Left:
            if (shift) return false;
            Pan(kKeyPanPixels, 0);
            return true;
        case Qt::Key_Right:
            if (shift) return false;
            Pan(-kKeyPanPixels, 0);
            return true;
        case Qt::Key_Up:
            if (shift) return false;
            Pan(0, kKeyPanPixels);
            return true;
        case Qt::Key_Down:
            if (shift) return false;
            Pan(0, -kKeyPanPixels);
            return true;
        case Qt::Key_Plus:
        case Qt::Key_Equal: ZoomAboutCentre(kZoomStep); return true;
        case Qt::Key_Minus: ZoomAboutCentre(1 / kZoomStep); return true;
        default: return false;
    }
}

}  // namespace geomer
