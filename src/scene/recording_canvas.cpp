#include "scene/recording_canvas.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <string_view>

#include "scene/text_dump.hpp"

namespace geomer {

namespace {

// "NAME a b ...": one call line.  Formatted into a stack buffer with
// to_chars, since recording is on the path of every benchmarked calculation.
std::string Join(std::string_view name, std::initializer_list<int> values) {
    std::array<char, 96> buf;
    char* p = buf.data();
    char* const end = buf.data() + buf.size();
    p = std::copy(name.begin(), name.end(), p);
    for (const int v : values) {
        *p++ = ' ';
        p = std::to_chars(p, end, v).ptr;
    }
    return std::string(buf.data(), p);
}

}  // namespace

void TRecordingCanvas::SetPenColor(TColor color) {
    FState.penColor = color;
    FCalls.push_back("PenColor " + ColorToHex(color));
}

void TRecordingCanvas::SetPenStyle(TPenStyle style) {
    FState.penStyle = style;
    FCalls.push_back(style == TPenStyle::psClear ? "PenStyle clear" : "PenStyle solid");
}

void TRecordingCanvas::SetBrushColor(TColor color) {
    FState.SetBrushColor(color);
    FCalls.push_back("BrushColor " + ColorToHex(color));
}

void TRecordingCanvas::SetBrushStyle(TBrushStyle style) {
    FState.brushStyle = style;
    // The scene only ever clears the brush; a solid brush comes with a colour.
    FCalls.push_back(style == TBrushStyle::bsClear ? "BrushStyle clear" : "BrushStyle solid");
}

void TRecordingCanvas::MoveTo(int x, int y) {
    FState.penX = x;
    FState.penY = y;
    FCalls.push_back(Join("MoveTo", {x, y}));
}

void TRecordingCanvas::LineTo(int x, int y) {
    FState.penX = x;
    FState.penY = y;
    FCalls.push_back(Join("LineTo", {x, y}));
}

void TRecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    FCalls.push_back(Join("Ellipse", {x1, y1, x2, y2}));
}

void TRecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    FCalls.push_back(Join("Rectangle", {x1, y1, x2, y2}));
}

void TRecordingCanvas::TextOut(int x, int y, const std::string& text) {
    std::string line = Join("TextOut", {x, y});
    line += ' ';
    line += text;
    FCalls.push_back(std::move(line));
}

}  // namespace geomer
