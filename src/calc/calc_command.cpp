// First half of the calculation: the texts of the chosen page are read as
// typed decimals (and the doubles they read as), checked exactly, and a
// triangle is built from them.  Nothing outside is
// touched here; a rejected input ends with exactly one warning text.

#include "calc/calc_command.hpp"

#include <optional>
#include <span>
#include <utility>

#include "geometry/typed_input.hpp"
#include "numeric/numtext.hpp"

namespace geomer {

namespace {

// Reads the texts in order into `definition`; the first failure stops the
// reading, so the texts after it are never converted.  A number beyond the
// double range raises EOverflow from its rounding, which is not ours to
// catch.
//   "1,5" -> 1.5;   "x" -> false;   "1E400" -> EOverflow
template <std::size_t N>
bool ReadNumbers(const std::array<const std::string*, N>& texts, const TFormatSettings& format,
                 TTriangleDefinition& definition) {
    for (std::size_t i = 0; i < N; ++i) {
        std::optional<TTypedNumber> number = ReadTypedNumber(*texts[i], format);
        if (!number) return false;
        definition.numbers[i] = std::move(*number);
    }
    return true;
}

// The classic flatness test no longer decides, but its rounding of twice the
// signed area to a double still raises EOverflow before anything is cleared,
// as it always has, where that area lies beyond the doubles.
void ExpectNoOverflowOfTwiceTheArea(const TTriangle& triangle) {
    static_cast<void>(triangle.IsDegenerate());
}

// BuildTriangle with the triangle made in `triangle`, in place: returns the
// warning of a rejected input, or nullptr when `triangle` holds the one built.
// Every check is exact on the decimals as typed.
//   vertices "0" "0" "4" "0" "0" "3"  -> nullptr, triangle A(0; 0) B(4; 0) C(0; 3)
//   sides "1" "x" "1"                 -> kWarnSidesText, triangle left empty
//   vertices "0" "0" "1" "0" "0" "0,000000105" -> nullptr: not on one line
const char* BuildTriangleIn(const TCalcInput& input, std::optional<TTriangle>& triangle) {
    TTriangleDefinition definition;
    switch (input.page) {
        case TInputPage::Vertices: {
            const auto& t = input.vertices;
            if (!ReadNumbers<6>({&t[0], &t[1], &t[2], &t[3], &t[4], &t[5]}, input.format, definition)) {
                return kWarnCoordText;
            }
            if (VerticesCollinear(std::span<const TTypedNumber, 6>(definition.numbers)))
                return kWarnNotTriangle;
            triangle.emplace(std::move(definition));
            ExpectNoOverflowOfTwiceTheArea(*triangle);
            return nullptr;
        }

        case TInputPage::Sides: {
            const auto& t = input.sides;
            definition.by = TDefinedBy::Sides;
            if (!ReadNumbers<3>({&t[0], &t[1], &t[2]}, input.format, definition)) return kWarnSidesText;
            // The three strict inequalities on the typed decimals also force
            // every side above 0.
            if (!SidesFormTriangle(std::span<const TTypedNumber, 6>(definition.numbers).first<3>())) {
                return kWarnSideLengths;
            }
            triangle.emplace(std::move(definition));
            return nullptr;
        }

        case TInputPage::AngleAndSides: {
            // AB is side c, AC side b; every text is read before any check.
            definition.by = TDefinedBy::AngleAndSides;
            definition.unit = input.unit;
            if (!ReadNumbers<3>({&input.angleSideAB, &input.angleSideAC, &input.angle}, input.format,
                                definition)) {
                return kWarnAngleParams;
            }
            const auto& n = definition.numbers;
            // The sides and the angle are tested as they read, the angle
            // before any change of unit; a straight angle, exactly, leaves
            // no triangle.
            if (!(n[0].value > 0) || !(n[1].value > 0)) return kWarnSideLengths;
            if (n[2].value == 0) return kWarnAngleZero;
            if (AngleIsStraight(n[2], input.unit)) return kWarnNotTriangle;
            triangle.emplace(std::move(definition));
            ExpectNoOverflowOfTwiceTheArea(*triangle);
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
