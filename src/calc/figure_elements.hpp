#pragma once
// What each drawn element of the figure is, for a window that lets the user
// point at it: its node in the scene, its name, what a tooltip says of it
// (numbers as the report writes them) and the report lines that tell of it.
// The report writer fills the list when asked to, beside the scene.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace geomer {

enum class TElementKind : std::uint8_t { Point, Segment, Circle };

struct TFigureElement {
    // Its end node (el, ec) or labelled point (tx) in the scene's list.
    std::size_t node = 0;
    TElementKind kind = TElementKind::Point;
    // "A", "Медиана \u0410M1", "Вписанная окружность"
    std::string name;
    // "A(0; 0)", "Медиана \u0410M1: длина 2,5",
    // "Вписанная окружность: центр Ci(1; 1), радиус 1"
    std::string tip;
    // The report lines (from 0) of its block or section; -1 when none.
    int firstLine = -1;
    int lastLine = -1;
    // 0, 1, 2 for the vertices A, B, C; -1 for everything else.
    int vertex = -1;
};

using TFigureElements = std::vector<TFigureElement>;

}  // namespace geomer
