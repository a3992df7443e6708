#include "calc/working.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

#include "numeric/working_notation.hpp"

namespace geomer {

namespace {

// The signs as views, so that a piece of a line is appended without
// measuring it.
constexpr std::string_view kMinus = kWorkingMinus;
constexpr std::string_view kTimes = kWorkingTimes;
constexpr std::string_view kSquare = kWorkingSquare;
constexpr std::string_view kRoot = kWorkingRoot;
constexpr std::string_view kPiSign = kWorkingPi;

// The vertex letters' indices: "1", "2", "3".
constexpr std::string_view kIndex[3] = {"1", "2", "3"};
constexpr std::string_view kCoordinate[2] = {"x", "y"};
// The side opposite each vertex, and the vertex names.
constexpr std::string_view kSideName[3] = {"a", "b", "c"};
constexpr std::string_view kVertexName[3] = {"A", "B", "C"};
// The labels of the feet and the names of the lengths.
constexpr std::string_view kMedianFoot[3] = {"M1", "M2", "M3"};
constexpr std::string_view kAltitudeFoot[3] = {"H1", "H2", "H3"};
constexpr std::string_view kMedianName[3] = {"ma", "mb", "mc"};
constexpr std::string_view kAltitudeName[3] = {"ha", "hb", "hc"};
constexpr std::string_view kBisectorFoot[3] = {"L1", "L2", "L3"};
constexpr std::string_view kBisectorName[3] = {"la", "lb", "lc"};
constexpr std::string_view kExcentre[3] = {"Ea", "Eb", "Ec"};
constexpr std::string_view kExradius[3] = {"ra", "rb", "rc"};

// The two other vertices of a vertex, in the order the classic angle takes
// them: A between B and C, B between A and C, C between B and A.
constexpr int kRays[3][2] = {{1, 2}, {0, 2}, {1, 0}};
// The sides along those rays: c and b at A, c and a at B, a and b at C.
constexpr int kRaySides[3][2] = {{2, 1}, {2, 0}, {0, 1}};
// The ends of the side opposite each vertex: B and C, A and C, A and B.
constexpr int kOpposite[3][2] = {{1, 2}, {0, 2}, {0, 1}};

// The member of the triangle for a vertex (or the side facing it): `OfA`
// for A (0), `OfB` for B (1), `OfC` for C (2).
template <auto OfA, auto OfB, auto OfC>
auto ForVertex(const TTriangle& t, int vertex) {
    switch (vertex) {
        case 0: return (t.*OfA)();
        case 1: return (t.*OfB)();
        default: return (t.*OfC)();
    }
}

double SideValue(const TTriangle& t, int side) {
    return ForVertex<&TTriangle::DistBC, &TTriangle::DistAC, &TTriangle::DistAB>(t, side);
}
double Radians(const TTriangle& t, int vertex) {
    return ForVertex<&TTriangle::AngleA, &TTriangle::AngleB, &TTriangle::AngleC>(t, vertex);
}
long double DegreesOf(const TTriangle& t, int vertex) {
    return ForVertex<&TTriangle::DegreesA, &TTriangle::DegreesB, &TTriangle::DegreesC>(t, vertex);
}
TFPoint MedianFootOf(const TTriangle& t, int vertex) {
    return ForVertex<&TTriangle::MedianeA, &TTriangle::MedianeB, &TTriangle::MedianeC>(t, vertex);
}
double MedianLengthOf(const TTriangle& t, int vertex) {
    return ForVertex<&TTriangle::MedianLengthA, &TTriangle::MedianLengthB, &TTriangle::MedianLengthC>(t,
                                                                                                      vertex);
}
TFPoint AltitudeFootOf(const TTriangle& t, int vertex) {
    return ForVertex<&TTriangle::HeightA, &TTriangle::HeightB, &TTriangle::HeightC>(t, vertex);
}
double AltitudeLengthOf(const TTriangle& t, int vertex) {
    return ForVertex<&TTriangle::HeightLengthA, &TTriangle::HeightLengthB, &TTriangle::HeightLengthC>(t,
                                                                                                      vertex);
}

TMeasure AngleMeasure(int vertex) {
    constexpr TMeasure kAngles[3] = {TMeasure::AngleA, TMeasure::AngleB, TMeasure::AngleC};
    return kAngles[vertex];
}
TMeasure AltitudeMeasure(int vertex) {
    constexpr TMeasure kLengths[3] = {TMeasure::HeightLengthA, TMeasure::HeightLengthB,
                                      TMeasure::HeightLengthC};
    return kLengths[vertex];
}

long double Of(const TFPoint& p, int coordinate) {
    return coordinate == 0 ? p.x : p.y;
}

// A slot of the table of written numbers for the 80 bits of a value.
std::size_t WrittenSlot(std::uint64_t significand, std::uint16_t exponent, std::size_t slots) {
    constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;
    constexpr int kKeep = 32;
    const std::uint64_t h = (significand ^ (significand >> kKeep) ^ exponent) * kMix;
    return static_cast<std::size_t>(h >> kKeep) % slots;
}

}  // namespace

TWorking::TWorking(const TTriangle& triangle, const TFormatSettings& format, TWorkingLines& out)
    : FTriangle(triangle), FFormat(format), FOut(out) {
    constexpr std::size_t kLineReserve = 512;
    constexpr std::size_t kNumberReserve = 64;
    FBuffer.resize(kLineReserve);
    FLine.reserve(kLineReserve);
    for (int k = 0; k < 2; ++k)
        for (int v = 0; v < 3; ++v)
            Write(FCoordinates[static_cast<std::size_t>(k)][static_cast<std::size_t>(v)],
                  CoordinateValue(k, v));
    FScratch.reserve(kNumberReserve);
}

std::size_t TWorking::SlotOf(const TWrittenKey& key) const {
    std::size_t slot = WrittenSlot(key.significand, key.biasedExponent, kWrittenSlots);
    while (FWrittenUsed[slot]) {
        const TWritten& written = FWritten[slot];
        if (written.significand == key.significand && written.exponent == key.biasedExponent) return slot;
        slot = (slot + 1) % kWrittenSlots;
    }
    return slot;
}

void TWorking::Keep(std::size_t slot, const TWrittenKey& key, std::string_view text) {
    TWritten& written = FWritten[slot];
    if (FWrittenUsed[slot] || FWrittenCount >= kWrittenKept || text.size() > written.text.size()) return;
    written.significand = key.significand;
    written.exponent = key.biasedExponent;
    written.length = static_cast<std::uint8_t>(text.size());
    std::memcpy(written.text.data(), text.data(), text.size());
    FWrittenUsed[slot] = true;
    ++FWrittenCount;
}

void TWorking::NumberWritten(long double value, std::string_view text) {
    const TWrittenKey key = ExtendedLayout(value);
    Keep(SlotOf(key), key, text);
}

// The same few numbers (the vertices, the sides, the area) come back in
// chain after chain: each is written once.
std::string_view TWorking::Written(long double value) {
    const TWrittenKey key = ExtendedLayout(value);
    const std::size_t slot = SlotOf(key);
    if (FWrittenUsed[slot]) return {FWritten[slot].text.data(), FWritten[slot].length};
    FScratch.clear();
    AppendFloat(FScratch, value, FFormat);
    Keep(slot, key, FScratch);
    return FScratch;
}

void TWorking::Grow(std::size_t more) {
    FBuffer.resize(2 * (FLength + more));
}

void TWorking::Begin(int indent, std::string_view name) {
    constexpr std::string_view kSpaces = "                ";
    FLength = 0;
    for (auto left = static_cast<std::size_t>(indent); left > 0;) {
        const std::size_t n = std::min(left, kSpaces.size());
        Append(kSpaces.substr(0, n));
        left -= n;
    }
    Append(name);
}

void TWorking::Begin(int indent, std::string_view prefix, std::string_view name) {
    Begin(indent, prefix);
    Append(name);
}

void TWorking::Joint() {
    Append(kWorkingJoint);
}

void TWorking::Close(long double value) {
    Joint();
    Value(value);
    End();
}

void TWorking::End() {
    FLine.assign(FBuffer.data(), FLength);
    FOut.AddLine(FLine);
}

inline void TWorking::Number(long double value) {
    const std::string_view text = Written(value);
    if (!text.empty() && text[0] == '-') {
        Put("(", text, ")");
    } else {
        Put(text);
    }
}

void TWorking::Value(long double value) {
    Put(Written(value));
}

// The number's text as Number writes it, kept for the operand; one too
// long for it (none that FloatToStr writes) stays empty and is written
// afresh each time.
void TWorking::Write(TOperand& operand, long double value) {
    const std::size_t start = FLength;
    Number(value);
    const std::size_t length = FLength - start;
    FLength = start;
    if (length > operand.text.size()) return;
    std::memcpy(operand.text.data(), FBuffer.data() + start, length);
    operand.length = static_cast<std::uint8_t>(length);
}

long double TWorking::CoordinateValue(int coordinate, int vertex) const {
    switch (vertex) {
        case 0: return coordinate == 0 ? FTriangle.X1() : FTriangle.Y1();
        case 1: return coordinate == 0 ? FTriangle.X2() : FTriangle.Y2();
        default: return coordinate == 0 ? FTriangle.X3() : FTriangle.Y3();
    }
}

inline void TWorking::Letter(int coordinate, int vertex) {
    Put(kCoordinate[coordinate], kIndex[vertex]);
}

inline void TWorking::Coordinate(TForm form, int coordinate, int vertex) {
    if (form == TForm::Letters) {
        Letter(coordinate, vertex);
        return;
    }
    if (vertex == 2 && FClassicC) {
        Number(Of(*FClassicC, coordinate));
        return;
    }
    const TOperand& operand =
            FCoordinates[static_cast<std::size_t>(coordinate)][static_cast<std::size_t>(vertex)];
    if (operand.length > 0) {
        Put(operand.View());
    } else {
        Number(CoordinateValue(coordinate, vertex));
    }
}

void TWorking::Difference(TForm form, int coordinate, int from, int to) {
    Put("(");
    Coordinate(form, coordinate, to);
    Put(kMinus);
    Coordinate(form, coordinate, from);
    Put(")");
}

void TWorking::TwoProducts(TForm form, TDifference a, TDifference b, std::string_view joint, TDifference c,
                           TDifference d) {
    Difference(form, a.coordinate, a.from, a.to);
    Put(kTimes);
    Difference(form, b.coordinate, b.from, b.to);
    Put(joint);
    Difference(form, c.coordinate, c.from, c.to);
    Put(kTimes);
    Difference(form, d.coordinate, d.from, d.to);
}

void TWorking::DotProduct(TForm form, int p, int q, int r, int s) {
    TwoProducts(form, {0, p, q}, {0, r, s}, " + ", {1, p, q}, {1, r, s});
}

inline void TWorking::SideOperand(TForm form, int side) {
    if (form == TForm::Letters) {
        Put(kSideName[side]);
        return;
    }
    const auto i = static_cast<std::size_t>(side);
    if (!FSidesWritten[i]) {
        Write(FSides[i], SideValue(FTriangle, side));
        FSidesWritten[i] = true;
    }
    if (FSides[i].length > 0) {
        Put(FSides[i].View());
    } else {
        Number(SideValue(FTriangle, side));
    }
}

// The distance of the two vertices the side joins: a from B to C, b from A
// to C, c from A to B.
void TWorking::Side(int side, int indent) {
    constexpr int kEnds[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    const int from = kEnds[side][0];
    const int to = kEnds[side][1];
    const long double dx = CoordinateValue(0, to) - CoordinateValue(0, from);
    const long double dy = CoordinateValue(1, to) - CoordinateValue(1, from);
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
    Number(dx * dx + dy * dy);
    Close(SideValue(FTriangle, side));
}

void TWorking::Perimeter(int indent) {
    Begin(indent, "P");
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
        // Heron's formula on the half-perimeter.
        const double perimeter = FTriangle.Perimeter();
        const long double p = static_cast<long double>(perimeter) / 2;
        Begin(indent, "p");
        Joint();
        Put("P / 2");
        Joint();
        Number(perimeter);
        Put(" / 2");
        Joint();
        Number(p);
        End();
        Begin(indent, "S");
        Joint();
        Put(kRoot, "(p", kTimes, "(p − a)", kTimes, "(p − b)", kTimes, "(p − c))");
        Joint();
        Put(kRoot, "(");
        Number(p);
        for (int side = 0; side < 3; ++side) {
            Put(kTimes, "(");
            Number(p);
            Put(kMinus);
            SideOperand(TForm::Numbers, side);
            Put(")");
        }
        Put(")");
        Joint();
        Put(kRoot);
        const long double a = FTriangle.DistBC();
        const long double b = FTriangle.DistAC();
        const long double c = FTriangle.DistAB();
        Number(p * (p - a) * (p - b) * (p - c));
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
        Begin(indent, "S");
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
    Begin(indent, "S");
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
    const long double dotValue = DotValue(vertex);
    const std::string_view name = kVertexName[vertex];
    if (FTriangle.ClassicKept(AngleMeasure(vertex))) {
        const int s1 = kRaySides[vertex][0];
        const int s2 = kRaySides[vertex][1];
        const long double side1 = SideValue(FTriangle, s1);
        const long double side2 = SideValue(FTriangle, s2);
        const long double cosine = dotValue / (side1 * side2);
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
        Close(cosine);
        Begin(indent, name);
        Joint();
        Put("arccos(cos ", name, ")");
        Joint();
        Put("arccos(");
        Value(cosine);
        Put(")");
        Close(angle);
        return;
    }
    // The arc tangent of twice the area over the dot product; past a right
    // angle, its supplement (the dot product taken the other way round).
    const long double area = FTriangle.Area();
    Begin(indent, name);
    if (dotValue == 0) {
        Joint();
        Put(kPiSign, " / 2");
        Close(angle);
        return;
    }
    const bool obtuse = dotValue < 0;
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

// dA = (x2 − x1)·(x3 − x1) + (y2 − y1)·(y3 − y1): the dot product of the
// two sides at a vertex, from the coordinates.
long double TWorking::DotValue(int vertex) const {
    const int p = kRays[vertex][0];
    const int q = kRays[vertex][1];
    return (CoordinateValue(0, p) - CoordinateValue(0, vertex)) *
                   (CoordinateValue(0, q) - CoordinateValue(0, vertex)) +
           (CoordinateValue(1, p) - CoordinateValue(1, vertex)) *
                   (CoordinateValue(1, q) - CoordinateValue(1, vertex));
}

// (xu − xV)·(yv − yV) − (yu − yV)·(xv − xV): twice the signed area of the
// triangle V, u, v.
long double TWorking::CrossValue(int vertex, int u, int v) const {
    return (CoordinateValue(0, u) - CoordinateValue(0, vertex)) *
                   (CoordinateValue(1, v) - CoordinateValue(1, vertex)) -
           (CoordinateValue(1, u) - CoordinateValue(1, vertex)) *
                   (CoordinateValue(0, v) - CoordinateValue(0, vertex));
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

// √((xM1 − x1)² + (yM1 − y1)²) = √((2 − 0)² + (1,5 − 0)²) = √6,25 = 2,5
void TWorking::FootDistance(std::string_view name, std::string_view footLabel, int vertex,
                            const TFPoint& foot, long double value, int indent) {
    const long double dx = foot.x - CoordinateValue(0, vertex);
    const long double dy = foot.y - CoordinateValue(1, vertex);
    Begin(indent, name);
    Joint();
    Put(kRoot, "((x", footLabel, kMinus);
    Letter(0, vertex);
    Put(")", kSquare, " + (y", footLabel, kMinus);
    Letter(1, vertex);
    Put(")", kSquare, ")");
    Joint();
    Put(kRoot, "((");
    Number(foot.x);
    Put(kMinus);
    Coordinate(TForm::Numbers, 0, vertex);
    Put(")", kSquare, " + (");
    Number(foot.y);
    Put(kMinus);
    Coordinate(TForm::Numbers, 1, vertex);
    Put(")", kSquare, ")");
    Joint();
    Put(kRoot);
    Number(dx * dx + dy * dy);
    Close(value);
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

// H = A + B + C − 2·Co: the orthocentre from the circumcentre.
void TWorking::Orthocentre(const TFPoint& h, int indent) {
    const TFPoint o = FTriangle.CenterOut();
    for (int k = 0; k < 2; ++k) {
        const std::string_view c = kCoordinate[k];
        Begin(indent, c, "H");
        Joint();
        Put(c, "1 + ", c, "2 + ", c, "3", kMinus, "2", kTimes, c, "Co");
        Joint();
        for (int v = 0; v < 3; ++v) {
            if (v > 0) Put(" + ");
            Coordinate(TForm::Numbers, k, v);
        }
        Put(kMinus, "2", kTimes);
        Number(Of(o, k));
        Close(Of(h, k));
    }
}

// The weight of vertex v under a rule, in letters or with the sides (and
// the angle or the dot product) put in:
//   Side, A:                   a                   5
//   SideSquared, A:            a²                  5²
//   TangentSum, A:             (b + c − a)         (3 + 4 − 5)
//   InverseTangentSum, A:      (1 / (b + c − a))   (1 / (3 + 4 − 5))
//   SideOverSine, A:           (a / sin(A + 60°))  (5 / sin(1,5707963267949 + 60°))
//   SideSquaredDot, A:         a²·dA               5²·0
//   SideSquaredCosineSides, A: a²·(b² + c² − a²)   5²·(3² + 4² − 5²)
void TWorking::Weight(TWeightRule rule, TForm form, int v) {
    const int p = kOpposite[v][0];
    const int q = kOpposite[v][1];
    const auto tangentSum = [&] {
        Put("(");
        SideOperand(form, p);
        Put(" + ");
        SideOperand(form, q);
        Put(kMinus);
        SideOperand(form, v);
        Put(")");
    };
    switch (rule) {
        case TWeightRule::Side: SideOperand(form, v); return;
        case TWeightRule::SideSquared:
            SideOperand(form, v);
            Put(kSquare);
            return;
        case TWeightRule::TangentSum: tangentSum(); return;
        case TWeightRule::InverseTangentSum:
            Put("(1 / ");
            tangentSum();
            Put(")");
            return;
        case TWeightRule::SideOverSine:
            Put("(");
            SideOperand(form, v);
            Put(" / sin(");
            Operand(form, Radians(FTriangle, v), kVertexName[v]);
            Put(" + 60°))");
            return;
        case TWeightRule::SideSquaredDot:
            SideOperand(form, v);
            Put(kSquare, kTimes);
            Operand(form, DotValue(v), "d", kVertexName[v]);
            return;
        case TWeightRule::SideSquaredCosineSides:
            SideOperand(form, v);
            Put(kSquare, kTimes, "(");
            SideOperand(form, p);
            Put(kSquare, " + ");
            SideOperand(form, q);
            Put(kSquare, kMinus);
            SideOperand(form, v);
            Put(kSquare, ")");
            return;
    }
}

// Each weight is written once, in the numerator, and its text repeated in
// the denominator.
void TWorking::MeanOfVertices(TForm form, int coordinate, std::span<const TMeanTerm> terms, TWeightRule rule,
                              const std::array<long double, 3>* given) {
    std::array<std::pair<std::size_t, std::size_t>, kAllVertices.size()> written{};
    Put("(");
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const TMeanTerm& term = terms[i];
        if (i > 0) Put(term.subtracted ? kMinus : std::string_view(" + "));
        const std::size_t start = FLength;
        if (given != nullptr) {
            Number((*given)[static_cast<std::size_t>(term.vertex)]);
        } else {
            Weight(rule, form, term.vertex);
        }
        written[i] = {start, FLength - start};
        Put(kTimes);
        Coordinate(form, coordinate, term.vertex);
    }
    Put(") / (");
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (i > 0) Put(terms[i].subtracted ? kMinus : std::string_view(" + "));
        Repeat(written[i].first, written[i].second);
    }
    Put(")");
}

void TWorking::MeanChain(std::string_view label, int coordinate, std::span<const TMeanTerm> terms,
                         TWeightRule rule, const std::array<long double, 3>* given, long double value,
                         int indent) {
    Begin(indent, kCoordinate[coordinate], label);
    Joint();
    MeanOfVertices(TForm::Letters, coordinate, terms, rule, nullptr);
    Joint();
    MeanOfVertices(TForm::Numbers, coordinate, terms, rule, nullptr);
    if (given != nullptr) {
        Joint();
        MeanOfVertices(TForm::Numbers, coordinate, terms, rule, given);
    }
    Close(value);
}

void TWorking::MeanChains(std::string_view label, std::span<const TMeanTerm> terms, TWeightRule rule,
                          const std::array<long double, 3>* given, const TFPoint& point, int indent) {
    for (int k = 0; k < 2; ++k) MeanChain(label, k, terms, rule, given, Of(point, k), indent);
}

// The foot divides the opposite side in the ratio of the two sides at the
// vertex, each end weighted by the side opposite it: L1 = (b·B + c·C) / (b + c).
void TWorking::BisectorFoot(int vertex, const TFPoint& foot, int indent) {
    const std::array<TMeanTerm, 2> ends{{{kOpposite[vertex][0], false}, {kOpposite[vertex][1], false}}};
    MeanChains(kBisectorFoot[vertex], ends, TWeightRule::Side, nullptr, foot, indent);
}

void TWorking::BisectorLength(int vertex, const TFPoint& foot, double length, int indent) {
    FootDistance(kBisectorName[vertex], kBisectorFoot[vertex], vertex, foot, length, indent);
}

// The excentre opposite a vertex: its side weighted negatively,
// Ea = (b·B + c·C − a·A) / (b + c − a).
void TWorking::Excentre(int vertex, const TFPoint& centre, int indent) {
    const std::array<TMeanTerm, 3> terms{
            {{kOpposite[vertex][0], false}, {kOpposite[vertex][1], false}, {vertex, true}}};
    MeanChains(kExcentre[vertex], terms, TWeightRule::Side, nullptr, centre, indent);
}

// r = 2·S / (b + c − a) for the circle opposite A.
void TWorking::Exradius(int vertex, double radius, int indent) {
    const int p = kOpposite[vertex][0];
    const int q = kOpposite[vertex][1];
    Begin(indent, kExradius[vertex]);
    for (const TForm form : {TForm::Letters, TForm::Numbers}) {
        Joint();
        Put("2", kTimes);
        Operand(form, FTriangle.Area(), "S");
        Put(" / (");
        SideOperand(form, p);
        Put(" + ");
        SideOperand(form, q);
        Put(kMinus);
        SideOperand(form, vertex);
        Put(")");
    }
    Close(radius);
}

// N halfway between the circumcentre and the orthocentre, radius R / 2.
void TWorking::NinePointCentre(const TFPoint& h, const TFPoint& centre, int indent) {
    const TFPoint o = FTriangle.CenterOut();
    for (int k = 0; k < 2; ++k) {
        const std::string_view c = kCoordinate[k];
        Begin(indent, c, "N");
        Joint();
        Put("(", c, "Co + ", c, "H) / 2");
        Joint();
        Put("(");
        Number(Of(o, k));
        Put(" + ");
        Number(Of(h, k));
        Put(") / 2");
        Close(Of(centre, k));
    }
}

void TWorking::NinePointRadius(double radius, int indent) {
    Begin(indent, "rN");
    Joint();
    Put("R / 2");
    Joint();
    Number(FTriangle.RadiusOut());
    Put(" / 2");
    Close(radius);
}

void TWorking::EulerLinePoints(int indent) {
    Begin(indent,
          "Co, Om и H — из разделов «Описанная окружность», «Центр тяжести» и «Ортоцентр»: "
          "прямая проходит через Co и H, Om лежит на ней");
    End();
}

void TWorking::SymmedianPoint(const TFPoint& k, int indent) {
    std::array<long double, 3> w{};
    for (std::size_t v = 0; v < 3; ++v) {
        const long double side = SideValue(FTriangle, static_cast<int>(v));
        w[v] = side * side;
    }
    MeanChains("K", kAllVertices, TWeightRule::SideSquared, &w, k, indent);
}

// b + c − a for the vertex A (and so on), without the cancellation of a
// needle: from (b + c)² − a² = 2·(b·c + d), d the dot product of the two
// sides at the vertex, it is 2·(b·c + d) / P while the angle is not obtuse,
// and 8·S² / ((b·c − d)·P) past a right angle (1 + cos A = sin²A / (1 − cos A)).
long double TWorking::TangentSum(int vertex) const {
    const long double d = DotValue(vertex);
    const long double product = static_cast<long double>(SideValue(FTriangle, kRaySides[vertex][0])) *
                                SideValue(FTriangle, kRaySides[vertex][1]);
    const long double perimeter =
            static_cast<long double>(FTriangle.DistBC()) + FTriangle.DistAC() + FTriangle.DistAB();
    if (d >= 0) return 2 * (product + d) / perimeter;
    const long double area = FTriangle.Area();
    return 8 * area * area / ((product - d) * perimeter);
}

// The Gergonne point: the weights 1 / (b + c − a), 1 / (a + c − b), 1 / (a + b − c).
void TWorking::GergonnePoint(const TFPoint& g, int indent) {
    const std::array<long double, 3> w{1 / TangentSum(0), 1 / TangentSum(1), 1 / TangentSum(2)};
    MeanChains("Ge", kAllVertices, TWeightRule::InverseTangentSum, &w, g, indent);
}

// The Nagel point: the weights b + c − a, a + c − b, a + b − c.
void TWorking::NagelPoint(const TFPoint& n, int indent) {
    const std::array<long double, 3> w{TangentSum(0), TangentSum(1), TangentSum(2)};
    MeanChains("Na", kAllVertices, TWeightRule::TangentSum, &w, n, indent);
}

// The first Fermat point: a vertex whose angle is 120° or more, else the
// weights a / sin(A + 60°), b / sin(B + 60°), c / sin(C + 60°).
void TWorking::FermatPoint(const TFPoint& f, int indent) {
    constexpr long double kWideDegrees = 120;
    for (int v = 0; v < 3; ++v) {
        if (DegreesOf(FTriangle, v) < kWideDegrees) continue;
        Begin(indent, "угол при вершине ");
        Put(kVertexName[v], " не меньше 120°: точка Ферма — сама вершина ", kVertexName[v]);
        End();
        for (int k = 0; k < 2; ++k) {
            Begin(indent, kCoordinate[k], "F");
            Joint();
            Letter(k, v);
            Close(Of(f, k));
        }
        return;
    }
    constexpr long double kThird = 3.14159265358979323846264338327950288L / 3;
    std::array<long double, 3> w{};
    for (std::size_t v = 0; v < 3; ++v)
        w[v] = SideValue(FTriangle, static_cast<int>(v)) /
               std::sin(static_cast<long double>(Radians(FTriangle, static_cast<int>(v))) + kThird);
    MeanChains("F", kAllVertices, TWeightRule::SideOverSine, &w, f, indent);
}

// The square of the longest side against the sum of the other two squares:
// the side facing the right or obtuse angle, else the longest of the three.
void TWorking::KindByAngles(const TClassification& kind, int indent) {
    int longest = 0;
    if (kind.byAngles == TAngleKind::Acute) {
        for (int side = 1; side < 3; ++side)
            if (SideValue(FTriangle, side) > SideValue(FTriangle, longest)) longest = side;
    } else {
        longest = static_cast<int>(kind.angleVertex);
    }
    const std::string_view relation = kind.byAngles == TAngleKind::Acute   ? "меньше суммы"
                                      : kind.byAngles == TAngleKind::Right ? "равен сумме"
                                                                           : "больше суммы";
    Begin(indent, "на значениях, заданных точно: квадрат наибольшей стороны ");
    Put(kSideName[longest], kSquare, " ", relation, " квадратов двух других ",
        kSideName[kOpposite[longest][0]], kSquare, " + ", kSideName[kOpposite[longest][1]], kSquare);
    End();
}

// Which sides came out equal.
void TWorking::KindBySides(const TClassification& kind, int indent) {
    switch (kind.bySides) {
        case TSideKind::Scalene:
            Begin(indent, "на значениях, заданных точно: все три стороны a, b и c попарно различны");
            break;
        case TSideKind::Isosceles:
            Begin(indent, "на значениях, заданных точно: равны две стороны, ");
            Put(EqualSidesText(kind.apex), ", третья от них отлична");
            break;
        case TSideKind::Equilateral:
            Begin(indent, "на значениях, заданных точно: все три стороны a, b и c равны");
            break;
    }
    End();
}

}  // namespace geomer
