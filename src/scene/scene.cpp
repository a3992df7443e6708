#include "scene/scene.hpp"

namespace geomer {

// The node is written in place, field by field: a node put together aside
// and copied in was read back before its parts had reached memory, which
// stalled every node.
void TDrawScene::AddNode(TTypeNode kind, TColor color, double x, double y, std::string_view label) {
    if (!FKeepsNodes) return;
    TPointScene& node = FList.emplace_back();
    node.x = x;
    node.y = y;
    node.node = kind;
    node.color = color;
    if (!label.empty()) node.label.AssignUtf8(label);
}

void TDrawScene::Triangle(double x1, double y1, double x2, double y2, double x3, double y3, TColor color) {
    // Each corner is stored twice, ending one side and starting the next, so every side is a
    // complete bl/el pair.
    AddNode(TTypeNode::bl, color, x1, y1, {});
    AddNode(TTypeNode::el, color, x2, y2, {});
    AddNode(TTypeNode::bl, color, x2, y2, {});
    AddNode(TTypeNode::el, color, x3, y3, {});
    AddNode(TTypeNode::bl, color, x3, y3, {});
    AddNode(TTypeNode::el, color, x1, y1, {});
}

void TDrawScene::Circle(double x1, double y1, double x2, double y2, TColor color) {
    AddNode(TTypeNode::bc, color, x1, y1, {});
    AddNode(TTypeNode::ec, color, x2, y2, {});
}

void TDrawScene::Line(double x1, double y1, double x2, double y2, TColor color) {
    AddNode(TTypeNode::bl, color, x1, y1, {});
    AddNode(TTypeNode::el, color, x2, y2, {});
}

void TDrawScene::Point(double x, double y, std::string_view label) {
    AddNode(TTypeNode::tx, clBlack, x, y, label);
}

void TDrawScene::Clear() {
    FList.clear();

    // Without a picture there is nothing to blank.
    if (FPicture == nullptr) return;
    TCanvas& canvas = *FPicture;
    // The pen is cleared first so that the white fill gets no outline. Afterwards the solid pen
    // and clear brush let later shapes be outlined without covering what lies below.
    canvas.SetPenStyle(TPenStyle::psClear);
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
    canvas.SetPenStyle(TPenStyle::psSolid);
    canvas.SetBrushStyle(TBrushStyle::bsClear);
}

}  // namespace geomer
