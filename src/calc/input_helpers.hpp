#pragma once
// Reset, Demo and the degree/radian switch of the three input pages: they
// only produce the texts that the window writes into its edits.

#include <array>
#include <optional>
#include <string>

namespace geomer {

// Reset texts.
std::array<std::string, 6> ResetCoordTexts();  // six "0"
std::array<std::string, 3> ResetSideTexts();   // three "1"
// edBAC: "90" in degrees, else the radian text of pi/2 with the current separator.
std::string ResetAngleText(bool degrees);

// Demo texts, drawn from the shared demo generator.
std::array<std::string, 6> DemoCoordTexts();  // edX1 .. edY3, each -10..8
std::array<std::string, 3> DemoSideTexts();   // edA, edB, edC; redraws until a proper triangle
struct TAngleDemo {
    std::string edAB, edAC, edBAC;
};
TAngleDemo DemoAngleTexts(bool degrees);

// The unit switch: converts the angle text to the unit just selected.
// nullopt: the text is empty, nothing to do.  Throws EConvertError when the
// text is not a number (the window shows the warning kWarnAngleUnit) and
// EOverflow when its value lies beyond the double range.
std::optional<std::string> ConvertAngleText(const std::string& text, bool toDegrees);

inline constexpr const char* kWarnAngleUnit = "Некорректно задан угол треугольника";

}  // namespace geomer
