/*
 * Turns wheel, mouse and key events on the paint box, and four menu actions, into changes of the
 * scene's view window, the selection and the position of vertices. Input arrives through an event
 * filter, and the scene and its elements are asked from the host again at each use. A scene
 * without a view window is shown fitted to its nodes; zooming, panning or moving a vertex gives it
 * one, and fitting takes it away. The selection is held as element indexes plus names, so that it
 * can be found again by name once a recalculation has replaced the elements.
 */
#include "ui/figure_view.hpp"

#include <QAccessible>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

#include "scene/hit.hpp"
#include "scene/view.hpp"
#include "widgets/guard.hpp"
#include "widgets/paint_box.hpp"

namespace geomer {

namespace {

// One notch of an ordinary wheel, in eighths of a degree.
constexpr double kWheelNotch = 120;
// A press moved less than this (pixels) is a click, not a pan.
constexpr double kClickSlop = 3;
// Said under a vertex's tooltip where it cannot be dragged.
const char* const kNotDraggable = "Перетащить вершину можно на странице «По координатам»";

}  // namespace

// The box is the QObject parent, so this object is deleted with it. The host must stay alive as
// long as events can arrive.
TFigureView::TFigureView(TPaintBox& box, TFigureHost& host, const TFormatSettings& format)
    : QObject(&box), FBox(box), FHost(host), FFormat(format) {
    FBox.installEventFilter(this);
    FBox.setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends moves only while a button is held, and the tooltips of Hover()
    // would not appear.
    FBox.setMouseTracking(true);

    FFit = new QAction(QStringLiteral("&Вписать"), this);
    FFit->setObjectName(QStringLiteral("actFit"));
    FFit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    // The slot body runs inside Guard(), as the event filter's does, because Qt's signal delivery
    // is no place for an exception to pass through.
    connect(FFit, &QAction::triggered, this, [this] { Guard([&] { Fit(); }); });

    FZoomIn = new QAction(QStringLiteral("&Увеличить"), this);
    FZoomIn->setObjectName(QStringLiteral("actZoomIn"));
    // Ctrl+= is the same key as Ctrl++ without Shift on many keyboards, so both zoom in.
    FZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(FZoomIn, &QAction::triggered, this, [this] { Guard([&] { ZoomAboutCentre(kZoomStep); }); });

    FZoomOut = new QAction(QStringLiteral("У&меньшить"), this);
    FZoomOut->setObjectName(QStringLiteral("actZoomOut"));
    FZoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    connect(FZoomOut, &QAction::triggered, this, [this] { Guard([&] { ZoomAboutCentre(1 / kZoomStep); }); });

    FGrid = new QAction(QStringLiteral("&Сетка и оси"), this);
    FGrid->setObjectName(QStringLiteral("actGrid"));
    FGrid->setCheckable(true);
    // Connected to toggled, not triggered, because SetGrid() relies on the signal also coming when
    // code changes the check mark.
    connect(FGrid, &QAction::toggled, this, [this](bool checked) { Guard([&] { SetGrid(checked); }); });
}

// The actions stay owned by this object; the menu only shows them.
void TFigureView::AddToMenu(QMenu* menu) {
    menu->addActions({FFit, FZoomIn, FZoomOut});
    menu->addSeparator();
    menu->addAction(FGrid);
}

// Null stands both for no scene and for a scene that is not visible, so callers need one test
// before they work with what is on screen.
TDrawScene* TFigureView::ShownScene() const {
    TDrawScene* scene = FHost.FigureScene();
    if (scene == nullptr || !scene->Visible()) return nullptr;
    return scene;
}

TViewWindow TFigureView::CurrentWindow(const TDrawScene& scene) const {
    if (scene.ViewWindow()) return *scene.ViewWindow();
    return TViewport(scene.Nodes(), std::nullopt, FBox.width(), FBox.height()).Window();
}

// Passes no window on purpose: the result depends on the nodes and the box size, not on the
// current zoom.
long double TFigureView::FittedScale(const TDrawScene& scene) const {
    return TViewport(scene.Nodes(), std::nullopt, FBox.width(), FBox.height()).Scale();
}

void TFigureView::Show(TDrawScene& scene, const TViewWindow& window) {
    scene.SetViewWindow(window);
    FBox.Invalidate();
}

// Asks the host for the scene directly, so a scene that is not visible now loses its window too.
// With no window set it is already fitted and nothing is repainted.
void TFigureView::Fit() {
    TDrawScene* scene = FHost.FigureScene();
    if (scene == nullptr || !scene->ViewWindow()) return;
    scene->SetViewWindow(std::nullopt);
    FBox.Invalidate();
}

// The limits are multiples of the fitted scale, so repeated zooming does not shift them, and a
// tiny and a huge figure get the same range of zoom.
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

// The check mark of the action holds the state. A call that changes it returns early, and the
// nested call through toggled, finding the mark equal, does the work. A call with the state
// unchanged still applies the grid to the current scene.
void TFigureView::SetGrid(bool shown) {
    if (FGrid->isChecked() != shown) {
        FGrid->setChecked(shown);  // comes back here through toggled
        return;
    }
    if (TDrawScene* scene = FHost.FigureScene()) {
        scene->SetGrid(shown ? std::optional<TFormatSettings>(FFormat) : std::nullopt);
        FBox.Invalidate();
    }
}

bool TFigureView::GridShown() const {
    return FGrid->isChecked();
}

// True keeps the event from the box itself. Presses, moves and releases are acted on here but
// still passed on, while wheel events and left double clicks are consumed.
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

// A fine wheel or touchpad reports parts of a notch: a delta of 30 is 0.25 notch and zooms by the
// fourth root of kZoomStep, so four of them equal one full notch. A purely horizontal delta gives
// 0 and changes nothing.
void TFigureView::Wheel(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / kWheelNotch;
    if (notches == 0) return;
    const QPointF at = event->position();
    ZoomAbout(std::pow(kZoomStep, static_cast<long double>(notches)), at.x(), at.y());
}

// Decides what the following moves mean. The middle button pans from anywhere; the left one pans
// from empty space, drags a draggable vertex, or just remembers the element so that Release() can
// select it.
void TFigureView::Press(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton && event->button() != Qt::MiddleButton) return;
    FPanFrom = event->position();
    FPanned = false;
    FPressed.reset();
    if (event->button() != Qt::LeftButton) return;
    const std::optional<std::size_t> element = ElementAt(event->position().x(), event->position().y());
    if (!element) return;
    FPressed = element;
    // A press on an element must not pan, so the starting point set above is dropped.
    FPanFrom.reset();
    const TFigureElement& e = FHost.FigureElements()[*element];
    if (e.vertex < 0 || !FHost.VerticesDraggable()) return;
    // The figure holds still under the pointer while the vertex moves.
    TDrawScene* scene = ShownScene();
    if (scene == nullptr) return;
    // Without a fixed window the scale would be fitted anew to the moved nodes at each step,
    // changing the very conversion that turns the pointer into coordinates. The window remains
    // after the drag until Fit().
    scene->SetViewWindow(CurrentWindow(*scene));
    FDragged = e.vertex;
    FKeyVertex = e.vertex;
    // Release() makes the matching EndVertexMove() call when it finds FDragged set.
    FHost.BeginVertexMove();
}

void TFigureView::Move(QMouseEvent* event) {
    if (FDragged) {
        TDrawScene* scene = ShownScene();
        if (scene == nullptr) return;
        const TViewport view = TViewport(scene->Nodes(), scene->ViewWindow(), FBox.width(), FBox.height());
        MoveVertexTo(*FDragged, view.ModelX(event->position().x()), view.ModelY(event->position().y()));
        return;
    }
    if (!FPanFrom) {
        if (event->buttons() == Qt::NoButton) Hover(event->position());
        return;
    }
    const QPointF delta = event->position() - *FPanFrom;
    // FPanFrom stays at the press until the slop is exceeded, so small moves add up: an offset of
    // (2, 2) is about 2.8 pixels and still a click, (3, 0) starts the pan. From then on each move
    // pans by its own increment.
    if (!FPanned && std::hypot(delta.x(), delta.y()) < kClickSlop) return;
    FPanned = true;
    FPanFrom = event->position();
    Pan(delta.x(), delta.y());
}

void TFigureView::Release(QMouseEvent* event) {
    // Has to be read before FPanFrom is reset. A vertex drag has no FPanFrom, so it does not count
    // as a pan and ends with the vertex selected.
    const bool wasPan = FPanFrom.has_value() && FPanned;
    FPanFrom.reset();
    if (FDragged) {
        FDragged.reset();
        FHost.EndVertexMove();
    }
    if (event->button() != Qt::LeftButton || wasPan) return;
    if (FPressed) {
        Select({*FPressed}, true);
    } else {
        ClearSelection();
    }
    FPressed.reset();
}

// Hit testing works on scene nodes, so the elements are turned into node indexes and the node
// found is turned back. If several elements share a node, the first one wins.
std::optional<std::size_t> TFigureView::ElementAt(double x, double y) const {
    TDrawScene* scene = ShownScene();
    if (scene == nullptr) return std::nullopt;
    const TFigureElements& elements = FHost.FigureElements();
    std::vector<std::size_t> nodes;
    nodes.reserve(elements.size());
    for (const TFigureElement& e : elements) nodes.push_back(e.node);
    const TViewport view(scene->Nodes(), scene->ViewWindow(), FBox.width(), FBox.height());
    const std::optional<std::size_t> node = HitNode(scene->Nodes(), nodes, view, x, y, kHitPixels);
    if (!node) return std::nullopt;
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (elements[i].node == *node) return i;
    return std::nullopt;
}

QString TFigureView::Describe(std::size_t element) const {
    const TFigureElement& e = FHost.FigureElements().at(element);
    QString text = QString::fromStdString(e.tip);
    if (e.vertex >= 0 && !FHost.VerticesDraggable())
        text += QStringLiteral("\n") + QString::fromUtf8(kNotDraggable);
    return text;
}

void TFigureView::Hover(QPointF at) {
    const std::optional<std::size_t> element = ElementAt(at.x(), at.y());
    const QString text = element ? Describe(*element) : QString();
    // The text is compared so that moving about over one element does not show its tooltip again
    // at every mouse event.
    if (text == FToolTip) return;
    FToolTip = text;
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(FBox.mapToGlobal(at.toPoint()), text, &FBox);
    }
}

// Indexes in FSelection are used unchecked here, so they must belong to the host's current
// elements.
void TFigureView::Highlight() {
    TDrawScene* scene = FHost.FigureScene();
    if (scene == nullptr) return;
    std::vector<std::size_t> nodes;
    for (const std::size_t i : FSelection) nodes.push_back(FHost.FigureElements()[i].node);
    scene->SetHighlight(std::move(nodes));
    FBox.Invalidate();
}

void TFigureView::Select(const std::vector<std::size_t>& elements, bool markReport) {
    const TFigureElements& all = FHost.FigureElements();
    FSelection.clear();
    FSelectedNames.clear();
    int first = -1;
    int last = -1;
    for (const std::size_t i : elements) {
        if (i >= all.size()) continue;
        FSelection.push_back(i);
        FSelectedNames.push_back(all[i].name);
        if (all[i].firstLine >= 0 && (first < 0 || all[i].firstLine < first)) first = all[i].firstLine;
        last = std::max(last, all[i].lastLine);
    }
    FMarksReport = markReport;
    Highlight();
    if (markReport) FHost.MarkReportLines(first, last, true);
    if (FSelection.size() == 1) {
        // Screen readers announce the selected element as the tooltip says it.
        FBox.setAccessibleDescription(Describe(FSelection.front()));
        QAccessibleEvent changed(&FBox, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

// Also forgets the vertex that Shift+arrows move. The host is told to unmark the report only if
// something was selected.
void TFigureView::ClearSelection() {
    const bool had = !FSelection.empty();
    FSelection.clear();
    FSelectedNames.clear();
    FMarksReport = false;
    FKeyVertex = -1;
    Highlight();
    if (had) FHost.MarkReportLines(-1, -1, false);
}

void TFigureView::FollowReportLine(int line) {
    std::vector<std::size_t> on;
    const TFigureElements& all = FHost.FigureElements();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].firstLine >= 0 && all[i].firstLine <= line && line <= all[i].lastLine) on.push_back(i);
    // False keeps a selection that came from the report from marking lines back in it. A line that
    // belongs to no element empties the selection.
    Select(on, false);
}

// For use after the elements were replaced, when old indexes mean nothing. Names not found now are
// kept, so an element missing from one figure is selected again when a later one has it.
void TFigureView::Reselect() {
    const TFigureElements& all = FHost.FigureElements();
    FSelection.clear();
    // A selection that only followed a line of the old report is dropped, not carried over to the
    // new one.
    if (!FMarksReport) FSelectedNames.clear();
    int first = -1;
    int last = -1;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (std::find(FSelectedNames.begin(), FSelectedNames.end(), all[i].name) == FSelectedNames.end())
            continue;
        FSelection.push_back(i);
        if (all[i].firstLine >= 0 && (first < 0 || all[i].firstLine < first)) first = all[i].firstLine;
        last = std::max(last, all[i].lastLine);
    }
    KeepSelection();
    // The marks of the report that was there are gone with it; the new
    // report's lines are marked where the person left the report's view.
    FHost.MarkReportLines(first, last, false);
}

// Unlike Highlight(), asks for no repaint.
void TFigureView::KeepSelection() {
    TDrawScene* scene = FHost.FigureScene();
    if (scene == nullptr) return;
    const TFigureElements& all = FHost.FigureElements();
    std::vector<std::size_t> nodes;
    for (const std::size_t i : FSelection) nodes.push_back(all[i].node);
    scene->SetHighlight(std::move(nodes));
}

std::optional<std::size_t> TFigureView::VertexElement(int vertex) const {
    const TFigureElements& all = FHost.FigureElements();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].vertex == vertex) return i;
    return std::nullopt;
}

// One screen pixel in model units sets the rounding: at a scale of 40 a pixel is 0.025. The
// coordinates go to the host as text with the user's decimal separator, and if either cannot be
// written the vertex stays put.
void TFigureView::MoveVertexTo(int vertex, long double x, long double y) {
    TDrawScene* scene = ShownScene();
    if (scene == nullptr) return;
    const long double pixel =
            1 / TViewport(scene->Nodes(), scene->ViewWindow(), FBox.width(), FBox.height()).Scale();
    // A zero scale makes the pixel infinite, and the negated comparison also turns away NaN.
    if (!std::isfinite(pixel) || !(pixel > 0)) return;
    const TDecimalStep step = StepFinerThan(pixel);
    const std::optional<std::string> xText = SnappedText(x, step, FFormat.decimalSeparator);
    const std::optional<std::string> yText = SnappedText(y, step, FFormat.decimalSeparator);
    if (!xText || !yText) return;
    // The calculation draws the new figure, selection included.
    FHost.MoveVertex(vertex, *xText, *yText);
}

void TFigureView::StepVertex(int dx, int dy) {
    TDrawScene* scene = ShownScene();
    if (FKeyVertex < 0 || scene == nullptr || !FHost.VerticesDraggable()) return;
    const std::optional<std::size_t> element = VertexElement(FKeyVertex);
    if (!element) return;
    const std::size_t index = FHost.FigureElements()[*element].node;
    if (index >= scene->Nodes().size()) return;
    const TPointScene node = scene->Nodes()[index];
    // Fixed for the same reason as in a drag, and it also guarantees that the window read on the
    // next line exists.
    if (!scene->ViewWindow()) scene->SetViewWindow(CurrentWindow(*scene));
    const long double pixel = 1 / scene->ViewWindow()->scale;
    const long double step = StepFinerThan(pixel).Value();
    FHost.BeginVertexMove();
    // A positive dy, sent by the Up key, increases the model's y, which grows upwards, against the
    // screen's.
    MoveVertexTo(FKeyVertex, node.x + dx * step, node.y + dy * step);
    FHost.EndVertexMove();
}

void TFigureView::StepElement(int direction) {
    const std::size_t count = FHost.FigureElements().size();
    if (count == 0 || ShownScene() == nullptr) return;
    std::size_t next = 0;
    if (!FSelection.empty()) {
        // Adding count - 1 steps back without the unsigned index going below zero: with 5
        // elements, 0 becomes 4, and forward from 4 gives 0.
        next = (FSelection.front() + (direction > 0 ? 1 : count - 1)) % count;
    } else if (direction < 0) {
        next = count - 1;
    }
    Select({next}, true);
}

// Returns whether the key was used; other keys go on to the box. Alt combinations are left alone,
// and so are Ctrl combinations other than the arrows, among them the zoom shortcuts of the
// actions.
bool TFigureView::Key(QKeyEvent* event) {
    if (event->modifiers() & Qt::AltModifier) return false;
    if (event->modifiers() & Qt::ControlModifier) {
        switch (event->key()) {
            case Qt::Key_Right:
            case Qt::Key_Down: StepElement(1); return true;
            case Qt::Key_Left:
            case Qt::Key_Up: StepElement(-1); return true;
            default: return false;
        }
    }
    // "+" may need Shift on the keyboard; Shift+arrows move the chosen vertex.
    const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    if (shift) {
        switch (event->key()) {
            case Qt::Key_Left: StepVertex(-1, 0); return true;
            case Qt::Key_Right: StepVertex(1, 0); return true;
            case Qt::Key_Up: StepVertex(0, 1); return true;
            case Qt::Key_Down: StepVertex(0, -1); return true;
            default: break;
        }
    }
    switch (event->key()) {
        case Qt::Key_1:
        case Qt::Key_2:
        case Qt::Key_3: {
            // Keys 1 to 3 give vertices 0 to 2. If the figure lacks that vertex, the key is still
            // consumed and the earlier choice stays.
            const int vertex = event->key() - Qt::Key_1;
            if (const std::optional<std::size_t> element = VertexElement(vertex)) {
                FKeyVertex = vertex;
                Select({*element}, true);
            }
            return true;
        }
        case Qt::Key_Escape: ClearSelection(); return true;
        // The arrows move the view, not the figure: Left pans by a positive dx, as dragging the
        // figure to the right does.
        case Qt::Key_Left: Pan(kKeyPanPixels, 0); return true;
        case Qt::Key_Right: Pan(-kKeyPanPixels, 0); return true;
        case Qt::Key_Up: Pan(0, kKeyPanPixels); return true;
        case Qt::Key_Down: Pan(0, -kKeyPanPixels); return true;
        case Qt::Key_Plus:
        case Qt::Key_Equal: ZoomAboutCentre(kZoomStep); return true;
        case Qt::Key_Minus: ZoomAboutCentre(1 / kZoomStep); return true;
        default: return false;
    }
}

}  // namespace geomer
