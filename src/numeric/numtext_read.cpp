// Reading numbers: the one scan of the number grammar, StrToFloat, the
// separators the grammar leaves free, and the short quote of a text that is
// no number.

#include "numeric/numtext.hpp"

#include <locale.h>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace geomer {

namespace {

// The "C" locale for strtold_l, made once; the process locale may name a
// comma as decimal point.
locale_t CLocale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The exponent is read until it reaches this value.
constexpr int kExponentStop = 500;

// Integers of up to 19 digits are below 2^64, and 10^k = 2^k 5^k for k up to
// 27 has 5^k below 2^64: both exact in the 64-bit significand.
constexpr long long kExactIntegerDigits = 19;
constexpr long long kExactPowerOfTen = 27;
constexpr std::array<long double, kExactPowerOfTen + 1> kExtendedPow10 = [] {
    std::array<long double, kExactPowerOfTen + 1> table{};
    long double p = 1;
    for (auto& entry : table) {
        entry = p;
        p *= 10;
    }
    return table;
}();

// A value of 10^k with k beyond this is far outside the extended range
// (about 3.6e-4951 to 1.2e4932), so it is decided without conversion.
constexpr long long kDecadeLimit = 5000;

// The canonical text of a number is its digits and at most this much more:
// the sign, 'e', the scale (20 characters at most) and the terminating NUL.
constexpr std::size_t kCanonicalOverhead = 24;
// Canonical texts up to this size, those of every usual number, are written
// on the stack rather than in a string of their own.
constexpr std::size_t kShortCanonical = 64;

// Writes "[-]De<scale>" at `out`, NUL-terminated; `out` has room for the
// digits and kCanonicalOverhead more.  Returns the end, before the NUL.
char* WriteCanonical(const TNumberText& number, char* out) {
    if (number.negative) *out++ = '-';
    out = std::copy(number.wholeDigits.begin(), number.wholeDigits.end(), out);
    out = std::copy(number.fractionDigits.begin(), number.fractionDigits.end(), out);
    *out++ = 'e';
    out = std::to_chars(out, out + kCanonicalOverhead - 3, number.scale).ptr;
    *out = '\0';
    return out;
}

// The correctly rounded extended value of a scanned number other than zero,
// by the C library's conversion of its canonical ASCII text; infinity beyond
// the extended range, NaN should the library not read the text whole.
long double ConvertDigits(const TNumberText& number) {
    const std::size_t needed = number.DigitCount() + kCanonicalOverhead;
    std::array<char, kShortCanonical> shortText;
    std::string longText;
    char* canonical = shortText.data();
    if (needed > shortText.size()) {
        longText.resize(needed);
        canonical = longText.data();
    }
    const char* end = WriteCanonical(number, canonical);
    char* parsedEnd = nullptr;
    const long double value = strtold_l(canonical, &parsedEnd, CLocale());
    if (parsedEnd != end) return std::numeric_limits<long double>::quiet_NaN();
    return value;
}

}  // namespace

namespace {

// The length of the UTF-8 character at the start of `text`, 0 when it does
// not start with one.
std::size_t Utf8Length(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    constexpr unsigned char kAscii = 0x80;
    constexpr unsigned char kTwo = 0xC2;
    constexpr unsigned char kThree = 0xE0;
    constexpr unsigned char kFour = 0xF0;
    constexpr unsigned char kPast = 0xF5;
    std::size_t length = 0;
    if (lead < kAscii) return 1;
    if (lead >= kTwo && lead < kThree) {
        length = 2;
    } else if (lead >= kThree && lead < kFour) {
        length = 3;
    } else if (lead >= kFour && lead < kPast) {
        length = 4;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    constexpr unsigned char kContinuationMask = 0xC0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[k]) & kContinuationMask) != kAscii) return 0;
    }
    return length;
}

}  // namespace

std::string ShortQuote(std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    constexpr unsigned char kFirstPrintable = 0x20;
    constexpr unsigned char kDelete = 0x7F;
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
    constexpr std::string_view kEllipsis = "\xE2\x80\xA6";     // …
    std::string out;
    std::size_t characters = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (characters == kQuotedCharacters) {
            out += kEllipsis;
            break;
        }
        ++characters;
        const std::size_t length = Utf8Length(text.substr(pos));
        if (length == 0) {
            out += kReplacement;
            ++pos;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[pos]);
        if (length == 1 && (c < kFirstPrintable || c == kDelete)) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out.append(text.substr(pos, length));
        }
        pos += length;
    }
    return out;
}

void ThrowNotANumber(std::string_view text) {
    throw EConvertError("'" + ShortQuote(text) + "' is not a valid floating point value");
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): the number grammar in one pass, a branch per part of it (sign, digits, separator, exponent)
std::optional<TNumberText> ScanNumberText(std::string_view text, std::string_view separator) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && text[i] == ' ') ++i;

    TNumberText number;
    if (i < size && (text[i] == '+' || text[i] == '-')) number.negative = (text[i++] == '-');

    const std::size_t wholeBegin = i;
    while (i < size && IsDigit(text[i])) ++i;
    std::string_view whole = text.substr(wholeBegin, i - wholeBegin);

    bool hasSep = false;
    std::string_view fraction;
    if (!separator.empty() && text.substr(i, separator.size()) == separator) {
        hasSep = true;
        i += separator.size();
        const std::size_t fractionBegin = i;
        while (i < size && IsDigit(text[i])) ++i;
        fraction = text.substr(fractionBegin, i - fractionBegin);
    }
    if (whole.empty() && fraction.empty() && !hasSep) return std::nullopt;

    int exponent = 0;
    if (i < size && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool expNegative = false;
        if (i < size && (text[i] == '+' || text[i] == '-')) expNegative = (text[i++] == '-');
        if (i >= size || !IsDigit(text[i])) return std::nullopt;
        while (i < size && IsDigit(text[i]) && exponent < kExponentStop) {
            exponent = exponent * 10 + (text[i++] - '0');
        }
        if (expNegative) exponent = -exponent;
    }

    while (i < size && text[i] == ' ') ++i;
    if (i != size) return std::nullopt;

    // Trailing zeros move into the scale; leading zeros carry nothing.
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    long long scale = static_cast<long long>(exponent) - static_cast<long long>(fraction.size());
    if (fraction.empty()) {
        while (!whole.empty() && whole.back() == '0') {
            whole.remove_suffix(1);
            ++scale;
        }
    }
    while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
    if (whole.empty()) {
        while (!fraction.empty() && fraction.front() == '0') fraction.remove_prefix(1);
    }

    number.wholeDigits = whole;
    number.fractionDigits = fraction;
    if (number.IsZero()) return number;
    number.scale = scale;
    if (number.Decade() > kDecadeLimit) return std::nullopt;
    return number;
}

Extended StrToFloat(std::string_view text, const TFormatSettings& format) {
    const std::optional<TNumberText> number = ScanNumberText(text, format.decimalSeparator);
    if (!number) ThrowNotANumber(text);
    return ScannedValue(*number, text);
}

Extended ScannedValue(const TNumberText& scanned, std::string_view text) {
    const TNumberText* number = &scanned;
    const long double zero = number->negative ? -0.0L : 0.0L;
    if (number->IsZero() || number->Decade() < -kDecadeLimit) return Extended::FromRaw(zero);

    // Up to 19 digits and a power of ten up to 10^27 are both exact in
    // extended precision, so one multiplication or division rounds the value
    // once, correctly: the very value the full conversion gives.
    //   "-731,272" -> -731272 / 10^3;  "2,5E10" -> 25 x 10^9
    const long long scale = number->scale;
    if (static_cast<long long>(number->DigitCount()) <= kExactIntegerDigits && scale >= -kExactPowerOfTen &&
        scale <= kExactPowerOfTen) {
        std::uint64_t digits = 0;
        for (const char c : number->wholeDigits) digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        for (const char c : number->fractionDigits)
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        const long double power = kExtendedPow10[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
        const long double magnitude = scale < 0 ? static_cast<long double>(digits) / power
                                                : static_cast<long double>(digits) * power;
        return Extended::FromRaw(number->negative ? -magnitude : magnitude);
    }

    const long double value = ConvertDigits(*number);
    if (std::isinf(value) || std::isnan(value)) ThrowNotANumber(text);
    return Extended::FromRaw(value);
}

bool UsedByNumberGrammar(std::string_view separator) {
    if (separator.size() != 1) return false;
    const char c = separator[0];
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E' || c == ' ';
}

std::string UsableDecimalSeparator(std::string_view separator) {
    return UsedByNumberGrammar(separator) ? std::string(".") : std::string(separator);
}

}  // namespace geomer
