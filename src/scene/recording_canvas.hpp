#pragma once
// A surface that records every call as one text line, for tests and for
// `geomer-calc --canvas`:
//   PenColor 0x0000FF | PenStyle solid | PenStyle clear | BrushColor 0xFFFFFF
//   BrushStyle clear | MoveTo 29 335 | LineTo 324 335 | Ellipse 27 333 31 337
//   Rectangle 0 0 353 450 | TextOut 19 337 A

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

    const std::vector<std::string>& Calls() const { return FCalls; }
    void ClearCalls() { FCalls.clear(); }
    const TCanvasState& State() const { return FState; }

private:
    int FWidth;
    int FHeight;
    TCanvasState FState;
    std::vector<std::string> FCalls;
};

}  // namespace geomer
