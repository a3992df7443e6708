// Number text under fuzzing.
//
// The input is a text typed by a person.  Under each decimal separator
// ("," and "."):
//   - StrToFloat throws EConvertError or returns a value, nothing else;
//   - it accepts exactly the texts of the grammar, read here by a separate
//     small reader, and then returns the correctly rounded extended value
//     (a value beyond the extended range is rejected);
//   - a text without any separator character reads the same under both;
//   - ToDouble of the value overflows exactly when the value is beyond the
//     double range;
//   - FloatToStr of the value is a number text of at most 15 significant
//     digits that reads back within half a unit of its 15th digit, and it is
//     the text that the rule gives, worked out here the long way: the exact
//     value to 18 digits, half-up to 15, fixed or exponent notation.
// The round trip of doubles: for the double read from the text and for the
// double made of the first eight input bytes, when its shortest round-trip
// form has 15 or fewer significant digits, FloatToStr, StrToFloat and
// ToDouble give back the same double -- except where the text's extended
// value is a tie between two doubles (see CheckDoubleRoundTrip) -- and any
// finite double is written as the rule says.

#include <locale.h>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.hpp"
#include "numeric/extended.hpp"
#include "numeric/numtext.hpp"

using namespace geomer;

namespace {

locale_t CLocale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string Quote(std::string_view text, const std::string& sep) {
    std::string out = "text \"";
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out + "\" under \"" + sep + "\"";
}

// What a person's text means: nullopt when it is not a number text, else the
// value (an infinity when it lies beyond the extended range).
std::optional<long double> ReadReference(std::string_view t, std::string_view sep) {
    std::size_t i = 0;
    const std::size_t n = t.size();
    while (i < n && t[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    std::string digits;
    while (i < n && IsDigit(t[i])) digits += t[i++];
    std::string fraction;
    bool separator = false;
    if (t.substr(i, sep.size()) == sep) {
        separator = true;
        i += sep.size();
        while (i < n && IsDigit(t[i])) fraction += t[i++];
    }
    if (digits.empty() && fraction.empty() && !separator) return std::nullopt;
    long exponent = 0;
    if (i < n && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool expNegative = false;
        if (i < n && (t[i] == '+' || t[i] == '-')) expNegative = t[i++] == '-';
        if (i == n || !IsDigit(t[i])) return std::nullopt;
        while (i < n && IsDigit(t[i])) {
            if (exponent >= 500) return std::nullopt;  // a digit left over
            exponent = exponent * 10 + (t[i++] - '0');
        }
        if (expNegative) exponent = -exponent;
    }
    while (i < n && t[i] == ' ') ++i;
    if (i != n) return std::nullopt;

    std::string canonical = negative ? "-0" : "0";
    canonical += digits;
    canonical += '.';
    canonical += fraction;
    canonical += "0e";
    canonical += std::to_string(exponent);
    char* end = nullptr;
    const long double v = strtold_l(canonical.c_str(), &end, CLocale());
    FUZZ_REQUIRE(end == canonical.c_str() + canonical.size(), "reference reader: " + canonical);
    return v;
}

// Significant digits of the shortest text that reads back as d.
int ShortestDigits(double d) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    int count = 0;
    for (const char* p = buf; p != res.ptr && *p != 'e'; ++p) count += IsDigit(*p);
    return count;
}

// FloatToStr by its rule, without shortcuts: the exact value rounded to 18
// significant digits, these half-up to 15, trailing zeros dropped; fixed
// notation for -3 <= E <= 15 (value 0.d1d2... x 10^E), else exponent notation.
std::string RuleFloatToStr(long double v, const std::string& sep) {
    if (v == 0) return "0";
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 17);
    std::string digits;
    const char* p = buf;
    for (; p != res.ptr && *p != 'e'; ++p) {
        if (IsDigit(*p)) digits += *p;
    }
    FUZZ_REQUIRE(digits.size() == 18 && p != res.ptr, std::string(buf, res.ptr));
    // to_chars writes no terminator: read the exponent within its result.
    const std::string exponentText(p + 1, static_cast<const char*>(res.ptr));
    int e = std::atoi(exponentText.c_str()) + 1;
    std::string d = digits.substr(0, 15);
    if (digits[15] >= '5') {
        int i = 14;
        while (i >= 0 && d[i] == '9') d[i--] = '0';
        if (i >= 0) {
            ++d[i];
        } else {
            d = "1";
            ++e;
        }
    }
    while (d.size() > 1 && d.back() == '0') d.pop_back();
    const int n = static_cast<int>(d.size());
    std::string out = v < 0 ? "-" : "";
    if (e >= -3 && e <= 15) {
        if (e > 0) {
            out += n <= e ? d + std::string(e - n, '0') : d.substr(0, e) + sep + d.substr(e);
        } else {
            out += "0" + sep + std::string(-e, '0') + d;
        }
    } else {
        out += d.substr(0, 1);
        if (n > 1) out += sep + d.substr(1);
        out += "E" + std::to_string(e - 1);
    }
    return out;
}

void CheckRule(long double v, const std::string& sep) {
    if (!std::isfinite(v)) return;
    const std::string got = FloatToStr(v, TFormatSettings{sep});
    const std::string want = RuleFloatToStr(v, sep);
    char value[48];
    std::snprintf(value, sizeof value, "%.21Lg", v);
    FUZZ_REQUIRE(got == want,
                 std::string("FloatToStr(") + value + ") = \"" + got + "\", the rule gives \"" + want + "\"");
}

// FloatToStr's text must be a number text of at most 15 significant digits
// in the current notation: [-]digits[SEP digits][E[-]digits].
void CheckWrittenForm(const std::string& s, const std::string& sep, long double v) {
    const std::string what = "FloatToStr(" + std::to_string(static_cast<double>(v)) + ") = \"" + s + "\"";
    FUZZ_REQUIRE(!s.empty(), what);
    std::size_t i = 0;
    if (s[i] == '-') ++i;
    FUZZ_REQUIRE((s[0] == '-') == (v < 0) || s == "0", what);
    std::string sig;
    while (i < s.size() && IsDigit(s[i])) sig += s[i++];
    FUZZ_REQUIRE(!sig.empty(), what);
    if (s.compare(i, sep.size(), sep) == 0) {
        i += sep.size();
        const std::size_t before = sig.size();
        while (i < s.size() && IsDigit(s[i])) sig += s[i++];
        FUZZ_REQUIRE(sig.size() > before, what);
        FUZZ_REQUIRE(sig.back() != '0', what);  // no trailing zeros after the separator
    }
    if (i < s.size() && s[i] == 'E') {
        ++i;
        if (i < s.size() && s[i] == '-') ++i;
        FUZZ_REQUIRE(i < s.size() && s[i] != '0', what);
        while (i < s.size() && IsDigit(s[i])) ++i;
    }
    FUZZ_REQUIRE(i == s.size(), what);
    const std::size_t first = sig.find_first_not_of('0');
    const std::size_t last = sig.find_last_not_of('0');
    if (first != std::string::npos) FUZZ_REQUIRE(last - first + 1 <= 15, what);
}

// True when the extended value lies exactly halfway between two doubles.
bool IsDoubleTie(long double v) {
    const double a = static_cast<double>(v);
    if (static_cast<long double>(a) == v || !std::isfinite(a)) return false;
    const double b = std::nextafter(a, v < a ? -INFINITY : INFINITY);
    return (static_cast<long double>(a) + b) / 2 == v;
}

void CheckDoubleRoundTrip(double d, const std::string& sep) {
    if (!std::isfinite(d) || ShortestDigits(d) > 15) return;
    const TFormatSettings format{sep};
    const std::string s = FloatToStr(static_cast<long double>(d), format);
    long double read = 0;
    double back = 0;
    try {
        read = StrToFloat(s, format).Raw();
        back = ToDouble(Extended::FromRaw(read));
    } catch (const Exception& e) {
        FUZZ_REQUIRE(false, "\"" + s + "\" does not read back: " + e.Message());
    }
    char want[48];
    std::snprintf(want, sizeof want, "%.17g", d);
    if (d == 0) {
        FUZZ_REQUIRE(back == 0, std::string(want) + " -> \"" + s + "\"");
        return;
    }
    // The text is read to extended and only then rounded to a double.  When
    // the extended value is a tie between two doubles, that second rounding
    // (to even) may pick d's neighbour, as -5.02231691147072E-166 does; the
    // first rounding has been checked against the reference already.
    if (IsDoubleTie(read)) {
        FUZZ_REQUIRE(back == d || back == std::nextafter(d, read < d ? -INFINITY : INFINITY),
                     std::string(want) + " -> \"" + s + "\" (tie)");
        return;
    }
    FUZZ_REQUIRE(back == d && std::signbit(back) == std::signbit(d), std::string(want) + " -> \"" + s + "\"");
}

void CheckText(std::string_view text, const std::string& sep) {
    const TFormatSettings format{sep};
    const std::optional<long double> expected = ReadReference(text, sep);

    std::optional<Extended> got;
    try {
        got = StrToFloat(text, format);
    } catch (const EConvertError& e) {
        FUZZ_REQUIRE(!expected || std::isinf(*expected), Quote(text, sep) + " rejected: " + e.Message());
        FUZZ_REQUIRE(!e.Message().empty(), Quote(text, sep));
        return;
    }
    // Any other exception escapes and ends the run as a crash.
    FUZZ_REQUIRE(expected.has_value(), Quote(text, sep) + " accepted but is not a number text");
    FUZZ_REQUIRE(!std::isinf(*expected), Quote(text, sep) + " accepted beyond the extended range");
    const long double v = got->Raw();
    FUZZ_REQUIRE(v == *expected, Quote(text, sep) + ": value differs from the correctly rounded one");

    // Rounding to a double.
    std::optional<double> d;
    try {
        d = ToDouble(*got);
    } catch (const EOverflow&) {}
    FUZZ_REQUIRE(d.has_value() == !std::isinf(static_cast<double>(v)),
                 Quote(text, sep) + ": overflow of ToDouble");
    if (d) {
        FUZZ_REQUIRE(*d == static_cast<double>(v), Quote(text, sep));
        CheckDoubleRoundTrip(*d, sep);
    }

    // The written form of the extended value, and how close it reads back.
    CheckRule(v, sep);
    if (d) CheckRule(*d, sep);
    const std::string s = FloatToStr(*got, format);
    CheckWrittenForm(s, sep, v);
    long double back = 0;
    try {
        back = StrToFloat(s, format).Raw();
    } catch (const EConvertError&) {
        FUZZ_REQUIRE(false, Quote(text, sep) + ": its FloatToStr \"" + s + "\" does not read back");
    }
    if (std::fabs(v) >= LDBL_MIN) {
        FUZZ_REQUIRE(std::fabs(back - v) <= 5.01e-15L * std::fabs(v), Quote(text, sep) + " -> \"" + s + "\"");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::optional<long double> values[2];
    const char* separators[2] = {",", "."};
    for (int k = 0; k < 2; ++k) {
        CheckText(text, separators[k]);
        try {
            values[k] = StrToFloat(text, TFormatSettings{separators[k]}).Raw();
        } catch (const EConvertError&) {}
    }
    if (text.find(',') == std::string_view::npos && text.find('.') == std::string_view::npos) {
        FUZZ_REQUIRE(values[0].has_value() == values[1].has_value(), Quote(text, separators[1]));
        if (values[0]) FUZZ_REQUIRE(*values[0] == *values[1], Quote(text, separators[1]));
    }

    // Any double: the round trip under both separators.
    if (size >= 8) {
        geomer::fuzz::TByteReader reader(data, size);
        const double d = reader.RawDouble();
        for (const char* sep : separators) {
            CheckRule(d, sep);
            CheckDoubleRoundTrip(d, sep);
        }
    }
    return 0;
}
