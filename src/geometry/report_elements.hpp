#pragma once
// The elements of the report, one row each, in report order: what the
// reference scripts call it, the section and the line that print it, its
// path in the JSON object (and so its columns in batch's CSV), its label in
// the figure, its name in the working and the measures that settle it.
// Whatever reads one of these reads it here: the CSV columns, the report's
// labels and `geomer-calc --list-elements`, which the scripts of
// tests/reference read instead of spelling the order again.
//
// A row's report line is its block heading (when it has one), then a line
// that starts with its label:
//   M1:  block " Медиана \u0410M1 из вершины A:", line "   Координаты M1(2; 1,5)"
//   AM1: block " Медиана \u0410M1 из вершины A:", line "   Длина AM1 = 2,5"
// A point's JSON value is [x, y] and its columns add "x" and "y"; a pair of
// points adds "0.x" ... "1.y":
//   Om:    "centroid"   -> centroid.x, centroid.y
//   Euler: "euler_line" -> euler_line.0.x, euler_line.0.y, euler_line.1.x, euler_line.1.y
//   AM1:   "medians.A.length" -> medians.A.length
// A row with no JSON path (the angles in degrees, the Euler line's three
// points) is printed only; one with no label (the Euler line's pair of
// points) is a value only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "geometry/accurate.hpp"

namespace geomer {

// What a value of the JSON object is.
enum class TElementShape : std::uint8_t {
    Number,  // a number
    Point,   // [x, y]
    Pair,    // [[x, y], [x, y]]
    Text,    // a word: "acute"
};

struct TReportElement {
    std::string_view id;       // the scripts' name: "Om", "AM1", "radA"
    std::string_view section;  // its section's heading; "" for the vertices
    std::string_view block;    // the heading of its block in the section, or ""
    std::string_view label;    // its line up to the value
    std::string_view json;     // its path in the JSON object, or ""
    TElementShape shape;
    std::string_view scene;    // its point's label in the figure, or ""
    std::string_view working;  // its name in the working, or ""
    // The measures that settle it (a point: x, then y), where the report
    // settles it.
    std::optional<TMeasure> measure;
    std::optional<TMeasure> measureY;
};

namespace report_elements {

// The headings of the sections.
inline constexpr std::string_view kSides = "ДЛИНЫ СТОРОН ТРЕУГОЛЬНИКА";
inline constexpr std::string_view kPerimeter = "ПЕРИМЕТР ТРЕУГОЛЬНИКА";
inline constexpr std::string_view kArea = "ПЛОЩАДЬ ТРЕУГОЛЬНИКА";
inline constexpr std::string_view kAngles = "УГЛЫ ТРЕУГОЛЬНИКА";
inline constexpr std::string_view kCentroid = "ЦЕНТР ТЯЖЕСТИ";
inline constexpr std::string_view kIncircle = "ВПИСАННАЯ ОКРУЖНОСТЬ";
inline constexpr std::string_view kCircumcircle = "ОПИСАННАЯ ОКРУЖНОСТЬ";
inline constexpr std::string_view kMedians = "МЕДИАНЫ ТРЕУГОЛЬНИКА";
inline constexpr std::string_view kAltitudes = "ВЫСОТЫ ТРЕУГОЛЬНИКА";
inline constexpr std::string_view kOrthocentre = "ОРТОЦЕНТР";
inline constexpr std::string_view kBisectors = "БИССЕКТРИСЫ ТРЕУГОЛЬНИКА";
inline constexpr std::string_view kExcircles = "ВНЕВПИСАННЫЕ ОКРУЖНОСТИ";
inline constexpr std::string_view kNinePointCircle = "ОКРУЖНОСТЬ ДЕВЯТИ ТОЧЕК";
inline constexpr std::string_view kEulerLine = "ПРЯМАЯ ЭЙЛЕРА";
inline constexpr std::string_view kCentralPoints = "ЗАМЕЧАТЕЛЬНЫЕ ТОЧКИ";
inline constexpr std::string_view kKind = "ВИД ТРЕУГОЛЬНИКА";

// The blocks of the sections with several: "B\u0421", "A\u0421" and
// "\u0410M1" hold the Cyrillic С and А, as the window has always written them.
inline constexpr std::string_view kAngleA = " Угол BAC при 1 вершине A:";
inline constexpr std::string_view kAngleB = " Угол ABC при 2 вершине B:";
inline constexpr std::string_view kAngleC = " Угол BCA при 3 вершине C:";
inline constexpr std::string_view kMedianA = " Медиана \u0410M1 из вершины A:";
inline constexpr std::string_view kMedianB = " Медиана BM2 из вершины B:";
inline constexpr std::string_view kMedianC = " Медиана CM3 из вершины C:";
inline constexpr std::string_view kAltitudeA = " Высота AH1 из вершины A:";
inline constexpr std::string_view kAltitudeB = " Высота BH2 из вершины B:";
inline constexpr std::string_view kAltitudeC = " Высота CH3 из вершины C:";
inline constexpr std::string_view kBisectorA = " Биссектриса AL1 из вершины A:";
inline constexpr std::string_view kBisectorB = " Биссектриса BL2 из вершины B:";
inline constexpr std::string_view kBisectorC = " Биссектриса CL3 из вершины C:";
inline constexpr std::string_view kExcircleA = " Окружность, касающаяся стороны BC (a):";
inline constexpr std::string_view kExcircleB = " Окружность, касающаяся стороны AC (b):";
inline constexpr std::string_view kExcircleC = " Окружность, касающаяся стороны AB (c):";
inline constexpr std::string_view kEulerPoints = " Проходит через точки:";

using enum TElementShape;
using M = TMeasure;

inline constexpr TReportElement kElements[] = {
        {"A", "", "", " Вершина 1: A", "vertices.A", Point, "A", "", {}, {}},
        {"B", "", "", " Вершина 2: B", "vertices.B", Point, "B", "", {}, {}},
        {"C", "", "", " Вершина 3: C", "vertices.C", Point, "C", "", M::VertexCX, M::VertexCY},
        {"a", kSides, "", " Длина B\u0421 (a) = ", "sides.a", Number, "", "a", M::SideA, {}},
        {"b", kSides, "", " Длина A\u0421 (b) = ", "sides.b", Number, "", "b", M::SideB, {}},
        {"c", kSides, "", " Длина AB (c) = ", "sides.c", Number, "", "c", M::SideC, {}},
        {"P", kPerimeter, "", " Периметр = ", "perimeter", Number, "", "P", M::Perimeter, {}},
        {"S", kArea, "", " Площадь = ", "area", Number, "", "S", M::Area, {}},
        {"radA", kAngles, kAngleA, "   в радианах = ", "angles.A", Number, "", "A", M::AngleA, {}},
        {"degA", kAngles, kAngleA, "   в градусах = ", "", Number, "", "A°", M::DegreesA, {}},
        {"radB", kAngles, kAngleB, "   в радианах = ", "angles.B", Number, "", "B", M::AngleB, {}},
        {"degB", kAngles, kAngleB, "   в градусах = ", "", Number, "", "B°", M::DegreesB, {}},
        {"radC", kAngles, kAngleC, "   в радианах = ", "angles.C", Number, "", "C", M::AngleC, {}},
        {"degC", kAngles, kAngleC, "   в градусах = ", "", Number, "", "C°", M::DegreesC, {}},
        {"Om", kCentroid, "", " Координаты Om", "centroid", Point, "Om", "Om", M::CentroidX, M::CentroidY},
        {"Ci", kIncircle, "", " Центр Ci", "incircle.center", Point, "Ci", "Ci", M::CenterInX, M::CenterInY},
        {"r", kIncircle, "", " Радиус = ", "incircle.radius", Number, "", "r", M::RadiusIn, {}},
        {"Co", kCircumcircle, "", " Центр Co", "circumcircle.center", Point, "Co", "Co", M::CenterOutX,
         M::CenterOutY},
        {"R", kCircumcircle, "", " Радиус = ", "circumcircle.radius", Number, "", "R", M::RadiusOut, {}},
        {"M1", kMedians, kMedianA, "   Координаты M1", "medians.A.foot", Point, "M1", "M1", M::MedianAX,
         M::MedianAY},
        {"AM1",
         kMedians,
         kMedianA,
         "   Длина AM1 = ",
         "medians.A.length",
         Number,
         "",
         "ma",
         M::MedianLengthA,
         {}},
        {"M2", kMedians, kMedianB, "   Координаты M2", "medians.B.foot", Point, "M2", "M2", M::MedianBX,
         M::MedianBY},
        {"BM2",
         kMedians,
         kMedianB,
         "   Длина BM2 = ",
         "medians.B.length",
         Number,
         "",
         "mb",
         M::MedianLengthB,
         {}},
        {"M3", kMedians, kMedianC, "   Координаты M3", "medians.C.foot", Point, "M3", "M3", M::MedianCX,
         M::MedianCY},
        {"CM3",
         kMedians,
         kMedianC,
         "   Длина CM3 = ",
         "medians.C.length",
         Number,
         "",
         "mc",
         M::MedianLengthC,
         {}},
        {"H1", kAltitudes, kAltitudeA, "   Координаты H1", "altitudes.A.foot", Point, "H1", "H1", M::HeightAX,
         M::HeightAY},
        {"AH1",
         kAltitudes,
         kAltitudeA,
         "   Длина AH1 = ",
         "altitudes.A.length",
         Number,
         "",
         "ha",
         M::HeightLengthA,
         {}},
        {"H2", kAltitudes, kAltitudeB, "   Координаты H2", "altitudes.B.foot", Point, "H2", "H2", M::HeightBX,
         M::HeightBY},
        {"BH2",
         kAltitudes,
         kAltitudeB,
         "   Длина BH2 = ",
         "altitudes.B.length",
         Number,
         "",
         "hb",
         M::HeightLengthB,
         {}},
        {"H3", kAltitudes, kAltitudeC, "   Координаты H3", "altitudes.C.foot", Point, "H3", "H3", M::HeightCX,
         M::HeightCY},
        {"CH3",
         kAltitudes,
         kAltitudeC,
         "   Длина CH3 = ",
         "altitudes.C.length",
         Number,
         "",
         "hc",
         M::HeightLengthC,
         {}},
        {"H", kOrthocentre, "", " Координаты H", "orthocenter", Point, "H", "H", M::OrthocenterX,
         M::OrthocenterY},
        {"L1", kBisectors, kBisectorA, "   Координаты L1", "bisectors.A.foot", Point, "L1", "L1",
         M::BisectorAX, M::BisectorAY},
        {"L1len",
         kBisectors,
         kBisectorA,
         "   Длина AL1 = ",
         "bisectors.A.length",
         Number,
         "",
         "la",
         M::BisectorLengthA,
         {}},
        {"L2", kBisectors, kBisectorB, "   Координаты L2", "bisectors.B.foot", Point, "L2", "L2",
         M::BisectorBX, M::BisectorBY},
        {"L2len",
         kBisectors,
         kBisectorB,
         "   Длина BL2 = ",
         "bisectors.B.length",
         Number,
         "",
         "lb",
         M::BisectorLengthB,
         {}},
        {"L3", kBisectors, kBisectorC, "   Координаты L3", "bisectors.C.foot", Point, "L3", "L3",
         M::BisectorCX, M::BisectorCY},
        {"L3len",
         kBisectors,
         kBisectorC,
         "   Длина CL3 = ",
         "bisectors.C.length",
         Number,
         "",
         "lc",
         M::BisectorLengthC,
         {}},
        {"Ea", kExcircles, kExcircleA, "   Центр Ea", "excircles.A.center", Point, "Ea", "Ea", M::ExcenterAX,
         M::ExcenterAY},
        {"Ear",
         kExcircles,
         kExcircleA,
         "   Радиус = ",
         "excircles.A.radius",
         Number,
         "",
         "ra",
         M::ExradiusA,
         {}},
        {"Eb", kExcircles, kExcircleB, "   Центр Eb", "excircles.B.center", Point, "Eb", "Eb", M::ExcenterBX,
         M::ExcenterBY},
        {"Ebr",
         kExcircles,
         kExcircleB,
         "   Радиус = ",
         "excircles.B.radius",
         Number,
         "",
         "rb",
         M::ExradiusB,
         {}},
        {"Ec", kExcircles, kExcircleC, "   Центр Ec", "excircles.C.center", Point, "Ec", "Ec", M::ExcenterCX,
         M::ExcenterCY},
        {"Ecr",
         kExcircles,
         kExcircleC,
         "   Радиус = ",
         "excircles.C.radius",
         Number,
         "",
         "rc",
         M::ExradiusC,
         {}},
        {"N", kNinePointCircle, "", " Центр N", "nine_point_circle.center", Point, "N", "N", M::NinePointX,
         M::NinePointY},
        {"Nr",
         kNinePointCircle,
         "",
         " Радиус = ",
         "nine_point_circle.radius",
         Number,
         "",
         "rN",
         M::NinePointRadius,
         {}},
        {"EulerCo", kEulerLine, kEulerPoints, "   центр описанной окружности Co", "", Point, "", "", {}, {}},
        {"EulerOm", kEulerLine, kEulerPoints, "   центр тяжести Om", "", Point, "", "", {}, {}},
        {"EulerH", kEulerLine, kEulerPoints, "   ортоцентр H", "", Point, "", "", {}, {}},
        // Co, and the point the longest side away from it towards H.
        {"Euler", kEulerLine, "", "", "euler_line", Pair, "", "", M::EulerPointX, M::EulerPointY},
        {"K", kCentralPoints, "", " Точка пересечения симедиан K", "symmedian_point", Point, "K", "K",
         M::SymmedianX, M::SymmedianY},
        {"Ge", kCentralPoints, "", " Точка Жергонна Ge", "gergonne_point", Point, "Ge", "Ge", M::GergonneX,
         M::GergonneY},
        {"Na", kCentralPoints, "", " Точка Нагеля Na", "nagel_point", Point, "Na", "Na", M::NagelX,
         M::NagelY},
        {"F", kCentralPoints, "", " Точка Ферма F", "fermat_point", Point, "F", "F", M::FermatX, M::FermatY},
        {"by angles", kKind, "", " По углам: ", "classification.by_angles", Text, "", "", {}, {}},
        {"by sides", kKind, "", " По сторонам: ", "classification.by_sides", Text, "", "", {}, {}},
};

}  // namespace report_elements

inline constexpr std::size_t kReportElementCount = std::size(report_elements::kElements);

// The element called `id` ("Om", "AM1"): ReportElement("Om").json ->
// "centroid".  Not being a constant expression is a compile error for an
// id that no row has.
consteval const TReportElement& ReportElement(std::string_view id) {
    for (const TReportElement& element : report_elements::kElements) {
        if (element.id == id) return element;
    }
    throw "no report element of this id";
}

// A step of a JSON path, from the first (0); "" past the last:
//   PathStep("medians.A.foot", 0) -> "medians"; PathStep("medians.A.foot", 2) -> "foot"
constexpr std::string_view PathStep(std::string_view path, std::size_t step) {
    for (; step > 0; --step) {
        const std::size_t dot = path.find('.');
        if (dot == std::string_view::npos) return {};
        path.remove_prefix(dot + 1);
    }
    return path.substr(0, path.find('.'));
}

// The steps of an element's JSON path, for a writer that opens its groups:
//   JsonStep("AM1", 0) -> "medians", JsonStep("AM1", 1) -> "A";
//   JsonKey("AM1") -> "length", JsonKey("P") -> "perimeter"
consteval std::string_view JsonStep(std::string_view id, std::size_t step) {
    return PathStep(ReportElement(id).json, step);
}
consteval std::string_view JsonKey(std::string_view id) {
    const std::string_view path = ReportElement(id).json;
    return path.substr(path.rfind('.') + 1);
}

// The name of a measure as the source spells it: SideA -> "SideA".
std::string_view MeasureName(TMeasure measure);

}  // namespace geomer
