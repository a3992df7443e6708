// The chains of the centroid, the incentre and the circumcentre (by the
// classic route where their printed digits took it) and the two radii.

#include "calc/working.hpp"

#include <array>
#include <tuple>

#include "calc/working_parts.hpp"
#include "exact/shown_number.hpp"

namespace geomer {

using namespace working_parts;

void TWorking::Centroid(long double x, long double y, int indent) {
    for (int k = 0; k < 2; ++k) {
        const std::string_view c = kCoordinate[k];
        Begin(indent, c, "Om");
        Joint();
        Put("(", c, "1 + ", c, "2 + ", c, "3) / 3");
        Joint();
        Put("(");
        for (int v = 0; v < 3; ++v) {
            if (v > 0) Put(" + ");
            Coordinate(TForm::Numbers, k, v);
        }
        Put(") / 3");
        Close(k == 0 ? x : y);
    }
}

// The rest of a centre after its classic x chain: where x did not keep its
// classic digits, x by its true route (with the printed C, then the classic
// C again); y by `classicY` where it kept them, else by its true route.
template <class TClassicY, class TTrueRoute>
void TWorking::FinishClassicCentre(const std::array<bool, 2>& classic, const TFPoint& classicC,
                                   const TClassicY& classicY, const TTrueRoute& trueRoute) {
    if (!classic[0]) {
        FClassicC.reset();
        trueRoute(0);
        ClassicVertexC(classicC, -1);
    }
    if (classic[1]) classicY();
    FClassicC.reset();
    if (!classic[1]) trueRoute(1);
}

namespace {

// n / d, or 0 where the numbers shown make d vanish (a needle's rounding):
// the chain then shows the division as it stands.
TShownValue Ratio(const TShownValue& n, const TShownValue& d) {
    if (sgn(d) == 0) return 0;
    return n / d;
}

}  // namespace

// The incentre by the route its printed digits took.  The classic route
// (where at least one coordinate kept its digits) step by step, as
// TTriangle::ClassicIncentreRoute takes it, each step from the numbers the
// one before it shows:
//      k1 = a / c = 5 / 4 = 1,25
//      xP = (k2·x1 + x2) / (k2 + 1) = (1,66666666666667·0 + 4) / (1,66666666666667 + 1) = 1,5
//      mCP = (yP − y3) / (xP − x3) = (0 − 3) / (1,5 − 0) = -2
//      xCi = ((mCP·x3 − mBQ·x2) + (y2 − y3)) / (mCP − mBQ) = … = 1
// (a vertical CP or BQ in words, the centre's x then that of the line),
// and the true value from the vertex V of the largest angle,
// xV + (wp·(xp − xV) + wq·(xq − xV)) / (a + b + c), each other vertex
// weighted by the side facing it.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): the classic construction and the true route, each with its vertical lines said in words
void TWorking::Incentre(int indent) {
    const TFPoint centre = FTriangle.CenterIn();
    const std::array<bool, 2> classic{FTriangle.ClassicKept(TMeasure::CenterInX),
                                      FTriangle.ClassicKept(TMeasure::CenterInY)};
    if (classic[0] || classic[1]) {
        const TTriangle::TIncentreRoute route = FTriangle.ClassicIncentreRoute();
        ClassicVertexC(route.c, indent);
        // The ratios in which the bisectors from C and B divide AB and AC.
        std::array<TShownValue, 2> ratios;
        for (const auto& [name, side, i] : {std::tuple{"k1", 2, 0}, std::tuple{"k2", 1, 1}}) {
            Begin(indent, name);
            for (const TForm form : {TForm::Letters, TForm::Numbers}) {
                Joint();
                SideOperand(form, 0);
                Put(" / ");
                SideOperand(form, side);
            }
            ratios[static_cast<std::size_t>(i)] = CloseStep(Ratio(SideExact(0), SideExact(side)));
        }
        // P = (k2·A + B) / (k2 + 1) on AB, Q = (k1·A + C) / (k1 + 1) on AC.
        std::array<std::array<TShownValue, 2>, 2> feet;
        for (const bool onAB : {true, false}) {
            const TShownValue& ratio = ratios[onAB ? 1 : 0];
            const std::string ratioText = ratio.Text(FOperandFormat.decimalSeparator);
            const int end = onAB ? 1 : 2;
            for (int k = 0; k < 2; ++k) {
                Begin(indent, kCoordinate[k], onAB ? "P" : "Q");
                Joint();
                Put("(", onAB ? "k2" : "k1", kTimes);
                Letter(k, 0);
                Put(" + ");
                Letter(k, end);
                Put(") / (", onAB ? "k2" : "k1", " + 1)");
                Joint();
                Put("(");
                PutNumberAsIs(ratioText);
                Put(kTimes);
                Coordinate(TForm::Numbers, k, 0);
                Put(" + ");
                Coordinate(TForm::Numbers, k, end);
                Put(") / (");
                PutNumberAsIs(ratioText);
                Put(" + 1)");
                feet[onAB ? 0 : 1][static_cast<std::size_t>(k)] =
                        CloseStep(Ratio(ratio * CoordinateExact(k, 0) + CoordinateExact(k, end), ratio + 1));
            }
        }
        // The slopes of CP and BQ.
        const std::array<std::optional<TShownValue>, 2> slopes{
                Slope(indent, "mCP", "P", feet[0], 2, route.verticalCP),
                Slope(indent, "mBQ", "Q", feet[1], 1, route.verticalBQ)};
        // Where they meet: x, then y on CP (on BQ when x is C's own).
        TClassicX x{classic[0] ? "xCi" : "xI", centre.x, std::nullopt};
        ClassicIncentreX(indent, x.name, slopes);
        if (!classic[0]) {
            x.step = !slopes[0] ? CoordinateExact(0, 2)
                     : !slopes[1]
                             ? CoordinateExact(0, 1)
                             : Ratio(*slopes[0] * CoordinateExact(0, 2) - *slopes[1] * CoordinateExact(0, 1) +
                                             (CoordinateExact(1, 1) - CoordinateExact(1, 2)),
                                     *slopes[0] - *slopes[1]);
            x.step = CloseStep(*x.step);
        } else {
            Close(centre.x);
        }
        const auto classicY = [&] { ClassicIncentreY(route, x, slopes, indent); };
        FinishClassicCentre(classic, route.c, classicY,
                            [&](int k) { IncentreFromVertex(k, Of(centre, k), indent, true); });
        return;
    }
    IncentreFromVertex(0, centre.x, indent, true);
    IncentreFromVertex(1, centre.y, indent, false);
}

// xCi = ((mCP·x3 − mBQ·x2) + (y2 − y3)) / (mCP − mBQ), or the x of the
// vertical one of the two lines (xCi = x3); the line is left open for its
// value.
void TWorking::ClassicIncentreX(int indent, std::string_view name,
                                const std::array<std::optional<TShownValue>, 2>& slopes) {
    Begin(indent, name);
    Joint();
    if (!slopes[0] || !slopes[1]) {
        Letter(0, slopes[0] ? 1 : 2);
        return;
    }
    Put("((mCP", kTimes, "x3", kMinus, "mBQ", kTimes, "x2) + (y2", kMinus, "y3)) / (mCP", kMinus, "mBQ)");
    Joint();
    Put("((");
    Step(*slopes[0]);
    Put(kTimes);
    Coordinate(TForm::Numbers, 0, 2);
    Put(kMinus);
    Step(*slopes[1]);
    Put(kTimes);
    Coordinate(TForm::Numbers, 0, 1);
    Put(") + ");
    Difference(TForm::Numbers, 1, 2, 1);
    Put(") / (");
    Step(*slopes[0]);
    Put(kMinus);
    Step(*slopes[1]);
    Put(")");
}

// yCi = (xCi − x3)·mCP + y3: on CP (on BQ where x is C's own, or CP is
// vertical).
void TWorking::ClassicIncentreY(const TTriangle::TIncentreRoute& route, const TClassicX& x,
                                const std::array<std::optional<TShownValue>, 2>& slopes, int indent) {
    const bool onBQ = !slopes[0] || (slopes[1] && route.yOnBQ);
    const int through = onBQ ? 1 : 2;
    const std::string_view slope = onBQ ? "mBQ" : "mCP";
    Begin(indent, "yCi");
    Joint();
    Put("(", x.name, kMinus);
    Letter(0, through);
    Put(")", kTimes, slope, " + ");
    Letter(1, through);
    Joint();
    Put("(");
    if (x.step) {
        Step(*x.step);
    } else {
        Number(x.printed);
    }
    Put(kMinus);
    Coordinate(TForm::Numbers, 0, through);
    Put(")", kTimes);
    Step(*slopes[onBQ ? 1 : 0]);
    Put(" + ");
    Coordinate(TForm::Numbers, 1, through);
    Close(FTriangle.CenterIn().y);
}

// The classic constructions read C where the classic formulas placed it;
// where that is not the printed C (a triangle given by its sides), a line
// says so (unless `indent` is negative) and their chains put it in.
void TWorking::ClassicVertexC(const TFPoint& c, int indent) {
    if (c == TFPoint{FTriangle.X3(), FTriangle.Y3()}) return;
    FClassicC = c;
    FClassicCValues = {};
    if (indent < 0) return;
    Begin(indent, "классическое построение по сторонам ставит вершину C в точку (");
    Put(Written(c.x), "; ", Written(c.y), ")");
    End();
}

// mCP = (yP − y3) / (xP − x3): the slope of the line from a vertex through a
// foot, as shown; a vertical line (the classic route's, or one the numbers
// shown make vertical) in words, and no slope.
std::optional<TShownValue> TWorking::Slope(int indent, std::string_view name, std::string_view foot,
                                           const std::array<TShownValue, 2>& point, int vertex,
                                           bool vertical) {
    const TShownValue run = point[0] - CoordinateExact(0, vertex);
    if (vertical || sgn(run) == 0) {
        Begin(indent, "x", foot);
        Joint();
        Letter(0, vertex);
        Put(": прямая ", kVertexName[vertex], foot, " вертикальна, центр лежит на ней");
        End();
        return std::nullopt;
    }
    Begin(indent, name);
    Joint();
    Put("(y", foot, kMinus);
    Letter(1, vertex);
    Put(") / (x", foot, kMinus);
    Letter(0, vertex);
    Put(")");
    Joint();
    Put("(");
    Step(point[1]);
    Put(kMinus);
    Coordinate(TForm::Numbers, 1, vertex);
    Put(") / (");
    Step(point[0]);
    Put(kMinus);
    Coordinate(TForm::Numbers, 0, vertex);
    Put(")");
    return CloseStep((point[1] - CoordinateExact(1, vertex)) / run);
}

// The true incentre from the vertex V of the largest angle, the one it lies
// nearest, along V's bisector w: xV + w / (a + b + c).  With u and v the
// sides from V (lu, lv their lengths; from A: u to B, v to C), w is
// lv·u + lu·v:
//      xCi = x1 + (b·(x2 − x1) + c·(x3 − x1)) / (a + b + c)
// and where the angle at V is obtuse, where that sum cancels, the external
// bisector lv·u − lu·v turned a quarter times D / (lu·lv − dV), D twice
// the signed area from V and dV the dot product of u and v:
//      xCi = x1 + (c·(y3 − y1) − b·(y2 − y1))·D / (c·b − dA) / (a + b + c)
//      yCi = y1 + (b·(x2 − x1) − c·(x3 − x1))·D / (c·b − dA) / (a + b + c)
// (`withSteps`: the lines of dV and D go first, for the first coordinate
// written this way).
// NOLINTNEXTLINE(readability-function-cognitive-complexity): the chain of one coordinate, its first lines only with the steps
void TWorking::IncentreFromVertex(int coordinate, long double value, int indent, bool withSteps) {
    // Where u and v lead from each vertex: B and C from A, C and A from B,
    // A and B from C.
    constexpr int kCorner[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    const double a = FTriangle.DistBC();
    const double b = FTriangle.DistAC();
    const double c = FTriangle.DistAB();
    int vertex = a < b ? 1 : 0;
    if ((vertex == 0 ? a : b) < c) vertex = 2;
    const int u = kCorner[vertex][0];
    const int v = kCorner[vertex][1];
    // lu is the side facing v's end, lv the side facing u's.
    const int lu = v;
    const int lv = u;
    const bool obtuse = DotValue(vertex) < 0;
    if (obtuse && withSteps) {
        DotAtVertex(vertex, indent);
        Begin(indent, "D");
        for (const TForm form : {TForm::Letters, TForm::Numbers}) {
            Joint();
            TwoProducts(form, {0, vertex, u}, {1, vertex, v}, kMinus, {1, vertex, u}, {0, vertex, v});
        }
        CloseStep(CrossExact(vertex, u, v));
    }
    Begin(indent, kCoordinate[coordinate], "Ci");
    for (const TForm form : {TForm::Letters, TForm::Numbers}) {
        Joint();
        Coordinate(form, coordinate, vertex);
        Put(" + (");
        if (!obtuse) {
            SideOperand(form, lv);
            Put(kTimes);
            Difference(form, coordinate, vertex, u);
            Put(" + ");
            SideOperand(form, lu);
            Put(kTimes);
            Difference(form, coordinate, vertex, v);
        } else {
            // x: lu·(yv − yV) − lv·(yu − yV); y: lv·(xu − xV) − lu·(xv − xV).
            const int other = 1 - coordinate;
            const int first = coordinate == 0 ? lu : lv;
            const int second = coordinate == 0 ? lv : lu;
            Put("(");
            SideOperand(form, first);
            Put(kTimes);
            Difference(form, other, vertex, coordinate == 0 ? v : u);
            Put(kMinus);
            SideOperand(form, second);
            Put(kTimes);
            Difference(form, other, vertex, coordinate == 0 ? u : v);
            Put(")", kTimes);
            if (form == TForm::Letters) {
                Put("D");
            } else {
                Step(CrossExact(vertex, u, v));
            }
            Put(" / (");
            SideOperand(form, lu);
            Put(kTimes);
            SideOperand(form, lv);
            Put(kMinus);
            if (form == TForm::Letters) {
                Put("d", kVertexName[vertex]);
            } else {
                Step(DotExact(vertex));
            }
            Put(")");
        }
        Put(") / (");
        for (int side = 0; side < 3; ++side) {
            if (side > 0) Put(" + ");
            SideOperand(form, side);
        }
        Put(")");
    }
    Close(value);
}

void TWorking::Inradius(int indent) {
    Begin(indent, ReportElement("r").working);
    Joint();
    Put("2", kTimes, "S / P");
    Joint();
    Put("2", kTimes);
    Number(FTriangle.Area());
    Put(" / ");
    Number(FTriangle.Perimeter());
    Close(FTriangle.RadiusIn());
}

// The circumcentre by the route its printed digits took.  The classic
// route (where at least one coordinate kept its digits), as
// TTriangle::ClassicCircumcentreRoute takes it: the slopes mAB of AB and mBC
// of BC, then where the perpendicular bisectors of AB and BC meet,
//      xCo = (mAB·mBC·(y1 − y3) + (x1 + x2)·mBC − (x2 + x3)·mAB) / ((mBC − mAB)·2)
//      yCo = (-1) / mAB·(xCo − (x1 + x2) / 2) + (y1 + y2) / 2
// (on the bisector of BC when AB is horizontal); where a side is vertical,
// its bisector is horizontal, said in words:
//      yCo = (y1 + y2) / 2,  xCo = ((x2 + x3) − mBC·(y1 − y3)) / 2
// The true value as the vertices weighted by a²·dA, b²·dB, c²·dC, d the
// dot product of the two sides at each vertex.
void TWorking::Circumcentre(int indent) {
    const TFPoint centre = FTriangle.CenterOut();
    const std::array<bool, 2> classic{FTriangle.ClassicKept(TMeasure::CenterOutX),
                                      FTriangle.ClassicKept(TMeasure::CenterOutY)};
    if ((!classic[0] || !classic[1]) && !FTriangle.BySides()) {
        for (int v = 0; v < 3; ++v) DotAtVertex(v, indent);
    }
    if (classic[0] || classic[1]) {
        const TTriangle::TCircumcentreRoute route = FTriangle.ClassicCircumcentreRoute();
        ClassicVertexC(route.c, indent);
        const std::array<std::optional<TShownValue>, 2> slopes{
                SideSlope(indent, "mAB", 0, 1, route.verticalAB),
                SideSlope(indent, "mBC", 1, 2, route.verticalBC)};
        TClassicX x{classic[0] ? "xCo" : "xO", centre.x, std::nullopt};
        if (classic[0]) {
            ClassicCircumcentreX(indent, x.name, slopes);
            Close(centre.x);
        } else if (ClassicCircumcentreYSlope(route, slopes)) {
            // y reads the x of the classic route (not where y lies on a
            // horizontal bisector).
            ClassicCircumcentreX(indent, x.name, slopes);
            const TShownValue x1 = CoordinateExact(0, 0);
            const TShownValue x2 = CoordinateExact(0, 1);
            const TShownValue x3 = CoordinateExact(0, 2);
            const TShownValue rise = CoordinateExact(1, 0) - CoordinateExact(1, 2);
            TShownValue value;
            if (!slopes[0]) {
                value = ((x2 + x3) - *slopes[1] * rise) / 2;
            } else if (!slopes[1]) {
                value = ((x1 + x2) + *slopes[0] * rise) / 2;
            } else {
                const TShownValue& ab = *slopes[0];
                const TShownValue& bc = *slopes[1];
                value = Ratio(ab * bc * rise + (x1 + x2) * bc - (x2 + x3) * ab, (bc - ab) * 2);
            }
            x.step = CloseStep(value);
        }
        const auto classicY = [&] { ClassicCircumcentreY(route, x, slopes, indent); };
        FinishClassicCentre(classic, route.c, classicY,
                            [&](int k) { CircumcentreFromWeights(k, Of(centre, k), indent); });
        return;
    }
    CircumcentreFromWeights(0, centre.x, indent);
    CircumcentreFromWeights(1, centre.y, indent);
}

// xCo = (mAB·mBC·(y1 − y3) + (x1 + x2)·mBC − (x2 + x3)·mAB) / ((mBC − mAB)·2),
// and where AB (BC) is vertical, where that formula's stand-in slope goes:
// ((x2 + x3) − mBC·(y1 − y3)) / 2 (((x1 + x2) + mAB·(y1 − y3)) / 2); the
// line is left open for its value.
void TWorking::ClassicCircumcentreX(int indent, std::string_view name,
                                    const std::array<std::optional<TShownValue>, 2>& slopes) {
    Begin(indent, name);
    Joint();
    if (!slopes[0] || !slopes[1]) {
        const bool abVertical = !slopes[0];
        const int first = abVertical ? 1 : 0;
        const std::string_view sign = abVertical ? kMinus : std::string_view(" + ");
        const std::string_view slope = abVertical ? "mBC" : "mAB";
        Put("((");
        Letter(0, first);
        Put(" + ");
        Letter(0, first + 1);
        Put(")", sign, slope, kTimes, "(y1", kMinus, "y3)) / 2");
        Joint();
        Put("((");
        Coordinate(TForm::Numbers, 0, first);
        Put(" + ");
        Coordinate(TForm::Numbers, 0, first + 1);
        Put(")", sign);
        Step(*slopes[abVertical ? 1 : 0]);
        Put(kTimes);
        Difference(TForm::Numbers, 1, 2, 0);
        Put(") / 2");
        return;
    }
    Put("(mAB", kTimes, "mBC", kTimes, "(y1", kMinus, "y3) + (x1 + x2)", kTimes, "mBC", kMinus, "(x2 + x3)",
        kTimes, "mAB) / ((mBC", kMinus, "mAB)", kTimes, "2)");
    Joint();
    Put("(");
    Step(*slopes[0]);
    Put(kTimes);
    Step(*slopes[1]);
    Put(kTimes);
    Difference(TForm::Numbers, 1, 2, 0);
    Put(" + (");
    Coordinate(TForm::Numbers, 0, 0);
    Put(" + ");
    Coordinate(TForm::Numbers, 0, 1);
    Put(")", kTimes);
    Step(*slopes[1]);
    Put(kMinus, "(");
    Coordinate(TForm::Numbers, 0, 1);
    Put(" + ");
    Coordinate(TForm::Numbers, 0, 2);
    Put(")", kTimes);
    Step(*slopes[0]);
    Put(") / ((");
    Step(*slopes[1]);
    Put(kMinus);
    Step(*slopes[0]);
    Put(")", kTimes, "2)");
}

// yCo = (-1) / mAB·(xCo − (x1 + x2) / 2) + (y1 + y2) / 2: on the bisector
// of AB (of BC when AB is horizontal); yCo = (y1 + y2) / 2 where that
// bisector is horizontal, AB vertical (BC vertical: (y2 + y3) / 2).
bool TWorking::ClassicCircumcentreYOnBC(const TTriangle::TCircumcentreRoute& route,
                                        const std::array<std::optional<TShownValue>, 2>& slopes) {
    return slopes[0] && (route.yOnBC || sgn(*slopes[0]) == 0);
}

const std::optional<TShownValue>& TWorking::ClassicCircumcentreYSlope(
        const TTriangle::TCircumcentreRoute& route, const std::array<std::optional<TShownValue>, 2>& slopes) {
    return slopes[ClassicCircumcentreYOnBC(route, slopes) ? 1 : 0];
}

void TWorking::ClassicCircumcentreY(const TTriangle::TCircumcentreRoute& route, const TClassicX& x,
                                    const std::array<std::optional<TShownValue>, 2>& slopes, int indent) {
    const bool onBC = ClassicCircumcentreYOnBC(route, slopes);
    const int from = onBC ? 1 : 0;
    const std::optional<TShownValue>& slope = ClassicCircumcentreYSlope(route, slopes);
    Begin(indent, "yCo");
    Joint();
    if (!slope) {
        // A vertical side: its perpendicular bisector is horizontal.
        Put("(");
        Letter(1, from);
        Put(" + ");
        Letter(1, from + 1);
        Put(") / 2");
        Joint();
        Put("(");
        Coordinate(TForm::Numbers, 1, from);
        Put(" + ");
        Coordinate(TForm::Numbers, 1, from + 1);
        Put(") / 2");
        Close(FTriangle.CenterOut().y);
        return;
    }
    Put("(-1) / ", onBC ? "mBC" : "mAB", kTimes, "(", x.name, kMinus, "(");
    Letter(0, from);
    Put(" + ");
    Letter(0, from + 1);
    Put(") / 2) + (");
    Letter(1, from);
    Put(" + ");
    Letter(1, from + 1);
    Put(") / 2");
    Joint();
    Number(-1);
    Put(" / ");
    Step(*slope);
    Put(kTimes, "(");
    if (x.step) {
        Step(*x.step);
    } else {
        Number(x.printed);
    }
    Put(kMinus, "(");
    Coordinate(TForm::Numbers, 0, from);
    Put(" + ");
    Coordinate(TForm::Numbers, 0, from + 1);
    Put(") / 2) + (");
    Coordinate(TForm::Numbers, 1, from);
    Put(" + ");
    Coordinate(TForm::Numbers, 1, from + 1);
    Put(") / 2");
    Close(FTriangle.CenterOut().y);
}

// mAB = (y2 − y1) / (x2 − x1): the slope of the side from `from` to `to`,
// as shown; a vertical side (the classic route's, or one the numbers shown
// make vertical) in words, and no slope.
std::optional<TShownValue> TWorking::SideSlope(int indent, std::string_view name, int from, int to,
                                               bool vertical) {
    const TShownValue run = CoordinateExact(0, to) - CoordinateExact(0, from);
    if (vertical || sgn(run) == 0) {
        Begin(indent, "");
        Letter(0, to);
        Joint();
        Letter(0, from);
        Put(": сторона ", kVertexName[from], kVertexName[to],
            " вертикальна, серединный перпендикуляр к ней горизонтален");
        End();
        return std::nullopt;
    }
    Begin(indent, name);
    for (const TForm form : {TForm::Letters, TForm::Numbers}) {
        Joint();
        Difference(form, 1, from, to);
        Put(" / ");
        Difference(form, 0, from, to);
    }
    return CloseStep((CoordinateExact(1, to) - CoordinateExact(1, from)) / run);
}

void TWorking::DotAtVertex(int vertex, int indent) {
    const int p = kRays[vertex][0];
    const int q = kRays[vertex][1];
    Begin(indent, "d", kVertexName[vertex]);
    for (const TForm form : {TForm::Letters, TForm::Numbers}) {
        Joint();
        DotProduct(form, vertex, p, vertex, q);
    }
    CloseStep(DotExact(vertex));
}

// The true circumcentre: (a²·dA·x1 + b²·dB·x2 + c²·dC·x3) / (a²·dA + b²·dB + c²·dC),
// and on a triangle given by its sides, where the dot products come from
// the sides, with (b² + c² − a²) for 2·dA and so on.
void TWorking::CircumcentreFromWeights(int coordinate, long double value, int indent) {
    const TWeightRule rule =
            FTriangle.BySides() ? TWeightRule::SideSquaredCosineSides : TWeightRule::SideSquaredDot;
    MeanChain("Co", coordinate, kAllVertices, rule, nullptr, value, indent);
}

void TWorking::Circumradius(int indent) {
    Begin(indent, ReportElement("R").working);
    Joint();
    Put("a", kTimes, "b", kTimes, "c / (4", kTimes, "S)");
    Joint();
    for (int side = 0; side < 3; ++side) {
        if (side > 0) Put(kTimes);
        SideOperand(TForm::Numbers, side);
    }
    Put(" / (4", kTimes);
    Number(FTriangle.Area());
    Put(")");
    Close(FTriangle.RadiusOut());
}

}  // namespace geomer
