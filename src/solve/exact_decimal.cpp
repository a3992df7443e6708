#include "solve/exact_decimal.hpp"

#include <string>

#include "numeric/errors.hpp"

namespace geomer {

namespace {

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

// The exponent is read until it reaches this value (as StrToFloat does).
constexpr int kExponentStop = 500;

// Beyond 10^kDecadeLimit a value is far outside the extended range.
constexpr long kDecadeLimit = 5000;

// From 10^kOverflowDecade on, a value may round to infinity in extended
// precision (the largest finite value is about 1.19e4932).
constexpr long kOverflowDecade = 4932;

// The smallest value that rounds to infinity in 80-bit extended: halfway
// between the largest finite value (2^64 - 1) * 2^16320 and 2^16384, which
// rounds to the even significand, that is upwards.
mpq_class ExtendedOverflowThreshold() {
    constexpr unsigned long kHalfwayShift = 16319;
    mpz_class threshold = 1;
    threshold <<= 65;
    threshold -= 1;
    threshold <<= kHalfwayShift;
    return mpq_class(threshold);
}

mpz_class PowerOfTen(unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

}  // namespace

mpq_class ReadExactDecimal(std::string_view text, std::string_view separator) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && text[i] == ' ') ++i;

    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) negative = (text[i++] == '-');

    const std::size_t intBegin = i;
    while (i < size && IsDigit(text[i])) ++i;
    const std::size_t intEnd = i;

    bool hasSep = false;
    std::size_t fracBegin = i;
    std::size_t fracEnd = i;
    if (!separator.empty() && text.substr(i, separator.size()) == separator) {
        hasSep = true;
        i += separator.size();
        fracBegin = i;
        while (i < size && IsDigit(text[i])) ++i;
        fracEnd = i;
    }
    if (intEnd == intBegin && fracEnd == fracBegin && !hasSep) ThrowNotANumber(text);

    long exponent = 0;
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

    // The significant digits as one integer D; the value is D x 10^scale.
    std::string mantissa;
    mantissa.reserve(intEnd - intBegin + fracEnd - fracBegin);
    mantissa.append(text.substr(intBegin, intEnd - intBegin));
    mantissa.append(text.substr(fracBegin, fracEnd - fracBegin));
    long scale = exponent - static_cast<long>(fracEnd - fracBegin);

    std::size_t first = 0;
    while (first < mantissa.size() && mantissa[first] == '0') ++first;
    std::size_t last = mantissa.size();
    while (last > first && mantissa[last - 1] == '0') --last;
    if (first == last) return mpq_class(0);
    scale += static_cast<long>(mantissa.size() - last);

    const long digitCount = static_cast<long>(last - first);
    const long decade = digitCount - 1 + scale;
    if (decade > kDecadeLimit) ThrowNotANumber(text);

    mpq_class value(mpz_class(mantissa.substr(first, last - first), 10));
    if (scale >= 0) {
        value *= PowerOfTen(static_cast<unsigned long>(scale));
    } else {
        value /= PowerOfTen(static_cast<unsigned long>(-scale));
    }
    if (decade >= kOverflowDecade && value >= ExtendedOverflowThreshold()) ThrowNotANumber(text);
    if (negative) value = -value;
    return value;
}

}  // namespace geomer
