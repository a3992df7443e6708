#pragma once
// A drawing area of a given size that paints nothing: for runs that want the
// figure computed but no drawing calls kept.

#include "scene/canvas.hpp"

namespace geomer {

class TNullCanvas : public TCanvas {
public:
    TNullCanvas(int width, int height) : FWidth(width), FHeight(height) {}
    int Width() const override { return FWidth; }
    int Height() const override { return FHeight; }
    void SetPenColor(TColor) override {}
    void SetPenStyle(TPenStyle) override {}
    void SetBrushColor(TColor) override {}
    void SetBrushStyle(TBrushStyle) override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Rectangle(int, int, int, int) override {}
    void TextOut(int, int, const std::string&) override {}

private:
    int FWidth;
    int FHeight;
};

}  // namespace geomer
