#pragma once
// The report writer: each section's lines and the figure's nodes.
//
// Every value is asked of the triangle where the report needs it.  Reads
// that can fault stand in statements of their own, in report order, because
// C++ leaves the order of operands and of function arguments open; each line
// goes to the sink as soon as it is complete.  A fault therefore leaves
// exactly the lines and nodes that came before it.  The values behind the
// texts go to an optional value sink at the same points.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/calc_command.hpp"
#include "calc/figure_elements.hpp"
#include "calc/working.hpp"
#include "geometry/report_elements.hpp"
#include "numeric/line_text.hpp"
#include "numeric/value_sink.hpp"

namespace geomer {

// One block of the median or altitude section (defined with the texts).
struct TFootBlock;

class TReportWriter final : private TWorkingLines {
public:
    // `values` may be nullptr: no values are handed on; `elements` may be
    // nullptr: the drawn elements are not described.
    // `format` writes every number (with the places of the aids already in
    // it); `aids` says which further lines to write.
    TReportWriter(const TTriangle& triangle, const TFormatSettings& format, const TReadingAids& aids,
                  TReportSink& report, TDrawScene& scene, TValueSink* values = nullptr,
                  TFigureElements* elements = nullptr);

    void Header();
    void Sides();
    void Perimeter();
    void Area();
    void Angles();
    void Centroid();
    void Incircle();
    void Circumcircle();
    // The blocks of the ticked vertices A, B, C.
    void Medians(const std::array<bool, 3>& ticked);
    void Heights(const std::array<bool, 3>& ticked);
    // The sections of the list `extra`.  `kind` is the exact kind of the
    // triangle (ExactKind), when it was decided.
    void Orthocentre();
    void Bisectors();
    void Excircles();
    void NinePointCircle();
    void EulerLine(const std::optional<TClassification>& kind);
    void CentralPoints();
    void Kind(const TClassification& kind);
    // The triangle and its vertex labels, drawn over everything else.
    void Figure();

private:
    // The indents of working lines: four spaces deeper than a section's
    // result lines (" Площадь = ...") or than the lines of a block
    // ("   в радианах = ...").
    static constexpr int kStepsIndent = 5;
    static constexpr int kBlockStepsIndent = 7;

    struct TVertex {
        double x;
        double y;
    };
    // Every line is put together in FLine and handed on by Put(); a report
    // that keeps no lines gets a silent FLine, which makes no texts.  These
    // are written where they are used, so that the length of each fixed
    // text is known when compiled.
    TLineText& Line(std::string_view start) { return FLine.Start(start); }
    void Put() {
        if (!FKeepsLines) return;
        FReport.Add(FLine.Str());
        ++FLineCount;
    }
    // The usual shapes: fixed text; "prefix" + number; "prefix" + "(x; y)".
    void Add(std::string_view text) {
        Line(text);
        Put();
    }
    void NumberLine(std::string_view prefix, long double value) {
        Line(prefix).Number(value);
        Put();
    }
    void PointLine(std::string_view prefix, long double x, long double y) {
        Line(prefix).Point(x, y);
        Put();
    }
    // The text of an element's tip, put together as lines are.
    TLineText& Tip(std::string_view start) { return FTip.Start(start); }
    void Section(std::string_view heading);
    // The lines of one angle, their texts those of its elements.
    void Angle(double (TTriangle::*angle)() const, long double (TTriangle::*degrees)() const, int vertex,
               std::string_view key, const TReportElement& radiansLine, const TReportElement& degreesLine);
    // The values go on only where there is a value sink.
    void BeginValues(std::string_view key) {
        if (FValues != nullptr) FValues->Begin(key);
    }
    void EndValues() {
        if (FValues != nullptr) FValues->End();
    }
    void NumberValue(std::string_view key, double value) {
        if (FValues != nullptr) FValues->Number(key, value);
    }
    void PointValue(std::string_view key, const TFPoint& point) {
        if (FValues != nullptr) FValues->Point(key, point);
    }
    void PointsValue(std::string_view key, std::span<const TFPoint> points) {
        if (FValues != nullptr) FValues->Points(key, points);
    }
    void TextValue(std::string_view key, std::string_view text) {
        if (FValues != nullptr) FValues->Text(key, text);
    }
    void NullValue(std::string_view key) {
        if (FValues != nullptr) FValues->Null(key);
    }
    // The foot and the length of a median or altitude block.
    struct TFoot {
        TFPoint foot;
        double length;
    };
    TFoot FootLines(const TFootBlock& block);
    void Circle(const TFPoint& c, double r, TColor color, std::string_view label, std::string_view name);
    // A labelled point, described as "label(x; y)".
    void LabelledPoint(double x, double y, std::string_view label);
    // Describes the last node of the scene (or `node`), telling of the
    // lines of the current block.
    void Mark(TElementKind kind, std::string_view name, std::string_view tip);
    void MarkNode(std::size_t node, TElementKind kind, std::string_view name, std::string_view tip,
                  int firstLine, int lastLine, int vertex = -1);
    // A segment named after its block's heading, " Медиана AM1 из вершины A:" -> "Медиана AM1".
    void MarkFoot(std::string_view heading, double length);
    // A point whose line, label and value are its element's.
    void NamedPoint(const TReportElement& element, const TFPoint& p,
                    void (TWorking::*working)(const TFPoint&, int));

    const TTriangle& FTriangle;
    const TFormatSettings& FFormat;
    const TReadingAids& FAids;
    TReportSink& FReport;
    TDrawScene& FScene;
    TValueSink* FValues;
    TFigureElements* FElements;
    // Report lines written so far, and where the current block began.
    int FLineCount = 0;
    int FBlockStart = -1;
    // The lines of the vertices and of the sides' section (-1: not written).
    std::array<int, 3> FVertexLines{-1, -1, -1};
    int FSidesFirst = -1;
    int FSidesLast = -1;
    // The vertices, A, B, C: stored values, read once.
    std::array<TVertex, 3> FVertices;
    const bool FKeepsLines;
    const bool FWantsTokens;
    TLineText FLine;
    TLineText FTip;
    // The working, when it is asked for and the lines are kept.
    std::optional<TWorking> FWorking;
    // A chain of the working, as a line of the report's own.
    void AddChain(const TWorkingChain& chain) override;
    bool WantsTokens() const override { return FWantsTokens; }
};

}  // namespace geomer
