#pragma once
// A surface that writes an SVG picture: white background, the same
// primitives, colours and labels as the window draws.

#include <sstream>
#include <string>

#include "scene/canvas.hpp"
#include "scene/scene.hpp"

namespace geomer {

class TSvgCanvas : public TCanvas {
public:
    TSvgCanvas(int width, int height);

    int Width() const override { return FWidth; }
    int Height() const override { return FHeight; }
    void SetPenColor(TColor color) override;
    void SetPenStyle(TPenStyle style) override;
    void SetBrushColor(TColor color) override;
    void SetBrushStyle(TBrushStyle style) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string& text) override;

    // The complete document, from <svg> to </svg>.
    std::string Document() const;

private:
    int FWidth;
    int FHeight;
    TCanvasState FState;
    std::ostringstream FBody;
};

// The figure as a width x height drawing area shows it, as an SVG document:
// blanked, then, when `drawn`, with the scene drawn on it (the scene's own
// surface stays bound).
std::string SvgFigure(int width, int height, TDrawScene& scene, bool drawn);

}  // namespace geomer
