// Reset, Demo and the angle-unit switch: texts for the input edits.

#include "calc/input_helpers.hpp"

#include "numeric/numtext.hpp"
#include "numeric/random.hpp"

namespace geomer {

std::array<std::string, 6> ResetCoordTexts() {
    return {"0", "0", "0", "0", "0", "0"};
}

std::array<std::string, 3> ResetSideTexts() {
    return {"1", "1", "1"};
}

std::string ResetAngleText(bool degrees) {
    if (degrees) return "90";
    // pi/2 to 15 digits, written with the separator in use so that the
    // calculation can read it back.
    return "1" + FormatSettings().DecimalSeparator + "5707963267949";
}

std::array<std::string, 6> DemoCoordTexts() {
    std::array<std::string, 6> texts;
    for (auto& text : texts) {
        // -10 .. 8: nineteen values, not symmetric.
        text = IntToStr(static_cast<long long>(Random(19)) - 10);
    }
    return texts;
}

std::array<std::string, 3> DemoSideTexts() {
    long long a = 0;
    long long b = 0;
    long long c = 0;
    // Flat triples (one side equal to the sum of the others) are drawn again.
    do {
        a = static_cast<long long>(Random(10)) + 1;
        b = static_cast<long long>(Random(10)) + 1;
        c = static_cast<long long>(Random(10)) + 1;
    } while (b + c <= a || a + c <= b || a + b <= c);
    return {IntToStr(a), IntToStr(b), IntToStr(c)};
}

TAngleDemo DemoAngleTexts(bool degrees) {
    TAngleDemo demo;
    demo.edAB = IntToStr(static_cast<long long>(Random(10)) + 1);
    demo.edAC = IntToStr(static_cast<long long>(Random(10)) + 1);
    if (degrees) {
        demo.edBAC = IntToStr(static_cast<long long>(Random(179)) + 1);
    } else {
        // 0.05 .. 3.14 radians in steps of 0.01.
        const int k = static_cast<int>(Random(310));
        demo.edBAC = FloatToStr(Extended(k) / 100 + Extended::FromRaw(0.05L));
    }
    return demo;
}

std::optional<std::string> ConvertAngleText(const std::string& text, bool toDegrees) {
    if (text.empty()) return std::nullopt;
    const double x = ToDouble(StrToFloat(text));
    if (toDegrees) return FloatToStr((Extended(x) * 180) / kPi);
    return FloatToStr((kPi * x) / 180);
}

}  // namespace geomer
