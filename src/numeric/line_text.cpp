/*
 * Formats numbers straight onto the end of the line's buffer, then shows each new piece to the
 * listener, if one is set.
 */
#include "numeric/line_text.hpp"

namespace geomer {

TLineText::TLineText(const TFormatSettings& format, bool writes) : FFormat(format), FWrites(writes) {
    if (FWrites) FText.reserve(kLineRoom);
}

TLineText& TLineText::Number(long double value) {
    if (!FWrites) return *this;
    const std::size_t start = FText.size();
    AppendFloat(FText, value, FFormat);
    if (FTexts != nullptr) Tell(value, start);
    return *this;
}

void TLineText::Tell(long double value, std::size_t start) const {
    // The view points into FText, so it holds only until the line next changes.
    FTexts->NumberWritten(value, std::string_view(FText).substr(start));
}

}  // namespace geomer
