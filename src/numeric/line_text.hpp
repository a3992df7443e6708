#pragma once
// One line of a report, put together piece by piece in a buffer that is
// reused from line to line: fixed pieces of text, and numbers written as
// FloatToStr writes them under the format passed in.
//
// Examples with the format {","} (a comma separator):
//   Start(" Площадь = ").Number(6)                -> " Площадь = 6"
//   Start(" Центр Ci").Point(1.5, 0.5)            -> " Центр Ci(1,5; 0,5)"
//   Start("Ea: радиус ").Number(1.0L / 3)         -> "Ea: радиус 0,333333333333333"
//   Start(" Число решений: ").Text("2")           -> " Число решений: 2"
// A silent line (made with `writes` false) stays empty whatever is added to
// it, so that a report which keeps no lines spends nothing on number texts.
//
// The fixed pieces are appended where they are written, so that a literal's
// length is known when compiled; the buffer has room for a report's lines
// from the start, so that it is made once and not grown line by line.

#include <cstddef>
#include <string>
#include <string_view>

#include "numeric/extended.hpp"
#include "numeric/numtext.hpp"

namespace geomer {

// Told of each number a line writes and of its text, so that a reader of
// the same values (the working of a report) can reuse the texts:
//   Number(6) -> NumberWritten(6, "6").
class TNumberTexts {
public:
    virtual void NumberWritten(long double value, std::string_view text) = 0;

protected:
    ~TNumberTexts() = default;
};

class TLineText {
public:
    // `format` is kept by reference and must outlive the line.
    explicit TLineText(const TFormatSettings& format, bool writes = true);

    // Forgets the line so far and begins a new one with `text`.
    TLineText& Start(std::string_view text) {
        FText.clear();
        return Text(text);
    }
    TLineText& Text(std::string_view text) {
        if (FWrites) FText.append(text);
        return *this;
    }
    TLineText& Number(long double value);
    TLineText& Number(Extended value) { return Number(value.Raw()); }
    // "(x; y)", the way every point of a report is written.
    TLineText& Point(long double x, long double y) {
        return Text("(").Number(x).Text("; ").Number(y).Text(")");
    }

    const std::string& Str() const { return FText; }

    // From now on `texts` (nullptr: none) is told of every number written.
    void Tell(TNumberTexts* texts) { FTexts = texts; }

private:
    // The bytes a line has room for from the start: more than a report's
    // lines and tips take (a longer one grows the buffer as it must).
    static constexpr std::size_t kLineRoom = 256;

    // Tells FTexts of the number written from `start` on.
    void Tell(long double value, std::size_t start) const;

    const TFormatSettings& FFormat;
    bool FWrites;
    TNumberTexts* FTexts = nullptr;
    std::string FText;
};

}  // namespace geomer
