// Second half of the calculation: the report lines and the figure.

#include "calc/report.hpp"

#include <algorithm>

#include "geometry/extra_elements.hpp"
#include "numeric/fixed_places.hpp"
#include "numeric/numtext.hpp"
#include "scene/fit.hpp"
#include "scene/line_clip.hpp"

namespace geomer {

struct TFootBlock {
    TFPoint (TTriangle::*foot)() const;
    double (TTriangle::*length)() const;
    std::size_t vertex;  // 0 = A, 1 = B, 2 = C
    const char* label;
    const char* vertexKey;
    const char* heading;
    const char* coordPrefix;
    const char* lengthPrefix;
};

namespace {

// "\u0410M1": the first letter of the median's name is the Cyrillic А, as the
// window has always written it; the vertex letters are Latin.
constexpr TFootBlock kMedians[3] = {
        {&TTriangle::MedianeA, &TTriangle::MedianLengthA, 0, "M1", "A",
         " Медиана \u0410M1 из вершины A:", "   Координаты M1", "   Длина AM1 = "},
        {&TTriangle::MedianeB, &TTriangle::MedianLengthB, 1, "M2", "B",
         " Медиана BM2 из вершины B:", "   Координаты M2", "   Длина BM2 = "},
        {&TTriangle::MedianeC, &TTriangle::MedianLengthC, 2, "M3", "C",
         " Медиана CM3 из вершины C:", "   Координаты M3", "   Длина CM3 = "},
};

constexpr TFootBlock kHeights[3] = {
        {&TTriangle::HeightA, &TTriangle::HeightLengthA, 0, "H1", "A",
         " Высота AH1 из вершины A:", "   Координаты H1", "   Длина AH1 = "},
        {&TTriangle::HeightB, &TTriangle::HeightLengthB, 1, "H2", "B",
         " Высота BH2 из вершины B:", "   Координаты H2", "   Длина BH2 = "},
        {&TTriangle::HeightC, &TTriangle::HeightLengthC, 2, "H3", "C",
         " Высота CH3 из вершины C:", "   Координаты H3", "   Длина CH3 = "},
};

}  // namespace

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
      FLine(format, FKeepsLines),
      FTip(format, elements != nullptr) {
    if (aids.steps && FKeepsLines) {
        FWorking.emplace(triangle, format, static_cast<TWorkingLines&>(*this));
        // The chains end in the values of the result lines: the working
        // takes their texts instead of writing them again.
        FLine.Tell(&*FWorking);
    }
}

void TReportWriter::AddLine(const std::string& line) {
    Put(line);
}

namespace {

// The indents of working lines: four spaces deeper than a section's result
// lines (" Площадь = ...") or than the lines of a block ("   в радианах = ...").
constexpr int kStepsIndent = 5;
constexpr int kBlockStepsIndent = 7;

}  // namespace

TLineText& TReportWriter::Line(std::string_view start) {
    return FLine.Start(start);
}

void TReportWriter::Put() {
    if (!FKeepsLines) return;
    FReport.Add(FLine.Str());
    ++FLineCount;
}

void TReportWriter::Put(const std::string& line) {
    if (!FKeepsLines) return;
    FReport.Add(line);
    ++FLineCount;
}

void TReportWriter::Add(std::string_view text) {
    Line(text);
    Put();
}

void TReportWriter::NumberLine(std::string_view prefix, long double value) {
    Line(prefix).Number(value);
    Put();
}

void TReportWriter::PointLine(std::string_view prefix, long double x, long double y) {
    Line(prefix).Point(x, y);
    Put();
}

TLineText& TReportWriter::Tip(std::string_view start) {
    return FTip.Start(start);
}

void TReportWriter::Header() {
    Add("ГЕОМЕР");
    Add("заданного координатами вершин:");
    FVertexLines[0] = FLineCount;
    PointLine(" Вершина 1: A", FVertices[0].x, FVertices[0].y);
    FVertexLines[1] = FLineCount;
    PointLine(" Вершина 2: B", FVertices[1].x, FVertices[1].y);
    FVertexLines[2] = FLineCount;
    PointLine(" Вершина 3: C", FVertices[2].x, FVertices[2].y);
    BeginValues("vertices");
    PointValue("A", {FVertices[0].x, FVertices[0].y});
    PointValue("B", {FVertices[1].x, FVertices[1].y});
    PointValue("C", {FVertices[2].x, FVertices[2].y});
    EndValues();
}

void TReportWriter::Sides() {
    Section("ДЛИНЫ СТОРОН ТРЕУГОЛЬНИКА");
    // "B\u0421", "A\u0421": the side names end in the Cyrillic С, as the window
    // has always written them.
    BeginValues("sides");
    const double a = FTriangle.DistBC();
    NumberLine(" Длина B\u0421 (a) = ", a);
    if (FWorking) FWorking->Side(0, kStepsIndent);
    NumberValue("a", a);
    const double b = FTriangle.DistAC();
    NumberLine(" Длина A\u0421 (b) = ", b);
    if (FWorking) FWorking->Side(1, kStepsIndent);
    NumberValue("b", b);
    const double c = FTriangle.DistAB();
    NumberLine(" Длина AB (c) = ", c);
    if (FWorking) FWorking->Side(2, kStepsIndent);
    NumberValue("c", c);
    EndValues();
    FSidesFirst = FBlockStart;
    FSidesLast = FLineCount - 1;
}

void TReportWriter::Perimeter() {
    Section("ПЕРИМЕТР ТРЕУГОЛЬНИКА");
    const double p = FTriangle.Perimeter();
    NumberLine(" Периметр = ", p);
    if (FWorking) FWorking->Perimeter(kStepsIndent);
    NumberValue("perimeter", p);
}

void TReportWriter::Area() {
    Section("ПЛОЩАДЬ ТРЕУГОЛЬНИКА");
    const double s = FTriangle.Area();
    NumberLine(" Площадь = ", s);
    if (FWorking) FWorking->Area(kStepsIndent);
    NumberValue("area", s);
}

void TReportWriter::Angles() {
    Section("УГЛЫ ТРЕУГОЛЬНИКА");
    BeginValues("angles");
    Add(" Угол BAC при 1 вершине A:");
    Angle(&TTriangle::AngleA, &TTriangle::DegreesA, "A");
    Add(" Угол ABC при 2 вершине B:");
    Angle(&TTriangle::AngleB, &TTriangle::DegreesB, "B");
    Add(" Угол BCA при 3 вершине C:");
    Angle(&TTriangle::AngleC, &TTriangle::DegreesC, "C");
    EndValues();
}

void TReportWriter::Centroid() {
    Section("ЦЕНТР ТЯЖЕСТИ");
    const auto& v = FVertices;
    const Extended gx = Extended::FromRaw(FTriangle.CentroidX());
    const Extended gy = Extended::FromRaw(FTriangle.CentroidY());
    PointLine(" Координаты Om", gx.Raw(), gy.Raw());
    if (FWorking) FWorking->Centroid(gx.Raw(), gy.Raw(), kStepsIndent);
    // The report writes the extended values; as numbers they are the
    // doubles that the figure marks.
    PointValue("centroid", {ToDouble(gx), ToDouble(gy)});
    const TFPoint ma = FTriangle.MedianeA();
    FScene.Line(ma.x, ma.y, v[0].x, v[0].y, clLightGrey);
    const TFPoint mb = FTriangle.MedianeB();
    FScene.Line(mb.x, mb.y, v[1].x, v[1].y, clLightGrey);
    const TFPoint mc = FTriangle.MedianeC();
    FScene.Line(mc.x, mc.y, v[2].x, v[2].y, clLightGrey);
    LabelledPoint(ToDouble(gx), ToDouble(gy), "Om");
}

void TReportWriter::Incircle() {
    Section("ВПИСАННАЯ ОКРУЖНОСТЬ");
    BeginValues("incircle");
    const TFPoint center = FTriangle.CenterIn();
    PointLine(" Центр Ci", center.x, center.y);
    if (FWorking) FWorking->Incentre(kStepsIndent);
    PointValue("center", center);
    const double r = FTriangle.RadiusIn();
    NumberLine(" Радиус = ", r);
    if (FWorking) FWorking->Inradius(kStepsIndent);
    NumberValue("radius", r);
    EndValues();
    Circle(center, r, clLime, "Ci", "Вписанная окружность");
}

void TReportWriter::Circumcircle() {
    Section("ОПИСАННАЯ ОКРУЖНОСТЬ");
    BeginValues("circumcircle");
    const TFPoint center = FTriangle.CenterOut();
    PointLine(" Центр Co", center.x, center.y);
    if (FWorking) FWorking->Circumcentre(kStepsIndent);
    PointValue("center", center);
    const double r = FTriangle.RadiusOut();
    NumberLine(" Радиус = ", r);
    if (FWorking) FWorking->Circumradius(kStepsIndent);
    NumberValue("radius", r);
    EndValues();
    Circle(center, r, clLime, "Co", "Описанная окружность");
}

void TReportWriter::Medians(const std::array<bool, 3>& ticked) {
    Section("МЕДИАНЫ ТРЕУГОЛЬНИКА");
    BeginValues("medians");
    for (std::size_t i = 0; i < ticked.size(); ++i) {
        if (!ticked[i]) continue;
        const TFootBlock& block = kMedians[i];
        const auto [m, length] = FootLines(block);
        const TVertex& v = FVertices[block.vertex];
        FScene.Line(m.x, m.y, v.x, v.y, clBlue);
        MarkFoot(block.heading, length);
        LabelledPoint(m.x, m.y, block.label);
    }
    EndValues();
}

void TReportWriter::Heights(const std::array<bool, 3>& ticked) {
    Section("ВЫСОТЫ ТРЕУГОЛЬНИКА");
    BeginValues("altitudes");
    for (std::size_t i = 0; i < ticked.size(); ++i) {
        if (!ticked[i]) continue;
        const TFootBlock& block = kHeights[i];
        const auto [h, length] = FootLines(block);
        // Every vertex to the foot: red from the altitude's own vertex,
        // grey from the other two (the opposite side and its extension).
        for (std::size_t k = 0; k < FVertices.size(); ++k) {
            FScene.Line(FVertices[k].x, FVertices[k].y, h.x, h.y, k == block.vertex ? clRed : clLightGrey);
            if (k == block.vertex) MarkFoot(block.heading, length);
        }
        LabelledPoint(h.x, h.y, block.label);
    }
    EndValues();
}

namespace {

// Why an element is missing, in words.
constexpr const char* kFlat = "вершины лежат на одной прямой";

// The bisector from a vertex and the excircle opposite it.
struct TVertexElements {
    TBisector (*bisector)(const TTriangle&);
    std::optional<TCircle> (*excircle)(const TTriangle&);
    std::size_t vertex;  // 0 = A, 1 = B, 2 = C
    const char* bisectorHeading;
    const char* footLabel;
    const char* lengthPrefix;
    const char* excircleHeading;
    const char* excentreLabel;
    const char* key;  // the vertex in the values: "A", "B", "C"
};

constexpr TVertexElements kVertexElements[3] = {
        {&BisectorA, &ExcircleA, 0, " Биссектриса AL1 из вершины A:", "L1",
         "   Длина AL1 = ", " Окружность, касающаяся стороны BC (a):", "Ea", "A"},
        {&BisectorB, &ExcircleB, 1, " Биссектриса BL2 из вершины B:", "L2",
         "   Длина BL2 = ", " Окружность, касающаяся стороны AC (b):", "Eb", "B"},
        {&BisectorC, &ExcircleC, 2, " Биссектриса CL3 из вершины C:", "L3",
         "   Длина CL3 = ", " Окружность, касающаяся стороны AB (c):", "Ec", "C"},
};

const char* VertexLetter(TVertex vertex) {
    switch (vertex) {
        case TVertex::A: return "A";
        case TVertex::B: return "B";
        case TVertex::C: return "C";
    }
    return "";
}

// The kind as the values name it.
const char* AnglesKey(TAngleKind kind) {
    switch (kind) {
        case TAngleKind::Acute: return "acute";
        case TAngleKind::Right: return "right";
        case TAngleKind::Obtuse: return "obtuse";
    }
    return "";
}
const char* SidesKey(TSideKind kind) {
    switch (kind) {
        case TSideKind::Scalene: return "scalene";
        case TSideKind::Isosceles: return "isosceles";
        case TSideKind::Equilateral: return "equilateral";
    }
    return "";
}

std::string ByAngles(const TClassification& kind) {
    switch (kind.byAngles) {
        case TAngleKind::Acute: return "остроугольный";
        case TAngleKind::Right:
            return std::string("прямоугольный (прямой угол при вершине ") + VertexLetter(kind.angleVertex) +
                   ")";
        case TAngleKind::Obtuse:
            return std::string("тупоугольный (тупой угол при вершине ") + VertexLetter(kind.angleVertex) +
                   ")";
    }
    return "";
}

std::string BySides(const TClassification& kind) {
    switch (kind.bySides) {
        case TSideKind::Scalene: return "разносторонний";
        case TSideKind::Isosceles: return "равнобедренный (" + EqualSidesText(kind.apex) + ")";
        case TSideKind::Equilateral: return "равносторонний";
    }
    return "";
}

}  // namespace

void TReportWriter::Orthocentre() {
    Section("ОРТОЦЕНТР");
    const std::optional<TFPoint> h = Orthocenter(FTriangle);
    if (!h) {
        Line(" Не определен: ").Text(kFlat);
        Put();
        NullValue("orthocenter");
        return;
    }
    PointLine(" Координаты H", h->x, h->y);
    if (FWorking) FWorking->Orthocentre(*h, kStepsIndent);
    PointValue("orthocenter", *h);
    // The three altitudes meet in H: each vertex joined to it.
    for (const TVertex& v : FVertices) FScene.Line(v.x, v.y, h->x, h->y, clMaroon);
    LabelledPoint(h->x, h->y, "H");
}

void TReportWriter::Bisectors() {
    Section("БИССЕКТРИСЫ ТРЕУГОЛЬНИКА");
    BeginValues("bisectors");
    for (const TVertexElements& e : kVertexElements) {
        FBlockStart = FLineCount;
        Add(e.bisectorHeading);
        BeginValues(e.key);
        const TBisector l = e.bisector(FTriangle);
        Line("   Координаты ").Text(e.footLabel).Point(l.foot.x, l.foot.y);
        Put();
        const int vertex = static_cast<int>(e.vertex);
        if (FWorking) FWorking->BisectorFoot(vertex, l.foot, kBlockStepsIndent);
        PointValue("foot", l.foot);
        NumberLine(e.lengthPrefix, l.length);
        if (FWorking) FWorking->BisectorLength(vertex, l.foot, l.length, kBlockStepsIndent);
        NumberValue("length", l.length);
        EndValues();
        const TVertex& v = FVertices[e.vertex];
        FScene.Line(v.x, v.y, l.foot.x, l.foot.y, clOrange);
        MarkFoot(e.bisectorHeading, l.length);
        LabelledPoint(l.foot.x, l.foot.y, e.footLabel);
    }
    EndValues();
}

void TReportWriter::Excircles() {
    Section("ВНЕВПИСАННЫЕ ОКРУЖНОСТИ");
    BeginValues("excircles");
    for (const TVertexElements& e : kVertexElements) {
        FBlockStart = FLineCount;
        Add(e.excircleHeading);
        const std::optional<TCircle> circle = e.excircle(FTriangle);
        if (!circle) {
            Add("   Не существует: центр в бесконечности");
            NullValue(e.key);
            continue;
        }
        BeginValues(e.key);
        Line("   Центр ").Text(e.excentreLabel).Point(circle->center.x, circle->center.y);
        Put();
        if (FWorking) FWorking->Excentre(static_cast<int>(e.vertex), circle->center, kBlockStepsIndent);
        PointValue("center", circle->center);
        NumberLine("   Радиус = ", circle->radius);
        if (FWorking) FWorking->Exradius(static_cast<int>(e.vertex), circle->radius, kBlockStepsIndent);
        NumberValue("radius", circle->radius);
        EndValues();
        // The circle touches the two sides from its vertex V beyond their far
        // ends P, at the semiperimeter s from V: the extension from P to
        // V + s (P - V) / |P - V| is drawn in grey.
        const TVertex& v = FVertices[e.vertex];
        const double a = FTriangle.DistBC();
        const double b = FTriangle.DistAC();
        const double c = FTriangle.DistAB();
        const Extended s = ((Extended(a) + b) + c) / 2;
        const double lengths[3][3] = {{0, c, b}, {c, 0, a}, {b, a, 0}};
        for (std::size_t k = 0; k < FVertices.size(); ++k) {
            if (k == e.vertex) continue;
            const TVertex& p = FVertices[k];
            const Extended ratio = s / lengths[e.vertex][k];
            const double tx = ToDouble(Extended(v.x) + (Extended(p.x) - v.x) * ratio);
            const double ty = ToDouble(Extended(v.y) + (Extended(p.y) - v.y) * ratio);
            FScene.Line(p.x, p.y, tx, ty, clLightGrey);
        }
        Circle(circle->center, circle->radius, clTeal, e.excentreLabel,
               (std::string("Вневписанная окружность ") + e.excentreLabel).c_str());
    }
    EndValues();
}

void TReportWriter::NinePointCircle() {
    Section("ОКРУЖНОСТЬ ДЕВЯТИ ТОЧЕК");
    const std::optional<TCircle> circle = geomer::NinePointCircle(FTriangle);
    if (!circle) {
        Line(" Не определена: ").Text(kFlat);
        Put();
        NullValue("nine_point_circle");
        return;
    }
    BeginValues("nine_point_circle");
    PointLine(" Центр N", circle->center.x, circle->center.y);
    if (FWorking) {
        if (const std::optional<TFPoint> h = Orthocenter(FTriangle))
            FWorking->NinePointCentre(*h, circle->center, kStepsIndent);
    }
    PointValue("center", circle->center);
    NumberLine(" Радиус = ", circle->radius);
    if (FWorking) FWorking->NinePointRadius(circle->radius, kStepsIndent);
    NumberValue("radius", circle->radius);
    EndValues();
    Circle(circle->center, circle->radius, clPurple, "N", "Окружность девяти точек");
}

// The line is given by three points a reader can check against the other
// sections: the circumcentre Co, the centroid Om and the orthocentre H.  It
// is drawn across the box of everything in the figure so far and the
// vertices, so that it neither enlarges the figure nor stops short in it.
void TReportWriter::EulerLine(const std::optional<TClassification>& kind) {
    Section("ПРЯМАЯ ЭЙЛЕРА");
    const std::optional<TFPoint> h = Orthocenter(FTriangle);
    if (!h) {
        Line(" Не определена: ").Text(kFlat);
        Put();
        NullValue("euler_line");
        return;
    }
    if (kind && !kind->degenerate && kind->bySides == TSideKind::Equilateral) {
        Add(" Не существует: треугольник равносторонний, точки Co, Om и H совпадают");
        NullValue("euler_line");
        return;
    }
    const std::optional<TEulerLine> line = geomer::EulerLine(FTriangle);
    if (!line) {
        Add(" Не определена: точки Co, Om и H совпадают в пределах точности вычисления");
        NullValue("euler_line");
        return;
    }
    Add(" Проходит через точки:");
    const TFPoint o = FTriangle.CenterOut();
    PointLine("   центр описанной окружности Co", o.x, o.y);
    const long double gx = FTriangle.CentroidX();
    const long double gy = FTriangle.CentroidY();
    PointLine("   центр тяжести Om", gx, gy);
    PointLine("   ортоцентр H", h->x, h->y);
    if (FWorking) FWorking->EulerLinePoints(kStepsIndent);
    // As numbers, two points well apart: Co and the point at the longest
    // side's distance from it towards H (Co and H may be as close as the
    // triangle is to equilateral).
    const TFPoint through[2] = {line->first, line->second};
    PointsValue("euler_line", through);

    TBox box{FVertices[0].x, FVertices[0].x, FVertices[0].y, FVertices[0].y};
    if (const std::optional<TBox> nodes = BoundingBox(FScene.Nodes())) box = *nodes;
    for (const TVertex& v : FVertices) {
        box.xmin = std::min(box.xmin, v.x);
        box.xmax = std::max(box.xmax, v.x);
        box.ymin = std::min(box.ymin, v.y);
        box.ymax = std::max(box.ymax, v.y);
    }
    const std::optional<TSegment> drawn =
            ClipLine({line->first.x, line->first.y, line->second.x, line->second.y}, box);
    if (!drawn) return;
    FScene.Line(drawn->x1, drawn->y1, drawn->x2, drawn->y2, clOlive);
    Mark(TElementKind::Segment, "Прямая Эйлера", "Прямая Эйлера: через точки Co, Om и H");
}

void TReportWriter::CentralPoints() {
    Section("ЗАМЕЧАТЕЛЬНЫЕ ТОЧКИ");
    const TFPoint k = SymmedianPoint(FTriangle);
    NamedPoint(" Точка пересечения симедиан ", k, "K", "symmedian_point");
    if (FWorking) FWorking->SymmedianPoint(k, kStepsIndent);
    const std::optional<TFPoint> ge = GergonnePoint(FTriangle);
    if (ge) {
        NamedPoint(" Точка Жергонна ", *ge, "Ge", "gergonne_point");
        if (FWorking) FWorking->GergonnePoint(*ge, kStepsIndent);
    } else {
        Line(" Точка Жергонна не определена: ").Text(kFlat);
        Put();
        NullValue("gergonne_point");
    }
    const TFPoint na = NagelPoint(FTriangle);
    NamedPoint(" Точка Нагеля ", na, "Na", "nagel_point");
    if (FWorking) FWorking->NagelPoint(na, kStepsIndent);
    const TFPoint f = FermatPoint(FTriangle);
    NamedPoint(" Точка Ферма ", f, "F", "fermat_point");
    if (FWorking) FWorking->FermatPoint(f, kStepsIndent);
}

void TReportWriter::Kind(const TClassification& kind) {
    Section("ВИД ТРЕУГОЛЬНИКА");
    if (kind.degenerate) {
        Add(" Вырожденный: при заданных точно значениях треугольник не образуется");
        NullValue("classification");
        return;
    }
    BeginValues("classification");
    Line(" По углам: ").Text(ByAngles(kind));
    Put();
    if (FWorking) FWorking->KindByAngles(kind, kStepsIndent);
    TextValue("by_angles", AnglesKey(kind.byAngles));
    Line(" По сторонам: ").Text(BySides(kind));
    Put();
    if (FWorking) FWorking->KindBySides(kind, kStepsIndent);
    TextValue("by_sides", SidesKey(kind.bySides));
    EndValues();
}

void TReportWriter::Figure() {
    const auto& v = FVertices;
    FScene.Triangle(v[0].x, v[0].y, v[1].x, v[1].y, v[2].x, v[2].y, clBlack);
    const std::size_t end = FScene.Nodes().size();
    if (FElements != nullptr && end >= 6) {
        // The sides' end nodes: A to B, B to C, C to A.
        const struct {
            std::size_t fromEnd;
            const char* name;
            double (TTriangle::*length)() const;
        } sides[] = {{5, "Сторона AB (c)", &TTriangle::DistAB},
                     {3, "Сторона B\u0421 (a)", &TTriangle::DistBC},
                     {1, "Сторона A\u0421 (b)", &TTriangle::DistAC}};
        for (const auto& side : sides) {
            const std::string name = side.name;
            MarkNode(end - side.fromEnd, TElementKind::Segment, name,
                     Tip(name).Text(": длина ").Number((FTriangle.*side.length)()).Str(), FSidesFirst,
                     FSidesLast);
        }
    }
    const char* const labels[] = {"A", "B", "C"};
    for (std::size_t i = 0; i < v.size(); ++i) {
        FScene.Point(v[i].x, v[i].y, labels[i]);
        if (FElements == nullptr || FScene.Nodes().empty()) continue;
        MarkNode(FScene.Nodes().size() - 1, TElementKind::Point, labels[i],
                 Tip(labels[i]).Point(v[i].x, v[i].y).Str(), FVertexLines[i], FVertexLines[i],
                 static_cast<int>(i));
    }
}

void TReportWriter::BeginValues(const char* key) {
    if (FValues != nullptr) FValues->Begin(key);
}
void TReportWriter::EndValues() {
    if (FValues != nullptr) FValues->End();
}
void TReportWriter::NumberValue(const char* key, double value) {
    if (FValues != nullptr) FValues->Number(key, value);
}
void TReportWriter::PointValue(const char* key, const TFPoint& point) {
    if (FValues != nullptr) FValues->Point(key, point);
}
void TReportWriter::PointsValue(const char* key, std::span<const TFPoint> points) {
    if (FValues != nullptr) FValues->Points(key, points);
}
void TReportWriter::TextValue(const char* key, const char* text) {
    if (FValues != nullptr) FValues->Text(key, text);
}
void TReportWriter::NullValue(const char* key) {
    if (FValues != nullptr) FValues->Null(key);
}

void TReportWriter::Section(const char* heading) {
    Add(" ");
    FBlockStart = FLineCount;
    Add(heading);
}

void TReportWriter::Angle(double (TTriangle::*angle)() const, long double (TTriangle::*degrees)() const,
                          const char* key) {
    const double radians = (FTriangle.*angle)();
    NumberLine("   в радианах = ", radians);
    const int vertex = key[0] - 'A';
    if (FWorking) FWorking->AngleRadians(vertex, kBlockStepsIndent);
    NumberValue(key, radians);
    const long double inDegrees = (FTriangle.*degrees)();
    NumberLine("   в градусах = ", inDegrees);
    if (FAids.dms && FKeepsLines) {
        Line("   в градусах, минутах и секундах = ")
                .Text(DegreesMinutesSecondsText(inDegrees, FFormat.places, FFormat.decimalSeparator));
        Put();
    }
    if (FWorking) FWorking->AngleDegrees(vertex, kBlockStepsIndent);
}

// The three lines of a median or altitude block; returns the foot.
TReportWriter::TFoot TReportWriter::FootLines(const TFootBlock& block) {
    FBlockStart = FLineCount;
    Add(block.heading);
    BeginValues(block.vertexKey);
    const TFPoint foot = (FTriangle.*block.foot)();
    PointLine(block.coordPrefix, foot.x, foot.y);
    const bool median = &block >= std::begin(kMedians) && &block < std::end(kMedians);
    const int vertex = static_cast<int>(block.vertex);
    if (FWorking) {
        if (median) {
            FWorking->MedianFoot(vertex, kBlockStepsIndent);
        } else {
            FWorking->AltitudeFoot(vertex, kBlockStepsIndent);
        }
    }
    PointValue("foot", foot);
    const double length = (FTriangle.*block.length)();
    NumberLine(block.lengthPrefix, length);
    if (FWorking) {
        if (median) {
            FWorking->MedianLength(vertex, kBlockStepsIndent);
        } else {
            FWorking->AltitudeLength(vertex, kBlockStepsIndent);
        }
    }
    NumberValue("length", length);
    EndValues();
    return {foot, length};
}

// The circle inscribed in the square around the centre, then its label.
void TReportWriter::Circle(const TFPoint& c, double r, TColor color, const char* label, const char* name) {
    const double x1 = ToDouble(Extended(c.x) - r);
    const double y1 = ToDouble(Extended(c.y) - r);
    const double x2 = ToDouble(Extended(c.x) + r);
    const double y2 = ToDouble(Extended(c.y) + r);
    FScene.Circle(x1, y1, x2, y2, color);
    if (FElements != nullptr) {
        Mark(TElementKind::Circle, name,
             Tip(name).Text(": центр ").Text(label).Point(c.x, c.y).Text(", радиус ").Number(r).Str());
    }
    LabelledPoint(c.x, c.y, label);
}

void TReportWriter::LabelledPoint(double x, double y, const char* label) {
    FScene.Point(x, y, label);
    if (FElements != nullptr) Mark(TElementKind::Point, label, Tip(label).Point(x, y).Str());
}

void TReportWriter::Mark(TElementKind kind, const std::string& name, const std::string& tip) {
    if (FElements == nullptr || FScene.Nodes().empty()) return;
    MarkNode(FScene.Nodes().size() - 1, kind, name, tip, FBlockStart, FLineCount - 1);
}

void TReportWriter::MarkNode(std::size_t node, TElementKind kind, const std::string& name,
                             const std::string& tip, int firstLine, int lastLine, int vertex) {
    if (FElements == nullptr) return;
    FElements->push_back({node, kind, name, tip, firstLine, lastLine, vertex});
}

void TReportWriter::MarkFoot(const char* heading, double length) {
    if (FElements == nullptr) return;
    std::string name = heading;
    if (const std::size_t from = name.find(" из "); from != std::string::npos) name.resize(from);
    if (const std::size_t start = name.find_first_not_of(' '); start != std::string::npos)
        name.erase(0, start);
    Mark(TElementKind::Segment, name, Tip(name).Text(": длина ").Number(length).Str());
}

// One line "<prefix><label>(x; y)", its value, and the labelled point in the figure.
void TReportWriter::NamedPoint(const char* prefix, const TFPoint& p, const char* label, const char* key) {
    Line(prefix).Text(label).Point(p.x, p.y);
    Put();
    PointValue(key, p);
    LabelledPoint(p.x, p.y, label);
}

}  // namespace geomer
