#pragma once
// The calculation command behind the button "Расчет": reads the input texts,
// checks them, builds the triangle, writes the report and fills the scene.
// No window is needed: the input is a snapshot of the controls, the report
// goes to a sink and the figure to a scene bound to a surface.

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/calc_input.hpp"
#include "calc/figure_elements.hpp"
#include "calc/working_chain.hpp"
#include "geometry/classify.hpp"
#include "geometry/triangle.hpp"
#include "numeric/value_sink.hpp"
#include "scene/scene.hpp"

namespace geomer {

// Where the report lines go: the memo in the window, stdout in geomer-calc.
class TReportSink {
public:
    virtual ~TReportSink() = default;
    virtual void Clear() = 0;
    virtual void Add(const std::string& line) = 0;  // UTF-8, no line end
    // A line of the working with its tokens; a sink of text takes its line.
    virtual void AddChain(const TWorkingChain& chain) { Add(chain.line); }
    // True for a sink that reads the chains' tokens: else none are made
    // and a chain comes with its line alone.
    virtual bool WantsTokens() const { return false; }
    // False for a sink that drops every line: the report's texts are then
    // not even formatted (only the values and the figure are wanted).
    virtual bool KeepsLines() const { return true; }
};

// A sink that keeps the lines of the last report in a list.
class TReportLines : public TReportSink {
public:
    void Clear() override { FLines.clear(); }
    void Add(const std::string& line) override { FLines.push_back(line); }
    const std::vector<std::string>& Lines() const { return FLines; }

private:
    std::vector<std::string> FLines;
};

// A sink that keeps nothing, so that the report's texts are not even made.
class TNoReportLines : public TReportSink {
public:
    void Clear() override {}
    void Add(const std::string& /*line*/) override {}
    bool KeepsLines() const override { return false; }
};

// How far a run came.  The report and the scene are cleared between the two
// halves, so a fault before the clearing leaves the previous report and
// figure in place, and a fault after it leaves what was written so far.
enum class TCalcStage {
    Rejected,             // the input was refused with a warning; nothing touched
    FaultBeforeClearing,  // reading the input faulted (1E400, ...); nothing touched
    FaultAfterClearing,   // writing the report or the figure faulted
    Completed,
};

struct TCalcOutcome {
    TCalcStage stage = TCalcStage::Completed;
    // Rejected: the warning (UTF-8, sentences joined by "\r"), which the
    // caller shows in a warning box.  A fault: its message.  Else empty.
    std::string message;
    // The fault itself, for a caller that hands it on to its own handler.
    std::exception_ptr fault;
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

// An input refused: the warning that says why (one of the texts above).
struct TRejection {
    std::string warning;
};

// The triangle of an input, or why there is none.
using TBuiltTriangle = std::variant<std::unique_ptr<TTriangle>, TRejection>;

// The message of a fault that is no std::exception.
inline constexpr const char* kUnknownFault = "Unknown fault";

// Reads and checks the input and builds the triangle, or says why not:
//   vertices "0" "0" "4" "0" "0" "3"  -> the triangle A(0; 0) B(4; 0) C(0; 3)
//   vertices "0" "0" "1" "1" "2" "2"  -> TRejection{kWarnNotTriangle}
//   sides "1" "x" "1"                 -> TRejection{kWarnSidesText}
// Faults (EOverflow for 1E400, ...) propagate; nothing outside is touched.
TBuiltTriangle BuildTriangle(const TCalcInput& input);

// The kind of the triangle decided exactly on the texts of the input's
// page, when the ticked sections need it (the Euler line, the kind);
// else nothing.  A text that is not a number raises EConvertError, but
// every text that BuildTriangle accepted is one.
std::optional<TClassification> ExactKind(const TCalcInput& input);

// Binds the scene to `picture`, clears scene and report, writes the report
// and the figure, draws it and sets the scene visible.  A fault propagates
// with the lines and nodes written so far left in place.  The values
// behind the report's texts go to `values` when it is not nullptr.
// `kind` is what ExactKind gives; without it the Euler line is decided on
// the computed centres alone and the section of the kind is left out.
// `elements`, when not nullptr, is emptied and then describes every
// element drawn that a user may point at (calc/figure_elements.hpp).
// `aids` are the ways of reading the report that are switched on; their
// count of places, when set, replaces that of `format`.
void Compose(const TTriangle& triangle, const TReportSections& sections, const TFormatSettings& format,
             TReportSink& report, TDrawScene& scene, TCanvas* picture, TValueSink* values = nullptr,
             const std::optional<TClassification>& kind = std::nullopt, TFigureElements* elements = nullptr,
             const TReadingAids& aids = {});

// Both halves; a fault ends the run and is returned, not thrown.
TCalcOutcome RunCalcCommand(const TCalcInput& input, TReportSink& report, TDrawScene& scene, TCanvas* picture,
                            TValueSink* values = nullptr, TFigureElements* elements = nullptr);

}  // namespace geomer
