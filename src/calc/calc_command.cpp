// First half of the calculation: the texts of the chosen page become doubles,
// are checked, and a triangle is built from them.  Nothing outside is
// touched here; a rejected input ends with exactly one warning text.

#include "calc/calc_command.hpp"

#include <optional>
#include <utility>

#include "numeric/numtext.hpp"

namespace geomer {

namespace {

// Reads one edit's text and rounds it to a double at once.  A text that is
// not a number gives nullopt; a number beyond the double range raises
// EOverflow from the rounding, which is not ours to catch.
//   "1,5" -> 1.5;   "x" -> nullopt;   "1E400" -> EOverflow
std::optional<double> ReadNumber(const std::string& text, const TFormatSettings& format) {
    Extended read;
    try {
        read = StrToFloat(text, format);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
    return ToDouble(read);
}

// Reads the texts in order; the first failure stops the reading, so the
// texts after it are never converted.
template <std::size_t N>
std::optional<std::array<double, N>> ReadNumbers(const std::array<const std::string*, N>& texts,
                                                 const TFormatSettings& format) {
    std::array<double, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::optional<double> value = ReadNumber(*texts[i], format);
        if (!value) return std::nullopt;
        values[i] = *value;
    }
    return values;
}

// BuildTriangle with the triangle made in `triangle`, in place: returns the
// warning of a rejected input, or nullptr when `triangle` holds the one built.
//   vertices "0" "0" "4" "0" "0" "3"  -> nullptr, triangle A(0; 0) B(4; 0) C(0; 3)
//   sides "1" "x" "1"                 -> kWarnSidesText, triangle left empty
const char* BuildTriangleIn(const TCalcInput& input, std::optional<TTriangle>& triangle) {
    switch (input.page) {
        case TInputPage::Vertices: {
            const auto& t = input.vertices;
            const auto read = ReadNumbers<6>({&t[0], &t[1], &t[2], &t[3], &t[4], &t[5]}, input.format);
            if (!read) return kWarnCoordText;
            const std::array<double, 6>& v = *read;
            triangle.emplace(v[0], v[1], v[2], v[3], v[4], v[5]);
            if (triangle->IsDegenerate()) {
                triangle.reset();
                return kWarnNotTriangle;
            }
            return nullptr;
        }

        case TInputPage::Sides: {
            const auto& t = input.sides;
            const auto read = ReadNumbers<3>({&t[0], &t[1], &t[2]}, input.format);
            if (!read) return kWarnSidesText;
            const std::array<double, 3>& v = *read;
            const double a = v[0];
            const double b = v[1];
            const double c = v[2];
            // Each sum stays in extended precision: rounding it to a double could
            // turn a valid triangle (1, 0.5, the double just above 0.5) into a
            // flat one.  The three strict tests also force every side above 0.
            if (!(Extended(b) + c > a) || !(Extended(a) + c > b) || !(Extended(a) + b > c)) {
                return kWarnSideLengths;
            }
            triangle.emplace(a, b, c);
            return nullptr;
        }

        case TInputPage::AngleAndSides: {
            // AB is side c, AC side b; every text is read before any check.
            const auto read =
                    ReadNumbers<3>({&input.angleSideAB, &input.angleSideAC, &input.angle}, input.format);
            if (!read) return kWarnAngleParams;
            const std::array<double, 3>& v = *read;
            const double c = v[0];
            const double b = v[1];
            double alpha = v[2];
            if (!(c > 0) || !(b > 0)) {
                return kWarnSideLengths;
            }
            // Tested as typed, before any change of unit.
            if (alpha == 0) {
                return kWarnAngleZero;
            }
            if (input.unit == TAngleUnit::Degrees) alpha = ToDouble((kPi * alpha) / 180);

            const Extended eb(b);
            const double cx = ToDouble(eb * Cos(alpha));
            const double cy = ToDouble(eb * Sin(alpha));
            triangle.emplace(0.0, 0.0, c, 0.0, cx, cy);
            if (triangle->IsDegenerate()) {
                triangle.reset();
                return kWarnNotTriangle;
            }
            return nullptr;
        }
    }
    return "";
}

}  // namespace

TBuiltTriangle BuildTriangle(const TCalcInput& input) {
    std::optional<TTriangle> triangle;
    if (const char* warning = BuildTriangleIn(input, triangle)) return TRejection{warning};
    return std::make_unique<TTriangle>(std::move(*triangle));
}

std::optional<TClassification> ExactKind(const TCalcInput& input) {
    const auto& extra = input.sections.extra;
    if (!extra[kExtraEulerLine] && !extra[kExtraKind]) return std::nullopt;
    const std::string& separator = input.format.decimalSeparator;
    switch (input.page) {
        case TInputPage::Vertices: return ClassifyVertices(input.vertices, separator);
        case TInputPage::Sides: return ClassifySides(input.sides, separator);
        case TInputPage::AngleAndSides:
            return ClassifyAngle(input.angleSideAB, input.angleSideAC, input.angle, input.unit, separator);
    }
    return std::nullopt;
}

namespace {

// The outcome of a fault caught at `stage`; call only inside a catch handler.
TCalcOutcome CurrentFault(TCalcStage stage) {
    TCalcOutcome outcome;
    outcome.stage = stage;
    outcome.fault = std::current_exception();
    try {
        throw;
    } catch (const std::exception& e) {
        outcome.message = e.what();
    } catch (...) {
        outcome.message = kUnknownFault;
    }
    return outcome;
}

}  // namespace

TCalcOutcome RunCalcCommand(const TCalcInput& input, TReportSink& report, TDrawScene& scene, TCanvas* picture,
                            TValueSink* values, TFigureElements* elements) {
    TCalcOutcome outcome;
    // Made in place: one calculation's triangle needs no allocation.
    std::optional<TTriangle> triangle;
    std::optional<TClassification> kind;
    try {
        if (const char* warning = BuildTriangleIn(input, triangle)) {
            outcome.stage = TCalcStage::Rejected;
            outcome.message = warning;
            return outcome;
        }
        kind = ExactKind(input);
    } catch (...) {
        return CurrentFault(TCalcStage::FaultBeforeClearing);
    }
    try {
        Compose(*triangle, input.sections, input.format, report, scene, picture, values, kind, elements,
                input.aids);
    } catch (...) {
        return CurrentFault(TCalcStage::FaultAfterClearing);
    }
    outcome.stage = TCalcStage::Completed;
    return outcome;
}

}  // namespace geomer
