// Second half of the calculation: the report lines and the figure.

#include "calc/report.hpp"

#include "numeric/numtext.hpp"

namespace geomer {

namespace {

// Radians to degrees, multiplying first; the result stays in extended.
Extended Degrees(double angle) {
    return (Extended(angle) * 180) / kPi;
}

}  // namespace

struct TFootBlock {
    TFPoint (TTriangle::*foot)() const;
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
        {&TTriangle::MedianeA, 0, "M1", "A", " Медиана \u0410M1 из вершины A:", "   Координаты M1(",
         "   Длина AM1 = "},
        {&TTriangle::MedianeB, 1, "M2", "B", " Медиана BM2 из вершины B:", "   Координаты M2(",
         "   Длина BM2 = "},
        {&TTriangle::MedianeC, 2, "M3", "C", " Медиана CM3 из вершины C:", "   Координаты M3(",
         "   Длина CM3 = "},
};

constexpr TFootBlock kHeights[3] = {
        {&TTriangle::HeightA, 0, "H1", "A", " Высота AH1 из вершины A:", "   Координаты H1(",
         "   Длина AH1 = "},
        {&TTriangle::HeightB, 1, "H2", "B", " Высота BH2 из вершины B:", "   Координаты H2(",
         "   Длина BH2 = "},
        {&TTriangle::HeightC, 2, "H3", "C", " Высота CH3 из вершины C:", "   Координаты H3(",
         "   Длина CH3 = "},
};

}  // namespace

TReportWriter::TReportWriter(const TTriangle& triangle, const TFormatSettings& format, TReportSink& report,
                             TDrawScene& scene, TValueSink* values)
    : FTriangle(triangle),
      FFormat(format),
      FReport(report),
      FScene(scene),
      FValues(values),
      FVertices{{{triangle.X1(), triangle.Y1()},
                 {triangle.X2(), triangle.Y2()},
                 {triangle.X3(), triangle.Y3()}}},
      FKeepsLines(report.KeepsLines()) {}

void TReportWriter::NumberLine(const char* prefix, long double value) {
    if (!FKeepsLines) return;
    FLine = prefix;
    AppendFloat(FLine, value, FFormat);
    FReport.Add(FLine);
}

void TReportWriter::PointLine(const char* prefix, long double x, long double y) {
    if (!FKeepsLines) return;
    FLine = prefix;
    AppendFloat(FLine, x, FFormat);
    FLine += "; ";
    AppendFloat(FLine, y, FFormat);
    FLine += ')';
    FReport.Add(FLine);
}

void TReportWriter::Header() {
    Add("ГЕОМЕР");
    Add("заданного координатами вершин:");
    PointLine(" Вершина 1: A(", FVertices[0].x, FVertices[0].y);
    PointLine(" Вершина 2: B(", FVertices[1].x, FVertices[1].y);
    PointLine(" Вершина 3: C(", FVertices[2].x, FVertices[2].y);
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
    NumberValue("a", a);
    const double b = FTriangle.DistAC();
    NumberLine(" Длина A\u0421 (b) = ", b);
    NumberValue("b", b);
    const double c = FTriangle.DistAB();
    NumberLine(" Длина AB (c) = ", c);
    NumberValue("c", c);
    EndValues();
}

void TReportWriter::Perimeter() {
    Section("ПЕРИМЕТР ТРЕУГОЛЬНИКА");
    const double p = FTriangle.Perimeter();
    NumberLine(" Периметр = ", p);
    NumberValue("perimeter", p);
}

void TReportWriter::Area() {
    Section("ПЛОЩАДЬ ТРЕУГОЛЬНИКА");
    const double s = FTriangle.Area();
    NumberLine(" Площадь = ", s);
    NumberValue("area", s);
}

void TReportWriter::Angles() {
    Section("УГЛЫ ТРЕУГОЛЬНИКА");
    BeginValues("angles");
    Add(" Угол BAC при 1 вершине A:");
    Angle(&TTriangle::AngleA, "A");
    Add(" Угол ABC при 2 вершине B:");
    Angle(&TTriangle::AngleB, "B");
    Add(" Угол BCA при 3 вершине C:");
    Angle(&TTriangle::AngleC, "C");
    EndValues();
}

void TReportWriter::Centroid() {
    Section("ЦЕНТР ТЯЖЕСТИ");
    const auto& v = FVertices;
    const Extended gx = ((Extended(v[0].x) + v[1].x) + v[2].x) / 3;
    const Extended gy = ((Extended(v[0].y) + v[1].y) + v[2].y) / 3;
    PointLine(" Координаты Om(", gx.Raw(), gy.Raw());
    // The report writes the extended values; as numbers they are the
    // doubles that the figure marks.
    PointValue("centroid", {ToDouble(gx), ToDouble(gy)});
    const TFPoint ma = FTriangle.MedianeA();
    FScene.Line(ma.x, ma.y, v[0].x, v[0].y, clLightGrey);
    const TFPoint mb = FTriangle.MedianeB();
    FScene.Line(mb.x, mb.y, v[1].x, v[1].y, clLightGrey);
    const TFPoint mc = FTriangle.MedianeC();
    FScene.Line(mc.x, mc.y, v[2].x, v[2].y, clLightGrey);
    FScene.Point(ToDouble(gx), ToDouble(gy), "Om");
}

void TReportWriter::Incircle() {
    Section("ВПИСАННАЯ ОКРУЖНОСТЬ");
    BeginValues("incircle");
    const TFPoint center = FTriangle.CenterIn();
    PointLine(" Центр Ci(", center.x, center.y);
    PointValue("center", center);
    const double r = FTriangle.RadiusIn();
    NumberLine(" Радиус = ", r);
    NumberValue("radius", r);
    EndValues();
    Circle(center, r, "Ci");
}

void TReportWriter::Circumcircle() {
    Section("ОПИСАННАЯ ОКРУЖНОСТЬ");
    BeginValues("circumcircle");
    const TFPoint center = FTriangle.CenterOut();
    PointLine(" Центр Co(", center.x, center.y);
    PointValue("center", center);
    const double r = FTriangle.RadiusOut();
    NumberLine(" Радиус = ", r);
    NumberValue("radius", r);
    EndValues();
    Circle(center, r, "Co");
}

void TReportWriter::Medians(const std::array<bool, 3>& ticked) {
    Section("МЕДИАНЫ ТРЕУГОЛЬНИКА");
    BeginValues("medians");
    for (std::size_t i = 0; i < ticked.size(); ++i) {
        if (!ticked[i]) continue;
        const TFootBlock& block = kMedians[i];
        const TFPoint m = FootLines(block);
        const TVertex& v = FVertices[block.vertex];
        FScene.Line(m.x, m.y, v.x, v.y, clBlue);
        FScene.Point(m.x, m.y, block.label);
    }
    EndValues();
}

void TReportWriter::Heights(const std::array<bool, 3>& ticked) {
    Section("ВЫСОТЫ ТРЕУГОЛЬНИКА");
    BeginValues("altitudes");
    for (std::size_t i = 0; i < ticked.size(); ++i) {
        if (!ticked[i]) continue;
        const TFootBlock& block = kHeights[i];
        const TFPoint h = FootLines(block);
        // Every vertex to the foot: red from the altitude's own vertex,
        // grey from the other two (the opposite side and its extension).
        for (std::size_t k = 0; k < FVertices.size(); ++k) {
            FScene.Line(FVertices[k].x, FVertices[k].y, h.x, h.y, k == block.vertex ? clRed : clLightGrey);
        }
        FScene.Point(h.x, h.y, block.label);
    }
    EndValues();
}

void TReportWriter::Figure() {
    const auto& v = FVertices;
    FScene.Triangle(v[0].x, v[0].y, v[1].x, v[1].y, v[2].x, v[2].y, clBlack);
    FScene.Point(v[0].x, v[0].y, "A");
    FScene.Point(v[1].x, v[1].y, "B");
    FScene.Point(v[2].x, v[2].y, "C");
}

void TReportWriter::Add(const char* line) {
    if (!FKeepsLines) return;
    FLine = line;
    FReport.Add(FLine);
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

void TReportWriter::Section(const char* heading) {
    Add(" ");
    Add(heading);
}

void TReportWriter::Angle(double (TTriangle::*angle)() const, const char* key) {
    const double radians = (FTriangle.*angle)();
    NumberLine("   в радианах = ", radians);
    NumberValue(key, radians);
    NumberLine("   в градусах = ", Degrees(radians).Raw());
}

// The three lines of a median or altitude block; returns the foot.
TFPoint TReportWriter::FootLines(const TFootBlock& block) {
    Add(block.heading);
    BeginValues(block.vertexKey);
    const TFPoint foot = (FTriangle.*block.foot)();
    PointLine(block.coordPrefix, foot.x, foot.y);
    PointValue("foot", foot);
    const TVertex& v = FVertices[block.vertex];
    const double length = TTriangle::Dist(foot.x, foot.y, v.x, v.y);
    NumberLine(block.lengthPrefix, length);
    NumberValue("length", length);
    EndValues();
    return foot;
}

// The circle inscribed in the square around the centre, then its label.
void TReportWriter::Circle(const TFPoint& c, double r, const char* label) {
    const double x1 = ToDouble(Extended(c.x) - r);
    const double y1 = ToDouble(Extended(c.y) - r);
    const double x2 = ToDouble(Extended(c.x) + r);
    const double y2 = ToDouble(Extended(c.y) + r);
    FScene.Circle(x1, y1, x2, y2, clLime);
    FScene.Point(c.x, c.y, label);
}

}  // namespace geomer
