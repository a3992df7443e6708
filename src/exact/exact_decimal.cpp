#include "exact/exact_decimal.hpp"

#include <optional>
#include <string>

#include "numeric/errors.hpp"

namespace geomer {

namespace {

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
    const std::optional<TNumberText> number = ScanNumberText(text, separator);
    if (!number) ThrowNotANumber(text);
    if (number->IsZero()) return mpq_class(0);

    std::string digits;
    digits.reserve(number->DigitCount());
    digits.append(number->wholeDigits);
    digits.append(number->fractionDigits);
    mpq_class value{mpz_class(digits, 10)};
    const long long scale = number->scale;
    if (scale >= 0) {
        value *= PowerOfTen(static_cast<unsigned long>(scale));
    } else {
        value /= PowerOfTen(static_cast<unsigned long>(-scale));
    }
    if (number->Decade() >= kOverflowDecade && value >= ExtendedOverflowThreshold()) ThrowNotANumber(text);
    if (number->negative) value = -value;
    return value;
}

mpq_class ReadBoundedDecimal(std::string_view text, std::string_view separator) {
    const std::optional<TNumberText> number = ScanNumberText(text, separator);
    if (number && !number->IsZero()) {
        if (number->DigitCount() > kMaxExactDigits) {
            throw EConvertError("'" + ShortQuote(text) + "' has more than " +
                                std::to_string(kMaxExactDigits) + " significant digits");
        }
        if (number->Decade() < kMinExactDecade) {
            throw EConvertError("'" + ShortQuote(text) + "' is below 1E" + std::to_string(kMinExactDecade));
        }
    }
    return ReadExactDecimal(text, separator);
}

}  // namespace geomer
