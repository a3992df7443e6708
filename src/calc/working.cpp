#include "calc/working.hpp"

// GCC 12 warns of an overlapping copy inside std::string when a literal is
// put before a temporary string ("(" + text); the copy is sound (GCC bug
// 105329), and these lines are made of such sums.
#pragma GCC diagnostic ignored "-Wrestrict"

#include <array>
#include <cmath>
#include <cstring>

#include "numeric/working_notation.hpp"

namespace geomer {

namespace {

constexpr const char* kMinus = kWorkingMinus;
constexpr const char* kTimes = kWorkingTimes;
constexpr const char* kSquare = kWorkingSquare;
constexpr const char* kRoot = kWorkingRoot;
constexpr const char* kPiSign = kWorkingPi;

// The vertex letters' indices: "1", "2", "3".
const char* const kIndex[3] = {"1", "2", "3"};
const char* const kCoordinate[2] = {"x", "y"};
// The side opposite each vertex, and the vertex names.
const char* const kSideName[3] = {"a", "b", "c"};
const char* const kVertexName[3] = {"A", "B", "C"};
// The labels of the feet and the names of the lengths.
const char* const kMedianFoot[3] = {"M1", "M2", "M3"};
const char* const kAltitudeFoot[3] = {"H1", "H2", "H3"};
const char* const kMedianName[3] = {"ma", "mb", "mc"};
const char* const kAltitudeName[3] = {"ha", "hb", "hc"};

std::string Letter(int coordinate, int vertex) {
    return std::string(kCoordinate[coordinate]) + kIndex[vertex];
}

// The two other vertices of a vertex, in the order the classic angle takes
// them: A between B and C, B between A and C, C between B and A.
constexpr int kRays[3][2] = {{1, 2}, {0, 2}, {1, 0}};
// The sides along those rays: c and b at A, c and a at B, a and b at C.
constexpr int kRaySides[3][2] = {{2, 1}, {2, 0}, {0, 1}};

}  // namespace

TWorking::TWorking(const TTriangle& triangle, const TFormatSettings& format)
    : FTriangle(triangle), FFormat(format) {
    FWritten.reserve(kWrittenKept);
}

// The same few numbers (the vertices, the sides, the area) come back in
// chain after chain: each is written once.
const std::string& TWorking::Written(long double value) const {
    // The 80 bits of the value as its key: integer compares, and -0 apart from 0.
    std::array<unsigned char, sizeof value> bytes{};
    std::memcpy(bytes.data(), &value, sizeof value);
    TWrittenKey key{};
    std::memcpy(&key.significand, bytes.data(), sizeof key.significand);
    std::memcpy(&key.exponent, bytes.data() + sizeof key.significand, sizeof key.exponent);
    for (const TWritten& written : FWritten)
        if (written.key.significand == key.significand && written.key.exponent == key.exponent)
            return written.text;
    if (FWritten.size() >= kWrittenKept) FWritten.clear();
    FWritten.push_back({key, FloatToStr(value, FFormat)});
    return FWritten.back().text;
}

std::string TWorking::N(long double value) const {
    const std::string& text = Written(value);
    if (!text.empty() && text[0] == '-') {
        std::string wrapped;
        wrapped.reserve(text.size() + 2);
        wrapped += '(';
        wrapped += text;
        wrapped += ')';
        return wrapped;
    }
    return text;
}

std::string TWorking::V(long double value) const {
    return Written(value);
}

std::string TWorking::Chain(int indent, const std::vector<std::string>& parts) {
    return WorkingChain(static_cast<std::size_t>(indent), parts);
}

long double TWorking::Coordinate(int coordinate, int vertex) const {
    switch (vertex) {
        case 0: return coordinate == 0 ? FTriangle.X1() : FTriangle.Y1();
        case 1: return coordinate == 0 ? FTriangle.X2() : FTriangle.Y2();
        default: return coordinate == 0 ? FTriangle.X3() : FTriangle.Y3();
    }
}

std::string TWorking::LetterDiff(int coordinate, int from, int to) {
    return "(" + Letter(coordinate, to) + kMinus + Letter(coordinate, from) + ")";
}

std::string TWorking::NumberDiff(int coordinate, int from, int to) const {
    return "(" + N(Coordinate(coordinate, to)) + kMinus + N(Coordinate(coordinate, from)) + ")";
}

namespace {

double SideValue(const TTriangle& t, int side) {
    switch (side) {
        case 0: return t.DistBC();
        case 1: return t.DistAC();
        default: return t.DistAB();
    }
}

double Radians(const TTriangle& t, int vertex) {
    switch (vertex) {
        case 0: return t.AngleA();
        case 1: return t.AngleB();
        default: return t.AngleC();
    }
}

long double DegreesOf(const TTriangle& t, int vertex) {
    switch (vertex) {
        case 0: return t.DegreesA();
        case 1: return t.DegreesB();
        default: return t.DegreesC();
    }
}

TMeasure AngleMeasure(int vertex) {
    constexpr TMeasure kAngles[3] = {TMeasure::AngleA, TMeasure::AngleB, TMeasure::AngleC};
    return kAngles[vertex];
}

}  // namespace

// The distance of the two vertices the side joins: a from B to C, b from A
// to C, c from A to B.
TWorking::TLines TWorking::Side(int side, int indent) const {
    constexpr int kEnds[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    const int from = kEnds[side][0];
    const int to = kEnds[side][1];
    const long double dx = Coordinate(0, to) - Coordinate(0, from);
    const long double dy = Coordinate(1, to) - Coordinate(1, from);
    const std::string letters = std::string(kRoot) + "(" + LetterDiff(0, from, to) + kSquare + " + " +
                                LetterDiff(1, from, to) + kSquare + ")";
    const std::string numbers = std::string(kRoot) + "(" + NumberDiff(0, from, to) + kSquare + " + " +
                                NumberDiff(1, from, to) + kSquare + ")";
    return {Chain(indent, {kSideName[side], letters, numbers, kRoot + N(dx * dx + dy * dy),
                           V(SideValue(FTriangle, side))})};
}

TWorking::TLines TWorking::Perimeter(int indent) const {
    return {Chain(indent,
                  {"P", "a + b + c",
                   N(FTriangle.DistBC()) + " + " + N(FTriangle.DistAC()) + " + " + N(FTriangle.DistAB()),
                   V(FTriangle.Perimeter())})};
}

TWorking::TLines TWorking::Area(int indent) const {
    const double s = FTriangle.Area();
    if (FTriangle.ClassicKept(TMeasure::Area)) {
        // Heron's formula on the half-perimeter.
        const double perimeter = FTriangle.Perimeter();
        const long double p = static_cast<long double>(perimeter) / 2;
        const long double a = FTriangle.DistBC();
        const long double b = FTriangle.DistAC();
        const long double c = FTriangle.DistAB();
        const std::string pn = N(p);
        return {Chain(indent, {"p", "P / 2", N(perimeter) + " / 2", pn}),
                Chain(indent,
                      {"S",
                       std::string(kRoot) + "(p" + kTimes + "(p − a)" + kTimes + "(p − b)" + kTimes +
                               "(p − c))",
                       std::string(kRoot) + "(" + pn + kTimes + "(" + pn + kMinus + N(a) + ")" + kTimes +
                               "(" + pn + kMinus + N(b) + ")" + kTimes + "(" + pn + kMinus + N(c) + "))",
                       kRoot + N(p * (p - a) * (p - b) * (p - c)), V(s)})};
    }
    if (FTriangle.BySides()) {
        // Kahan's ordering of Heron's formula on the sides as given, sorted
        // so that x >= y >= z.
        const std::array<double, 3> sides = FTriangle.GivenSides();
        const double given[3] = {sides[0], sides[1], sides[2]};
        int order[3] = {0, 1, 2};
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j)
                if (given[order[j]] > given[order[i]]) std::swap(order[i], order[j]);
        const std::string x = kSideName[order[0]];
        const std::string y = kSideName[order[1]];
        const std::string z = kSideName[order[2]];
        const std::string xn = N(given[order[0]]);
        const std::string yn = N(given[order[1]]);
        const std::string zn = N(given[order[2]]);
        const auto kahan = [](const std::string& a, const std::string& b, const std::string& c) {
            return std::string(kRoot) + "((" + a + " + (" + b + " + " + c + "))" + kTimes + "(" + c + kMinus +
                   "(" + a + kMinus + b + "))" + kTimes + "(" + c + " + (" + a + kMinus + b + "))" + kTimes +
                   "(" + a + " + (" + b + kMinus + c + "))) / 4";
        };
        return {Chain(indent, {"S", kahan(x, y, z), kahan(xn, yn, zn), V(s)})};
    }
    // Half the cross product of two sides from A, in the order that makes it
    // positive.
    const long double cross = (Coordinate(0, 1) - Coordinate(0, 0)) * (Coordinate(1, 2) - Coordinate(1, 0)) -
                              (Coordinate(0, 2) - Coordinate(0, 0)) * (Coordinate(1, 1) - Coordinate(1, 0));
    const int first = cross >= 0 ? 1 : 2;
    const int second = cross >= 0 ? 2 : 1;
    const std::string letters = "(" + LetterDiff(0, 0, first) + kTimes + LetterDiff(1, 0, second) + kMinus +
                                LetterDiff(0, 0, second) + kTimes + LetterDiff(1, 0, first) + ") / 2";
    const std::string numbers = "(" + NumberDiff(0, 0, first) + kTimes + NumberDiff(1, 0, second) + kMinus +
                                NumberDiff(0, 0, second) + kTimes + NumberDiff(1, 0, first) + ") / 2";
    return {Chain(indent, {"S", letters, numbers, V(s)})};
}

TWorking::TLines TWorking::AngleRadians(int vertex, int indent) const {
    const double angle = Radians(FTriangle, vertex);
    const int p = kRays[vertex][0];
    const int q = kRays[vertex][1];
    const auto dot = [&](int from, int to) {
        // (xp − xv)·(xq − xv) + (yp − yv)·(yq − yv), with p as `to` from `from`.
        return std::array<std::string, 2>{
                "(" + LetterDiff(0, from, to) + kTimes + LetterDiff(0, vertex, q) + " + " +
                        LetterDiff(1, from, to) + kTimes + LetterDiff(1, vertex, q) + ")",
                "(" + NumberDiff(0, from, to) + kTimes + NumberDiff(0, vertex, q) + " + " +
                        NumberDiff(1, from, to) + kTimes + NumberDiff(1, vertex, q) + ")"};
    };
    const long double dotValue =
            (Coordinate(0, p) - Coordinate(0, vertex)) * (Coordinate(0, q) - Coordinate(0, vertex)) +
            (Coordinate(1, p) - Coordinate(1, vertex)) * (Coordinate(1, q) - Coordinate(1, vertex));
    const std::string name = kVertexName[vertex];
    if (FTriangle.ClassicKept(AngleMeasure(vertex))) {
        const int s1 = kRaySides[vertex][0];
        const int s2 = kRaySides[vertex][1];
        const long double side1 = SideValue(FTriangle, s1);
        const long double side2 = SideValue(FTriangle, s2);
        const long double cosine = dotValue / (side1 * side2);
        const auto [letters, numbers] = dot(vertex, p);
        return {Chain(indent, {"cos " + name, letters + " / (" + kSideName[s1] + kTimes + kSideName[s2] + ")",
                               numbers + " / (" + N(side1) + kTimes + N(side2) + ")", V(cosine)}),
                Chain(indent, {name, "arccos(cos " + name + ")", "arccos(" + V(cosine) + ")", V(angle)})};
    }
    // The arc tangent of twice the area over the dot product; past a right
    // angle, its supplement (the dot product taken the other way round).
    const long double area = FTriangle.Area();
    if (dotValue == 0) return {Chain(indent, {name, std::string(kPiSign) + " / 2", V(angle)})};
    const bool obtuse = dotValue < 0;
    const auto [letters, numbers] = obtuse ? dot(p, vertex) : dot(vertex, p);
    const std::string head = obtuse ? std::string(kPiSign) + kMinus + "arctg(" : std::string("arctg(");
    return {Chain(indent, {name, head + "2" + kTimes + "S / " + letters + ")",
                           head + "2" + kTimes + N(area) + " / " + numbers + ")", V(angle)})};
}

TWorking::TLines TWorking::AngleDegrees(int vertex, int indent) const {
    const std::string name = kVertexName[vertex];
    return {Chain(indent, {name + "°", name + kTimes + "180 / " + kPiSign,
                           N(Radians(FTriangle, vertex)) + kTimes + "180 / " + kPiSign,
                           V(DegreesOf(FTriangle, vertex))})};
}

TWorking::TLines TWorking::Centroid(long double x, long double y, int indent) const {
    TLines lines;
    for (int k = 0; k < 2; ++k) {
        const std::string c = kCoordinate[k];
        lines.push_back(Chain(indent, {c + "Om", "(" + c + "1 + " + c + "2 + " + c + "3) / 3",
                                       "(" + N(Coordinate(k, 0)) + " + " + N(Coordinate(k, 1)) + " + " +
                                               N(Coordinate(k, 2)) + ") / 3",
                                       V(k == 0 ? x : y)}));
    }
    return lines;
}

TWorking::TLines TWorking::Incentre(int indent) const {
    const TFPoint centre = FTriangle.CenterIn();
    const double a = FTriangle.DistBC();
    const double b = FTriangle.DistAC();
    const double c = FTriangle.DistAB();
    const double perimeter = FTriangle.Perimeter();
    TLines lines;
    for (int k = 0; k < 2; ++k) {
        const std::string v = kCoordinate[k];
        lines.push_back(Chain(
                indent,
                {v + "Ci",
                 "(a" + std::string(kTimes) + v + "1 + b" + kTimes + v + "2 + c" + kTimes + v + "3) / P",
                 "(" + N(a) + kTimes + N(Coordinate(k, 0)) + " + " + N(b) + kTimes + N(Coordinate(k, 1)) +
                         " + " + N(c) + kTimes + N(Coordinate(k, 2)) + ") / " + N(perimeter),
                 V(k == 0 ? centre.x : centre.y)}));
    }
    return lines;
}

TWorking::TLines TWorking::Inradius(int indent) const {
    return {Chain(indent, {"r", std::string("2") + kTimes + "S / P",
                           std::string("2") + kTimes + N(FTriangle.Area()) + " / " + N(FTriangle.Perimeter()),
                           V(FTriangle.RadiusIn())})};
}

// The centre from A: x1 + ((y3 − y1)·c² − (y2 − y1)·b²) / (2·D) and
// y1 + ((x2 − x1)·b² − (x3 − x1)·c²) / (2·D), D twice the signed area.
TWorking::TLines TWorking::Circumcentre(int indent) const {
    const TFPoint centre = FTriangle.CenterOut();
    const std::string b = N(FTriangle.DistAC());
    const std::string c = N(FTriangle.DistAB());
    const std::string dLetters = "(" + LetterDiff(0, 0, 1) + kTimes + LetterDiff(1, 0, 2) + kMinus +
                                 LetterDiff(0, 0, 2) + kTimes + LetterDiff(1, 0, 1) + ")";
    const std::string dNumbers = "(" + NumberDiff(0, 0, 1) + kTimes + NumberDiff(1, 0, 2) + kMinus +
                                 NumberDiff(0, 0, 2) + kTimes + NumberDiff(1, 0, 1) + ")";
    const std::string two = std::string("2") + kTimes;
    return {Chain(indent,
                  {"xCo",
                   "x1 + (" + LetterDiff(1, 0, 2) + kTimes + "c" + kSquare + kMinus + LetterDiff(1, 0, 1) +
                           kTimes + "b" + kSquare + ") / (" + two + dLetters + ")",
                   N(Coordinate(0, 0)) + " + (" + NumberDiff(1, 0, 2) + kTimes + c + kSquare + kMinus +
                           NumberDiff(1, 0, 1) + kTimes + b + kSquare + ") / (" + two + dNumbers + ")",
                   V(centre.x)}),
            Chain(indent,
                  {"yCo",
                   "y1 + (" + LetterDiff(0, 0, 1) + kTimes + "b" + kSquare + kMinus + LetterDiff(0, 0, 2) +
                           kTimes + "c" + kSquare + ") / (" + two + dLetters + ")",
                   N(Coordinate(1, 0)) + " + (" + NumberDiff(0, 0, 1) + kTimes + b + kSquare + kMinus +
                           NumberDiff(0, 0, 2) + kTimes + c + kSquare + ") / (" + two + dNumbers + ")",
                   V(centre.y)})};
}

TWorking::TLines TWorking::Circumradius(int indent) const {
    return {Chain(indent, {"R", std::string("a") + kTimes + "b" + kTimes + "c / (4" + kTimes + "S)",
                           N(FTriangle.DistBC()) + kTimes + N(FTriangle.DistAC()) + kTimes +
                                   N(FTriangle.DistAB()) + " / (4" + kTimes + N(FTriangle.Area()) + ")",
                           V(FTriangle.RadiusOut())})};
}

namespace {

TFPoint MedianFootOf(const TTriangle& t, int vertex) {
    switch (vertex) {
        case 0: return t.MedianeA();
        case 1: return t.MedianeB();
        default: return t.MedianeC();
    }
}
double MedianLengthOf(const TTriangle& t, int vertex) {
    switch (vertex) {
        case 0: return t.MedianLengthA();
        case 1: return t.MedianLengthB();
        default: return t.MedianLengthC();
    }
}
TFPoint AltitudeFootOf(const TTriangle& t, int vertex) {
    switch (vertex) {
        case 0: return t.HeightA();
        case 1: return t.HeightB();
        default: return t.HeightC();
    }
}
double AltitudeLengthOf(const TTriangle& t, int vertex) {
    switch (vertex) {
        case 0: return t.HeightLengthA();
        case 1: return t.HeightLengthB();
        default: return t.HeightLengthC();
    }
}
TMeasure AltitudeMeasure(int vertex) {
    constexpr TMeasure kLengths[3] = {TMeasure::HeightLengthA, TMeasure::HeightLengthB,
                                      TMeasure::HeightLengthC};
    return kLengths[vertex];
}

// The ends of the side opposite each vertex: B and C, A and C, A and B.
constexpr int kOpposite[3][2] = {{1, 2}, {0, 2}, {0, 1}};

}  // namespace

TWorking::TLines TWorking::MedianFoot(int vertex, int indent) const {
    const TFPoint foot = MedianFootOf(FTriangle, vertex);
    const int p = kOpposite[vertex][0];
    const int q = kOpposite[vertex][1];
    TLines lines;
    for (int k = 0; k < 2; ++k) {
        lines.push_back(Chain(indent, {std::string(kCoordinate[k]) + kMedianFoot[vertex],
                                       "(" + Letter(k, p) + " + " + Letter(k, q) + ") / 2",
                                       "(" + N(Coordinate(k, p)) + " + " + N(Coordinate(k, q)) + ") / 2",
                                       V(k == 0 ? foot.x : foot.y)}));
    }
    return lines;
}

TWorking::TLines TWorking::MedianLength(int vertex, int indent) const {
    const TFPoint foot = MedianFootOf(FTriangle, vertex);
    const std::string m = kMedianFoot[vertex];
    const long double dx = foot.x - Coordinate(0, vertex);
    const long double dy = foot.y - Coordinate(1, vertex);
    const std::string letters = std::string(kRoot) + "((x" + m + kMinus + Letter(0, vertex) + ")" + kSquare +
                                " + (y" + m + kMinus + Letter(1, vertex) + ")" + kSquare + ")";
    const std::string numbers = std::string(kRoot) + "((" + N(foot.x) + kMinus + N(Coordinate(0, vertex)) +
                                ")" + kSquare + " + (" + N(foot.y) + kMinus + N(Coordinate(1, vertex)) + ")" +
                                kSquare + ")";
    return {Chain(indent, {kMedianName[vertex], letters, numbers, kRoot + N(dx * dx + dy * dy),
                           V(MedianLengthOf(FTriangle, vertex))})};
}

// The foot from P, the first end of the opposite side, towards Q, the other:
// xH = xp + ((xv − xp)·(xq − xp) + (yv − yp)·(yq − yp))·(xq − xp) / side².
TWorking::TLines TWorking::AltitudeFoot(int vertex, int indent) const {
    const TFPoint foot = AltitudeFootOf(FTriangle, vertex);
    const int p = kOpposite[vertex][0];
    const int q = kOpposite[vertex][1];
    const std::string side = kSideName[vertex];
    const std::string sideValue = N(SideValue(FTriangle, vertex));
    const std::string dotLetters = "(" + LetterDiff(0, p, vertex) + kTimes + LetterDiff(0, p, q) + " + " +
                                   LetterDiff(1, p, vertex) + kTimes + LetterDiff(1, p, q) + ")";
    const std::string dotNumbers = "(" + NumberDiff(0, p, vertex) + kTimes + NumberDiff(0, p, q) + " + " +
                                   NumberDiff(1, p, vertex) + kTimes + NumberDiff(1, p, q) + ")";
    TLines lines;
    for (int k = 0; k < 2; ++k) {
        lines.push_back(Chain(indent, {std::string(kCoordinate[k]) + kAltitudeFoot[vertex],
                                       Letter(k, p) + " + " + dotLetters + kTimes + LetterDiff(k, p, q) +
                                               " / " + side + kSquare,
                                       N(Coordinate(k, p)) + " + " + dotNumbers + kTimes +
                                               NumberDiff(k, p, q) + " / " + sideValue + kSquare,
                                       V(k == 0 ? foot.x : foot.y)}));
    }
    return lines;
}

// A side times the sine of an angle (c·sin B from A, c·sin A from B, a·sin B
// from C), or twice the area over the base.
TWorking::TLines TWorking::AltitudeLength(int vertex, int indent) const {
    const double length = AltitudeLengthOf(FTriangle, vertex);
    const std::string name = kAltitudeName[vertex];
    if (FTriangle.ClassicKept(AltitudeMeasure(vertex))) {
        constexpr int kSideAndAngle[3][2] = {{2, 1}, {2, 0}, {0, 1}};
        const int side = kSideAndAngle[vertex][0];
        const int angle = kSideAndAngle[vertex][1];
        return {Chain(indent,
                      {name, std::string(kSideName[side]) + kTimes + "sin " + kVertexName[angle],
                       N(SideValue(FTriangle, side)) + kTimes + "sin(" + N(Radians(FTriangle, angle)) + ")",
                       V(length)})};
    }
    return {Chain(indent,
                  {name, std::string("2") + kTimes + "S / " + kSideName[vertex],
                   std::string("2") + kTimes + N(FTriangle.Area()) + " / " + N(SideValue(FTriangle, vertex)),
                   V(length)})};
}

// H = A + B + C − 2·Co: the orthocentre from the circumcentre.
TWorking::TLines TWorking::Orthocentre(const TFPoint& h, int indent) const {
    const TFPoint o = FTriangle.CenterOut();
    TLines lines;
    for (int k = 0; k < 2; ++k) {
        const std::string c = kCoordinate[k];
        lines.push_back(
                Chain(indent, {c + "H", c + "1 + " + c + "2 + " + c + "3" + kMinus + "2" + kTimes + c + "Co",
                               N(Coordinate(k, 0)) + " + " + N(Coordinate(k, 1)) + " + " +
                                       N(Coordinate(k, 2)) + kMinus + "2" + kTimes + N(k == 0 ? o.x : o.y),
                               V(k == 0 ? h.x : h.y)}));
    }
    return lines;
}

TWorking::TLines TWorking::WeightedMean(const std::string& label, const std::array<std::string, 3>& letters,
                                        const std::array<long double, 3>& weights, const TFPoint& point,
                                        int indent) const {
    TLines lines;
    for (int k = 0; k < 2; ++k) {
        std::string formula = "(";
        std::string numbers = "(";
        std::string sumLetters = "(";
        std::string sumNumbers = "(";
        for (int v = 0; v < 3; ++v) {
            if (v > 0) {
                formula += " + ";
                numbers += " + ";
                sumLetters += " + ";
                sumNumbers += " + ";
            }
            formula += letters[static_cast<std::size_t>(v)] + kTimes + Letter(k, v);
            numbers += N(weights[static_cast<std::size_t>(v)]) + kTimes + N(Coordinate(k, v));
            sumLetters += letters[static_cast<std::size_t>(v)];
            sumNumbers += N(weights[static_cast<std::size_t>(v)]);
        }
        lines.push_back(
                Chain(indent, {std::string(kCoordinate[k]) + label, formula + ") / " + sumLetters + ")",
                               numbers + ") / " + sumNumbers + ")", V(k == 0 ? point.x : point.y)}));
    }
    return lines;
}

// The foot divides the opposite side in the ratio of the two sides at the
// vertex: L1 = (b·B + c·C) / (b + c).
TWorking::TLines TWorking::BisectorFoot(int vertex, const TFPoint& foot, int indent) const {
    constexpr const char* kLabels[3] = {"L1", "L2", "L3"};
    TLines lines;
    const int p = kOpposite[vertex][0];
    const int q = kOpposite[vertex][1];
    // Each end is weighted by the side opposite it.
    const std::string wp = kSideName[p];
    const std::string wq = kSideName[q];
    const long double np = SideValue(FTriangle, p);
    const long double nq = SideValue(FTriangle, q);
    for (int k = 0; k < 2; ++k) {
        const std::string c = kCoordinate[k];
        lines.push_back(Chain(indent, {c + kLabels[vertex],
                                       "(" + wp + kTimes + Letter(k, p) + " + " + wq + kTimes + Letter(k, q) +
                                               ") / (" + wp + " + " + wq + ")",
                                       "(" + N(np) + kTimes + N(Coordinate(k, p)) + " + " + N(nq) + kTimes +
                                               N(Coordinate(k, q)) + ") / (" + N(np) + " + " + N(nq) + ")",
                                       V(k == 0 ? foot.x : foot.y)}));
    }
    return lines;
}

TWorking::TLines TWorking::BisectorLength(int vertex, const TFPoint& foot, double length, int indent) const {
    constexpr const char* kLabels[3] = {"L1", "L2", "L3"};
    constexpr const char* kNames[3] = {"la", "lb", "lc"};
    const std::string m = kLabels[vertex];
    const long double dx = foot.x - Coordinate(0, vertex);
    const long double dy = foot.y - Coordinate(1, vertex);
    return {Chain(indent,
                  {kNames[vertex],
                   std::string(kRoot) + "((x" + m + kMinus + Letter(0, vertex) + ")" + kSquare + " + (y" + m +
                           kMinus + Letter(1, vertex) + ")" + kSquare + ")",
                   std::string(kRoot) + "((" + N(foot.x) + kMinus + N(Coordinate(0, vertex)) + ")" + kSquare +
                           " + (" + N(foot.y) + kMinus + N(Coordinate(1, vertex)) + ")" + kSquare + ")",
                   kRoot + N(dx * dx + dy * dy), V(length)})};
}

// The excentre opposite a vertex: its side weighted negatively,
// Ea = (b·B + c·C − a·A) / (b + c − a).
TWorking::TLines TWorking::Excentre(int vertex, const TFPoint& centre, int indent) const {
    constexpr const char* kLabels[3] = {"Ea", "Eb", "Ec"};
    const int p = kOpposite[vertex][0];
    const int q = kOpposite[vertex][1];
    const std::string a = kSideName[vertex];
    const std::string b = kSideName[p];
    const std::string c = kSideName[q];
    const std::string na = N(SideValue(FTriangle, vertex));
    const std::string nb = N(SideValue(FTriangle, p));
    const std::string nc = N(SideValue(FTriangle, q));
    TLines lines;
    for (int k = 0; k < 2; ++k) {
        const std::string x = kCoordinate[k];
        lines.push_back(Chain(
                indent, {x + kLabels[vertex],
                         "(" + b + kTimes + Letter(k, p) + " + " + c + kTimes + Letter(k, q) + kMinus + a +
                                 kTimes + Letter(k, vertex) + ") / (" + b + " + " + c + kMinus + a + ")",
                         "(" + nb + kTimes + N(Coordinate(k, p)) + " + " + nc + kTimes + N(Coordinate(k, q)) +
                                 kMinus + na + kTimes + N(Coordinate(k, vertex)) + ") / (" + nb + " + " + nc +
                                 kMinus + na + ")",
                         V(k == 0 ? centre.x : centre.y)}));
    }
    return lines;
}

// r = 2·S / (b + c − a) for the circle opposite A.
TWorking::TLines TWorking::Exradius(int vertex, double radius, int indent) const {
    constexpr const char* kNames[3] = {"ra", "rb", "rc"};
    const int p = kOpposite[vertex][0];
    const int q = kOpposite[vertex][1];
    return {Chain(indent, {kNames[vertex],
                           std::string("2") + kTimes + "S / (" + kSideName[p] + " + " + kSideName[q] +
                                   kMinus + kSideName[vertex] + ")",
                           std::string("2") + kTimes + N(FTriangle.Area()) + " / (" +
                                   N(SideValue(FTriangle, p)) + " + " + N(SideValue(FTriangle, q)) + kMinus +
                                   N(SideValue(FTriangle, vertex)) + ")",
                           V(radius)})};
}

// N halfway between the circumcentre and the orthocentre, radius R / 2.
TWorking::TLines TWorking::NinePointCentre(const TFPoint& h, const TFPoint& centre, int indent) const {
    const TFPoint o = FTriangle.CenterOut();
    TLines lines;
    for (int k = 0; k < 2; ++k) {
        const std::string c = kCoordinate[k];
        lines.push_back(Chain(indent, {c + "N", "(" + c + "Co + " + c + "H) / 2",
                                       "(" + N(k == 0 ? o.x : o.y) + " + " + N(k == 0 ? h.x : h.y) + ") / 2",
                                       V(k == 0 ? centre.x : centre.y)}));
    }
    return lines;
}

TWorking::TLines TWorking::NinePointRadius(double radius, int indent) const {
    return {Chain(indent, {"rN", "R / 2", N(FTriangle.RadiusOut()) + " / 2", V(radius)})};
}

TWorking::TLines TWorking::EulerLinePoints(int indent) {
    return {std::string(static_cast<std::size_t>(indent), ' ') +
            "Co, Om и H — из разделов «Описанная окружность», «Центр тяжести» и «Ортоцентр»: "
            "прямая проходит через Co и H, Om лежит на ней"};
}

TWorking::TLines TWorking::SymmedianPoint(const TFPoint& k, int indent) const {
    std::array<long double, 3> w{};
    for (int v = 0; v < 3; ++v) {
        const long double side = SideValue(FTriangle, v);
        w[static_cast<std::size_t>(v)] = side * side;
    }
    return WeightedMean("K",
                        {std::string("a") + kSquare, std::string("b") + kSquare, std::string("c") + kSquare},
                        w, k, indent);
}

// b + c − a for the vertex A (and so on), without the cancellation of a
// needle: from (b + c)² − a² = 2·(b·c + d), d the dot product of the two
// sides at the vertex, it is 2·(b·c + d) / P while the angle is not obtuse,
// and 8·S² / ((b·c − d)·P) past a right angle (1 + cos A = sin²A / (1 − cos A)).
long double TWorking::TangentSum(int vertex) const {
    const int p = kRays[vertex][0];
    const int q = kRays[vertex][1];
    const long double d =
            (Coordinate(0, p) - Coordinate(0, vertex)) * (Coordinate(0, q) - Coordinate(0, vertex)) +
            (Coordinate(1, p) - Coordinate(1, vertex)) * (Coordinate(1, q) - Coordinate(1, vertex));
    const long double product = static_cast<long double>(SideValue(FTriangle, kRaySides[vertex][0])) *
                                SideValue(FTriangle, kRaySides[vertex][1]);
    const long double perimeter =
            static_cast<long double>(FTriangle.DistBC()) + FTriangle.DistAC() + FTriangle.DistAB();
    if (d >= 0) return 2 * (product + d) / perimeter;
    const long double area = FTriangle.Area();
    return 8 * area * area / ((product - d) * perimeter);
}

// The Gergonne point: the weights 1 / (b + c − a), 1 / (a + c − b), 1 / (a + b − c).
TWorking::TLines TWorking::GergonnePoint(const TFPoint& g, int indent) const {
    return WeightedMean("Ge", {"(1 / (b + c − a))", "(1 / (a + c − b))", "(1 / (a + b − c))"},
                        {1 / TangentSum(0), 1 / TangentSum(1), 1 / TangentSum(2)}, g, indent);
}

// The Nagel point: the weights b + c − a, a + c − b, a + b − c.
TWorking::TLines TWorking::NagelPoint(const TFPoint& n, int indent) const {
    return WeightedMean("Na", {"(b + c − a)", "(a + c − b)", "(a + b − c)"},
                        {TangentSum(0), TangentSum(1), TangentSum(2)}, n, indent);
}

// The first Fermat point: a vertex whose angle is 120° or more, else the
// weights a / sin(A + 60°), b / sin(B + 60°), c / sin(C + 60°).
TWorking::TLines TWorking::FermatPoint(const TFPoint& f, int indent) const {
    constexpr long double kWideDegrees = 120;
    for (int v = 0; v < 3; ++v) {
        if (DegreesOf(FTriangle, v) < kWideDegrees) continue;
        TLines lines{std::string(static_cast<std::size_t>(indent), ' ') + "угол при вершине " +
                     kVertexName[v] + " не меньше 120°: точка Ферма — сама вершина " + kVertexName[v]};
        for (int k = 0; k < 2; ++k) {
            lines.push_back(
                    Chain(indent, {std::string(kCoordinate[k]) + "F", Letter(k, v), V(k == 0 ? f.x : f.y)}));
        }
        return lines;
    }
    constexpr long double kThird = 3.14159265358979323846264338327950288L / 3;
    std::array<long double, 3> w{};
    for (int v = 0; v < 3; ++v)
        w[static_cast<std::size_t>(v)] =
                SideValue(FTriangle, v) / std::sin(static_cast<long double>(Radians(FTriangle, v)) + kThird);
    return WeightedMean("F", {"(a / sin(A + 60°))", "(b / sin(B + 60°))", "(c / sin(C + 60°))"}, w, f,
                        indent);
}

// The square of the longest side against the sum of the other two squares:
// the side facing the right or obtuse angle, else the longest of the three.
TWorking::TLines TWorking::KindByAngles(const TClassification& kind, int indent) const {
    int longest = 0;
    if (kind.byAngles == TAngleKind::Acute) {
        for (int side = 1; side < 3; ++side)
            if (SideValue(FTriangle, side) > SideValue(FTriangle, longest)) longest = side;
    } else {
        longest = static_cast<int>(kind.angleVertex);
    }
    const char* relation = kind.byAngles == TAngleKind::Acute   ? "меньше суммы"
                           : kind.byAngles == TAngleKind::Right ? "равен сумме"
                                                                : "больше суммы";
    const std::string a = kSideName[longest];
    const std::string b = kSideName[kOpposite[longest][0]];
    const std::string c = kSideName[kOpposite[longest][1]];
    return {std::string(static_cast<std::size_t>(indent), ' ') +
            "на значениях, заданных точно: квадрат наибольшей стороны " + a + kSquare + " " + relation +
            " квадратов двух других " + b + kSquare + " + " + c + kSquare};
}

// Which sides came out equal.
TWorking::TLines TWorking::KindBySides(const TClassification& kind, int indent) {
    const std::string pad(static_cast<std::size_t>(indent), ' ');
    switch (kind.bySides) {
        case TSideKind::Scalene:
            return {pad + "на значениях, заданных точно: все три стороны a, b и c попарно различны"};
        case TSideKind::Isosceles:
            return {pad + "на значениях, заданных точно: равны две стороны, " + EqualSidesText(kind.apex) +
                    ", третья от них отлична"};
        case TSideKind::Equilateral:
            return {pad + "на значениях, заданных точно: все три стороны a, b и c равны"};
    }
    return {};
}

}  // namespace geomer
