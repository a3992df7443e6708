#include "scene/recording_canvas.hpp"

#include <cstdio>

namespace geomer {

namespace {

std::string Join(const char* name, int a, int b) {
    return std::string(name) + ' ' + std::to_string(a) + ' ' + std::to_string(b);
}

std::string Join(const char* name, int a, int b, int c, int d) {
    return Join(name, a, b) + ' ' + std::to_string(c) + ' ' + std::to_string(d);
}

}  // namespace

std::string ColorToHex(TColor color) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(color));
    return text;
}

void TRecordingCanvas::SetPenColor(TColor color) {
    state_.penColor = color;
    calls_.push_back("PenColor " + ColorToHex(color));
}

void TRecordingCanvas::SetPenStyle(TPenStyle style) {
    state_.penStyle = style;
    calls_.push_back(style == TPenStyle::psClear ? "PenStyle clear" : "PenStyle solid");
}

void TRecordingCanvas::SetBrushColor(TColor color) {
    state_.SetBrushColor(color);
    calls_.push_back("BrushColor " + ColorToHex(color));
}

void TRecordingCanvas::SetBrushStyle(TBrushStyle style) {
    state_.brushStyle = style;
    // The scene only ever clears the brush; a solid brush comes with a colour.
    calls_.push_back(style == TBrushStyle::bsClear ? "BrushStyle clear" : "BrushStyle solid");
}

void TRecordingCanvas::MoveTo(int x, int y) {
    state_.penX = x;
    state_.penY = y;
    calls_.push_back(Join("MoveTo", x, y));
}

void TRecordingCanvas::LineTo(int x, int y) {
    state_.penX = x;
    state_.penY = y;
    calls_.push_back(Join("LineTo", x, y));
}

void TRecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    calls_.push_back(Join("Ellipse", x1, y1, x2, y2));
}

void TRecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    calls_.push_back(Join("Rectangle", x1, y1, x2, y2));
}

void TRecordingCanvas::TextOut(int x, int y, const std::string& text) {
    calls_.push_back(Join("TextOut", x, y) + ' ' + text);
}

}  // namespace geomer
