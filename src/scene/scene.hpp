#pragma once
// The figure scene: a display list of typed nodes in model coordinates
// (y growing upwards) and its rendering, fitted to the drawing area.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scene/canvas.hpp"

namespace geomer {

enum class TTypeNode : std::uint8_t {
    bl,  // first end of a line segment
    el,  // second end of a line segment
    bc,  // one corner of a circle's bounding box
    ec,  // the opposite corner
    br,  // one corner of a rectangle
    er,  // the opposite corner
    tx,  // labelled point
};

// A label of at most 5 bytes in Windows-1251.  The cap is part of what the
// figure shows: a longer text is cut where the drawing has always cut it,
// so that a figure draws the same labels in every version.  The labels the
// program makes (A, B, C, Om, Ci, Co, M1..M3, H1..H3) all fit.
struct TShortLabel {
    static constexpr std::size_t kCapacity = 5;
    std::uint8_t length = 0;
    std::array<char, kCapacity> bytes{};

    // UTF-8 text -> Windows-1251, unrepresentable characters as "?", cut to 5 bytes.
    //   "Om" -> "Om";  "ABCDEFG" -> "ABCDE";  "\u041E\u043C" (Cyrillic) -> bytes CE EC;
    //   "€" -> 88;  "中" -> "?"
    static TShortLabel FromUtf8(std::string_view text);
    // Back to UTF-8: bytes CE EC -> "\u041E\u043C".
    std::string ToUtf8() const;
};

// One node of the display list.
struct TPointScene {
    double x = 0;
    double y = 0;
    TTypeNode node = TTypeNode::bl;
    TColor color = clBlack;
    TShortLabel label;
};

class TDrawScene {
public:
    TDrawScene() = default;
    TDrawScene(const TDrawScene&) = delete;
    TDrawScene& operator=(const TDrawScene&) = delete;

    // Six nodes: bl(1) el(2) bl(2) el(3) bl(3) el(1), all with `color`.
    void Triangle(double x1, double y1, double x2, double y2, double x3, double y3, TColor color);
    // bc at (x1, y1) then ec at (x2, y2): opposite corners of the bounding box.
    void Circle(double x1, double y1, double x2, double y2, TColor color);
    // bl at (x1, y1) then el at (x2, y2).
    void Line(double x1, double y1, double x2, double y2, TColor color);
    // One black tx node with the label made from `label` (UTF-8).
    void Point(double x, double y, std::string_view label);

    // Renders the scene onto Picture(), fitted and centred.  Never fails:
    // without a picture it does nothing; outside the fitting domain it draws
    // what it can (see scene/fit.hpp).
    void Draw() const;
    // Drops every node and blanks the drawing area white.
    void Clear();

    TCanvas* Picture() const { return FPicture; }
    void SetPicture(TCanvas* picture) { FPicture = picture; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible) { FVisible = visible; }

    const std::vector<std::unique_ptr<TPointScene>>& Nodes() const { return FList; }

    // False: the scene drops every node it is given, for a run that wants
    // neither the figure nor its display list (geomer-calc batch).
    void SetKeepsNodes(bool keeps) { FKeepsNodes = keeps; }

private:
    void AddNode(TTypeNode kind, TColor color, double x, double y, std::string_view label);

    TCanvas* FPicture = nullptr;  // not owned
    std::vector<std::unique_ptr<TPointScene>> FList;
    // Nodes dropped by Clear, given out again by AddNode.
    std::vector<std::unique_ptr<TPointScene>> FSpare;
    bool FVisible = false;
    bool FKeepsNodes = true;
};

}  // namespace geomer
