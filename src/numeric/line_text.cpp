/*
 * Pieces are appended to one buffer by chained calls, and a listener, if set, hears of each number
 * as it is written.
 */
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

// The length taken before the append marks where this number's text begins, so earlier pieces stay
// out of what the listener gets.
TLineText& TLineText::Number(long double value) {
    if (!FWrites) return *this;
    const std::size_t start = FText.size();
    AppendFloat(FText, value, FFormat);
    if (FTexts != nullptr) Tell(value, start);
    return *this;
}

TLineText& TLineText::Point(long double x, long double y) {
    return Text("(").Number(x).Text("; ").Number(y).Text(")");
}

// The view points into FText and holds only until the line next changes.
void TLineText::Tell(long double value, std::size_t start) const {
    FTexts->NumberWritten(value, std::string_view(FText).substr(start));
}

}  // namespace geomer
