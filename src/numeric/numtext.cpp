#include "numeric/numtext.hpp"

#include <locale.h>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>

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

// Digits before the exponent of a to_chars scientific text: "1.25e-07" -> 3.
int SignificantDigits(const char* begin, const char* end) {
    int count = 0;
    for (const char* p = begin; p != end && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') ++count;
    }
    return count;
}

}  // namespace

std::string FloatToStr(long double value, const TFormatSettings& format) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0.0L) return "0";

    // Correctly rounded to 18 significant digits: d.ddddddddddddddddde[+-]x.
    // to_chars ignores the C library's locale, but the digits are picked out
    // one by one anyway so that no separator is assumed.
    //
    // Most values written are normal doubles (stored results).  When the shortest
    // text that reads back to such a double has at most 15 digits, those
    // digits are the answer: the double lies within 0.12 units of the 15th
    // digit of them, so rounding its exact value to 18 digits and then half-up
    // to 15 lands on them again.  Other values take the exact 18-digit route.
    char buf[64];
    const long double magnitude = std::fabs(value);
    const double asDouble = static_cast<double>(magnitude);
    std::to_chars_result res{};
    if (static_cast<long double>(asDouble) == magnitude && asDouble >= DBL_MIN) {
        res = std::to_chars(buf, buf + sizeof buf, asDouble, std::chars_format::scientific);
        if (SignificantDigits(buf, res.ptr) > kShownDigits) {
            res = std::to_chars(buf, buf + sizeof buf, asDouble, std::chars_format::scientific,
                                kExactDigits - 1);
        }
    } else {
        res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                            kExactDigits - 1);
    }
    const char* p = buf;
    const char* const end = res.ptr;
    char digits[kExactDigits + 1];
    int count = 0;
    for (; p != end && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9' && count < kExactDigits) digits[count++] = *p;
    }
    int exp10 = 0;
    if (p != end) {
        ++p;  // 'e'
        bool negative = false;
        if (p != end && (*p == '+' || *p == '-')) negative = (*p++ == '-');
        std::from_chars(p, end, exp10);
        if (negative) exp10 = -exp10;
    }
    // The value is d1.d2... x 10^exp10 = 0.d1d2... x 10^E.
    int e = exp10 + 1;

    // Half-up to 15 digits on the decimal string; a carry out of the first
    // digit turns 9.99... into 1 and moves the exponent by one.
    int n = count < kShownDigits ? count : kShownDigits;
    if (count > kShownDigits && digits[kShownDigits] >= '5') {
        int i = kShownDigits - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';
            n = 1;
            ++e;
        }
    }
    while (n > 1 && digits[n - 1] == '0') --n;

    const std::string& sep = format.decimalSeparator;
    std::string out;
    out.reserve(32);
    if (value < 0) out += '-';

    // Both are showns of digits here: n >= 1, and e > 0 where it showns.
    const auto shown = static_cast<std::size_t>(n);
    if (e >= kFixedMinE && e <= kFixedMaxE) {
        if (e > 0) {
            const auto whole = static_cast<std::size_t>(e);
            if (shown <= whole) {
                out.append(digits, shown);
                out.append(whole - shown, '0');
            } else {
                out.append(digits, whole);
                out += sep;
                out.append(digits + whole, shown - whole);
            }
        } else {
            out += '0';
            out += sep;
            out.append(static_cast<std::size_t>(-e), '0');
            out.append(digits, shown);
        }
    } else {
        out += digits[0];
        if (shown > 1) {
            out += sep;
            out.append(digits + 1, shown - 1);
        }
        out += 'E';
        AppendDecimal(out, e - 1);
    }
    return out;
}

namespace {

// The "C" locale for strtold_l, made once; the process locale may name a
// comma as decimal point.
locale_t CLocale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

[[noreturn]] void ThrowNotANumber(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message.append(text);
    message += "' is not a valid floating point value";
    throw EConvertError(std::move(message));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The exponent is read until it reaches this value.
constexpr int kExponentStop = 500;

// A value of 10^k with k beyond this is far outside the extended range
// (about 3.6e-4951 to 1.2e4932), so it is decided without conversion.
constexpr long long kDecadeLimit = 5000;

}  // namespace

Extended StrToFloat(std::string_view text, const TFormatSettings& format) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && text[i] == ' ') ++i;

    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) negative = (text[i++] == '-');

    const std::size_t intBegin = i;
    while (i < size && IsDigit(text[i])) ++i;
    const std::size_t intEnd = i;

    const std::string& sep = format.decimalSeparator;
    bool hasSep = false;
    std::size_t fracBegin = i;
    std::size_t fracEnd = i;
    if (!sep.empty() && text.substr(i, sep.size()) == sep) {
        hasSep = true;
        i += sep.size();
        fracBegin = i;
        while (i < size && IsDigit(text[i])) ++i;
        fracEnd = i;
    }
    if (intEnd == intBegin && fracEnd == fracBegin && !hasSep) ThrowNotANumber(text);

    int exponent = 0;
    if (i < size && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool expNegative = false;
        if (i < size && (text[i] == '+' || text[i] == '-')) expNegative = (text[i++] == '-');
        if (i >= size || !IsDigit(text[i])) ThrowNotANumber(text);
        while (i < size && IsDigit(text[i]) && exponent < kExponentStop) {
            exponent = exponent * 10 + (text[i++] - '0');
        }
        if (expNegative) exponent = -exponent;
    }

    while (i < size && text[i] == ' ') ++i;
    if (i != size) ThrowNotANumber(text);

    // Significant digits of the mantissa, as one integer D, with the value
    // D x 10^scale.  Leading and trailing zeros carry no information.
    std::string mantissa;
    mantissa.reserve(intEnd - intBegin + fracEnd - fracBegin);
    mantissa.append(text.substr(intBegin, intEnd - intBegin));
    mantissa.append(text.substr(fracBegin, fracEnd - fracBegin));
    long long scale = static_cast<long long>(exponent) - static_cast<long long>(fracEnd - fracBegin);

    std::size_t first = 0;
    while (first < mantissa.size() && mantissa[first] == '0') ++first;
    std::size_t last = mantissa.size();
    while (last > first && mantissa[last - 1] == '0') --last;
    scale += static_cast<long long>(mantissa.size() - last);

    const long double zero = negative ? -0.0L : 0.0L;
    if (first == last) return Extended::FromRaw(zero);

    // The value lies in [10^decade, 10^(decade+1)).
    const long long digitCount = static_cast<long long>(last - first);
    const long long decade = digitCount - 1 + scale;
    if (decade > kDecadeLimit) ThrowNotANumber(text);
    if (decade < -kDecadeLimit) return Extended::FromRaw(zero);

    // Canonical ASCII text for a correctly rounded conversion.
    std::string canonical;
    canonical.reserve(static_cast<std::size_t>(digitCount) + 24);
    if (negative) canonical += '-';
    canonical.append(mantissa, first, last - first);
    canonical += 'e';
    AppendDecimal(canonical, scale);

    char* parsedEnd = nullptr;
    const long double value = strtold_l(canonical.c_str(), &parsedEnd, CLocale());
    if (parsedEnd != canonical.c_str() + canonical.size() || std::isinf(value) || std::isnan(value)) {
        ThrowNotANumber(text);
    }
    return Extended::FromRaw(value);
}

std::string IntToStr(long long value) {
    std::string out;
    AppendDecimal(out, value);
    return out;
}

}  // namespace geomer
