#include "numeric/line_text.hpp"

namespace geomer {

TLineText::TLineText(const TFormatSettings& format, bool writes) : FFormat(format), FWrites(writes) {}

TLineText& TLineText::Start(std::string_view text) {
    FText.clear();
    return Text(text);
}

TLineText& TLineText::Text(std::string_view text) {
    if (FWrites) FText.append(text);
    return *this;
}

void TLineText::Append(long double value) {
    const std::size_t start = FText.size();
    AppendFloat(FText, value, FFormat);
    if (FTexts != nullptr) FTexts->NumberWritten(value, std::string_view(FText).substr(start));
}

TLineText& TLineText::Number(long double value) {
    if (FWrites) Append(value);
    return *this;
}

TLineText& TLineText::Point(long double x, long double y) {
    if (!FWrites) return *this;
    FText += '(';
    Append(x);
    FText += "; ";
    Append(y);
    FText += ')';
    return *this;
}

}  // namespace geomer
