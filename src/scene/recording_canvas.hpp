#pragma once
// A surface that records every call, for tests and for `geomer-calc
// --canvas`.  Calls() writes each as one text line:
//   PenColor 0x0000FF | PenStyle solid | PenStyle clear | BrushColor 0xFFFFFF
//   BrushStyle clear | MoveTo 29 335 | LineTo 324 335 | Ellipse 27 333 31 337
//   Rectangle 0 0 353 450 | TextOut 19 337 A
// The calls are kept as plain records and written only when asked for, so
// that recording costs next to nothing on the path of a calculation: a
// record is a few integers written in place, and the texts of TextOut go
// one after another into one buffer that keeps its room from one figure
// to the next.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "scene/canvas.hpp"

namespace geomer {

class TRecordingCanvas : public TCanvas {
public:
    TRecordingCanvas(int width, int height) : FWidth(width), FHeight(height) {}

    int Width() const override { return FWidth; }
    int Height() const override { return FHeight; }
    void Resize(int width, int height) {
        FWidth = width;
        FHeight = height;
    }

    void SetPenColor(TColor color) override;
    void SetPenStyle(TPenStyle style) override;
    void SetBrushColor(TColor color) override;
    void SetBrushStyle(TBrushStyle style) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string& text) override;

    // The calls so far, one text line each, in order.
    std::vector<std::string> Calls() const;
    void ClearCalls() {
        FCalls.clear();
        FTexts.clear();
    }
    const TCanvasState& State() const { return FState; }

private:
    enum class TCallKind : std::uint8_t {
        PenColor,
        PenStyleSolid,
        PenStyleClear,
        BrushColor,
        BrushStyleSolid,
        BrushStyleClear,
        MoveTo,
        LineTo,
        Ellipse,
        Rectangle,
        TextOut,
    };
    struct TCall {
        TCallKind kind;
        // The integers of the call: a colour, or coordinates.
        std::array<int, 4> args;
        // TextOut only: where its text stands in FTexts.
        std::size_t textStart;
        std::size_t textLength;
    };
    void Record(TCallKind kind, int a, int b, int c, int d);
    std::string CallText(const TCall& call) const;

    int FWidth;
    int FHeight;
    TCanvasState FState;
    std::vector<TCall> FCalls;
    std::string FTexts;
};

}  // namespace geomer
