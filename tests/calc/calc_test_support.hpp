#pragma once
// Shared by the calculation and command-line tests: a report sink that keeps
// its lines, a decimal-separator guard, input builders and the reference
// report of the right triangle A(0, 0), B(4, 0), C(0, 3).

#include <string>
#include <utility>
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

// Sets the process-wide decimal separator for one test and restores it.
class TSeparatorGuard {
public:
    explicit TSeparatorGuard(std::string separator)
        : saved_(std::exchange(FormatSettings().DecimalSeparator, std::move(separator))) {}
    ~TSeparatorGuard() { FormatSettings().DecimalSeparator = saved_; }
    TSeparatorGuard(const TSeparatorGuard&) = delete;
    TSeparatorGuard& operator=(const TSeparatorGuard&) = delete;

private:
    std::string saved_;
};

inline TCalcInput CoordInput(std::array<std::string, 6> texts) {
    TCalcInput input;
    input.page = TInputPage::tbsCoord;
    input.coord = std::move(texts);
    return input;
}

inline TCalcInput SidesInput(std::array<std::string, 3> texts) {
    TCalcInput input;
    input.page = TInputPage::tbsDist;
    input.sides = std::move(texts);
    return input;
}

inline TCalcInput AngleInput(std::string ab, std::string ac, std::string bac, bool degrees = true) {
    TCalcInput input;
    input.page = TInputPage::tbsAngle;
    input.edAB = std::move(ab);
    input.edAC = std::move(ac);
    input.edBAC = std::move(bac);
    input.degrees = degrees;
    return input;
}

inline TCalcInput NothingTicked(TCalcInput input) {
    input.clbTriangle.fill(false);
    input.clbCircle.fill(false);
    input.clbMedian.fill(false);
    input.clbHeight.fill(false);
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
