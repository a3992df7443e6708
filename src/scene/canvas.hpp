#pragma once
// The drawing surface the scene paints on.
//
// One interface, several targets: the window's drawing area, an SVG writer
// and a recording surface for tests and the command line.  Coordinates are
// integer pixels, (0, 0) at the top left, y growing downwards.

#include <cstdint>
#include <string>

namespace geomer {

// A colour as 0x00BBGGRR (red in the low byte).
using TColor = std::uint32_t;

// The three channels of a colour, 0 to 255 each.
struct TRgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// 0x00BBGGRR -> its channels: clRed (0x0000FF) -> {255, 0, 0}, 0x123456 -> {0x56, 0x34, 0x12}.
constexpr TRgb ColorToRgb(TColor color) {
    constexpr int kChannelBits = 8;
    constexpr TColor kChannelMask = 0xFF;
    return {static_cast<std::uint8_t>(color & kChannelMask),
            static_cast<std::uint8_t>((color >> kChannelBits) & kChannelMask),
            static_cast<std::uint8_t>((color >> (2 * kChannelBits)) & kChannelMask)};
}

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clLightGrey = 0xE6E6E6;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clOrange = 0x0080FF;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clWhite = 0xFFFFFF;

enum class TPenStyle : std::uint8_t { psSolid, psClear };
enum class TBrushStyle : std::uint8_t { bsSolid, bsClear };

class TCanvas {
public:
    virtual ~TCanvas() = default;

    // The area's size in pixels, read anew at every use.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Colour of lines and outlines drawn afterwards.
    virtual void SetPenColor(TColor color) = 0;
    // psClear: shapes get no outline; psSolid: a one-pixel solid outline.
    virtual void SetPenStyle(TPenStyle style) = 0;
    // Fill colour; while the brush style is bsClear this also makes it bsSolid.
    virtual void SetBrushColor(TColor color) = 0;
    // bsClear: shapes are not filled and text has no background.
    virtual void SetBrushStyle(TBrushStyle style) = 0;
    // Width of lines and outlines in pixels (1 at start); a target that
    // draws only one width ignores it.
    virtual void SetPenWidth(int /*width*/) {}

    virtual void MoveTo(int x, int y) = 0;
    // A line with the pen from the pen position to (x, y), which becomes the pen position.
    virtual void LineTo(int x, int y) = 0;
    // The ellipse inscribed in the box (x1, y1)-(x2, y2): pen outline, brush fill.
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // Text (UTF-8) with its top left corner at (x, y).
    virtual void TextOut(int x, int y, const std::string& text) = 0;
};

// Pen and brush state with the brush rule above; targets that render keep one.
struct TCanvasState {
    TColor penColor = clBlack;
    TPenStyle penStyle = TPenStyle::psSolid;
    TColor brushColor = clWhite;
    TBrushStyle brushStyle = TBrushStyle::bsSolid;
    int penWidth = 1;
    int penX = 0;
    int penY = 0;

    void SetBrushColor(TColor color) {
        brushColor = color;
        if (brushStyle == TBrushStyle::bsClear) brushStyle = TBrushStyle::bsSolid;
    }
};

}  // namespace geomer
