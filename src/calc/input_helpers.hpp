#pragma once
// Reset, Demo and the degree/radian switch of the three input pages: they
// only produce the texts that the window writes into its edits.

#include <array>
#include <optional>
#include <string>

#include "calc/calc_input.hpp"
#include "numeric/numtext.hpp"
#include "numeric/random.hpp"

namespace geomer {

// The texts of the angle page.
struct TAngleTexts {
    std::string sideAB;
    std::string sideAC;
    std::string angle;
};

// Reset texts: the start texts of each page.
std::array<std::string, 6> ResetVertexTexts();  // six "0"
std::array<std::string, 3> ResetSideTexts();    // three "1"
// Sides "1"; the angle "90" in degrees, else the radian text of pi/2 written
// with `format` so that the calculation reads it back:
//   Radians, {","} -> "1,5707963267949"
TAngleTexts ResetAngleTexts(TAngleUnit unit, const TFormatSettings& format);

// Demo texts, drawn from `random`; the pages of one window share it.
std::array<std::string, 6> DemoVertexTexts(TRandom& random);  // x1 .. y3, each -10..8
std::array<std::string, 3> DemoSideTexts(TRandom& random);    // a, b, c; redraws until a proper triangle
// Sides 1..10; the angle 1..179 degrees, or 0.05..3.14 radians in hundredths.
TAngleTexts DemoAngleTexts(TRandom& random, TAngleUnit unit, const TFormatSettings& format);

// The unit switch: converts the angle text to the unit `to` just selected.
// nullopt: the text is empty, nothing to do.  Throws EConvertError when the
// text is not a number (the window shows the warning kWarnAngleUnit) and
// EOverflow when its value lies beyond the double range.
//   "90", to Radians, {","} -> "1,5707963267949"
//   "1", to Degrees, {","}  -> "57,2957795130823"
std::optional<std::string> ConvertAngleText(const std::string& text, TAngleUnit to,
                                            const TFormatSettings& format);

inline constexpr const char* kWarnAngleUnit = "Некорректно задан угол треугольника";

}  // namespace geomer
