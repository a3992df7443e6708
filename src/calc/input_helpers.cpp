// Reset, Demo and the angle-unit switch: texts for the input edits.

#include "calc/input_helpers.hpp"

namespace geomer {

namespace {

// The demo ranges: coordinates -10 .. 8 (nineteen values, not symmetric),
// sides 1 .. 10, angles 1 .. 179 degrees or 0.05 .. 3.14 radians.
constexpr std::uint32_t kVertexValues = 19;
constexpr long long kVertexLowest = -10;
constexpr std::uint32_t kSideValues = 10;
constexpr std::uint32_t kDegreeValues = 179;
constexpr std::uint32_t kRadianSteps = 310;
constexpr int kHundredths = 100;

long long DrawFrom(TRandom& random, std::uint32_t values, long long lowest) {
    return static_cast<long long>(random.Next(values)) + lowest;
}

}  // namespace

std::array<std::string, 6> ResetVertexTexts() {
    return {kStartVertexText, kStartVertexText, kStartVertexText,
            kStartVertexText, kStartVertexText, kStartVertexText};
}

std::array<std::string, 3> ResetSideTexts() {
    return {kStartSideText, kStartSideText, kStartSideText};
}

TAngleTexts ResetAngleTexts(TAngleUnit unit, const TFormatSettings& format) {
    TAngleTexts texts{kStartSideText, kStartSideText, kStartAngleDegreesText};
    // pi/2 to 15 digits, written with the separator in use so that the
    // calculation can read it back.
    if (unit == TAngleUnit::Radians) texts.angle = "1" + format.decimalSeparator + "5707963267949";
    return texts;
}

std::array<std::string, 6> DemoVertexTexts(TRandom& random) {
    std::array<std::string, 6> texts;
    for (auto& text : texts) text = IntToStr(DrawFrom(random, kVertexValues, kVertexLowest));
    return texts;
}

std::array<std::string, 3> DemoSideTexts(TRandom& random) {
    long long a = 0;
    long long b = 0;
    long long c = 0;
    // Flat triples (one side equal to the sum of the others) are drawn again.
    do {
        a = DrawFrom(random, kSideValues, 1);
        b = DrawFrom(random, kSideValues, 1);
        c = DrawFrom(random, kSideValues, 1);
    } while (b + c <= a || a + c <= b || a + b <= c);
    return {IntToStr(a), IntToStr(b), IntToStr(c)};
}

TAngleTexts DemoAngleTexts(TRandom& random, TAngleUnit unit, const TFormatSettings& format) {
    TAngleTexts demo;
    demo.sideAB = IntToStr(DrawFrom(random, kSideValues, 1));
    demo.sideAC = IntToStr(DrawFrom(random, kSideValues, 1));
    if (unit == TAngleUnit::Degrees) {
        demo.angle = IntToStr(DrawFrom(random, kDegreeValues, 1));
    } else {
        // 0.05 .. 3.14 radians in steps of 0.01.
        const int k = static_cast<int>(random.Next(kRadianSteps));
        demo.angle = FloatToStr(Extended(k) / kHundredths + Extended::FromRaw(0.05L), format);
    }
    return demo;
}

std::optional<std::string> ConvertAngleText(const std::string& text, TAngleUnit to,
                                            const TFormatSettings& format) {
    if (text.empty()) return std::nullopt;
    const double x = ToDouble(StrToFloat(text, format));
    // Multiplication first in both directions.
    if (to == TAngleUnit::Degrees) return FloatToStr((Extended(x) * 180) / kPi, format);
    return FloatToStr((kPi * x) / 180, format);
}

}  // namespace geomer
