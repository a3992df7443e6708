// Rendering of the display list: axis marks, then every node, the whole
// scene fitted to the area (see scene/fit.hpp) or shown through a view
// window (scene/view.hpp).  Never fails: without a picture nothing is drawn,
// without a node only the axis marks.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "scene/fit.hpp"
#include "scene/scene.hpp"
#include "scene/view.hpp"

namespace geomer {

namespace {

// The axis marks: "^ Y" at the top left with a short tick under it, " -> X"
// at the bottom right.
constexpr int kYMarkOrigin = 1;
constexpr int kYTickX = 5;
constexpr int kYTickTop = 10;
constexpr int kYTickBottom = 14;
constexpr int kXMarkFromRight = 30;
constexpr int kXMarkFromBottom = 20;

// A labelled point: a dot of this radius, its label beside it.
constexpr int kDotRadius = 2;
constexpr int kLabelLeftOfDot = -10;
constexpr int kLabelAboveDot = -14;
constexpr int kLabelAfterDot = 2;

// a + b held inside the int range (canvas sizes are not checked).
int AddClamped(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// Through a window: how far outside the area a line is still drawn (its
// cut ends then never show), and a point's dot and label.
constexpr long double kClipMargin = 4;
constexpr long double kPointMargin = 64;
// A circle whose box reaches further out than this is drawn as its visible
// arcs; nearer ones as the platform's ellipse.
constexpr long double kEllipseLimit = 1 << 14;
// The arcs are polylines that stray at most this far (pixels) from the curve.
constexpr long double kArcSagitta = 0.25L;
constexpr long double kMaxArcSegments = 4096;
// The pen of a selected element.
constexpr int kHighlightWidth = 3;
constexpr int kSelectedDotRadius = 5;
// The grid: lines at least this many pixels apart, colours, label places.
constexpr long double kGridSpacing = 60;
constexpr TColor kGridColor = 0xF0F0F0;
constexpr TColor kAxisColor = 0xA0A0A0;
constexpr int kTickLabelGap = 2;
constexpr int kTickLabelHeight = 16;
constexpr long double kMaxGridLines = 1000;

// A pixel position already held near the area, to the nearest integer.
int Pixel(long double v) {
    return static_cast<int>(std::lround(v));
}

struct TPixelPoint {
    long double x;
    long double y;
};

// The area grown by `margin` on every side.
struct TPixelRect {
    long double left;
    long double top;
    long double right;
    long double bottom;
    bool Holds(const TPixelPoint& p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
};

// The part of the segment a-b inside the rectangle (Liang-Barsky); false
// when none.
bool ClipSegment(TPixelPoint& a, TPixelPoint& b, const TPixelRect& r) {
    const long double dx = b.x - a.x;
    const long double dy = b.y - a.y;
    long double t0 = 0;
    long double t1 = 1;
    const long double p[4] = {-dx, dx, -dy, dy};
    const long double q[4] = {a.x - r.left, r.right - a.x, a.y - r.top, r.bottom - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const long double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    const TPixelPoint start = a;
    a = {start.x + t0 * dx, start.y + t0 * dy};
    b = {start.x + t1 * dx, start.y + t1 * dy};
    return true;
}

// Places the nodes on the canvas: fitted exactly as the fitting maps them,
// or through a window with everything outside the area cut away first.
// The nodes are named by their index; Origin() names the model origin,
// where a segment starts that no node has begun.
class TNodePlacer {
public:
    TNodePlacer(std::span<const TPointScene> nodes, const std::optional<TViewWindow>& window, TCanvas& canvas)
        : FNodes(nodes), FCanvas(canvas), FWidth(canvas.Width()), FHeight(canvas.Height()) {
        if (window) {
            FViewport.emplace(nodes, window, FWidth, FHeight);
        } else if (const std::optional<TBox> box = BoundingBox(nodes)) {
            // Every node is mapped at once, before anything is drawn.
            const TFit fit(*box, FWidth, FHeight);
            FPixels.resize(nodes.size() + 1);
            fit.Place(nodes, FWidth, FHeight, FPixels);
            FPixels.back() = {fit.Column(0, FWidth), fit.Row(0, FHeight)};
        }
        FArea = {-kClipMargin, -kClipMargin, FWidth + kClipMargin, FHeight + kClipMargin};
    }

    std::size_t Origin() const { return FNodes.size(); }

    void Segment(std::size_t from, std::size_t to) {
        if (Fitted()) {
            FCanvas.MoveTo(FPixels[from].column, FPixels[from].row);
            FCanvas.LineTo(FPixels[to].column, FPixels[to].row);
            return;
        }
        std::optional<TPixelPair> ends = Through(from, to);
        if (!ends) return;
        auto& [a, b] = *ends;
        if (!ClipSegment(a, b, FArea)) return;
        FCanvas.MoveTo(Pixel(a.x), Pixel(a.y));
        FCanvas.LineTo(Pixel(b.x), Pixel(b.y));
    }

    void Ellipse(std::size_t from, std::size_t to) {
        if (Fitted()) {
            FCanvas.Ellipse(FPixels[from].column, FPixels[from].row, FPixels[to].column, FPixels[to].row);
            return;
        }
        const std::optional<TPixelPair> box = Through(from, to);
        if (!box) return;
        const auto& [a, b] = *box;
        if (Near(a) && Near(b)) {
            FCanvas.Ellipse(Pixel(a.x), Pixel(a.y), Pixel(b.x), Pixel(b.y));
            return;
        }
        Arcs(a, b);
    }

    void Rectangle(std::size_t from, std::size_t to) {
        if (Fitted()) {
            FCanvas.Rectangle(FPixels[from].column, FPixels[from].row, FPixels[to].column, FPixels[to].row);
            return;
        }
        const std::optional<TPixelPair> corners = Through(from, to);
        if (!corners) return;
        const auto& [a, b] = *corners;
        // Corners held just outside the area: the cut edges do not show.
        const auto holdX = [&](long double v) { return Pixel(std::clamp(v, FArea.left, FArea.right)); };
        const auto holdY = [&](long double v) { return Pixel(std::clamp(v, FArea.top, FArea.bottom)); };
        FCanvas.Rectangle(holdX(a.x), holdY(a.y), holdX(b.x), holdY(b.y));
    }

    // Where a labelled point goes; nothing for one far outside the area.
    std::optional<std::pair<int, int>> Point(std::size_t node) const {
        if (Fitted()) return std::make_pair(FPixels[node].column, FPixels[node].row);
        if (!FViewport) return std::nullopt;
        const auto [x, y] = Model(node);
        const TPixelPoint p{FViewport->Column(x), FViewport->Row(y)};
        const TPixelRect near{-kPointMargin, -kPointMargin, FViewport->Width() + kPointMargin,
                              FViewport->Height() + kPointMargin};
        if (!Finite(p) || !near.Holds(p)) return std::nullopt;
        return std::make_pair(Pixel(p.x), Pixel(p.y));
    }

private:
    bool Fitted() const { return !FPixels.empty(); }
    std::pair<double, double> Model(std::size_t node) const {
        if (node < FNodes.size()) return {FNodes[node].x, FNodes[node].y};
        return {0, 0};
    }

    static bool Finite(const TPixelPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
    // Two model points through the window; nothing when either lands on no
    // finite pixel.
    using TPixelPair = std::pair<TPixelPoint, TPixelPoint>;
    std::optional<TPixelPair> Through(std::size_t from, std::size_t to) const {
        if (!FViewport) return std::nullopt;
        const auto [sx, sy] = Model(from);
        const auto [x, y] = Model(to);
        const TPixelPoint a{FViewport->Column(sx), FViewport->Row(sy)};
        const TPixelPoint b{FViewport->Column(x), FViewport->Row(y)};
        if (!Finite(a) || !Finite(b)) return std::nullopt;
        return TPixelPair{a, b};
    }
    static bool Near(const TPixelPoint& p) {
        return std::fabs(p.x) <= kEllipseLimit && std::fabs(p.y) <= kEllipseLimit;
    }

    // The ellipse in the box a-b, as the polylines of its arcs inside the
    // area: the angles where it crosses the area's edges split it into
    // arcs, each wholly inside or wholly outside.
    void Arcs(const TPixelPoint& a, const TPixelPoint& b) {
        const long double cx = (a.x + b.x) / 2;
        const long double cy = (a.y + b.y) / 2;
        const long double rx = std::fabs(b.x - a.x) / 2;
        const long double ry = std::fabs(b.y - a.y) / 2;
        if (rx == 0 || ry == 0) return;
        const auto at = [&](long double t) {
            return TPixelPoint{cx + rx * std::cos(t), cy + ry * std::sin(t)};
        };
        std::vector<long double> cuts;
        for (const long double edge : {FArea.left, FArea.right}) {
            const long double u = (edge - cx) / rx;
            if (std::fabs(u) <= 1) {
                cuts.push_back(std::acos(u));
                cuts.push_back(-std::acos(u));
            }
        }
        for (const long double edge : {FArea.top, FArea.bottom}) {
            const long double v = (edge - cy) / ry;
            if (std::fabs(v) <= 1) {
                cuts.push_back(std::asin(v));
                cuts.push_back(std::numbers::pi_v<long double> - std::asin(v));
            }
        }
        constexpr long double kTurn = 2 * std::numbers::pi_v<long double>;
        if (cuts.empty()) {
            if (FArea.Holds(at(0))) Polyline(at, 0, kTurn, rx, ry);
            return;
        }
        for (long double& t : cuts) t = t < 0 ? t + kTurn : t;
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t i = 0; i < cuts.size(); ++i) {
            const long double t0 = cuts[i];
            const long double t1 = i + 1 < cuts.size() ? cuts[i + 1] : cuts[0] + kTurn;
            if (t1 <= t0) continue;
            if (FArea.Holds(at((t0 + t1) / 2))) Polyline(at, t0, t1, rx, ry);
        }
    }

    template <typename At>
    void Polyline(const At& at, long double t0, long double t1, long double rx, long double ry) {
        // Chords of angle dt stray r (1 - cos(dt / 2)) ~ r dt^2 / 8 from the curve.
        const long double dt = 2 * std::sqrt(2 * kArcSagitta / std::max(rx, ry));
        const long double count = std::clamp(std::ceil((t1 - t0) / dt), 1.0L, kMaxArcSegments);
        const auto segments = static_cast<int>(count);
        TPixelPoint p = at(t0);
        FCanvas.MoveTo(Pixel(p.x), Pixel(p.y));
        for (int i = 1; i <= segments; ++i) {
            p = at(i == segments ? t1 : t0 + (t1 - t0) * i / segments);
            FCanvas.LineTo(Pixel(p.x), Pixel(p.y));
        }
    }

    std::span<const TPointScene> FNodes;
    TCanvas& FCanvas;
    // The area's size is read once, when the drawing starts: the fitting is
    // made for that size, and a canvas keeps its size while it is drawn on.
    int FWidth;
    int FHeight;
    std::optional<TViewport> FViewport;
    // Fitted: the pixel of every node, then that of the origin.
    std::vector<TPixel> FPixels;
    TPixelRect FArea{};
};

}  // namespace

namespace {

// The highlighted nodes drawn again over the figure, thicker, in the
// selection colour; a labelled point as a ring around its dot.
void DrawHighlight(std::span<const TPointScene> nodes, const std::vector<std::size_t>& highlight,
                   TCanvas& canvas, TNodePlacer& place) {
    canvas.SetPenWidth(kHighlightWidth);
    canvas.SetPenColor(kSelectionColor);
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    for (const std::size_t index : highlight) {
        if (index >= nodes.size()) continue;
        const TPointScene& p = nodes[index];
        switch (p.node) {
            case TTypeNode::el:
                if (index > 0) place.Segment(index - 1, index);
                break;
            case TTypeNode::ec:
                if (index > 0) place.Ellipse(index - 1, index);
                break;
            case TTypeNode::tx:
                if (const std::optional<std::pair<int, int>> at = place.Point(index)) {
                    const auto [X, Y] = *at;
                    canvas.Ellipse(X - kSelectedDotRadius, Y - kSelectedDotRadius, X + kSelectedDotRadius,
                                   Y + kSelectedDotRadius);
                }
                break;
            case TTypeNode::bl:
            case TTypeNode::bc:
            case TTypeNode::br:
            case TTypeNode::er: break;
        }
    }
    canvas.SetPenWidth(1);
}

// The grid and the axes, under everything else.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): the grid lines, then the axes, then the labels of each direction
void DrawGrid(std::span<const TPointScene> nodes, const std::optional<TViewWindow>& window,
              const TFormatSettings& format, TCanvas& canvas) {
    const int width = canvas.Width();
    const int height = canvas.Height();
    if (width <= 0 || height <= 0) return;
    const TViewport view(nodes, window, width, height);
    if (!(view.Scale() > 0) || !std::isfinite(view.Scale())) return;
    const TDecimalStep step = StepAtLeast(kGridSpacing / view.Scale());
    const long double size = step.Value();
    const long double firstX = std::ceil(view.ModelX(0) / size);
    const long double lastX = std::floor(view.ModelX(width) / size);
    const long double firstY = std::ceil(view.ModelY(height) / size);
    const long double lastY = std::floor(view.ModelY(0) / size);
    if (!(lastX - firstX < kMaxGridLines) || !(lastY - firstY < kMaxGridLines)) return;

    canvas.SetBrushStyle(TBrushStyle::bsClear);
    // Where the axes run, when they are in sight; the labels follow them,
    // or stand along the bottom and left edges.
    const long double axisRow = view.Row(0);
    const long double axisColumn = view.Column(0);
    const bool xAxisShown = axisRow >= 0 && axisRow <= height;
    const bool yAxisShown = axisColumn >= 0 && axisColumn <= width;
    const int labelRow = std::clamp(Pixel(axisRow) + kTickLabelGap, 0, height - kTickLabelHeight);
    const int labelColumn = std::clamp(Pixel(axisColumn) + kTickLabelGap, 0, width);

    for (int pass = 0; pass < 2; ++pass) {
        const bool axes = pass == 1;
        canvas.SetPenColor(axes ? kAxisColor : kGridColor);
        for (long double k = firstX; k <= lastX; ++k) {
            if ((k == 0) != axes) continue;
            const int column = Pixel(view.Column(k * size));
            canvas.MoveTo(column, 0);
            canvas.LineTo(column, height);
        }
        for (long double k = firstY; k <= lastY; ++k) {
            if ((k == 0) != axes) continue;
            const int row = Pixel(view.Row(k * size));
            canvas.MoveTo(0, row);
            canvas.LineTo(width, row);
        }
    }
    for (long double k = firstX; k <= lastX; ++k) {
        if (k == 0 && yAxisShown) continue;
        const int column = Pixel(view.Column(k * size));
        canvas.TextOut(column + kTickLabelGap, labelRow, FloatToStr(k * size, format));
    }
    for (long double k = firstY; k <= lastY; ++k) {
        if (k == 0 && xAxisShown) continue;
        const int row = Pixel(view.Row(k * size));
        canvas.TextOut(labelColumn, row + kTickLabelGap, FloatToStr(k * size, format));
    }
    if (xAxisShown && yAxisShown) canvas.TextOut(labelColumn, labelRow, "0");
}

}  // namespace

void TDrawScene::Draw() const {
    if (FPicture == nullptr) return;
    TCanvas& canvas = *FPicture;

    if (FGrid) DrawGrid(FList, FView, *FGrid, canvas);

    canvas.SetBrushStyle(TBrushStyle::bsClear);
    canvas.SetPenColor(clBlack);

    canvas.TextOut(kYMarkOrigin, kYMarkOrigin, "^ Y");
    canvas.MoveTo(kYTickX, kYTickTop);
    canvas.LineTo(kYTickX, kYTickBottom);
    canvas.TextOut(AddClamped(canvas.Width(), -kXMarkFromRight),
                   AddClamped(canvas.Height(), -kXMarkFromBottom), " -> X");

    if (FList.empty()) return;
    TNodePlacer place(FList, FView, canvas);

    // The node that began the current segment, circle or rectangle.
    std::size_t start = place.Origin();
    for (std::size_t i = 0; i < FList.size(); ++i) {
        const TPointScene& p = FList[i];
        switch (p.node) {
            case TTypeNode::bl:
            case TTypeNode::bc:
            case TTypeNode::br: start = i; break;
            case TTypeNode::el:
                canvas.SetPenColor(p.color);
                place.Segment(start, i);
                break;
            case TTypeNode::ec:
                canvas.SetPenColor(p.color);
                place.Ellipse(start, i);
                break;
            case TTypeNode::er:
                canvas.SetPenColor(p.color);
                place.Rectangle(start, i);
                break;
            case TTypeNode::tx: {
                const std::optional<std::pair<int, int>> at = place.Point(i);
                if (!at) break;
                const auto [X, Y] = *at;
                canvas.SetPenColor(p.color);
                canvas.SetBrushColor(p.color);
                canvas.Ellipse(X - kDotRadius, Y - kDotRadius, X + kDotRadius, Y + kDotRadius);
                canvas.SetBrushStyle(TBrushStyle::bsClear);
                // Left half: label to the left of the dot; upper half: above it.
                const int dx = X < canvas.Width() / 2 ? kLabelLeftOfDot : kLabelAfterDot;
                const int dy = Y < canvas.Height() / 2 ? kLabelAboveDot : kLabelAfterDot;
                canvas.TextOut(X + dx, Y + dy, p.label.ToUtf8());
                break;
            }
        }
    }

    if (!FHighlight.empty()) DrawHighlight(FList, FHighlight, canvas, place);
}

}  // namespace geomer
