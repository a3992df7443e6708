// The chains of the centroid, the incentre and the circumcentre (by the
// classic route where their printed digits took it) and the two radii.

#include "calc/working.hpp"

#include <array>
#include <tuple>

#include "calc/working_parts.hpp"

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

// The incentre by the route its printed digits took.  The classic route
// (where at least one coordinate kept its digits) step by step, as
// TTriangle::ClassicIncentreRoute takes it:
//      k1 = a / c = 5 / 4 = 1,25
//      xP = (k2·x1 + x2) / (k2 + 1) = (1,66666666666667·0 + 4) / (1,66666666666667 + 1) = 1,5
//      m1 = (yP − y3) / (xP − x3) = (0 − 3) / (1,5 − 0) = -2
//      xCi = ((m1·x3 − m2·x2) + (y2 − y3)) / (m1 − m2) = … = 1
// and the true value from the vertex V of the largest angle,
// xV + (wp·(xp − xV) + wq·(xq − xV)) / (a + b + c), each other vertex
// weighted by the side facing it.
void TWorking::Incentre(int indent) {
    const TFPoint centre = FTriangle.CenterIn();
    const std::array<bool, 2> classic{FTriangle.ClassicKept(TMeasure::CenterInX),
                                      FTriangle.ClassicKept(TMeasure::CenterInY)};
    if (classic[0] || classic[1]) {
        const TTriangle::TIncentreRoute route = FTriangle.ClassicIncentreRoute();
        ClassicVertexC(route.c, indent);
        // The ratios in which the bisectors from C and B divide AB and AC.
        for (const auto& [name, side, ratio] :
             {std::tuple{"k1", 2, route.k1}, std::tuple{"k2", 1, route.k2}}) {
            Begin(indent, name);
            for (const TForm form : {TForm::Letters, TForm::Numbers}) {
                Joint();
                SideOperand(form, 0);
                Put(" / ");
                SideOperand(form, side);
            }
            Close(ratio);
        }
        // P = (k2·A + B) / (k2 + 1) on AB, Q = (k1·A + C) / (k1 + 1) on AC.
        for (const bool onAB : {true, false}) {
            const double ratio = onAB ? route.k2 : route.k1;
            const int end = onAB ? 1 : 2;
            const TFPoint& foot = onAB ? route.p : route.q;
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
                Number(ratio);
                Put(kTimes);
                Coordinate(TForm::Numbers, k, 0);
                Put(" + ");
                Coordinate(TForm::Numbers, k, end);
                Put(") / (");
                Number(ratio);
                Put(" + 1)");
                Close(Of(foot, k));
            }
        }
        // The slopes of CP and BQ.
        Slope(indent, "m1", "P", route.p, 2, route.verticalCP, route.m1);
        Slope(indent, "m2", "Q", route.q, 1, route.verticalBQ, route.m2);
        // Where they meet: x, then y on CP (on BQ when x is C's own).
        const bool x = classic[0];
        const std::string_view xName = x ? "xCi" : "xI";
        Begin(indent, xName);
        Joint();
        Put("((m1", kTimes, "x3", kMinus, "m2", kTimes, "x2) + (y2", kMinus, "y3)) / (m1", kMinus, "m2)");
        Joint();
        Put("((");
        Number(route.m1);
        Put(kTimes);
        Coordinate(TForm::Numbers, 0, 2);
        Put(kMinus);
        Number(route.m2);
        Put(kTimes);
        Coordinate(TForm::Numbers, 0, 1);
        Put(") + ");
        Difference(TForm::Numbers, 1, 2, 1);
        Put(") / (");
        Number(route.m1);
        Put(kMinus);
        Number(route.m2);
        Put(")");
        Close(route.centre.x);
        const auto classicY = [&] { ClassicIncentreY(route, xName, indent); };
        FinishClassicCentre(classic, route.c, classicY,
                            [&](int k) { IncentreFromVertex(k, Of(centre, k), indent, true); });
        return;
    }
    IncentreFromVertex(0, centre.x, indent, true);
    IncentreFromVertex(1, centre.y, indent, false);
}

// yCi = (xCi − x3)·m1 + y3: on CP (on BQ where x is C's own).
void TWorking::ClassicIncentreY(const TTriangle::TIncentreRoute& route, std::string_view xName, int indent) {
    const int through = route.yOnBQ ? 1 : 2;
    const std::string_view slope = route.yOnBQ ? "m2" : "m1";
    Begin(indent, "yCi");
    Joint();
    Put("(", xName, kMinus);
    Letter(0, through);
    Put(")", kTimes, slope, " + ");
    Letter(1, through);
    Joint();
    Put("(");
    Number(route.centre.x);
    Put(kMinus);
    Coordinate(TForm::Numbers, 0, through);
    Put(")", kTimes);
    Number(route.yOnBQ ? route.m2 : route.m1);
    Put(" + ");
    Coordinate(TForm::Numbers, 1, through);
    Close(route.centre.y);
}

// The classic constructions read C where the classic formulas placed it;
// where that is not the printed C (a triangle given by its sides), a line
// says so (unless `indent` is negative) and their chains put it in.
void TWorking::ClassicVertexC(const TFPoint& c, int indent) {
    if (c == TFPoint{FTriangle.X3(), FTriangle.Y3()}) return;
    FClassicC = c;
    if (indent < 0) return;
    Begin(indent, "классическое построение по сторонам ставит вершину C в точку (");
    Value(c.x);
    Put("; ");
    Value(c.y);
    Put(")");
    End();
}

// m = (yP − y3) / (xP − x3): the slope of the line from a vertex through a
// foot, or, for a vertical line, the stand-in slope in words.
void TWorking::Slope(int indent, std::string_view name, std::string_view foot, const TFPoint& point,
                     int vertex, bool vertical, double slope) {
    if (vertical) {
        Begin(indent, "x", foot);
        Put(" = ");
        Letter(0, vertex);
        Put(": прямая ", kVertexName[vertex], foot, " вертикальна, вместо её наклона ", name, " берётся ");
        Value(slope);
        End();
        return;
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
    Number(point.y);
    Put(kMinus);
    Coordinate(TForm::Numbers, 1, vertex);
    Put(") / (");
    Number(point.x);
    Put(kMinus);
    Coordinate(TForm::Numbers, 0, vertex);
    Put(")");
    Close(slope);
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
    const long double d = CrossValue(vertex, u, v);
    if (obtuse && withSteps) {
        DotAtVertex(vertex, indent);
        Begin(indent, "D");
        for (const TForm form : {TForm::Letters, TForm::Numbers}) {
            Joint();
            TwoProducts(form, {0, vertex, u}, {1, vertex, v}, kMinus, {1, vertex, u}, {0, vertex, v});
        }
        Close(d);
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
            Operand(form, d, "D");
            Put(" / (");
            SideOperand(form, lu);
            Put(kTimes);
            SideOperand(form, lv);
            Put(kMinus);
            Operand(form, DotValue(vertex), "d", kVertexName[vertex]);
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
    Begin(indent, "r");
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
// TTriangle::ClassicCircumcentreRoute takes it: the slopes ma of AB and mb
// of BC, then where the perpendicular bisectors of AB and BC meet,
//      xCo = (ma·mb·(y1 − y3) + (x1 + x2)·mb − (x2 + x3)·ma) / ((mb − ma)·2)
//      yCo = (-1) / ma·(xCo − (x1 + x2) / 2) + (y1 + y2) / 2
// (on the bisector of BC when AB is horizontal); the true value as the
// vertices weighted by a²·dA, b²·dB, c²·dC, d the dot product of the two
// sides at each vertex.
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
        SideSlope(indent, "ma", 0, 1, route.verticalAB, route.ma);
        SideSlope(indent, "mb", 1, 2, route.verticalBC, route.mb);
        const bool x = classic[0];
        const std::string_view xName = x ? "xCo" : "xI";
        Begin(indent, xName);
        Joint();
        Put("(ma", kTimes, "mb", kTimes, "(y1", kMinus, "y3) + (x1 + x2)", kTimes, "mb", kMinus, "(x2 + x3)",
            kTimes, "ma) / ((mb", kMinus, "ma)", kTimes, "2)");
        Joint();
        Put("(");
        Number(route.ma);
        Put(kTimes);
        Number(route.mb);
        Put(kTimes);
        Difference(TForm::Numbers, 1, 2, 0);
        Put(" + (");
        Coordinate(TForm::Numbers, 0, 0);
        Put(" + ");
        Coordinate(TForm::Numbers, 0, 1);
        Put(")", kTimes);
        Number(route.mb);
        Put(kMinus, "(");
        Coordinate(TForm::Numbers, 0, 1);
        Put(" + ");
        Coordinate(TForm::Numbers, 0, 2);
        Put(")", kTimes);
        Number(route.ma);
        Put(") / ((");
        Number(route.mb);
        Put(kMinus);
        Number(route.ma);
        Put(")", kTimes, "2)");
        Close(route.centre.x);
        const auto classicY = [&] { ClassicCircumcentreY(route, xName, indent); };
        FinishClassicCentre(classic, route.c, classicY,
                            [&](int k) { CircumcentreFromWeights(k, Of(centre, k), indent); });
        return;
    }
    CircumcentreFromWeights(0, centre.x, indent);
    CircumcentreFromWeights(1, centre.y, indent);
}

// yCo = (-1) / ma·(xCo − (x1 + x2) / 2) + (y1 + y2) / 2: on the
// bisector of AB (of BC when AB is horizontal).
void TWorking::ClassicCircumcentreY(const TTriangle::TCircumcentreRoute& route, std::string_view xName,
                                    int indent) {
    const int from = route.yOnBC ? 1 : 0;
    const std::string_view slope = route.yOnBC ? "mb" : "ma";
    Begin(indent, "yCo");
    Joint();
    Put("(-1) / ", slope, kTimes, "(", xName, kMinus, "(");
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
    Number(route.yOnBC ? route.mb : route.ma);
    Put(kTimes, "(");
    Number(route.centre.x);
    Put(kMinus, "(");
    Coordinate(TForm::Numbers, 0, from);
    Put(" + ");
    Coordinate(TForm::Numbers, 0, from + 1);
    Put(") / 2) + (");
    Coordinate(TForm::Numbers, 1, from);
    Put(" + ");
    Coordinate(TForm::Numbers, 1, from + 1);
    Put(") / 2");
    Close(route.centre.y);
}

// ma = (y2 − y1) / (x2 − x1): the slope of the side from `from` to `to`,
// or, for a vertical side, the stand-in slope in words.
void TWorking::SideSlope(int indent, std::string_view name, int from, int to, bool vertical, double slope) {
    if (vertical) {
        Begin(indent, "");
        Letter(0, to);
        Put(" = ");
        Letter(0, from);
        Put(": сторона ", kVertexName[from], kVertexName[to], " вертикальна, вместо её наклона ", name,
            " берётся ");
        Value(slope);
        End();
        return;
    }
    Begin(indent, name);
    for (const TForm form : {TForm::Letters, TForm::Numbers}) {
        Joint();
        Difference(form, 1, from, to);
        Put(" / ");
        Difference(form, 0, from, to);
    }
    Close(slope);
}

void TWorking::DotAtVertex(int vertex, int indent) {
    const int p = kRays[vertex][0];
    const int q = kRays[vertex][1];
    Begin(indent, "d", kVertexName[vertex]);
    for (const TForm form : {TForm::Letters, TForm::Numbers}) {
        Joint();
        DotProduct(form, vertex, p, vertex, q);
    }
    Close(DotValue(vertex));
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
    Begin(indent, "R");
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
