// The sections of the list `extra`: orthocentre, bisectors, excircles,
// nine-point circle, Euler line, the central points and the kind.

#include "calc/report.hpp"

#include <algorithm>

#include "geometry/extra_elements.hpp"
#include "geometry/report_elements.hpp"
#include "scene/fit.hpp"
#include "scene/line_clip.hpp"

namespace geomer {

namespace {

namespace elements = report_elements;

// Why an element is missing, in words.
constexpr std::string_view kFlat = "вершины лежат на одной прямой";

// The bisector from a vertex and the excircle opposite it.
struct TVertexElements {
    // The bisector comes back as a plain value and the excircle as an optional, so Excircles has
    // to test each circle before reading it.
    TBisector (*bisector)(const TTriangle&);
    std::optional<TCircle> (*excircle)(const TTriangle&);
    // Also the index into FVertices, the row of the side lengths in Excircles and the vertex
    // number given to the working, so all of them must keep the order A, B, C.
    std::size_t vertex;  // 0 = A, 1 = B, 2 = C
    const TReportElement& foot;
    const TReportElement& length;
    const TReportElement& excentre;
    const TReportElement& exradius;
    std::string_view excircleName;  // as the figure's elements name it
};

// Bisectors and Excircles both walk the rows in this order, which is thus the order of the blocks
// in the report. The loops do not check that a row's functions, elements and index belong to one
// vertex.
constexpr TVertexElements kVertexElements[3] = {
        {&BisectorA, &ExcircleA, 0, ReportElement("L1"), ReportElement("L1len"), ReportElement("Ea"),
         ReportElement("Ear"), "Вневписанная окружность Ea"},
        {&BisectorB, &ExcircleB, 1, ReportElement("L2"), ReportElement("L2len"), ReportElement("Eb"),
         ReportElement("Ebr"), "Вневписанная окружность Eb"},
        {&BisectorC, &ExcircleC, 2, ReportElement("L3"), ReportElement("L3len"), ReportElement("Ec"),
         ReportElement("Ecr"), "Вневписанная окружность Ec"},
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

// angleVertex is read for the right and obtuse kinds, whose special angle is at a single vertex:
// Right with angleVertex B gives "прямоугольный (прямой угол при вершине B)".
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
    Section(elements::kOrthocentre);
    // For vertices on one line there is no H. The section still gets its heading, a line with the
    // reason and a null, so the key H is among the values either way.
    const std::optional<TFPoint> h = Orthocenter(FTriangle);
    if (!h) {
        Line(" Не определен: ").Text(kFlat);
        Put();
        NullValue(JsonKey("H"));
        return;
    }
    PointLine(ReportElement("H").label, h->x, h->y);
    if (FWorking) FWorking->Orthocentre(*h, kStepsIndent);
    PointValue(JsonKey("H"), *h);
    // The three altitudes meet in H: each vertex joined to it.
    for (const TVertex& v : FVertices) FScene.Line(v.x, v.y, h->x, h->y, clMaroon);
    LabelledPoint(h->x, h->y, ReportElement("H").scene);
}

void TReportWriter::Bisectors() {
    Section(elements::kBisectors);
    // An element's path is used by depth: step 0 names the group the three vertices share, step 1
    // the vertex's own group and step 2 a single value in it. Each BeginValues needs its
    // EndValues, here the one after the loop.
    BeginValues(JsonStep("L1", 0));
    for (const TVertexElements& e : kVertexElements) {
        FBlockStart = FLineCount;
        Add(e.foot.block);
        BeginValues(PathStep(e.foot.json, 1));
        const TBisector l = e.bisector(FTriangle);
        PointLine(e.foot.label, l.foot.x, l.foot.y);
        const int vertex = static_cast<int>(e.vertex);
        if (FWorking) FWorking->BisectorFoot(vertex, l.foot, kBlockStepsIndent);
        PointValue(PathStep(e.foot.json, 2), l.foot);
        NumberLine(e.length.label, l.length);
        if (FWorking) FWorking->BisectorLength(vertex, l.foot, l.length, kBlockStepsIndent);
        NumberValue(PathStep(e.length.json, 2), l.length);
        EndValues();
        const TVertex& v = FVertices[e.vertex];
        FScene.Line(v.x, v.y, l.foot.x, l.foot.y, clOrange);
        MarkFoot(e.foot.block, l.length);
        LabelledPoint(l.foot.x, l.foot.y, e.foot.scene);
    }
    EndValues();
}

void TReportWriter::Excircles() {
    Section(elements::kExcircles);
    BeginValues(JsonStep("Ea", 0));
    for (const TVertexElements& e : kVertexElements) {
        FBlockStart = FLineCount;
        Add(e.excentre.block);
        const std::optional<TCircle> circle = e.excircle(FTriangle);
        // A missing excircle leaves one line and a null. The vertex's own group is not open yet,
        // so continue needs no EndValues, and the shared group stays open for the other circles.
        if (!circle) {
            Add("   Не существует: центр в бесконечности");
            NullValue(PathStep(e.excentre.json, 1));
            continue;
        }
        BeginValues(PathStep(e.excentre.json, 1));
        PointLine(e.excentre.label, circle->center.x, circle->center.y);
        if (FWorking) FWorking->Excentre(static_cast<int>(e.vertex), circle->center, kBlockStepsIndent);
        PointValue(PathStep(e.excentre.json, 2), circle->center);
        NumberLine(e.exradius.label, circle->radius);
        if (FWorking) FWorking->Exradius(static_cast<int>(e.vertex), circle->radius, kBlockStepsIndent);
        NumberValue(PathStep(e.exradius.json, 2), circle->radius);
        EndValues();
        // The circle touches the two sides from its vertex V beyond their far
        // ends P, at the semiperimeter s from V: the extension from P to
        // V + s (P - V) / |P - V| is drawn in grey.
        const TVertex& v = FVertices[e.vertex];
        const double a = FTriangle.DistBC();
        const double b = FTriangle.DistAC();
        const double c = FTriangle.DistAB();
        // The first operand is widened before the sum, so the additions and the halving are done
        // in Extended. For the sides 5, 4 and 3 s is 6.
        const Extended s = ((Extended(a) + b) + c) / 2;
        // lengths[V][P] is the distance between the vertices V and P, with A, B, C as 0, 1, 2: row
        // 0 holds AB = c and AC = b. The zeros on the diagonal are not divided by, since the loop
        // skips k equal to e.vertex.
        const double lengths[3][3] = {{0, c, b}, {c, 0, a}, {b, a, 0}};
        for (std::size_t k = 0; k < FVertices.size(); ++k) {
            if (k == e.vertex) continue;
            const TVertex& p = FVertices[k];
            // No side is longer than s, so the ratio is at least 1 and the point of contact does
            // not fall between V and P. With s = 6, V = (0; 0) and P = (3; 0) the ratio is 2 and
            // the grey line runs from (3; 0) to (6; 0).
            const Extended ratio = s / lengths[e.vertex][k];
            const double tx = ToDouble(Extended(v.x) + (Extended(p.x) - v.x) * ratio);
            const double ty = ToDouble(Extended(v.y) + (Extended(p.y) - v.y) * ratio);
            FScene.Line(p.x, p.y, tx, ty, clLightGrey);
        }
        Circle(circle->center, circle->radius, clTeal, e.excentre.scene, e.excircleName);
    }
    EndValues();
}

void TReportWriter::NinePointCircle() {
    Section(elements::kNinePointCircle);
    // The qualifier is needed: inside this method the plain name finds the member NinePointCircle,
    // which hides the free function.
    const std::optional<TCircle> circle = geomer::NinePointCircle(FTriangle);
    if (!circle) {
        Line(" Не определена: ").Text(kFlat);
        Put();
        // The null takes the place of the whole group that the normal path opens under the same
        // name for N and Nr.
        NullValue(JsonStep("N", 0));
        return;
    }
    BeginValues(JsonStep("N", 0));
    PointLine(ReportElement("N").label, circle->center.x, circle->center.y);
    if (FWorking) {
        // The chain for the centre starts from H, which the circle does not carry. Without H that
        // chain alone is left out; the centre and the radius are still reported.
        if (const std::optional<TFPoint> h = Orthocenter(FTriangle))
            FWorking->NinePointCentre(*h, circle->center, kStepsIndent);
    }
    PointValue(JsonKey("N"), circle->center);
    NumberLine(ReportElement("Nr").label, circle->radius);
    if (FWorking) FWorking->NinePointRadius(circle->radius, kStepsIndent);
    NumberValue(JsonKey("Nr"), circle->radius);
    EndValues();
    Circle(circle->center, circle->radius, clPurple, ReportElement("N").scene, "Окружность девяти точек");
}

// The line is given by three points a reader can check against the other
// sections: the circumcentre Co, the centroid Om and the orthocentre H.  It
// is drawn across the box of everything in the figure so far and the
// vertices, so that it neither enlarges the figure nor stops short in it.
void TReportWriter::EulerLine(const std::optional<TClassification>& kind) {
    Section(elements::kEulerLine);
    // Three things can leave the line out, tested in this order: no orthocentre, a triangle
    // classified as equilateral, and points that coincide in the calculation. Each returns with
    // its own text and a null under the same key.
    const std::optional<TFPoint> h = Orthocenter(FTriangle);
    if (!h) {
        Line(" Не определена: ").Text(kFlat);
        Put();
        NullValue(JsonKey("Euler"));
        return;
    }
    // kind may be empty, and a degenerate one is not asked for its sides; such a triangle goes on
    // to the numerical test below.
    if (kind && !kind->degenerate && kind->bySides == TSideKind::Equilateral) {
        Add(" Не существует: треугольник равносторонний, точки Co, Om и H совпадают");
        NullValue(JsonKey("Euler"));
        return;
    }
    const std::optional<TEulerLine> line = geomer::EulerLine(FTriangle);
    if (!line) {
        Add(" Не определена: точки Co, Om и H совпадают в пределах точности вычисления");
        NullValue(JsonKey("Euler"));
        return;
    }
    Add(elements::kEulerPoints);
    const TFPoint o = FTriangle.CenterOut();
    PointLine(ReportElement("EulerCo").label, o.x, o.y);
    const long double gx = FTriangle.CentroidX();
    const long double gy = FTriangle.CentroidY();
    PointLine(ReportElement("EulerOm").label, gx, gy);
    PointLine(ReportElement("EulerH").label, h->x, h->y);
    if (FWorking) FWorking->EulerLinePoints(kStepsIndent);
    // As numbers, two points well apart: Co and the point at the longest
    // side's distance from it towards H (Co and H may be as close as the
    // triangle is to equilateral).
    const TFPoint through[2] = {line->first, line->second};
    PointsValue(JsonKey("Euler"), through);

    // The box starts as the single point A, so it has a value even if the scene has no nodes. The
    // box of the nodes replaces it if there is one, and the loop then widens it to hold the
    // vertices.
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
    // By now the text, the chain and the values are written, so a line that misses the box loses
    // just its stroke and its mark in the figure.
    if (!drawn) return;
    FScene.Line(drawn->x1, drawn->y1, drawn->x2, drawn->y2, clOlive);
    Mark(TElementKind::Segment, "Прямая Эйлера", "Прямая Эйлера: через точки Co, Om и H");
}

void TReportWriter::CentralPoints() {
    Section(elements::kCentralPoints);
    const TFPoint k = SymmedianPoint(FTriangle);
    NamedPoint(ReportElement("K"), k, &TWorking::SymmedianPoint);
    // Of the four points this one alone may be missing here. Its message names the point, because
    // the section goes on with others after it.
    const std::optional<TFPoint> ge = GergonnePoint(FTriangle);
    if (ge) {
        NamedPoint(ReportElement("Ge"), *ge, &TWorking::GergonnePoint);
    } else {
        Line(" Точка Жергонна не определена: ").Text(kFlat);
        Put();
        NullValue(JsonKey("Ge"));
    }
    const TFPoint na = NagelPoint(FTriangle);
    NamedPoint(ReportElement("Na"), na, &TWorking::NagelPoint);
    const TFPoint f = FermatPoint(FTriangle);
    NamedPoint(ReportElement("F"), f, &TWorking::FermatPoint);
}

void TReportWriter::Kind(const TClassification& kind) {
    Section(elements::kKind);
    if (kind.degenerate) {
        Add(" Вырожденный: при заданных точно значениях треугольник не образуется");
        NullValue(JsonStep("by angles", 0));
        return;
    }
    BeginValues(JsonStep("by angles", 0));
    Line(ReportElement("by angles").label).Text(ByAngles(kind));
    Put();
    if (FWorking) FWorking->KindByAngles(kind, kStepsIndent);
    TextValue(JsonKey("by angles"), AnglesKey(kind.byAngles));
    Line(ReportElement("by sides").label).Text(BySides(kind));
    Put();
    if (FWorking) FWorking->KindBySides(kind, kStepsIndent);
    TextValue(JsonKey("by sides"), SidesKey(kind.bySides));
    EndValues();
}

// One line "<label>(x; y)", its value, its working, and the labelled point
// in the figure, which tells of this line and its working alone.
void TReportWriter::NamedPoint(const TReportElement& element, const TFPoint& p,
                               void (TWorking::*working)(const TFPoint&, int)) {
    // Set before the line is added; otherwise the block would begin after the very line it is
    // meant to hold.
    FBlockStart = FLineCount;
    PointLine(element.label, p.x, p.y);
    PointValue(element.json, p);
    // The method pointer is not tested for null, so a caller has to pass one. It is called through
    // FWorking, which may itself be null, and then the point is reported without a chain.
    if (FWorking) ((*FWorking).*working)(p, kStepsIndent);
    LabelledPoint(p.x, p.y, element.scene);
}

}  // namespace geomer
