#include "exact/shown_number.hpp"

#include <cmath>

#include "exact/rounding.hpp"

namespace geomer {

namespace {

constexpr int kShownDigits = 15;

std::string Signed(bool negative, const TDecimal& magnitude, std::string_view separator) {
    std::string text = negative ? "-" : "";
    return text + ReportNumberText(magnitude, separator);
}

}  // namespace

std::string ShownText(const mpq_class& value, std::string_view separator) {
    if (sgn(value) == 0) return "0";
    const mpq_class magnitude = abs(value);
    return Signed(sgn(value) < 0, RoundDigits(LeadingDigits(magnitude), kShownDigits), separator);
}

std::optional<std::string> ShownText(const TInterval& value, std::string_view separator) {
    if (!value.IsBounded()) return std::nullopt;
    if (mpfr_zero_p(value.Lo()) != 0 && mpfr_zero_p(value.Hi()) != 0) return "0";
    const bool negative = value.IsNegative();
    if (!negative && !value.IsPositive()) return std::nullopt;
    TScratch lo(value.Precision());
    TScratch hi(value.Precision());
    // |value| between the magnitudes of its bounds, the nearer one first.
    mpfr_abs(lo, negative ? value.Hi() : value.Lo(), MPFR_RNDN);
    mpfr_abs(hi, negative ? value.Lo() : value.Hi(), MPFR_RNDN);
    const std::optional<TDecimal> digits = RoundBetween(LeadingDigits(lo), LeadingDigits(hi), kShownDigits);
    if (!digits) return std::nullopt;
    return Signed(negative, *digits, separator);
}

}  // namespace geomer
