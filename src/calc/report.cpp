// Second half of the calculation: the report lines and the figure.
//
// Every value is asked of the triangle where the report needs it.  Reads
// that can fault stand in statements of their own, in report order, because
// C++ leaves the order of operands and of function arguments open; each line
// goes to the sink as soon as it is complete.  A fault therefore leaves
// exactly the lines and nodes that came before it.

#include "calc/calc_command.hpp"

#include "numeric/numtext.hpp"

namespace geomer {

namespace {

std::string Num(double value) {
    return FloatToStr(value);
}
std::string Num(Extended value) {
    return FloatToStr(value);
}

// A point as the report writes it: "x; y)".
std::string PointText(const TFPoint& p) {
    return Num(p.x) + "; " + Num(p.y) + ")";
}

// Radians to degrees, multiplying first; the result stays in extended.
Extended Degrees(double angle) {
    return (Extended(angle) * 180) / kPi;
}

struct TVertex {
    double x;
    double y;
};

// One block of the median or altitude section.
struct TFootBlock {
    TFPoint (TTriangle::*foot)() const;
    int vertex;  // 0 = A, 1 = B, 2 = C
    const char* label;
    const char* heading;
    const char* coordPrefix;
    const char* lengthPrefix;
};

// The first А of the first heading is the Cyrillic letter (U+0410).
constexpr TFootBlock kMedians[3] = {
        {&TTriangle::MedianeA, 0, "M1", " Медиана АM1 из вершины A:", "   Координаты M1(", "   Длина AM1 = "},
        {&TTriangle::MedianeB, 1, "M2", " Медиана BM2 из вершины B:", "   Координаты M2(", "   Длина BM2 = "},
        {&TTriangle::MedianeC, 2, "M3", " Медиана CM3 из вершины C:", "   Координаты M3(", "   Длина CM3 = "},
};

constexpr TFootBlock kHeights[3] = {
        {&TTriangle::HeightA, 0, "H1", " Высота AH1 из вершины A:", "   Координаты H1(", "   Длина AH1 = "},
        {&TTriangle::HeightB, 1, "H2", " Высота BH2 из вершины B:", "   Координаты H2(", "   Длина BH2 = "},
        {&TTriangle::HeightC, 2, "H3", " Высота CH3 из вершины C:", "   Координаты H3(", "   Длина CH3 = "},
};

class TComposer {
public:
    TComposer(const TTriangle& t, TReportSink& report, TDrawScene& scene)
        : t_(t), report_(report), scene_(scene), v_{{{t.X1(), t.Y1()}, {t.X2(), t.Y2()}, {t.X3(), t.Y3()}}} {}

    void Header() {
        Add("ГЕОМЕР");
        Add("заданного координатами вершин:");
        Add(" Вершина 1: A(" + Num(v_[0].x) + "; " + Num(v_[0].y) + ")");
        Add(" Вершина 2: B(" + Num(v_[1].x) + "; " + Num(v_[1].y) + ")");
        Add(" Вершина 3: C(" + Num(v_[2].x) + "; " + Num(v_[2].y) + ")");
    }

    void Sides() {
        Section("ДЛИНЫ СТОРОН ТРЕУГОЛЬНИКА");
        // The С after B and after A is the Cyrillic letter (U+0421).
        const double a = t_.DistBC();
        Add(" Длина BС (a) = " + Num(a));
        const double b = t_.DistAC();
        Add(" Длина AС (b) = " + Num(b));
        const double c = t_.DistAB();
        Add(" Длина AB (c) = " + Num(c));
    }

    void Perimeter() {
        Section("ПЕРИМЕТР ТРЕУГОЛЬНИКА");
        const double p = t_.Perimeter();
        Add(" Периметр = " + Num(p));
    }

    void Area() {
        Section("ПЛОЩАДЬ ТРЕУГОЛЬНИКА");
        const double s = t_.Area();
        Add(" Площадь = " + Num(s));
    }

    void Angles() {
        Section("УГЛЫ ТРЕУГОЛЬНИКА");
        Add(" Угол BAC при 1 вершине A:");
        Angle(&TTriangle::AngleA);
        Add(" Угол ABC при 2 вершине B:");
        Angle(&TTriangle::AngleB);
        Add(" Угол BCA при 3 вершине C:");
        Angle(&TTriangle::AngleC);
    }

    void Centroid() {
        Section("ЦЕНТР ТЯЖЕСТИ");
        const Extended gx = ((Extended(v_[0].x) + v_[1].x) + v_[2].x) / 3;
        const Extended gy = ((Extended(v_[0].y) + v_[1].y) + v_[2].y) / 3;
        Add(" Координаты Om(" + Num(gx) + "; " + Num(gy) + ")");
        const TFPoint ma = t_.MedianeA();
        scene_.Line(ma.x, ma.y, v_[0].x, v_[0].y, clLightGrey);
        const TFPoint mb = t_.MedianeB();
        scene_.Line(mb.x, mb.y, v_[1].x, v_[1].y, clLightGrey);
        const TFPoint mc = t_.MedianeC();
        scene_.Line(mc.x, mc.y, v_[2].x, v_[2].y, clLightGrey);
        scene_.Point(ToDouble(gx), ToDouble(gy), "Om");
    }

    void Incircle() {
        Section("ВПИСАННАЯ ОКРУЖНОСТЬ");
        const TFPoint center = t_.CenterIn();
        Add(" Центр Ci(" + PointText(center));
        const double r = t_.RadiusIn();
        Add(" Радиус = " + Num(r));
        Circle(center, r, "Ci");
    }

    void Circumcircle() {
        Section("ОПИСАННАЯ ОКРУЖНОСТЬ");
        const TFPoint center = t_.CenterOut();
        Add(" Центр Co(" + PointText(center));
        const double r = t_.RadiusOut();
        Add(" Радиус = " + Num(r));
        Circle(center, r, "Co");
    }

    void Medians(const std::array<bool, 3>& ticked) {
        Section("МЕДИАНЫ ТРЕУГОЛЬНИКА");
        for (std::size_t i = 0; i < 3; ++i) {
            if (!ticked[i]) continue;
            const TFootBlock& block = kMedians[i];
            const TFPoint m = FootLines(block);
            const TVertex& v = v_[block.vertex];
            scene_.Line(m.x, m.y, v.x, v.y, clBlue);
            scene_.Point(m.x, m.y, block.label);
        }
    }

    void Heights(const std::array<bool, 3>& ticked) {
        Section("ВЫСОТЫ ТРЕУГОЛЬНИКА");
        for (std::size_t i = 0; i < 3; ++i) {
            if (!ticked[i]) continue;
            const TFootBlock& block = kHeights[i];
            const TFPoint h = FootLines(block);
            // Every vertex to the foot: red from the altitude's own vertex,
            // grey from the other two (the opposite side and its extension).
            for (int k = 0; k < 3; ++k) {
                scene_.Line(v_[k].x, v_[k].y, h.x, h.y, k == block.vertex ? clRed : clLightGrey);
            }
            scene_.Point(h.x, h.y, block.label);
        }
    }

    void Figure() {
        scene_.Triangle(v_[0].x, v_[0].y, v_[1].x, v_[1].y, v_[2].x, v_[2].y, clBlack);
        scene_.Point(v_[0].x, v_[0].y, "A");
        scene_.Point(v_[1].x, v_[1].y, "B");
        scene_.Point(v_[2].x, v_[2].y, "C");
    }

private:
    void Add(const std::string& line) { report_.Add(line); }

    void Section(const char* heading) {
        Add(" ");
        Add(heading);
    }

    void Angle(double (TTriangle::*angle)() const) {
        const double radians = (t_.*angle)();
        Add("   в радианах = " + Num(radians));
        Add("   в градусах = " + Num(Degrees(radians)));
    }

    // The three lines of a median or altitude block; returns the foot.
    TFPoint FootLines(const TFootBlock& block) {
        Add(block.heading);
        const TFPoint foot = (t_.*block.foot)();
        Add(block.coordPrefix + PointText(foot));
        const TVertex& v = v_[block.vertex];
        const double length = TTriangle::Dist(foot.x, foot.y, v.x, v.y);
        Add(block.lengthPrefix + Num(length));
        return foot;
    }

    // The circle inscribed in the square around the centre, then its label.
    void Circle(const TFPoint& c, double r, const char* label) {
        const double x1 = ToDouble(Extended(c.x) - r);
        const double y1 = ToDouble(Extended(c.y) - r);
        const double x2 = ToDouble(Extended(c.x) + r);
        const double y2 = ToDouble(Extended(c.y) + r);
        scene_.Circle(x1, y1, x2, y2, clLime);
        scene_.Point(c.x, c.y, label);
    }

    const TTriangle& t_;
    TReportSink& report_;
    TDrawScene& scene_;
    // The vertices, A, B, C: stored values, read once.
    std::array<TVertex, 3> v_;
};

bool Any(const std::array<bool, 3>& items) {
    return items[0] || items[1] || items[2];
}

}  // namespace

void TCalcCommand::Compose(const TTriangle& triangle, const TCalcInput& input, TReportSink& report,
                           TDrawScene& scene, TCanvas* picture) {
    // Clearing blanks the drawing area, so the binding comes first.
    scene.SetPicture(picture);
    scene.Clear();
    report.Clear();

    TComposer c(triangle, report, scene);
    c.Header();

    const auto& tri = input.clbTriangle;
    if (tri[0]) c.Sides();
    if (tri[1]) c.Perimeter();
    if (tri[2]) c.Area();
    if (tri[3]) c.Angles();
    if (tri[4]) c.Centroid();
    if (input.clbCircle[0]) c.Incircle();
    if (input.clbCircle[1]) c.Circumcircle();
    if (Any(input.clbMedian)) c.Medians(input.clbMedian);
    if (Any(input.clbHeight)) c.Heights(input.clbHeight);

    c.Figure();
    scene.Draw();
    scene.SetVisible(true);
}

}  // namespace geomer
