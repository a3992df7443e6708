#include "numeric/numtext.hpp"

#include <locale.h>
#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "numeric/digits.hpp"
#include "numeric/extended_layout.hpp"

namespace geomer {

namespace {

// Digits kept before the final rounding, and digits finally shown.
constexpr int kExactDigits = 18;
constexpr int kShownDigits = 15;

// Exponent range written in fixed notation, for the value as 0.d1d2... x 10^E.
constexpr int kFixedMinE = -3;
constexpr int kFixedMaxE = 15;

void AppendDecimal(std::string& out, long long value) {
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

// The 18 significant digits of a positive finite value, correctly rounded
// (an exact tie to the even digit), and its decimal exponent E with the value
// = 0.d1d2...d18 x 10^E.  Example: 2.0L / 3 -> 666666666666666667, E = 0.
struct TDigits18 {
    std::uint64_t digits;  // 10^17 <= digits < 10^18
    int e;
};

constexpr std::uint64_t kPow10Digits = 100000000000000000ULL;  // 10^17
constexpr int kMaxScale = 19;                                  // 10^19 < 2^64: m * 10^k stays within 128 bits

// GCC's 128-bit integer (an extension, hence the marker for -Wpedantic).
__extension__ typedef unsigned __int128 TUint128;

using digits::kPow10;
using digits::WriteEightDigits;
using digits::WriteFourDigits;
using digits::WriteTwoDigits;
static_assert(kPow10.size() > kMaxScale);

int BitWidth(TUint128 v) {
    const auto high = static_cast<std::uint64_t>(v >> 64);
    if (high != 0) return 128 - std::countl_zero(high);
    return 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// q = floor(m * 2^p2 * 10^k), rounded to nearest (tie to even), in 128-bit
// integers; false when an operand would not fit.
bool ScaledRound(std::uint64_t m, int p2, int k, TUint128& q) {
    TUint128 n = m;
    TUint128 d = 1;
    if (k > kMaxScale || k < -2 * kMaxScale) return false;
    if (k >= 0) {
        n *= kPow10[static_cast<std::size_t>(k)];
    } else if (-k <= kMaxScale) {
        d = kPow10[static_cast<std::size_t>(-k)];
    } else {
        d = static_cast<TUint128>(kPow10[static_cast<std::size_t>(-k - kMaxScale)]) * kPow10[kMaxScale];
    }
    if (p2 >= 0) {
        if (BitWidth(n) + p2 > 127) return false;
        n <<= p2;
    } else {
        if (BitWidth(d) - p2 > 127) return false;
        d <<= -p2;
    }
    TUint128 rem = 0;
    if (d == 1) {
        q = n;
    } else if ((d & (d - 1)) == 0) {  // a power of two: shifts, no division
        q = n >> (-p2);
        rem = n & (d - 1);
    } else {
        q = n / d;
        rem = n % d;
    }
    const TUint128 twice = rem << 1;
    if (twice > d || (twice == d && (q & 1) != 0)) ++q;
    return true;
}

// The digits by 128-bit integer arithmetic when the value lies in about
// [1e-2, 1e38]: exact, and far cheaper than the C library's route.
bool Digits18Fast(long double magnitude, TDigits18& out) {
    const auto [m, biased] = ExtendedLayout(magnitude);
    if (biased == 0) return false;  // a denormal
    // magnitude = m x 2^p2, and magnitude lies in [2^(exp2 - 1), 2^exp2).
    constexpr int kSignificandBits = 64;
    const int p2 = static_cast<int>(biased) - kExtendedBias - (kSignificandBits - 1);
    const int exp2 = p2 + kSignificandBits;
    // E - 1 = floor(log10(magnitude)), first estimated from the binary
    // exponent (78913 / 2^18 is just below log10 2), then corrected.
    int e = (((exp2 - 1) * 78913) >> 18) + 1;
    // The estimate may fall one short; start within the scales that fit, the
    // loop below corrects it (about [0.01, 0.1)).
    if (18 - e > kMaxScale) e = 18 - kMaxScale;
    for (int attempt = 0; attempt < 2; ++attempt) {
        TUint128 q = 0;
        if (!ScaledRound(m, p2, 18 - e, q)) return false;
        if (q < kPow10Digits) {
            --e;
            continue;
        }
        if (q >= kPow10Digits * 10) {
            // 10^18 exactly after the rounding is a carry into a new digit.
            if (q == kPow10Digits * 10) {
                out = {kPow10Digits, e + 1};
                return true;
            }
            ++e;
            continue;
        }
        out = {static_cast<std::uint64_t>(q), e};
        return true;
    }
    return false;
}

// The same digits by the C library's exact conversion, for any value.
TDigits18 Digits18Slow(long double magnitude) {
    char buf[64];
    const double asDouble = static_cast<double>(magnitude);
    std::to_chars_result res{};
    if (static_cast<long double>(asDouble) == magnitude) {
        res = std::to_chars(buf, buf + sizeof buf, asDouble, std::chars_format::scientific, kExactDigits - 1);
    } else {
        res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                            kExactDigits - 1);
    }
    TDigits18 out{0, 0};
    const char* p = buf;
    for (; p != res.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') out.digits = out.digits * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    int exp10 = 0;
    if (p != res.ptr) {
        ++p;  // 'e'
        bool negative = false;
        if (p != res.ptr && (*p == '+' || *p == '-')) negative = (*p++ == '-');
        std::from_chars(p, res.ptr, exp10);
        if (negative) exp10 = -exp10;
    }
    out.e = exp10 + 1;
    return out;
}

}  // namespace

std::string FloatToStr(long double value, const TFormatSettings& format) {
    std::string out;
    AppendFloat(out, value, format);
    return out;
}

namespace {

// The kShownDigits digits of 10^14 <= v < 10^15 into digits[0..14], in
// groups that do not wait for one another: 1 + 2 + 4 | 4 + 4.
//   314159265358979 -> "314159265358979"
void WriteShownDigits(std::uint64_t v, char* digits) {
    constexpr std::uint64_t kLast8 = 100000000;
    constexpr std::uint32_t kLast6 = 1000000;
    constexpr std::uint32_t kLast4 = 10000;
    const auto high = static_cast<std::uint32_t>(v / kLast8);  // seven digits
    const auto low = static_cast<std::uint32_t>(v % kLast8);   // eight digits
    const std::uint32_t highRest = high % kLast6;
    digits[0] = static_cast<char>('0' + high / kLast6);
    WriteTwoDigits(highRest / kLast4, digits + 1);
    WriteFourDigits(highRest % kLast4, digits + 3);
    WriteEightDigits(low, digits + 7);
}

// Longest text: sign, "0", the separator, three zeros and 15 digits; or a
// sign, a digit, the separator, 14 digits, "E-" and five exponent digits.
constexpr std::size_t kMaxSeparator = 8;
constexpr std::size_t kTextRoom = 48 + kMaxSeparator;

}  // namespace

void AppendFloat(std::string& out, long double value, const TFormatSettings& format) {
    if (format.places != kPlacesAsIs) {
        out += FixedPlacesText(value, format.places, format.decimalSeparator);
        return;
    }
    if (std::isnan(value)) {
        out += "NAN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-INF" : "INF";
        return;
    }
    if (value == 0.0L) {
        out += '0';
        return;
    }

    const long double magnitude = std::fabs(value);
    TDigits18 exact{};
    if (!Digits18Fast(magnitude, exact)) exact = Digits18Slow(magnitude);

    // Half-up to 15 digits; a carry out of the first digit turns 9.99... into
    // 1 and moves the exponent by one.
    constexpr std::uint64_t kDropped = 1000;                   // 10^(18 - 15)
    constexpr std::uint64_t kShownLimit = kPow10Digits / 100;  // 10^15
    std::uint64_t shownDigits = exact.digits / kDropped;
    int e = exact.e;
    if (exact.digits % kDropped >= kDropped / 2) ++shownDigits;
    if (shownDigits == kShownLimit) {
        shownDigits /= 10;
        ++e;
    }
    char digits[kShownDigits];
    WriteShownDigits(shownDigits, digits);
    int n = kShownDigits;
    while (n > 1 && digits[n - 1] == '0') --n;

    const std::string& sep = format.decimalSeparator;
    if (sep.size() > kMaxSeparator) {
        // A separator this long never comes from the program; build in place.
        std::string text = FloatToStr(value, TFormatSettings{"."});
        const std::size_t point = text.find('.');
        if (point != std::string::npos) text.replace(point, 1, sep);
        out += text;
        return;
    }

    // The text is put together in a buffer on the stack and appended once.
    char text[kTextRoom];
    char* p = text;
    if (value < 0) *p++ = '-';
    auto put = [&p](const char* from, std::size_t count) {
        std::memcpy(p, from, count);
        p += count;
    };
    auto putZeros = [&p](std::size_t count) {
        std::memset(p, '0', count);
        p += count;
    };

    // Counts of digits: n >= 1, and e > 0 where it is taken as one.
    const auto shown = static_cast<std::size_t>(n);
    if (e >= kFixedMinE && e <= kFixedMaxE) {
        if (e > 0) {
            const auto whole = static_cast<std::size_t>(e);
            if (shown <= whole) {
                put(digits, shown);
                putZeros(whole - shown);
            } else {
                put(digits, whole);
                put(sep.data(), sep.size());
                put(digits + whole, shown - whole);
            }
        } else {
            *p++ = '0';
            put(sep.data(), sep.size());
            putZeros(static_cast<std::size_t>(-e));
            put(digits, shown);
        }
    } else {
        *p++ = digits[0];
        if (shown > 1) {
            put(sep.data(), sep.size());
            put(digits + 1, shown - 1);
        }
        *p++ = 'E';
        p = std::to_chars(p, text + kTextRoom, e - 1).ptr;
    }
    out.append(text, static_cast<std::size_t>(p - text));
}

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

std::string IntToStr(long long value) {
    std::string out;
    AppendDecimal(out, value);
    return out;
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
