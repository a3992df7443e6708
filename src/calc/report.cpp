// Second half of the calculation: the report lines and the figure; the
// sections of the first four lists and what every section shares.  The
// list `extra` is written in report_extra.cpp.

#include "calc/report.hpp"

#include "geometry/report_elements.hpp"
#include "numeric/fixed_places.hpp"

namespace geomer {

// One row drives a whole block: FootLines calls the two member pointers on the triangle and takes
// the heading, labels and keys from the two elements. Medians and altitudes therefore share that
// code and differ only in their tables. The elements are held by reference, so a row copies none
// of them.
struct TFootBlock {
    TFPoint (TTriangle::*foot)() const;
    double (TTriangle::*length)() const;
    std::size_t vertex;  // 0 = A, 1 = B, 2 = C
    // The foot and the length: the block's heading, their lines, the foot's
    // label and their values' keys.
    const TReportElement& point;
    const TReportElement& size;
};

namespace {

namespace elements = report_elements;

// Row i belongs to tick i, so the order A, B, C must match the array given to Medians. FootLines
// recognises a median by its address inside this table, so rows have to be passed on by reference.
constexpr TFootBlock kMedians[3] = {
        {&TTriangle::MedianeA, &TTriangle::MedianLengthA, 0, ReportElement("M1"), ReportElement("AM1")},
        {&TTriangle::MedianeB, &TTriangle::MedianLengthB, 1, ReportElement("M2"), ReportElement("BM2")},
        {&TTriangle::MedianeC, &TTriangle::MedianLengthC, 2, ReportElement("M3"), ReportElement("CM3")},
};

// Same order as kMedians, matched with the ticks given to Heights. FootLines handles a row from
// this table as an altitude, which changes the working it asks for.
constexpr TFootBlock kHeights[3] = {
        {&TTriangle::HeightA, &TTriangle::HeightLengthA, 0, ReportElement("H1"), ReportElement("AH1")},
        {&TTriangle::HeightB, &TTriangle::HeightLengthB, 1, ReportElement("H2"), ReportElement("BH2")},
        {&TTriangle::HeightC, &TTriangle::HeightLengthC, 2, ReportElement("H3"), ReportElement("CH3")},
};

}  // namespace

// The triangle, format, aids, report and scene are kept as references, so they must outlive the
// writer. FLine is built from FKeepsLines, which works because members are initialised in the
// order of their declaration; keep FKeepsLines declared ahead of FLine. FTip makes texts only when
// elements are collected.
TReportWriter::TReportWriter(const TTriangle& triangle, const TFormatSettings& format,
                             const TReadingAids& aids, TReportSink& report, TDrawScene& scene,
                             TValueSink* values, TFigureElements* elements)
    : FTriangle(triangle),
      FFormat(format),
      FAids(aids),
      FReport(report),
      FScene(scene),
      FValues(values),
      FElements(elements),
      FVertices{{{triangle.X1(), triangle.Y1()},
                 {triangle.X2(), triangle.Y2()},
                 {triangle.X3(), triangle.Y3()}}},
      FKeepsLines(report.KeepsLines()),
      FWantsTokens(report.WantsTokens()),
      FLine(format, FKeepsLines),
      FTip(format, elements != nullptr) {
    // The working writes through this object as its TWorkingLines, so its chains come back to
    // AddChain and land between the report's own lines. Without kept lines FWorking stays empty,
    // and each later use tests for that.
    if (aids.steps && FKeepsLines) {
        FWorking.emplace(triangle, format, static_cast<TWorkingLines&>(*this));
        // The chains end in the values of the result lines: the working
        // takes their texts instead of writing them again.
        FLine.Tell(&*FWorking);
    }
}

// A chain counts as one line, just as Put counts one. The line ranges stored with the figure's
// elements rest on FLineCount, so nothing may reach the report without being counted.
void TReportWriter::AddChain(const TWorkingChain& chain) {
    if (!FKeepsLines) return;
    // A report that wants tokens receives the whole chain; any other gets only its plain text.
    if (FWantsTokens) {
        FReport.AddChain(chain);
    } else {
        FReport.Add(chain.line);
    }
    ++FLineCount;
}

void TReportWriter::Header() {
    Add("ГЕОМЕР");
    Add("заданного координатами вершин:");
    // Taken before PointLine counts the line, so this is the zero-based index of the line about to
    // be written. In a new writer that keeps lines, the two heading lines are 0 and 1, and A, B
    // and C get 2, 3 and 4. Figure reads these indexes later.
    FVertexLines[0] = FLineCount;
    PointLine(ReportElement("A").label, FVertices[0].x, FVertices[0].y);
    FVertexLines[1] = FLineCount;
    PointLine(ReportElement("B").label, FVertices[1].x, FVertices[1].y);
    FVertexLines[2] = FLineCount;
    PointLine(ReportElement("C").label, FVertices[2].x, FVertices[2].y);
    BeginValues(JsonStep("A", 0));
    PointValue(JsonKey("A"), {FVertices[0].x, FVertices[0].y});
    PointValue(JsonKey("B"), {FVertices[1].x, FVertices[1].y});
    PointValue(JsonKey("C"), {FVertices[2].x, FVertices[2].y});
    EndValues();
}

void TReportWriter::Sides() {
    Section(elements::kSides);
    BeginValues(JsonStep("a", 0));
    const double a = FTriangle.DistBC();
    NumberLine(ReportElement("a").label, a);
    // The working comes after the result line because its chain ends in the number text that FLine
    // has just reported to it. The other sections keep the same order: line, working, value.
    if (FWorking) FWorking->Side(0, kStepsIndent);
    NumberValue(JsonKey("a"), a);
    const double b = FTriangle.DistAC();
    NumberLine(ReportElement("b").label, b);
    if (FWorking) FWorking->Side(1, kStepsIndent);
    NumberValue(JsonKey("b"), b);
    const double c = FTriangle.DistAB();
    NumberLine(ReportElement("c").label, c);
    if (FWorking) FWorking->Side(2, kStepsIndent);
    NumberValue(JsonKey("c"), c);
    EndValues();
    // The range runs from the heading to the last line written, working included. Directly after
    // Header, without working: the blank line is 5, the heading 6 and the sides 7 to 9, so the
    // range is 6 to 9. Figure links the drawn sides to it, so Sides has to run first; otherwise
    // both ends stay -1.
    FSidesFirst = FBlockStart;
    FSidesLast = FLineCount - 1;
}

void TReportWriter::Perimeter() {
    Section(elements::kPerimeter);
    const double p = FTriangle.Perimeter();
    NumberLine(ReportElement("P").label, p);
    if (FWorking) FWorking->Perimeter(kStepsIndent);
    NumberValue(JsonKey("P"), p);
}

void TReportWriter::Area() {
    Section(elements::kArea);
    const double s = FTriangle.Area();
    NumberLine(ReportElement("S").label, s);
    if (FWorking) FWorking->Area(kStepsIndent);
    NumberValue(JsonKey("S"), s);
}

void TReportWriter::Angles() {
    Section(elements::kAngles);
    // One group of values spans all three angles, though each angle has its own heading line. Only
    // the radians go into it.
    BeginValues(JsonStep("radA", 0));
    Add(elements::kAngleA);
    Angle(&TTriangle::AngleA, &TTriangle::DegreesA, 0, JsonKey("radA"), ReportElement("radA"),
          ReportElement("degA"));
    Add(elements::kAngleB);
    Angle(&TTriangle::AngleB, &TTriangle::DegreesB, 1, JsonKey("radB"), ReportElement("radB"),
          ReportElement("degB"));
    Add(elements::kAngleC);
    Angle(&TTriangle::AngleC, &TTriangle::DegreesC, 2, JsonKey("radC"), ReportElement("radC"),
          ReportElement("degC"));
    EndValues();
}

void TReportWriter::Centroid() {
    Section(elements::kCentroid);
    const auto& v = FVertices;
    // The extended values are kept for the line and the working, and rounded to double only for
    // the value sink and the figure.
    const Extended gx = Extended::FromRaw(FTriangle.CentroidX());
    const Extended gy = Extended::FromRaw(FTriangle.CentroidY());
    PointLine(ReportElement("Om").label, gx.Raw(), gy.Raw());
    if (FWorking) FWorking->Centroid(gx.Raw(), gy.Raw(), kStepsIndent);
    // The report writes the extended values; as numbers they are the
    // doubles that the figure marks.
    PointValue(JsonKey("Om"), {ToDouble(gx), ToDouble(gy)});
    // Each foot is read just before its line is drawn, so a fault in a later one keeps the grey
    // lines already in the scene.
    const TFPoint ma = FTriangle.MedianeA();
    FScene.Line(ma.x, ma.y, v[0].x, v[0].y, clLightGrey);
    const TFPoint mb = FTriangle.MedianeB();
    FScene.Line(mb.x, mb.y, v[1].x, v[1].y, clLightGrey);
    const TFPoint mc = FTriangle.MedianeC();
    FScene.Line(mc.x, mc.y, v[2].x, v[2].y, clLightGrey);
    // Drawn last because Mark describes the scene's newest node. The grey lines before it get no
    // description.
    LabelledPoint(ToDouble(gx), ToDouble(gy), ReportElement("Om").scene);
}

void TReportWriter::Incircle() {
    Section(elements::kIncircle);
    BeginValues(JsonStep("Ci", 0));
    const TFPoint center = FTriangle.CenterIn();
    PointLine(ReportElement("Ci").label, center.x, center.y);
    if (FWorking) FWorking->Incentre(kStepsIndent);
    PointValue(JsonKey("Ci"), center);
    const double r = FTriangle.RadiusIn();
    NumberLine(ReportElement("r").label, r);
    if (FWorking) FWorking->Inradius(kStepsIndent);
    NumberValue(JsonKey("r"), r);
    EndValues();
    // Called after all lines of the section, since Mark takes the range from FBlockStart to the
    // last line written so far. Drawn earlier, the circle would be linked to only part of its
    // section.
    Circle(center, r, clLime, ReportElement("Ci").scene, "Вписанная окружность");
}

void TReportWriter::Circumcircle() {
    Section(elements::kCircumcircle);
    BeginValues(JsonStep("Co", 0));
    const TFPoint center = FTriangle.CenterOut();
    PointLine(ReportElement("Co").label, center.x, center.y);
    if (FWorking) FWorking->Circumcentre(kStepsIndent);
    PointValue(JsonKey("Co"), center);
    const double r = FTriangle.RadiusOut();
    NumberLine(ReportElement("R").label, r);
    if (FWorking) FWorking->Circumradius(kStepsIndent);
    NumberValue(JsonKey("R"), r);
    EndValues();
    Circle(center, r, clLime, ReportElement("Co").scene, "Описанная окружность");
}

// The heading and the group of values are written even when no vertex is ticked, so it is up to
// the caller to leave the section out.
void TReportWriter::Medians(const std::array<bool, 3>& ticked) {
    Section(elements::kMedians);
    BeginValues(JsonStep("M1", 0));
    for (std::size_t i = 0; i < ticked.size(); ++i) {
        if (!ticked[i]) continue;
        const TFootBlock& block = kMedians[i];
        const auto [m, length] = FootLines(block);
        const TVertex& v = FVertices[block.vertex];
        FScene.Line(m.x, m.y, v.x, v.y, clBlue);
        // Has to stand between the segment and the labelled point: Mark describes the newest node,
        // which here is still the median's end.
        MarkFoot(block.point.block, length);
        LabelledPoint(m.x, m.y, block.point.scene);
    }
    EndValues();
}

void TReportWriter::Heights(const std::array<bool, 3>& ticked) {
    Section(elements::kAltitudes);
    BeginValues(JsonStep("H1", 0));
    for (std::size_t i = 0; i < ticked.size(); ++i) {
        if (!ticked[i]) continue;
        const TFootBlock& block = kHeights[i];
        const auto [h, length] = FootLines(block);
        // Every vertex to the foot: red from the altitude's own vertex,
        // grey from the other two (the opposite side and its extension).
        for (std::size_t k = 0; k < FVertices.size(); ++k) {
            FScene.Line(FVertices[k].x, FVertices[k].y, h.x, h.y, k == block.vertex ? clRed : clLightGrey);
            // Marked inside the loop, while the red line is still the newest node. For the
            // altitude from B the order is grey from A, red from B with its mark, then grey from
            // C; after the loop the mark would fall on the line from C.
            if (k == block.vertex) MarkFoot(block.point.block, length);
        }
        LabelledPoint(h.x, h.y, block.point.scene);
    }
    EndValues();
}

void TReportWriter::Figure() {
    const auto& v = FVertices;
    FScene.Triangle(v[0].x, v[0].y, v[1].x, v[1].y, v[2].x, v[2].y, clBlack);
    // Counting back from the end makes the side nodes independent of what was drawn before. In a
    // scene holding just the triangle's six nodes, the sides get nodes 1, 3 and 5. The test for
    // six also keeps the unsigned subtraction from wrapping.
    const std::size_t end = FScene.Nodes().size();
    if (FElements != nullptr && end >= 6) {
        // The sides' end nodes: A to B, B to C, C to A.
        const struct {
            std::size_t fromEnd;
            std::string_view name;
            double (TTriangle::*length)() const;
        } sides[] = {{5, "Сторона AB (c)", &TTriangle::DistAB},
                     {3, "Сторона B\u0421 (a)", &TTriangle::DistBC},
                     {1, "Сторона A\u0421 (b)", &TTriangle::DistAC}};
        for (const auto& side : sides) {
            MarkNode(end - side.fromEnd, TElementKind::Segment, side.name,
                     Tip(side.name).Text(": длина ").Number((FTriangle.*side.length)()).Str(), FSidesFirst,
                     FSidesLast);
        }
    }
    constexpr std::string_view labels[] = {ReportElement("A").scene, ReportElement("B").scene,
                                           ReportElement("C").scene};
    for (std::size_t i = 0; i < v.size(); ++i) {
        FScene.Point(v[i].x, v[i].y, labels[i]);
        if (FElements == nullptr || FScene.Nodes().empty()) continue;
        // Each vertex points to its single line in the header and passes its index 0 to 2;
        // elements marked without that argument carry -1.
        MarkNode(FScene.Nodes().size() - 1, TElementKind::Point, labels[i],
                 Tip(labels[i]).Point(v[i].x, v[i].y).Str(), FVertexLines[i], FVertexLines[i],
                 static_cast<int>(i));
    }
}

void TReportWriter::Section(std::string_view heading) {
    Add(" ");
    // Set after the blank separator line, so the block begins at its heading and the separator
    // belongs to no element.
    FBlockStart = FLineCount;
    Add(heading);
}

void TReportWriter::Angle(double (TTriangle::*angle)() const, long double (TTriangle::*degrees)() const,
                          int vertex, std::string_view key, const TReportElement& radiansLine,
                          const TReportElement& degreesLine) {
    const double radians = (FTriangle.*angle)();
    NumberLine(radiansLine.label, radians);
    if (FWorking) FWorking->AngleRadians(vertex, kBlockStepsIndent);
    NumberValue(key, radians);
    // The degrees stand in the report's lines only: where none are kept
    // (batch), they are never worked out.
    if (!FKeepsLines) return;
    const long double inDegrees = (FTriangle.*degrees)();
    NumberLine(degreesLine.label, inDegrees);
    if (FAids.dms) {
        Line("   в градусах, минутах и секундах = ")
                .Text(DegreesMinutesSecondsText(inDegrees, FFormat.places, FFormat.decimalSeparator));
        Put();
    }
    if (FWorking) FWorking->AngleDegrees(vertex, kBlockStepsIndent);
}

// The three lines of a median or altitude block; returns the foot.
TReportWriter::TFoot TReportWriter::FootLines(const TFootBlock& block) {
    // Moves the block's start from the section heading to this foot's own heading, so the segment
    // and point marked afterwards refer to these lines alone.
    FBlockStart = FLineCount;
    Add(block.point.block);
    // This group is nested in the one opened by Medians or Heights, so both need their own
    // EndValues.
    BeginValues(PathStep(block.point.json, 1));
    const TFPoint foot = (FTriangle.*block.foot)();
    PointLine(block.point.label, foot.x, foot.y);
    const bool median = &block >= std::begin(kMedians) && &block < std::end(kMedians);
    const int vertex = static_cast<int>(block.vertex);
    if (FWorking) {
        if (median) {
            FWorking->MedianFoot(vertex, kBlockStepsIndent);
        } else {
            FWorking->AltitudeFoot(vertex, kBlockStepsIndent);
        }
    }
    PointValue(PathStep(block.point.json, 2), foot);
    // Read only after the foot's line and value have been handed on; a fault in the length still
    // leaves the foot in the report.
    const double length = (FTriangle.*block.length)();
    NumberLine(block.size.label, length);
    if (FWorking) {
        if (median) {
            FWorking->MedianLength(vertex, kBlockStepsIndent);
        } else {
            FWorking->AltitudeLength(vertex, kBlockStepsIndent);
        }
    }
    NumberValue(PathStep(block.size.json, 2), length);
    EndValues();
    return {foot, length};
}

// The circle inscribed in the square around the centre, then its label.
void TReportWriter::Circle(const TFPoint& c, double r, TColor color, std::string_view label,
                           std::string_view name) {
    // The corners are computed in extended precision and rounded to double once. Centre (1; 2)
    // with radius 3 gives the corners (-2; -1) and (4; 5).
    const double x1 = ToDouble(Extended(c.x) - r);
    const double y1 = ToDouble(Extended(c.y) - r);
    const double x2 = ToDouble(Extended(c.x) + r);
    const double y2 = ToDouble(Extended(c.y) + r);
    FScene.Circle(x1, y1, x2, y2, color);
    // Spares building the tip when nobody collects elements. The mark must precede LabelledPoint,
    // which adds a newer node.
    if (FElements != nullptr) {
        Mark(TElementKind::Circle, name,
             Tip(name).Text(": центр ").Text(label).Point(c.x, c.y).Text(", радиус ").Number(r).Str());
    }
    LabelledPoint(c.x, c.y, label);
}

void TReportWriter::LabelledPoint(double x, double y, std::string_view label) {
    FScene.Point(x, y, label);
    if (FElements != nullptr) Mark(TElementKind::Point, label, Tip(label).Point(x, y).Str());
}

void TReportWriter::Mark(TElementKind kind, std::string_view name, std::string_view tip) {
    // With an empty scene, size() - 1 would wrap to a huge index, so nothing is marked.
    if (FElements == nullptr || FScene.Nodes().empty()) return;
    MarkNode(FScene.Nodes().size() - 1, kind, name, tip, FBlockStart, FLineCount - 1);
}

void TReportWriter::MarkNode(std::size_t node, TElementKind kind, std::string_view name, std::string_view tip,
                             int firstLine, int lastLine, int vertex) {
    if (FElements == nullptr) return;
    // Name and tip arrive as views and are stored as copies, because FTip is started afresh for
    // the next element.
    FElements->push_back({node, kind, std::string(name), std::string(tip), firstLine, lastLine, vertex});
}

void TReportWriter::MarkFoot(std::string_view heading, double length) {
    if (FElements == nullptr) return;
    std::string_view name = heading;
    // Cuts the heading at the first " из ", then drops leading spaces; a heading without that word
    // is kept whole. Both steps only narrow the view, and the text is first copied in MarkNode.
    if (const std::size_t from = name.find(" из "); from != std::string_view::npos)
        name = name.substr(0, from);
    if (const std::size_t start = name.find_first_not_of(' '); start != std::string_view::npos)
        name.remove_prefix(start);
    Mark(TElementKind::Segment, name, Tip(name).Text(": длина ").Number(length).Str());
}

}  // namespace geomer
