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
#include "numeric/line_text.hpp"
#include "numeric/value_sink.hpp"

namespace geomer {

// One block of the median or altitude section (defined with the texts).
struct TFootBlock;

class TReportWriter : private TWorkingLines {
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
    // that keeps no lines gets a silent FLine, which makes no texts.
    TLineText& Line(std::string_view start);
    void Put();
    // The usual shapes: fixed text; "prefix" + number; "prefix" + "(x; y)".
    void Add(std::string_view text);
    void NumberLine(std::string_view prefix, long double value);
    void PointLine(std::string_view prefix, long double x, long double y);
    // The text of an element's tip, put together as lines are.
    TLineText& Tip(std::string_view start);
    void Section(const char* heading);
    void Angle(double (TTriangle::*angle)() const, long double (TTriangle::*degrees)() const,
               const char* key);
    void BeginValues(const char* key);
    void EndValues();
    void NumberValue(const char* key, double value);
    void PointValue(const char* key, const TFPoint& point);
    void PointsValue(const char* key, std::span<const TFPoint> points);
    void TextValue(const char* key, const char* text);
    void NullValue(const char* key);
    // The foot and the length of a median or altitude block.
    struct TFoot {
        TFPoint foot;
        double length;
    };
    TFoot FootLines(const TFootBlock& block);
    void Circle(const TFPoint& c, double r, TColor color, const char* label, const char* name);
    // A labelled point, described as "label(x; y)".
    void LabelledPoint(double x, double y, const char* label);
    // Describes the last node of the scene (or `node`), telling of the
    // lines of the current block.
    void Mark(TElementKind kind, const std::string& name, const std::string& tip);
    void MarkNode(std::size_t node, TElementKind kind, const std::string& name, const std::string& tip,
                  int firstLine, int lastLine, int vertex = -1);
    // A segment named after its block's heading, " Медиана AM1 из вершины A:" -> "Медиана AM1".
    void MarkFoot(const char* heading, double length);
    void NamedPoint(const char* prefix, const TFPoint& p, const char* label, const char* key);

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
    TLineText FLine;
    TLineText FTip;
    // The working, when it is asked for and the lines are kept.
    std::optional<TWorking> FWorking;
    // A line of the working, as the report's own.
    void AddLine(const std::string& line) override;
};

}  // namespace geomer
