#pragma once
// Known results that more than one layer checks, written down once: the
// demo sequences, the angle-unit conversions and the drawing calls of the
// right triangle A(0, 0), B(4, 0), C(0, 3) on a 353 x 450 area.  Each was
// worked out by hand or checked against an independent computation; a
// change here is a change of the program's behaviour.

#include <array>
#include <string>
#include <vector>

namespace geomer::golden {

// --- the demo sequence, from the start-up seed 0 ---------------------------

// The first two presses of the coordinates' Demo: x1, y1, x2, y2, x3, y3.
inline constexpr std::array<std::array<int, 6>, 2> kFirstVertexDemos{{
        {-10, -10, 6, -7, -5, 2},
        {-4, -7, -3, -2, -9, -1},
}};
// The seventieth press: three collinear points, which the calculation refuses.
inline constexpr int kCollinearVertexDemoPress = 70;
inline constexpr std::array<int, 6> kCollinearVertexDemo{-9, 1, 5, -6, -1, -3};

// The first press of the sides' Demo draws (1, 1, 9) and (3, 3, 7), which
// are flat, then (4, 2, 4); a coordinates' Demo pressed next continues the
// same sequence.
inline constexpr std::array<int, 9> kSideDemoDraws{1, 1, 9, 3, 3, 7, 4, 2, 4};
inline constexpr std::array<int, 3> kFirstSideDemo{4, 2, 4};
inline constexpr std::array<int, 6> kVertexDemoAfterSideDemo{-2, -9, -1, -9, 5, -9};

// The first press of the angle page's Demo: sides AB and AC, then the angle,
// 155 degrees or, in radians, step 266 of 0.05 + k / 100.
inline constexpr std::array<int, 2> kFirstAngleDemoSides{1, 1};
inline constexpr int kFirstAngleDemoDegrees = 155;
inline constexpr int kFirstAngleDemoRadianStep = 266;
inline constexpr const char* kFirstAngleDemoRadiansText = "2,71";  // comma separator

// --- the angle-unit switch, comma separator --------------------------------

struct TAngleConversion {
    const char* text;
    bool toDegrees;
    const char* result;
};

// In the order a person meets them: 90 degrees to radians and back (the
// 15-digit text is not exactly pi/2), then one degree and one radian.
inline constexpr std::array<TAngleConversion, 4> kAngleConversions{{
        {"90", false, "1,5707963267949"},
        {"1,5707963267949", true, "90,0000000000002"},
        {"1", false, "0,0174532925199433"},
        {"1", true, "57,2957795130823"},
}};

// --- drawing the right triangle on 353 x 450 -------------------------------

// The area blanked white before a new figure.
inline const std::vector<std::string> kBlanking353x450 = {
        "PenStyle clear", "BrushColor 0xFFFFFF", "Rectangle 0 0 353 450",
        "PenStyle solid", "BrushStyle clear",
};

// The axis marks that start every drawing.
inline const std::vector<std::string> kAxisMarks353x450 = {
        "BrushStyle clear", "PenColor 0x000000", "TextOut 1 1 ^ Y",
        "MoveTo 5 10",      "LineTo 5 14",       "TextOut 323 430  -> X",
};

// The black sides and the labelled vertices A, B, C after the axis marks:
// the horizontal fit (353 / 4.8 pixels a unit) is the tighter one.
inline const std::vector<std::string> kRightTriangleFigure353x450 = {
        "PenColor 0x000000",       "MoveTo 29 335",         "LineTo 324 335",      "PenColor 0x000000",
        "MoveTo 324 335",          "LineTo 29 115",         "PenColor 0x000000",   "MoveTo 29 115",
        "LineTo 29 335",           "PenColor 0x000000",     "BrushColor 0x000000", "Ellipse 27 333 31 337",
        "BrushStyle clear",        "TextOut 19 337 A",      "PenColor 0x000000",   "BrushColor 0x000000",
        "Ellipse 322 333 326 337", "BrushStyle clear",      "TextOut 326 337 B",   "PenColor 0x000000",
        "BrushColor 0x000000",     "Ellipse 27 113 31 117", "BrushStyle clear",    "TextOut 19 101 C",
};

}  // namespace geomer::golden
