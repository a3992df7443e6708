// Typed numbers: reading, exact values and the exact decisions on them,
// first in 128-bit integers over one power of ten (typed decimals of a few
// digits, as most are), else in rationals.

#include "geometry/typed_input.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "numeric/errors.hpp"
#include "numeric/extended.hpp"

namespace geomer {

namespace {

// The double a text reads as is the decimal rounded to 80 bits and then to
// 53: within 2^-53 + 2^-64 of it relatively, and within half the least
// subnormal where it leaves the normal doubles; the 80-bit reading within
// 2^-64 of it, and half the least 80-bit subnormal.  A little more is
// allowed for each.
constexpr long double kReadingShare = 0x1p-53L * (1 + 0x1p-10L);
constexpr long double kReadingFloor = 0x1p-1074L;
constexpr long double kExtendedShare = 0x1p-64L * (1 + 0x1p-10L);
constexpr long double kExtendedFloor = LDBL_TRUE_MIN;

constexpr std::size_t kMostSmallDigits = 18;  // a digit string that fits 64 bits
constexpr int kSmallIntegerBits = 61;
constexpr long long kMostExactPower = 27;  // 5^27 < 2^63
constexpr long long kMostWholePower = 27;  // 10^18 x 5^27 < 2^127

std::uint64_t DigitsValue(const std::string& digits) {
    std::uint64_t x = 0;
    for (const char c : digits) x = x * 10 + static_cast<std::uint64_t>(c - '0');
    return x;
}

// Whether the decimal D x 10^k has a significand of at most `bits` bits,
// where that is quick to tell (D of at most 18 digits, |k| small); false
// where it cannot tell (the bound then covers it).  A decimal that the
// format holds (within its exponent range) reads as itself.
//   "0,375", 53 -> true;  "1E20", 53 -> true (5^20 fits);  "0,1", 64 -> false
bool DecimalFits(const TTypedNumber& n, int bits) {
    if (n.digits.empty()) return true;
    if (n.digits.size() > kMostSmallDigits) return false;
    TInt128 m = DigitsValue(n.digits);
    if (n.scale >= 0) {
        if (n.scale > kMostWholePower) return false;
        for (long long i = 0; i < n.scale; ++i) m *= 5;
    } else {
        if (-n.scale > kMostExactPower) return false;
        TInt128 five = 1;
        for (long long i = 0; i < -n.scale; ++i) five *= 5;
        if (m % five != 0) return false;
        m /= five;
    }
    // m x 2^k: held when the odd part of m has at most `bits` bits.
    while (m % 2 == 0) m /= 2;
    return m < (TInt128{1} << bits);
}

mpz_class PowerOfTen(unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

// The numbers as 128-bit integers X_i over one power of ten, each below
// 2^61 in magnitude; nullopt where one was not typed, has more digits than
// fit, or the common scale takes it beyond.
template <std::size_t N>
std::optional<std::array<TInt128, N>> SmallIntegers(std::span<const TTypedNumber, N> numbers,
                                                    long long* scale = nullptr) {
    long long common = 0;
    bool any = false;
    for (const TTypedNumber& n : numbers) {
        if (n.binary || n.digits.size() > kMostSmallDigits) return std::nullopt;
        if (n.digits.empty()) continue;
        common = any ? std::min(common, n.scale) : n.scale;
        any = true;
    }
    constexpr TInt128 kLimit = TInt128{1} << kSmallIntegerBits;
    std::array<TInt128, N> x{};
    for (std::size_t i = 0; i < N; ++i) {
        const TTypedNumber& n = numbers[i];
        if (n.digits.empty()) continue;
        TInt128 v = DigitsValue(n.digits);
        for (long long k = common; k < n.scale; ++k) {
            v *= 10;
            if (v >= kLimit) return std::nullopt;
        }
        if (v >= kLimit) return std::nullopt;
        x[i] = n.negative ? -v : v;
    }
    if (scale != nullptr) *scale = common;
    return x;
}

}  // namespace

TTypedNumber TTypedNumber::OfDouble(double v) {
    TTypedNumber n;
    n.value = v;
    n.extended = v;
    n.binary = true;
    return n;
}

std::optional<TTypedNumber> ReadTypedNumber(std::string_view text, const TFormatSettings& format) {
    const std::optional<TNumberText> scanned = ScanNumberText(text, format.decimalSeparator);
    if (!scanned) return std::nullopt;
    Extended read;
    try {
        read = ScannedValue(*scanned, text);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
    TTypedNumber n;
    n.extended = read.Raw();
    n.value = ToDouble(read);
    if (!scanned->IsZero()) {
        n.negative = scanned->negative;
        n.digits.reserve(scanned->DigitCount());
        n.digits.append(scanned->wholeDigits);
        n.digits.append(scanned->fractionDigits);
        n.scale = scanned->scale;
    }
    // The exponent ranges: a double's 10^-307 .. 10^308, an extended's far wider.
    constexpr long long kNormalDoubleDecades = 300;
    const bool moderate = n.digits.empty() || std::llabs(scanned->Decade()) < kNormalDoubleDecades;
    if (!moderate || !DecimalFits(n, DBL_MANT_DIG)) {
        n.error = std::fabs(static_cast<long double>(n.value)) * kReadingShare + kReadingFloor;
    }
    if (!moderate || !DecimalFits(n, LDBL_MANT_DIG)) {
        n.extendedError = std::fabs(n.extended) * kExtendedShare + kExtendedFloor;
    }
    return n;
}

mpq_class ExactValue(const TTypedNumber& n) {
    if (n.binary) return mpq_class(n.value);
    if (n.digits.empty()) return mpq_class(0);
    mpq_class value{mpz_class(n.digits, 10)};
    if (n.scale >= 0) {
        value *= PowerOfTen(static_cast<unsigned long>(n.scale));
    } else {
        value /= PowerOfTen(static_cast<unsigned long>(-n.scale));
    }
    if (n.negative) value = -value;
    return value;
}

TCommonIntegers CommonIntegers(const TTypedNumber* numbers, std::size_t count) {
    TCommonIntegers r;
    // Typed decimals: integers over the power of ten of the finest digit,
    // with no rationals formed.
    const bool typed = std::none_of(numbers, numbers + count, [](const TTypedNumber& n) { return n.binary; });
    if (typed) {
        long long finest = 0;
        bool any = false;
        for (std::size_t i = 0; i < count; ++i) {
            if (numbers[i].digits.empty()) continue;
            finest = any ? std::min(finest, numbers[i].scale) : numbers[i].scale;
            any = true;
        }
        const long long common = std::min(finest, 0LL);
        for (std::size_t i = 0; i < count; ++i) {
            const TTypedNumber& n = numbers[i];
            if (n.digits.empty()) {
                r.integers[i] = 0;
                continue;
            }
            r.integers[i] = mpz_class(n.digits, 10);
            r.integers[i] *= PowerOfTen(static_cast<unsigned long>(n.scale - common));
            if (n.negative) r.integers[i] = -r.integers[i];
        }
        r.denominator = PowerOfTen(static_cast<unsigned long>(-common));
        return r;
    }
    std::array<mpq_class, 6> values;
    r.denominator = 1;
    for (std::size_t i = 0; i < count; ++i) {
        values[i] = ExactValue(numbers[i]);
        mpz_lcm(r.denominator.get_mpz_t(), r.denominator.get_mpz_t(), values[i].get_den_mpz_t());
    }
    for (std::size_t i = 0; i < count; ++i) {
        r.integers[i] = values[i].get_num() * (r.denominator / values[i].get_den());
    }
    return r;
}

std::optional<TSmallIntegers> SmallCommonIntegers(std::span<const TTypedNumber, 6> numbers) {
    TSmallIntegers r;
    const auto x = SmallIntegers(numbers, &r.scale);
    if (!x) return std::nullopt;
    r.integers = *x;
    return r;
}

bool VerticesCollinear(std::span<const TTypedNumber, 6> v) {
    if (const auto x = SmallIntegers(v)) {
        const auto& [x1, y1, x2, y2, x3, y3] = *x;
        return (x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1) == 0;
    }
    const TCommonIntegers c = CommonIntegers(v.data(), v.size());
    const auto& x = c.integers;
    return sgn(mpz_class((x[2] - x[0]) * (x[5] - x[1]) - (x[3] - x[1]) * (x[4] - x[0]))) == 0;
}

bool SidesFormTriangle(std::span<const TTypedNumber, 3> s) {
    if (const auto x = SmallIntegers(s)) {
        const auto& [a, b, c] = *x;
        return b + c > a && a + c > b && a + b > c;
    }
    const TCommonIntegers c = CommonIntegers(s.data(), s.size());
    const auto& x = c.integers;
    return x[1] + x[2] > x[0] && x[0] + x[2] > x[1] && x[0] + x[1] > x[2];
}

namespace {

// Whether the typed number is a whole multiple of `step`: nullopt where the
// digits are too many to tell in machine integers.
std::optional<bool> WholeMultipleOf(const TTypedNumber& n, int step) {
    if (n.binary || n.digits.size() > kMostSmallDigits) return std::nullopt;
    if (n.digits.empty()) return true;
    // The digits end in a non-zero digit: a negative scale leaves a fraction.
    if (n.scale < 0) return false;
    if (n.scale > static_cast<long long>(kMostSmallDigits)) return std::nullopt;
    TInt128 x = DigitsValue(n.digits);
    for (long long i = 0; i < n.scale; ++i) x *= 10;
    return x % step == 0;
}

constexpr int kStraightDegrees = 180;
constexpr int kNivenStepDegrees = 30;

}  // namespace

bool TrigMayBeRational(const TTypedNumber& angle, TAngleUnit unit) {
    if (unit == TAngleUnit::Radians) return angle.digits.empty() && !angle.binary;
    return WholeMultipleOf(angle, kNivenStepDegrees).value_or(true);
}

bool AngleIsStraight(const TTypedNumber& angle, TAngleUnit unit) {
    if (unit == TAngleUnit::Degrees) {
        if (const std::optional<bool> whole = WholeMultipleOf(angle, kStraightDegrees)) return *whole;
    }
    const mpq_class value = ExactValue(angle);
    if (sgn(value) == 0) return true;
    if (unit == TAngleUnit::Radians) return false;
    const mpq_class turns = value / kStraightDegrees;
    return turns.get_den() == 1;
}

}  // namespace geomer
