#pragma once
// The calculation command behind the button "Расчет": reads the front page's
// texts, checks them, builds the triangle, writes the report and fills the
// scene.  No window is needed: the input is a snapshot of the controls, the
// report goes to a sink and the figure to a scene bound to a surface.

#include <array>
#include <memory>
#include <string>

#include "geometry/triangle.hpp"
#include "scene/scene.hpp"

namespace geomer {

enum class TInputPage { tbsCoord, tbsDist, tbsAngle };

// What the command reads of the main window.
struct TCalcInput {
    TInputPage page = TInputPage::tbsCoord;
    // edX1, edY1, edX2, edY2, edX3, edY3
    std::array<std::string, 6> coord{"0", "0", "0", "0", "0", "0"};
    // edA, edB, edC
    std::array<std::string, 3> sides{"1", "1", "1"};
    std::string edAB = "1";
    std::string edAC = "1";
    std::string edBAC = "90";
    bool degrees = true;  // rbtGrd checked

    std::array<bool, 5> clbTriangle{true, true, true, true, true};
    std::array<bool, 2> clbCircle{};
    std::array<bool, 3> clbMedian{};
    std::array<bool, 3> clbHeight{};
};

// Where the report lines go: the memo in the window, stdout in geomer-calc.
class TReportSink {
public:
    virtual ~TReportSink() = default;
    virtual void Clear() = 0;
    virtual void Add(const std::string& line) = 0;  // UTF-8, no line end
};

// Outcome of a command that did not fault: completed, or one warning whose
// text (UTF-8, sentences joined by "\r") the caller shows in a warning box.
struct TCalcResult {
    bool completed = false;
    std::string warning;
};

// Warning texts.
inline constexpr const char* kWarnCoordText = "Некорректно заданы значения координат вершин треугольника";
inline constexpr const char* kWarnNotTriangle = "Точки не образуют треугольник";
inline constexpr const char* kWarnSidesText = "Некорректно заданы значения сторон треугольника";
inline constexpr const char* kWarnSideLengths =
        "Некорректно заданы длины сторон треугольника.\rТреугольник не может быть построен";
inline constexpr const char* kWarnAngleParams = "Некорректно заданы параметры треугольника";
inline constexpr const char* kWarnAngleZero =
        "Некорректно задан угол треугольника.\rТреугольник не может быть построен";

class TCalcCommand {
public:
    // Reads and checks the input and builds the triangle.  Returns nullptr and
    // sets `warning` when the input is rejected.  Faults (EOverflow for 1E400,
    // ...) propagate; nothing outside is touched.
    static std::unique_ptr<TTriangle> BuildTriangle(const TCalcInput& input, std::string& warning);

    // Binds the scene to `picture`, clears scene and report, writes the report
    // and the figure, draws it and sets the scene visible.  A fault propagates
    // with the lines and nodes written so far left in place.
    static void Compose(const TTriangle& triangle, const TCalcInput& input, TReportSink& report,
                        TDrawScene& scene, TCanvas* picture);

    // Both halves.  Faults propagate; the triangle is released on every path.
    static TCalcResult Run(const TCalcInput& input, TReportSink& report, TDrawScene& scene, TCanvas* picture);
};

}  // namespace geomer
