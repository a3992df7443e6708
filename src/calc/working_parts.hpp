#pragma once
// What the files of TWorking share and nothing else includes: the signs and
// names its chains write, which vertices and sides go together, the
// triangle's values by vertex, and the writers of an operand that every
// chain calls often enough to want them inline.

#include <string_view>

#include "calc/working.hpp"
#include "geometry/report_elements.hpp"
#include "geometry/triangle.hpp"
#include "numeric/working_notation.hpp"

namespace geomer::working_parts {

// The signs as views, so that a piece of a line is appended without
// measuring it.
inline constexpr std::string_view kMinus = kWorkingMinus;
inline constexpr std::string_view kTimes = kWorkingTimes;
inline constexpr std::string_view kSquare = kWorkingSquare;
inline constexpr std::string_view kRoot = kWorkingRoot;
inline constexpr std::string_view kPiSign = kWorkingPi;

// The vertex letters' indices: "1", "2", "3".
inline constexpr std::string_view kIndex[3] = {"1", "2", "3"};
inline constexpr std::string_view kCoordinate[2] = {"x", "y"};
// The side opposite each vertex, and the vertex names.
inline constexpr std::string_view kSideName[3] = {ReportElement("a").working, ReportElement("b").working,
                                                  ReportElement("c").working};
inline constexpr std::string_view kVertexName[3] = {"A", "B", "C"};
// The labels of the feet and the names of the lengths, the elements' own.
inline constexpr std::string_view kMedianFoot[3] = {ReportElement("M1").working, ReportElement("M2").working,
                                                    ReportElement("M3").working};
inline constexpr std::string_view kAltitudeFoot[3] = {
        ReportElement("H1").working, ReportElement("H2").working, ReportElement("H3").working};
inline constexpr std::string_view kMedianName[3] = {
        ReportElement("AM1").working, ReportElement("BM2").working, ReportElement("CM3").working};
inline constexpr std::string_view kAltitudeName[3] = {
        ReportElement("AH1").working, ReportElement("BH2").working, ReportElement("CH3").working};
inline constexpr std::string_view kBisectorFoot[3] = {
        ReportElement("L1").working, ReportElement("L2").working, ReportElement("L3").working};
inline constexpr std::string_view kBisectorName[3] = {
        ReportElement("L1len").working, ReportElement("L2len").working, ReportElement("L3len").working};
inline constexpr std::string_view kExcentre[3] = {ReportElement("Ea").working, ReportElement("Eb").working,
                                                  ReportElement("Ec").working};
inline constexpr std::string_view kExradius[3] = {ReportElement("Ear").working, ReportElement("Ebr").working,
                                                  ReportElement("Ecr").working};

// The two other vertices of a vertex, in the order the classic angle takes
// them: A between B and C, B between A and C, C between B and A.
inline constexpr int kRays[3][2] = {{1, 2}, {0, 2}, {1, 0}};
// The sides along those rays: c and b at A, c and a at B, a and b at C.
inline constexpr int kRaySides[3][2] = {{2, 1}, {2, 0}, {0, 1}};
// The ends of the side opposite each vertex: B and C, A and C, A and B.
inline constexpr int kOpposite[3][2] = {{1, 2}, {0, 2}, {0, 1}};

// The member of the triangle for a vertex (or the side facing it): `OfA`
// for A (0), `OfB` for B (1), `OfC` for C (2).
template <auto OfA, auto OfB, auto OfC>
inline auto ForVertex(const TTriangle& t, int vertex) {
    switch (vertex) {
        case 0: return (t.*OfA)();
        case 1: return (t.*OfB)();
        default: return (t.*OfC)();
    }
}
inline double SideValue(const TTriangle& t, int side) {
    return ForVertex<&TTriangle::DistBC, &TTriangle::DistAC, &TTriangle::DistAB>(t, side);
}
inline double Radians(const TTriangle& t, int vertex) {
    return ForVertex<&TTriangle::AngleA, &TTriangle::AngleB, &TTriangle::AngleC>(t, vertex);
}
inline long double DegreesOf(const TTriangle& t, int vertex) {
    return ForVertex<&TTriangle::DegreesA, &TTriangle::DegreesB, &TTriangle::DegreesC>(t, vertex);
}
inline TFPoint MedianFootOf(const TTriangle& t, int vertex) {
    return ForVertex<&TTriangle::MedianeA, &TTriangle::MedianeB, &TTriangle::MedianeC>(t, vertex);
}
inline double MedianLengthOf(const TTriangle& t, int vertex) {
    return ForVertex<&TTriangle::MedianLengthA, &TTriangle::MedianLengthB, &TTriangle::MedianLengthC>(t,
                                                                                                      vertex);
}
inline TFPoint AltitudeFootOf(const TTriangle& t, int vertex) {
    return ForVertex<&TTriangle::HeightA, &TTriangle::HeightB, &TTriangle::HeightC>(t, vertex);
}
inline double AltitudeLengthOf(const TTriangle& t, int vertex) {
    return ForVertex<&TTriangle::HeightLengthA, &TTriangle::HeightLengthB, &TTriangle::HeightLengthC>(t,
                                                                                                      vertex);
}
inline TMeasure AngleMeasure(int vertex) {
    constexpr TMeasure kAngles[3] = {TMeasure::AngleA, TMeasure::AngleB, TMeasure::AngleC};
    return kAngles[vertex];
}
inline TMeasure AltitudeMeasure(int vertex) {
    constexpr TMeasure kLengths[3] = {TMeasure::HeightLengthA, TMeasure::HeightLengthB,
                                      TMeasure::HeightLengthC};
    return kLengths[vertex];
}
inline long double Of(const TFPoint& p, int coordinate) {
    return coordinate == 0 ? p.x : p.y;
}

}  // namespace geomer::working_parts

namespace geomer {

inline void TWorking::PutNumberAsIs(std::string_view text) {
    if (!FTokensWanted) {
        Put(text);
        return;
    }
    const bool parenthesised = text.size() > 2 && text.front() == '(';
    if (parenthesised) {
        Put("(");
        text = text.substr(1, text.size() - 2);
    }
    const std::size_t start = FLength;
    Put(text);
    MarkNumber(start);
    if (parenthesised) Put(")");
}

inline void TWorking::PutNumber(std::string_view text) {
    if (!FTokensWanted) {
        if (!text.empty() && text.front() == '-') {
            Put("(", text, ")");
        } else {
            Put(text);
        }
        return;
    }
    if (!text.empty() && text.front() == '-') {
        Put("(");
        PutNumberAsIs(text);
        Put(")");
    } else {
        PutNumberAsIs(text);
    }
}

inline void TWorking::Number(long double value) {
    PutNumber(Written(value));
}

inline void TWorking::Letter(int coordinate, int vertex) {
    Put(working_parts::kCoordinate[coordinate], working_parts::kIndex[vertex]);
}

inline void TWorking::Coordinate(TForm form, int coordinate, int vertex) {
    if (form == TForm::Letters) {
        Letter(coordinate, vertex);
        return;
    }
    if (vertex == 2 && FClassicC) {
        Number(working_parts::Of(*FClassicC, coordinate));
        return;
    }
    const TOperand& operand =
            FCoordinates[static_cast<std::size_t>(coordinate)][static_cast<std::size_t>(vertex)];
    if (operand.length > 0) {
        PutNumber(operand.View());
    } else {
        Number(CoordinateValue(coordinate, vertex));
    }
}

inline void TWorking::SideOperand(TForm form, int side) {
    if (form == TForm::Letters) {
        Put(working_parts::kSideName[side]);
        return;
    }
    const auto i = static_cast<std::size_t>(side);
    if (!FSidesWritten[i]) {
        Write(FSides[i], working_parts::SideValue(FTriangle, side));
        FSidesWritten[i] = true;
    }
    if (FSides[i].length > 0) {
        PutNumber(FSides[i].View());
    } else {
        Number(working_parts::SideValue(FTriangle, side));
    }
}

}  // namespace geomer
