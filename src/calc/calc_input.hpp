#pragma once
// What the calculation reads: the texts of the triangle's definition, the
// report sections asked for and the number format.  The window fills it from
// its controls, geomer-calc from its arguments.

#include <array>
#include <cstddef>
#include <string>

#include "numeric/angle_unit.hpp"
#include "numeric/numtext.hpp"
#include "numeric/reading_aids.hpp"

namespace geomer {

// The texts every input starts with, and that Reset puts back.
inline constexpr const char* kStartVertexText = "0";
inline constexpr const char* kStartSideText = "1";
inline constexpr const char* kStartAngleDegreesText = "90";

// The three ways of defining a triangle.
enum class TInputPage {
    Vertices,       // the coordinates of A, B and C
    Sides,          // the lengths a = BC, b = AC, c = AB
    AngleAndSides,  // the sides AB and AC and the angle BAC between them
};

// The items of the list `extra`, by index.
inline constexpr std::size_t kExtraOrthocenter = 0;
inline constexpr std::size_t kExtraBisectors = 1;
inline constexpr std::size_t kExtraExcircles = 2;
inline constexpr std::size_t kExtraNinePointCircle = 3;
inline constexpr std::size_t kExtraEulerLine = 4;
inline constexpr std::size_t kExtraCentralPoints = 5;
inline constexpr std::size_t kExtraKind = 6;
inline constexpr std::size_t kExtraItems = 7;

// The report sections asked for, in report order.
struct TReportSections {
    // Side lengths, perimeter, area, angles, centroid.
    std::array<bool, 5> triangle{true, true, true, true, true};
    // Inscribed circle, circumscribed circle.
    std::array<bool, 2> circle{};
    // The median or the altitude from A, from B, from C.
    std::array<bool, 3> median{};
    std::array<bool, 3> height{};
    // More of the triangle, none of it ticked at start: the orthocentre, the
    // angle bisectors, the excircles, the nine-point circle, the Euler line,
    // the symmedian, Gergonne, Nagel and Fermat points, the kind of the
    // triangle.
    std::array<bool, kExtraItems> extra{};

    bool operator==(const TReportSections&) const = default;

    static TReportSections All() { return WithEvery(true); }
    static TReportSections None() { return WithEvery(false); }

private:
    static TReportSections WithEvery(bool ticked) {
        TReportSections sections;
        sections.triangle.fill(ticked);
        sections.circle.fill(ticked);
        sections.median.fill(ticked);
        sections.height.fill(ticked);
        sections.extra.fill(ticked);
        return sections;
    }
};

struct TCalcInput {
    TInputPage page = TInputPage::Vertices;
    // x1, y1, x2, y2, x3, y3: A(x1, y1), B(x2, y2), C(x3, y3).
    std::array<std::string, 6> vertices{kStartVertexText, kStartVertexText, kStartVertexText,
                                        kStartVertexText, kStartVertexText, kStartVertexText};
    // a = BC, b = AC, c = AB.
    std::array<std::string, 3> sides{kStartSideText, kStartSideText, kStartSideText};
    // The two sides at A and the angle BAC between them, in `unit`.
    std::string angleSideAB = kStartSideText;
    std::string angleSideAC = kStartSideText;
    std::string angle = kStartAngleDegreesText;
    TAngleUnit unit = TAngleUnit::Degrees;

    TReportSections sections;
    TReadingAids aids;
    TFormatSettings format;

    bool operator==(const TCalcInput&) const = default;
};

}  // namespace geomer
