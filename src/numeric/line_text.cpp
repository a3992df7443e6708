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

TLineText& TLineText::Number(long double value) {
    if (FWrites) AppendFloat(FText, value, FFormat);
    return *this;
}

TLineText& TLineText::Point(long double x, long double y) {
    if (!FWrites) return *this;
    FText += '(';
    AppendFloat(FText, x, FFormat);
    FText += "; ";
    AppendFloat(FText, y, FFormat);
    FText += ')';
    return *this;
}

}  // namespace geomer
