/*
 * Each drawing call updates the canvas state where it changes pen or brush, then goes through
 * Record, which appends one entry to FCalls. TextOut also appends its string to FTexts, so an
 * entry and its text belong together and both containers have to be emptied together. Calls later
 * walks the entries in order and CallText formats each one, leaving the records untouched.
 */
#include "scene/recording_canvas.hpp"

#include <charconv>
#include <string_view>

#include "scene/text_dump.hpp"

namespace geomer {

namespace {

// "NAME a b ...": the name and the first `count` integers.
std::string Join(std::string_view name, const std::array<int, 4>& values, std::size_t count) {
    // Large enough without a check: the longest name passed here has 9 characters, and four
    // integers take at most 12 each with the space and sign, so 57 in all.
    std::array<char, 96> buf;
    char* p = buf.data();
    char* const end = buf.data() + buf.size();
    for (const char c : name) *p++ = c;
    for (std::size_t i = 0; i < count; ++i) {
        *p++ = ' ';
        // to_chars writes no terminating zero; its end pointer is where the next item starts.
        p = std::to_chars(p, end, values[i]).ptr;
    }
    return std::string(buf.data(), p);
}

constexpr std::size_t kPointArgs = 2;
constexpr std::size_t kBoxArgs = 4;

}  // namespace

// The record is written where it is kept, field by field: one put together
// aside and copied in was read back before its parts had reached memory.
void TRecordingCanvas::Record(TCallKind kind, int a, int b, int c, int d) {
    TCall& call = FCalls.emplace_back();
    call.kind = kind;
    call.args = {a, b, c, d};
    call.textStart = 0;
    call.textLength = 0;
}

void TRecordingCanvas::SetPenColor(TColor color) {
    FState.penColor = color;
    Record(TCallKind::PenColor, static_cast<int>(color), 0, 0, 0);
}

void TRecordingCanvas::SetPenStyle(TPenStyle style) {
    FState.penStyle = style;
    // The style is folded into the kind, so the arguments stay zero and CallText does not read
    // them.
    Record(style == TPenStyle::psClear ? TCallKind::PenStyleClear : TCallKind::PenStyleSolid, 0, 0, 0, 0);
}

void TRecordingCanvas::SetBrushColor(TColor color) {
    FState.SetBrushColor(color);
    Record(TCallKind::BrushColor, static_cast<int>(color), 0, 0, 0);
}

void TRecordingCanvas::SetBrushStyle(TBrushStyle style) {
    FState.brushStyle = style;
    // The scene only ever clears the brush; a solid brush comes with a colour.
    Record(style == TBrushStyle::bsClear ? TCallKind::BrushStyleClear : TCallKind::BrushStyleSolid, 0, 0, 0,
           0);
}

void TRecordingCanvas::MoveTo(int x, int y) {
    FState.penX = x;
    FState.penY = y;
    Record(TCallKind::MoveTo, x, y, 0, 0);
}

void TRecordingCanvas::LineTo(int x, int y) {
    FState.penX = x;
    FState.penY = y;
    Record(TCallKind::LineTo, x, y, 0, 0);
}

void TRecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    // Unlike LineTo, this leaves the pen position as it was.
    Record(TCallKind::Ellipse, x1, y1, x2, y2);
}

void TRecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Record(TCallKind::Rectangle, x1, y1, x2, y2);
}

void TRecordingCanvas::TextOut(int x, int y, const std::string& text) {
    Record(TCallKind::TextOut, x, y, 0, 0);
    TCall& call = FCalls.back();
    // The start is taken before the text is appended. It is an offset, not a pointer, so it stays
    // valid when FTexts grows and moves: "A" then "Om" give starts 0 and 1, lengths 1 and 2.
    call.textStart = FTexts.size();
    call.textLength = text.size();
    FTexts += text;
}

std::string TRecordingCanvas::CallText(const TCall& call) const {
    // Undoes the cast to int made when the colour was recorded; meaningful only for the two colour
    // kinds.
    const auto color = [&call] { return static_cast<TColor>(call.args[0]); };
    switch (call.kind) {
        case TCallKind::PenColor: return "PenColor " + ColorToHex(color());
        case TCallKind::PenStyleSolid: return "PenStyle solid";
        case TCallKind::PenStyleClear: return "PenStyle clear";
        case TCallKind::BrushColor: return "BrushColor " + ColorToHex(color());
        case TCallKind::BrushStyleSolid: return "BrushStyle solid";
        case TCallKind::BrushStyleClear: return "BrushStyle clear";
        case TCallKind::MoveTo: return Join("MoveTo", call.args, kPointArgs);
        case TCallKind::LineTo: return Join("LineTo", call.args, kPointArgs);
        case TCallKind::Ellipse: return Join("Ellipse", call.args, kBoxArgs);
        case TCallKind::Rectangle: return Join("Rectangle", call.args, kBoxArgs);
        case TCallKind::TextOut:
            return (Join("TextOut", call.args, kPointArgs) + ' ')
                    .append(FTexts, call.textStart, call.textLength);
    }
    return {};
}

std::vector<std::string> TRecordingCanvas::Calls() const {
    std::vector<std::string> lines;
    lines.reserve(FCalls.size());
    for (const TCall& call : FCalls) lines.push_back(CallText(call));
    return lines;
}

}  // namespace geomer
