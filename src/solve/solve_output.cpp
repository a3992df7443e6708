/*
 * Renders a solver's outcome twice: as lines of the text report and as keyed numbers for a value
 * sink. The report walks constant label tables, so their order is the order of the printed lines,
 * and each label carries the TQuantity by which the number is looked up in the solution. When
 * steps are asked for, lines from the working module are put in directly beneath the value they
 * explain. Both forms consult outcome.allElements to decide whether altitudes, medians and
 * bisectors appear, and add the list of common elements under the same condition.
 */
#include "solve/solve_output.hpp"

#include <charconv>

#include "solve/solve_working.hpp"

namespace geomer {

namespace {

// An angle is printed under one heading as two numbers, so its radians and degrees travel together
// instead of being two TResultLabel rows.
struct TAngleLabel {
    const char* heading;
    TQuantity radians;
    TQuantity degrees;
};

constexpr TAngleLabel kAngles[3] = {
        {" Угол BAC при вершине A:", TQuantity::AngleA, TQuantity::DegreesA},
        {" Угол ABC при вершине B:", TQuantity::AngleB, TQuantity::DegreesB},
        {" Угол BCA при вершине C:", TQuantity::AngleC, TQuantity::DegreesC},
};

// A result line: its words before the number, and the quantity.
struct TResultLabel {
    const char* prefix;
    TQuantity quantity;
};

constexpr TResultLabel kSides[3] = {
        {" Длина BC (a) = ", TQuantity::SideA},
        {" Длина AC (b) = ", TQuantity::SideB},
        {" Длина AB (c) = ", TQuantity::SideC},
};

constexpr TResultLabel kMeasures[4] = {
        {" Периметр = ", TQuantity::Perimeter},
        {" Площадь = ", TQuantity::Area},
        {" Радиус вписанной окружности = ", TQuantity::Inradius},
        {" Радиус описанной окружности = ", TQuantity::Circumradius},
};

// Printed after the radii, and just for outcomes that give every element.
constexpr TResultLabel kElements[9] = {
        {" Высота из A (ha) = ", TQuantity::AltitudeA},
        {" Высота из B (hb) = ", TQuantity::AltitudeB},
        {" Высота из C (hc) = ", TQuantity::AltitudeC},
        {" Медиана из A (ma) = ", TQuantity::MedianA},
        {" Медиана из B (mb) = ", TQuantity::MedianB},
        {" Медиана из C (mc) = ", TQuantity::MedianC},
        {" Биссектриса из A (la) = ", TQuantity::BisectorA},
        {" Биссектриса из B (lb) = ", TQuantity::BisectorB},
        {" Биссектриса из C (lc) = ", TQuantity::BisectorC},
};

// The double nearest to a value, read from its 17 correctly rounded digits.
double NearestDouble(const TDecimal& json) {
    // from_chars ignores the locale and expects a point, which is why the JSON text is parsed and
    // not the report text with its own separator. On a failed parse it leaves value at 0.
    const std::string text = JsonNumberText(json);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// What the report's list of common elements calls a quantity.
std::string_view CommonName(TQuantity q) {
    // The report names an angle by its degrees entry, so DegreesA gives "A" here where QuantityKey
    // gives "A_deg". Having no default lets a compiler's switch warning point at a newly added
    // quantity.
    switch (q) {
        case TQuantity::Perimeter: return "P";
        case TQuantity::Area: return "S";
        case TQuantity::Inradius: return "r";
        case TQuantity::Circumradius: return "R";
        case TQuantity::DegreesA: return "A";
        case TQuantity::DegreesB: return "B";
        case TQuantity::DegreesC: return "C";
        case TQuantity::SideA:
        case TQuantity::SideB:
        case TQuantity::SideC:
        case TQuantity::AngleA:
        case TQuantity::AngleB:
        case TQuantity::AngleC:
        case TQuantity::AltitudeA:
        case TQuantity::AltitudeB:
        case TQuantity::AltitudeC:
        case TQuantity::MedianA:
        case TQuantity::MedianB:
        case TQuantity::MedianC:
        case TQuantity::BisectorA:
        case TQuantity::BisectorB:
        case TQuantity::BisectorC: break;
    }
    return QuantityKey(q);
}

}  // namespace

// NOLINTNEXTLINE(readability-function-cognitive-complexity): the report's lines in report order, each one there or not by the outcome
std::vector<std::string> SolveReportLines(const TSolveOutcome& outcome, std::string_view separator,
                                          const TReadingAids& aids, const TSolveInput* input) {
    std::vector<std::string> lines;
    // This return also protects the step lines below: for the classic kinds SolveCaseLines takes
    // the first solution without checking that there is one.
    if (outcome.solutions.empty()) return lines;
    const auto number = [separator, &aids](const TSolution& s, TQuantity q) {
        if (aids.places == kPlacesAsIs) return ReportNumberText(s[q].text, separator);
        return FixedPlacesText(NearestDouble(s[q].json), aids.places, separator);
    };
    lines.emplace_back("РЕШЕНИЕ ТРЕУГОЛЬНИКА");
    lines.push_back(" Число решений: " + std::to_string(outcome.solutions.size()));
    if (outcome.allElements && outcome.solutions.size() > 1) {
        std::string common;
        for (const TQuantity q : outcome.common) {
            // An angle is one element, given in radians and in degrees.
            if (q == TQuantity::AngleA || q == TQuantity::AngleB || q == TQuantity::AngleC) continue;
            if (!common.empty()) common += ", ";
            common.append(CommonName(q));
        }
        lines.push_back(" Общие для всех решений: " + (common.empty() ? std::string("нет") : common));
    }
    const bool steps = aids.steps && input != nullptr;
    // Appends at the end of the report, so it has to be called straight after the line of the
    // quantity it explains.
    const auto working = [&](const TSolution& s, TQuantity q) {
        if (!steps) return;
        for (std::string& line : SolveValueWorking(*input, s, q, separator, aids))
            lines.push_back(std::move(line));
    };
    // The case is described once, ahead of the numbered blocks, because it covers all the
    // solutions together.
    if (steps) {
        for (std::string& line : SolveCaseLines(*input, outcome, separator, aids))
            lines.push_back(std::move(line));
    }
    for (std::size_t n = 0; n < outcome.solutions.size(); ++n) {
        const TSolution& s = outcome.solutions[n];
        lines.emplace_back(" ");
        lines.push_back("РЕШЕНИЕ " + std::to_string(n + 1));
        const auto result = [&](const TResultLabel& label) {
            lines.push_back(label.prefix + number(s, label.quantity));
            working(s, label.quantity);
        };
        for (const TResultLabel& side : kSides) result(side);
        for (const TAngleLabel& angle : kAngles) {
            lines.emplace_back(angle.heading);
            lines.push_back("   в радианах = " + number(s, angle.radians));
            working(s, angle.radians);
            lines.push_back("   в градусах = " + number(s, angle.degrees));
            // This line comes between the degrees and their working, so the chain for the degrees
            // follows both notations.
            if (aids.dms) {
                lines.push_back("   в градусах, минутах и секундах = " +
                                DegreesMinutesSecondsText(NearestDouble(s[angle.degrees].json), aids.places,
                                                          separator));
            }
            working(s, angle.degrees);
        }
        for (const TResultLabel& measure : kMeasures) result(measure);
        if (outcome.allElements) {
            for (const TResultLabel& element : kElements) result(element);
        }
    }
    return lines;
}

std::string ShortestDoubleText(double value, std::string_view separator) {
    // Fixed notation of the fewest digits that read back (100000, not the
    // shorter 1e+05) while it stays short, else the shortest text overall.
    constexpr std::size_t kMaxFixedLength = 21;
    constexpr std::size_t kLongestFixed = 400;  // 5e-324 written out in full
    char buffer[kLongestFixed];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    // The limit counts a sign and the point too. 1e20 takes exactly 21 characters and stays fixed,
    // while 1e21 takes 22 and is written again as "1e+21".
    if (result.ec != std::errc() || static_cast<std::size_t>(result.ptr - buffer) > kMaxFixedLength) {
        result = std::to_chars(buffer, buffer + sizeof buffer, value);
    }
    std::string text;
    for (const char* p = buffer; p != result.ptr; ++p) {
        if (*p == '.') {
            text += separator;
        } else {
            text += *p;
        }
    }
    return text;
}

void WriteSolveValues(TValueSink& values, const TSolveOutcome& outcome) {
    // The classic keys are taken as a prefix of the full list, so the classic quantities must stay
    // at the front of TQuantity.
    const std::size_t keys = outcome.allElements ? kQuantityCount : kClassicQuantityCount;
    values.BeginList("solutions");
    for (const TSolution& s : outcome.solutions) {
        values.BeginItem();
        for (std::size_t k = 0; k < keys; ++k) {
            // k serves both as the index of the key and as the TQuantity, which holds just as long
            // as the two keep the same order.
            values.NumberText(kQuantityKeys[k], JsonNumberText(s[static_cast<TQuantity>(k)].json));
        }
        values.End();
    }
    values.EndList();
    // Unlike the report's list, this one keeps whatever outcome.common holds, so a shared angle
    // can appear under both its radian and its degree key.
    if (outcome.allElements && outcome.solutions.size() > 1) {
        std::vector<std::string_view> common;
        for (const TQuantity q : outcome.common) common.push_back(QuantityKey(q));
        values.Texts("common", common);
    }
}

}  // namespace geomer
