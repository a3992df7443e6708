// The SVG picture keeps the pixel grid of the window: shapes are drawn with
// crisp edges, and a one-pixel outline runs through pixel centres (half-pixel
// offsets), so that a line from (x, y) covers the pixel (x, y).
//
// Pixel conventions, as on the window's canvas:
//   - LineTo paints both end pixels;
//   - Ellipse and Rectangle take the box (x1, y1)-(x2, y2) with its right and
//     bottom edges outside the shape, corners in either order; the outline is
//     the outermost ring of pixels inside the box;
//   - text has its top left corner at (x, y): the baseline lies the font's
//     ascent (10 px for the 11 px sans-serif font) below y.  Text is drawn in
//     black, without a background box.

#include "scene/svg_canvas.hpp"

#include <algorithm>
#include <cstdio>
#include <locale>

#include "scene/utf8.hpp"

namespace geomer {

namespace {

constexpr int kFontSize = 11;
constexpr int kFontAscent = 10;

// "#RRGGBB" from 0x00BBGGRR: clRed -> "#FF0000".
std::string CssColor(TColor color) {
    const TRgb rgb = ColorToRgb(color);
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<unsigned>(rgb.red),
                  static_cast<unsigned>(rgb.green), static_cast<unsigned>(rgb.blue));
    return text;
}

// A length given in half pixels: 59 -> "29.5", -3 -> "-1.5", 8 -> "4".
std::string Halves(long long halves) {
    std::string text = std::to_string(halves / 2);
    if (halves % 2 != 0) {
        if (halves < 0 && halves / 2 == 0) text = "-0";
        text += ".5";
    }
    return text;
}

std::string Attr(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + value + '"';
}

// Text for XML character data: markup characters escaped, and characters
// that XML does not allow (control characters, broken UTF-8) replaced.
std::string XmlText(const std::string& text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = utf8::Next(text, pos);
        switch (cp) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: {
                const bool allowed = cp == '\t' || cp == '\n' || cp == '\r' || (cp >= 0x20 && cp <= 0xD7FF) ||
                                     (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
                if (allowed) {
                    utf8::Append(out, cp);
                } else if (cp < 0x20) {
                    out += '?';
                } else {
                    utf8::Append(out, 0xFFFD);
                }
            }
        }
    }
    return out;
}

// A shape's box, corners in either order, and whether pen and brush paint it.
struct TShapeBox {
    bool pen;
    bool brush;
    long long left, right, top, bottom;
};

TShapeBox ShapeBox(const TCanvasState& state, int x1, int y1, int x2, int y2) {
    return {state.penStyle == TPenStyle::psSolid,
            state.brushStyle == TBrushStyle::bsSolid,
            std::min(x1, x2),
            std::max(x1, x2),
            std::min(y1, y2),
            std::max(y1, y2)};
}

}  // namespace

TSvgCanvas::TSvgCanvas(int width, int height) : FWidth(width), FHeight(height) {
    FBody.imbue(std::locale::classic());
}

void TSvgCanvas::SetPenColor(TColor color) {
    FState.penColor = color;
}
void TSvgCanvas::SetPenStyle(TPenStyle style) {
    FState.penStyle = style;
}
void TSvgCanvas::SetBrushColor(TColor color) {
    FState.SetBrushColor(color);
}
void TSvgCanvas::SetBrushStyle(TBrushStyle style) {
    FState.brushStyle = style;
}

void TSvgCanvas::MoveTo(int x, int y) {
    FState.penX = x;
    FState.penY = y;
}

void TSvgCanvas::LineTo(int x, int y) {
    if (FState.penStyle == TPenStyle::psSolid) {
        FBody << "<line" << Attr("x1", Halves(2LL * FState.penX + 1))
              << Attr("y1", Halves(2LL * FState.penY + 1)) << Attr("x2", Halves(2LL * x + 1))
              << Attr("y2", Halves(2LL * y + 1)) << Attr("stroke", CssColor(FState.penColor))
              << Attr("stroke-width", "1") << Attr("stroke-linecap", "square") << "/>\n";
    }
    FState.penX = x;
    FState.penY = y;
}

void TSvgCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const TShapeBox box = ShapeBox(FState, x1, y1, x2, y2);
    if (!box.pen && !box.brush) return;
    // With an outline the ellipse runs through the centres of the box's outer pixels.
    const long long inset = box.pen ? 1 : 0;
    FBody << "<ellipse" << Attr("cx", Halves(box.left + box.right))
          << Attr("cy", Halves(box.top + box.bottom))
          << Attr("rx", Halves(std::max(0LL, box.right - box.left - inset)))
          << Attr("ry", Halves(std::max(0LL, box.bottom - box.top - inset)))
          << Attr("fill", box.brush ? CssColor(FState.brushColor) : "none")
          << Attr("stroke", box.pen ? CssColor(FState.penColor) : "none");
    if (box.pen) FBody << Attr("stroke-width", "1");
    FBody << "/>\n";
}

void TSvgCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const TShapeBox box = ShapeBox(FState, x1, y1, x2, y2);
    if (!box.pen && !box.brush) return;
    const long long inset = box.pen ? 1 : 0;
    FBody << "<rect" << Attr("x", Halves(2 * box.left + inset)) << Attr("y", Halves(2 * box.top + inset))
          << Attr("width", Halves(2 * std::max(0LL, box.right - box.left - inset)))
          << Attr("height", Halves(2 * std::max(0LL, box.bottom - box.top - inset)))
          << Attr("fill", box.brush ? CssColor(FState.brushColor) : "none")
          << Attr("stroke", box.pen ? CssColor(FState.penColor) : "none");
    if (box.pen) FBody << Attr("stroke-width", "1");
    FBody << "/>\n";
}

void TSvgCanvas::TextOut(int x, int y, const std::string& text) {
    FBody << "<text" << Attr("x", std::to_string(x))
          << Attr("y", std::to_string(static_cast<long long>(y) + kFontAscent))
          << Attr("font-family", "sans-serif") << Attr("font-size", std::to_string(kFontSize))
          << Attr("fill", CssColor(clBlack)) << Attr("xml:space", "preserve") << '>' << XmlText(text)
          << "</text>\n";
}

std::string TSvgCanvas::Document() const {
    const std::string width = std::to_string(std::max(0, FWidth));
    const std::string height = std::to_string(std::max(0, FHeight));
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    doc += "<svg xmlns=\"http://www.w3.org/2000/svg\"" + Attr("width", width) + Attr("height", height) +
           Attr("viewBox", "0 0 " + width + ' ' + height) + Attr("shape-rendering", "crispEdges") + ">\n";
    doc += "<rect x=\"0\" y=\"0\"" + Attr("width", width) + Attr("height", height) +
           Attr("fill", CssColor(clWhite)) + "/>\n";
    doc += FBody.str();
    doc += "</svg>\n";
    return doc;
}

std::string SvgFigure(int width, int height, TDrawScene& scene, bool drawn) {
    TSvgCanvas svg(width, height);
    {
        TDrawScene blank;
        blank.SetPicture(&svg);
        blank.Clear();
    }
    if (drawn) {
        TCanvas* const picture = scene.Picture();
        scene.SetPicture(&svg);
        scene.Draw();
        scene.SetPicture(picture);
    }
    return svg.Document();
}

}  // namespace geomer
