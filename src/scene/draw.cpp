// Rendering of the display list: axis marks, then every node, the whole
// scene fitted to the area (see scene/fit.hpp).  Never fails: without a
// picture nothing is drawn, without a node only the axis marks.

#include <limits>

#include "scene/fit.hpp"
#include "scene/scene.hpp"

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

}  // namespace

void TDrawScene::Draw() const {
    if (FPicture == nullptr) return;
    TCanvas& canvas = *FPicture;

    canvas.SetBrushStyle(TBrushStyle::bsClear);
    canvas.SetPenColor(clBlack);

    canvas.TextOut(kYMarkOrigin, kYMarkOrigin, "^ Y");
    canvas.MoveTo(kYTickX, kYTickTop);
    canvas.LineTo(kYTickX, kYTickBottom);
    canvas.TextOut(AddClamped(canvas.Width(), -kXMarkFromRight),
                   AddClamped(canvas.Height(), -kXMarkFromBottom), " -> X");

    const std::optional<TBox> box = BoundingBox(FList);
    if (!box) return;
    const TFit fit(*box, canvas.Width(), canvas.Height());
    // The area's size is read anew at every use, as everywhere on a canvas.
    auto MapX = [&](double x) { return fit.Column(x, canvas.Width()); };
    auto MapY = [&](double y) { return fit.Row(y, canvas.Height()); };

    double sx = 0;
    double sy = 0;
    for (const auto& item : FList) {
        const TPointScene& p = *item;
        switch (p.node) {
            case TTypeNode::bl:
            case TTypeNode::bc:
            case TTypeNode::br:
                sx = p.x;
                sy = p.y;
                break;
            case TTypeNode::el:
                canvas.SetPenColor(p.color);
                canvas.MoveTo(MapX(sx), MapY(sy));
                canvas.LineTo(MapX(p.x), MapY(p.y));
                break;
            case TTypeNode::ec:
                canvas.SetPenColor(p.color);
                canvas.Ellipse(MapX(sx), MapY(sy), MapX(p.x), MapY(p.y));
                break;
            case TTypeNode::er:
                canvas.SetPenColor(p.color);
                canvas.Rectangle(MapX(sx), MapY(sy), MapX(p.x), MapY(p.y));
                break;
            case TTypeNode::tx: {
                const int X = MapX(p.x);
                const int Y = MapY(p.y);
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
}

}  // namespace geomer
