#pragma once
// The figure scene: a display list of typed nodes in model coordinates
// (y growing upwards) and its rendering, fitted to the drawing area.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numeric/numtext.hpp"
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
    // The same conversion into this label, in place: "Om" -> "Om".
    void AssignUtf8(std::string_view text);
    // Back to UTF-8: bytes CE EC -> "\u041E\u043C".
    std::string ToUtf8() const;
};

// One node of the display list.
// Which part of the model plane the area shows instead of the fitted
// figure (scene/view.hpp): the model point at the area's centre and one
// scale for both axes.
struct TViewWindow {
    long double centreX = 0;
    long double centreY = 0;
    long double scale = 1;  // pixels per model unit, > 0
};

struct TPointScene {
    double x = 0;
    double y = 0;
    TTypeNode node = TTypeNode::bl;
    TColor color = clBlack;
    TShortLabel label;
};

// The colour of selected elements.
inline constexpr TColor kSelectionColor = 0xFF00FF;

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

    // Renders the scene onto Picture(), fitted and centred, or through the
    // view window when one is set.  Never fails: without a picture it does
    // nothing; outside the fitting domain it draws what it can (see
    // scene/fit.hpp).  Through a window, whatever lies outside the area is
    // clipped in unrounded pixels first: lines to the area, circles far
    // larger than it to their visible arcs, far points left out.
    void Draw() const;
    // Drops every node and blanks the drawing area white.
    void Clear();

    TCanvas* Picture() const { return FPicture; }
    void SetPicture(TCanvas* picture) { FPicture = picture; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible) { FVisible = visible; }

    // The display list in order.  The nodes may be edited in place; the
    // list grows only through the drawing operations above.
    std::span<const TPointScene> Nodes() const { return FList; }
    std::span<TPointScene> Nodes() { return FList; }

    // The view window (nullopt: the fitted figure, as at start).  Clear keeps it.
    void SetViewWindow(const std::optional<TViewWindow>& window) { FView = window; }
    const std::optional<TViewWindow>& ViewWindow() const { return FView; }

    // Nodes drawn once more over the figure, thicker and in kSelectionColor
    // (indices of end nodes and labelled points; others are ignored).
    void SetHighlight(std::vector<std::size_t> nodes) { FHighlight = std::move(nodes); }
    const std::vector<std::size_t>& Highlight() const { return FHighlight; }

    // A light grid under the figure on the 1-2-5 steps of the scale, the
    // axes through the origin and tick labels written in `format`;
    // nullopt: none (as at start).
    void SetGrid(std::optional<TFormatSettings> format) { FGrid = std::move(format); }
    const std::optional<TFormatSettings>& Grid() const { return FGrid; }

    // False: the scene drops every node it is given, for a run that wants
    // neither the figure nor its display list (geomer-calc batch).
    void SetKeepsNodes(bool keeps) { FKeepsNodes = keeps; }

private:
    void AddNode(TTypeNode kind, TColor color, double x, double y, std::string_view label);

    TCanvas* FPicture = nullptr;  // not owned
    // Clear keeps its capacity: a calculation makes some fifty nodes, and
    // allocating them anew each time was a good part of its cost.
    std::vector<TPointScene> FList;
    bool FVisible = false;
    bool FKeepsNodes = true;
    std::optional<TViewWindow> FView;
    std::vector<std::size_t> FHighlight;
    std::optional<TFormatSettings> FGrid;
};

}  // namespace geomer
