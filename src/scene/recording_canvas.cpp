#include "scene/recording_canvas.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <string_view>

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

std::string ColorToHex(TColor color) {
    constexpr std::size_t kMinDigits = 6;
    char digits[16];
    const auto res = std::to_chars(digits, digits + sizeof digits, color, 16);
    const std::size_t count = static_cast<std::size_t>(res.ptr - digits);
    std::string text = "0x";
    if (count < kMinDigits) text.append(kMinDigits - count, '0');
    for (const char* p = digits; p != res.ptr; ++p) {
        text += (*p >= 'a' && *p <= 'f') ? static_cast<char>(*p - 'a' + 'A') : *p;
    }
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
    calls_.push_back(Join("MoveTo", {x, y}));
}

void TRecordingCanvas::LineTo(int x, int y) {
    state_.penX = x;
    state_.penY = y;
    calls_.push_back(Join("LineTo", {x, y}));
}

void TRecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    calls_.push_back(Join("Ellipse", {x1, y1, x2, y2}));
}

void TRecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    calls_.push_back(Join("Rectangle", {x1, y1, x2, y2}));
}

void TRecordingCanvas::TextOut(int x, int y, const std::string& text) {
    std::string line = Join("TextOut", {x, y});
    line += ' ';
    line += text;
    calls_.push_back(std::move(line));
}

}  // namespace geomer
