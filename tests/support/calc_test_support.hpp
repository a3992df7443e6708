#pragma once
// Shared by the calculation and command-line tests: a report sink that keeps
// its lines, input builders and the reference report of the right triangle
// A(0, 0), B(4, 0), C(0, 3).

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "calc/calc_command.hpp"
#include "numeric/numtext.hpp"

namespace geomer::test {

class TVectorSink : public TReportSink {
public:
    void Clear() override {
        lines.clear();
        ++clears;
    }
    void Add(const std::string& line) override { lines.push_back(line); }

    std::vector<std::string> lines;
    int clears = 0;
};

// The separator of the window under a Russian locale, and the one of the
// reference report.
inline const TFormatSettings kComma{","};

// The warning of a refused input; "" when the triangle was built.
inline std::string WarningOf(const TBuiltTriangle& built) {
    const auto* rejection = std::get_if<TRejection>(&built);
    return rejection != nullptr ? rejection->warning : std::string();
}

// The triangle built; nullptr when the input was refused.
inline const TTriangle* TriangleOf(const TBuiltTriangle& built) {
    const auto* triangle = std::get_if<std::unique_ptr<TTriangle>>(&built);
    return triangle != nullptr ? triangle->get() : nullptr;
}

// Inputs with the start-up ticks and, unless given, a comma separator.
inline TCalcInput CoordInput(std::array<std::string, 6> texts, const TFormatSettings& format = kComma) {
    TCalcInput input;
    input.page = TInputPage::Vertices;
    input.vertices = std::move(texts);
    input.format = format;
    return input;
}

inline TCalcInput SidesInput(std::array<std::string, 3> texts, const TFormatSettings& format = kComma) {
    TCalcInput input;
    input.page = TInputPage::Sides;
    input.sides = std::move(texts);
    input.format = format;
    return input;
}

inline TCalcInput AngleInput(std::string ab, std::string ac, std::string bac,
                             TAngleUnit unit = TAngleUnit::Degrees, const TFormatSettings& format = kComma) {
    TCalcInput input;
    input.page = TInputPage::AngleAndSides;
    input.angleSideAB = std::move(ab);
    input.angleSideAC = std::move(ac);
    input.angle = std::move(bac);
    input.unit = unit;
    input.format = format;
    return input;
}

inline TCalcInput NothingTicked(TCalcInput input) {
    input.sections = TReportSections::None();
    return input;
}

// The report of A(0, 0), B(4, 0), C(0, 3) with the start-up ticks, comma
// separator.  The letters that look Latin but are not are spelled out.
inline std::vector<std::string> RightTriangleReport() {
    return {
            "ГЕОМЕР",
            "заданного координатами вершин:",
            " Вершина 1: A(0; 0)",
            " Вершина 2: B(4; 0)",
            " Вершина 3: C(0; 3)",
            " ",
            "ДЛИНЫ СТОРОН ТРЕУГОЛЬНИКА",
            " Длина B\u0421 (a) = 5",
            " Длина A\u0421 (b) = 3",
            " Длина AB (c) = 4",
            " ",
            "ПЕРИМЕТР ТРЕУГОЛЬНИКА",
            " Периметр = 12",
            " ",
            "ПЛОЩАДЬ ТРЕУГОЛЬНИКА",
            " Площадь = 6",
            " ",
            "УГЛЫ ТРЕУГОЛЬНИКА",
            " Угол BAC при 1 вершине A:",
            "   в радианах = 1,5707963267949",
            "   в градусах = 90",
            " Угол ABC при 2 вершине B:",
            "   в радианах = 0,643501108793284",
            "   в градусах = 36,869897645844",
            " Угол BCA при 3 вершине C:",
            "   в радианах = 0,927295218001612",
            "   в градусах = 53,130102354156",
            " ",
            "ЦЕНТР ТЯЖЕСТИ",
            " Координаты Om(1,33333333333333; 1)",
    };
}

}  // namespace geomer::test
