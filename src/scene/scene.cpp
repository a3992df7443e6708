#include "scene/scene.hpp"

namespace geomer {

void TDrawScene::AddNode(TTypeNode kind, TColor color, double x, double y, std::string_view label) {
    if (!FKeepsNodes) return;
    std::unique_ptr<TPointScene> node;
    if (FSpare.empty()) {
        node = std::make_unique<TPointScene>();
    } else {
        node = std::move(FSpare.back());
        FSpare.pop_back();
    }
    node->x = x;
    node->y = y;
    node->node = kind;
    node->color = color;
    node->label = label.empty() ? TShortLabel{} : TShortLabel::FromUtf8(label);
    FList.push_back(std::move(node));
}

void TDrawScene::Triangle(double x1, double y1, double x2, double y2, double x3, double y3, TColor color) {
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
    // The nodes are kept for the next figure: a calculation makes some
    // fifty, and allocating them anew each time was a good part of its cost.
    for (auto& node : FList) FSpare.push_back(std::move(node));
    FList.clear();

    // Without a picture there is nothing to blank.
    if (FPicture == nullptr) return;
    TCanvas& canvas = *FPicture;
    canvas.SetPenStyle(TPenStyle::psClear);
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
    canvas.SetPenStyle(TPenStyle::psSolid);
    canvas.SetBrushStyle(TBrushStyle::bsClear);
}

}  // namespace geomer
