// The chains of the sides, the perimeter, the area and the angles, and of
// the medians and the altitudes.

#include "calc/working.hpp"

#include <array>
#include <utility>

#include "calc/working_parts.hpp"
#include "exact/shown_number.hpp"

namespace geomer {

using namespace working_parts;

// The distance of the two vertices the side joins: a from B to C, b from A
// to C, c from A to B.
void TWorking::Side(int side, int indent) {
    constexpr int kEnds[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    const int from = kEnds[side][0];
    const int to = kEnds[side][1];
    const TShownValue dx = CoordinateExact(0, to) - CoordinateExact(0, from);
    const TShownValue dy = CoordinateExact(1, to) - CoordinateExact(1, from);
    Begin(indent, kSideName[side]);
    for (const TForm form : {TForm::Letters, TForm::Numbers}) {
        Joint();
        Put(kRoot, "(");
        Difference(form, 0, from, to);
        Put(kSquare, " + ");
        Difference(form, 1, from, to);
        Put(kSquare, ")");
    }
    Joint();
    Put(kRoot);
    Step(dx * dx + dy * dy);
    Close(SideValue(FTriangle, side));
}

void TWorking::Perimeter(int indent) {
    Begin(indent, ReportElement("P").working);
    Joint();
    Put("a + b + c");
    Joint();
    for (int side = 0; side < 3; ++side) {
        if (side > 0) Put(" + ");
        SideOperand(TForm::Numbers, side);
    }
    Close(FTriangle.Perimeter());
}

void TWorking::Area(int indent) {
    const double s = FTriangle.Area();
    if (FTriangle.ClassicKept(TMeasure::Area)) {
        // Heron's formula on the half-perimeter, p as its line shows it.
        const double perimeter = FTriangle.Perimeter();
        Begin(indent, "p");
        Joint();
        Put("P / 2");
        Joint();
        Number(perimeter);
        Put(" / 2");
        const TShownValue p = CloseStep(Exact(perimeter) / 2);
        const std::string pText = p.Text(FOperandFormat.decimalSeparator);
        Begin(indent, ReportElement("S").working);
        Joint();
        Put(kRoot, "(p", kTimes, "(p − a)", kTimes, "(p − b)", kTimes, "(p − c))");
        Joint();
        Put(kRoot, "(");
        PutNumberAsIs(pText);
        TShownValue product = p;
        for (int side = 0; side < 3; ++side) {
            Put(kTimes, "(");
            PutNumberAsIs(pText);
            Put(kMinus);
            SideOperand(TForm::Numbers, side);
            Put(")");
            product = product * (p - SideExact(side));
        }
        Put(")");
        Joint();
        Put(kRoot);
        Step(product);
        Close(s);
        return;
    }
    if (FTriangle.BySides()) {
        // Kahan's ordering of Heron's formula on the sides as given, sorted
        // so that x >= y >= z.
        const std::array<double, 3> given = FTriangle.GivenSides();
        std::array<int, 3> order{0, 1, 2};
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = i + 1; j < 3; ++j)
                if (given[static_cast<std::size_t>(order[j])] > given[static_cast<std::size_t>(order[i])])
                    std::swap(order[i], order[j]);
        Begin(indent, ReportElement("S").working);
        for (const TForm form : {TForm::Letters, TForm::Numbers}) {
            const auto put = [&](std::size_t i) {
                Operand(form, given[static_cast<std::size_t>(order[i])], kSideName[order[i]]);
            };
            Joint();
            Put(kRoot, "((");
            put(0);
            Put(" + (");
            put(1);
            Put(" + ");
            put(2);
            Put("))", kTimes, "(");
            put(2);
            Put(kMinus, "(");
            put(0);
            Put(kMinus);
            put(1);
            Put("))", kTimes, "(");
            put(2);
            Put(" + (");
            put(0);
            Put(kMinus);
            put(1);
            Put("))", kTimes, "(");
            put(0);
            Put(" + (");
            put(1);
            Put(kMinus);
            put(2);
            Put("))) / 4");
        }
        Close(s);
        return;
    }
    // Half the cross product of two sides from A, in the order that makes it
    // positive.
    const long double cross = CrossValue(0, 1, 2);
    const int first = cross >= 0 ? 1 : 2;
    const int second = cross >= 0 ? 2 : 1;
    Begin(indent, ReportElement("S").working);
    for (const TForm form : {TForm::Letters, TForm::Numbers}) {
        Joint();
        Put("(");
        TwoProducts(form, {0, 0, first}, {1, 0, second}, kMinus, {0, 0, second}, {1, 0, first});
        Put(") / 2");
    }
    Close(s);
}

void TWorking::AngleRadians(int vertex, int indent) {
    const double angle = Radians(FTriangle, vertex);
    const int p = kRays[vertex][0];
    const int q = kRays[vertex][1];
    // (xp − xv)·(xq − xv) + (yp − yv)·(yq − yv), with p as `to` from `from`.
    const auto dot = [&](TForm form, int from, int to) {
        Put("(");
        DotProduct(form, from, to, vertex, q);
        Put(")");
    };
    const std::string_view name = kVertexName[vertex];
    if (FTriangle.ClassicKept(AngleMeasure(vertex))) {
        const int s1 = kRaySides[vertex][0];
        const int s2 = kRaySides[vertex][1];
        Begin(indent, "cos ", name);
        for (const TForm form : {TForm::Letters, TForm::Numbers}) {
            Joint();
            dot(form, vertex, p);
            Put(" / (");
            SideOperand(form, s1);
            Put(kTimes);
            SideOperand(form, s2);
            Put(")");
        }
        const TShownValue cosine = CloseStep(DotExact(vertex) / (SideExact(s1) * SideExact(s2)));
        Begin(indent, name);
        Joint();
        Put("arccos(cos ", name, ")");
        Joint();
        Put("arccos(");
        PutNumberAsIs(cosine.Text(FOperandFormat.decimalSeparator));
        Put(")");
        Close(angle);
        return;
    }
    // The arc tangent of twice the area over the dot product; past a right
    // angle, its supplement (the dot product taken the other way round).
    const long double area = FTriangle.Area();
    Begin(indent, name);
    const int dotSign = sgn(DotExact(vertex));
    if (dotSign == 0) {
        Joint();
        Put(kPiSign, " / 2");
        Close(angle);
        return;
    }
    const bool obtuse = dotSign < 0;
    for (const TForm form : {TForm::Letters, TForm::Numbers}) {
        Joint();
        if (obtuse) Put(kPiSign, kMinus);
        Put("arctg(2", kTimes);
        Operand(form, area, "S");
        Put(" / ");
        if (obtuse) {
            dot(form, p, vertex);
        } else {
            dot(form, vertex, p);
        }
        Put(")");
    }
    Close(angle);
}

void TWorking::AngleDegrees(int vertex, int indent) {
    const std::string_view name = kVertexName[vertex];
    Begin(indent, name, "°");
    Joint();
    Put(name, kTimes, "180 / ", kPiSign);
    Joint();
    Number(Radians(FTriangle, vertex));
    Put(kTimes, "180 / ", kPiSign);
    Close(DegreesOf(FTriangle, vertex));
}

void TWorking::MedianFoot(int vertex, int indent) {
    const int p = kOpposite[vertex][0];
    const int q = kOpposite[vertex][1];
    PointChains(kMedianFoot[vertex], MedianFootOf(FTriangle, vertex), indent, [&](TForm form, int k) {
        Put("(");
        Coordinate(form, k, p);
        Put(" + ");
        Coordinate(form, k, q);
        Put(") / 2");
    });
}

void TWorking::MedianLength(int vertex, int indent) {
    FootDistance(kMedianName[vertex], kMedianFoot[vertex], vertex, MedianFootOf(FTriangle, vertex),
                 MedianLengthOf(FTriangle, vertex), indent);
}

// The foot from P, the first end of the opposite side, towards Q, the other:
// xH = xp + ((xv − xp)·(xq − xp) + (yv − yp)·(yq − yp))·(xq − xp) / side².
void TWorking::AltitudeFoot(int vertex, int indent) {
    const int p = kOpposite[vertex][0];
    const int q = kOpposite[vertex][1];
    PointChains(kAltitudeFoot[vertex], AltitudeFootOf(FTriangle, vertex), indent, [&](TForm form, int k) {
        Coordinate(form, k, p);
        Put(" + (");
        DotProduct(form, p, vertex, p, q);
        Put(")", kTimes);
        Difference(form, k, p, q);
        Put(" / ");
        SideOperand(form, vertex);
        Put(kSquare);
    });
}

// A side times the sine of an angle (c·sin B from A, c·sin A from B, a·sin B
// from C), or twice the area over the base.
void TWorking::AltitudeLength(int vertex, int indent) {
    const double length = AltitudeLengthOf(FTriangle, vertex);
    Begin(indent, kAltitudeName[vertex]);
    Joint();
    if (FTriangle.ClassicKept(AltitudeMeasure(vertex))) {
        constexpr int kSideAndAngle[3][2] = {{2, 1}, {2, 0}, {0, 1}};
        const int side = kSideAndAngle[vertex][0];
        const int angle = kSideAndAngle[vertex][1];
        Put(kSideName[side], kTimes, "sin ", kVertexName[angle]);
        Joint();
        SideOperand(TForm::Numbers, side);
        Put(kTimes, "sin(");
        Number(Radians(FTriangle, angle));
        Put(")");
    } else {
        Put("2", kTimes, "S / ", kSideName[vertex]);
        Joint();
        Put("2", kTimes);
        Number(FTriangle.Area());
        Put(" / ");
        SideOperand(TForm::Numbers, vertex);
    }
    Close(length);
}

}  // namespace geomer
