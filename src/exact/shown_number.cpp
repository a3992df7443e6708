/*
 * Rounds exact values and enclosures to 15-digit text and does exact arithmetic on the numbers so
 * shown. A TShownValue is in one of two states: a decimal FUnits x 10^FExponent, or, once FDecimal
 * is false, the rational FRational. Each operator tries overflow-checked 128-bit integers where
 * its operands allow it and otherwise works on Rational(), whose result stays rational until
 * Rounded makes a decimal of it again. Decimal results pass through Trim, and both Text and
 * Rounded take their digits from RoundedDigits, so the text and the value agree.
 */
#include "exact/shown_number.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "exact/exact_decimal.hpp"
#include "exact/rounding.hpp"

namespace geomer {

namespace {

// FromDigits gathers this many digits in a 64-bit integer, which has room for any 18 digits but
// not for any 19.
constexpr int kShownDigits = 15;
// An exponent this long is no shown number's: the text goes to ReadExactDecimal.
constexpr long kOverflowExponent = 100000;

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
    // Only an enclosure that is exactly the point 0 is told as "0"; one that merely holds 0 among
    // other numbers fails the sign test below and gives nullopt.
    if (mpfr_zero_p(value.Lo()) != 0 && mpfr_zero_p(value.Hi()) != 0) return "0";
    const bool negative = value.IsNegative();
    if (!negative && !value.IsPositive()) return std::nullopt;
    TScratch lo(value.Precision());
    TScratch hi(value.Precision());
    // |value| between the magnitudes of its bounds, the nearer one first.
    mpfr_abs(lo, negative ? value.Hi() : value.Lo(), MPFR_RNDN);
    // The bounds swap roles below zero: [-3, -2] gives lo = 2 from Hi and hi = 3 from Lo, so lo <=
    // hi holds for RoundBetween.
    mpfr_abs(hi, negative ? value.Lo() : value.Hi(), MPFR_RNDN);
    const std::optional<TDecimal> digits = RoundBetween(LeadingDigits(lo), LeadingDigits(hi), kShownDigits);
    if (!digits) return std::nullopt;
    return Signed(negative, *digits, separator);
}

namespace {

__extension__ typedef __int128 TWide;
__extension__ typedef unsigned __int128 TUwide;

// 10^0 ... 10^38, the powers of ten a 128-bit integer holds.
constexpr int kWidePowers = 39;
// Filled at compile time. 2^127 is about 1.7 x 10^38, so a further entry would overflow TWide.
constexpr std::array<TWide, kWidePowers> kPowersOfTen = [] {
    std::array<TWide, kWidePowers> powers{};
    powers[0] = 1;
    for (std::size_t n = 1; n < powers.size(); ++n) powers[n] = powers[n - 1] * 10;
    return powers;
}();

// x · 10^n, or false where it does not fit.
bool Scaled(TWide x, long n, TWide& out) {
    // A power outside the table is refused even for x = 0; the caller then takes the rational
    // route, which gives the same value. When the product overflows, `out` holds a wrapped number
    // and must not be used.
    if (n < 0 || n >= kWidePowers) return false;
    return !__builtin_mul_overflow(x, kPowersOfTen[static_cast<std::size_t>(n)], &out);
}

mpz_class WideInteger(TWide x) {
    constexpr TWide kSmall = std::numeric_limits<long>::max();
    if (x <= kSmall && x >= -kSmall) return mpz_class(static_cast<long>(x));
    const bool negative = x < 0;
    // Negated as unsigned, because -x would overflow for the lowest TWide, -2^127. The magnitude
    // then goes into the integer as two 64-bit halves: 2^64 + 5 is 1, shifted left by 64, plus 5.
    TUwide magnitude = negative ? TUwide(0) - static_cast<TUwide>(x) : static_cast<TUwide>(x);
    constexpr int kHalf = 64;
    mpz_class z(static_cast<unsigned long>(static_cast<std::uint64_t>(magnitude >> kHalf)));
    z <<= kHalf;
    z += mpz_class(static_cast<unsigned long>(static_cast<std::uint64_t>(magnitude)));
    return negative ? mpz_class(-z) : z;
}

// The decimal digits of x: at most two 128-bit divisions, the rest in 64 bits.
std::string WideDigits(TUwide x) {
    constexpr std::uint64_t kChunk = 10000000000000000000ULL;  // 10^19
    constexpr int kChunkDigits = 19;
    std::array<char, 48> buffer{};
    char* end = buffer.data() + buffer.size();
    std::vector<std::uint64_t> chunks;
    // Splits off the lowest 19 digits each time, so the chunks come out last first and are read
    // back in reverse. What remains is below 10^19 and fits 64 bits.
    while (x >= kChunk) {
        chunks.push_back(static_cast<std::uint64_t>(x % kChunk));
        x /= kChunk;
    }
    std::string digits = std::to_string(static_cast<std::uint64_t>(x));
    for (auto chunk = chunks.rbegin(); chunk != chunks.rend(); ++chunk) {
        const auto written = std::to_chars(buffer.data(), end, *chunk);
        const auto length = static_cast<std::size_t>(written.ptr - buffer.data());
        // Inner chunks need their leading zeros back: 10^19 + 5 is the chunk 5 under a leading 1,
        // written as "1", eighteen zeros and "5".
        digits.append(static_cast<std::size_t>(kChunkDigits) - length, '0');
        digits.append(buffer.data(), length);
    }
    return digits;
}

// The digits of a shown number's text read into 64 bits: units x 10^exponent.
constexpr std::size_t kMaxScanDigits = 18;
// Any 18 digits fit `units`. With more, `units` no longer holds the number, so `digits` must be
// checked before it is used.
struct TDigitScan {
    std::int64_t units = 0;
    long exponent = 0;
    std::size_t digits = 0;  // significant ones; past kMaxScanDigits only counted
    bool any = false;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A run of digits from `i` on; in the fraction (`fraction`) each lowers the
// exponent.
void ScanDigits(std::string_view text, std::size_t& i, bool fraction, TDigitScan& scan) {
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        scan.any = true;
        // Counted before leading zeros are skipped, since they still set the place: "0,05" ends
        // with units 5 and exponent -2. Those zeros do not use up the 18 digits.
        if (fraction) --scan.exponent;
        if (scan.units == 0 && text[i] == '0') continue;
        if (++scan.digits <= kMaxScanDigits) scan.units = scan.units * 10 + (text[i] - '0');
    }
}

// "E[-]digits" at `i`, added to the exponent; false where no digit follows
// or the exponent is longer than a shown number's.
bool ScanExponent(std::string_view text, std::size_t& i, long& exponent) {
    ++i;
    const bool below = i < text.size() && text[i] == '-';
    if (below) ++i;
    const std::size_t first = i;
    long e = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        // Tested before each digit is added, so e never passes 999999 and cannot overflow however
        // long the text is.
        if (e >= kOverflowExponent) return false;
        e = e * 10 + (text[i] - '0');
    }
    exponent += below ? -e : e;
    return i > first;
}

mpq_class PowerOfTenRational(long n) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(n < 0 ? -n : n));
    // 1 / 10^n is already in lowest terms, so it needs no canonicalize().
    return n >= 0 ? mpq_class(power) : mpq_class(1, power);
}

}  // namespace

TShownValue::TShownValue(long value) : FUnits(value) {
    Trim();
}

// Kept as a rational even when it is a whole number. It must come in lowest terms, as GMP's
// arithmetic expects.
TShownValue::TShownValue(const mpq_class& value) : FDecimal(false), FRational(value) {}

TShownValue TShownValue::Read(std::string_view text, std::string_view separator) {
    // The report's own style, which every shown number has: [-]digits[SEP digits][E[-]digits].
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++i;
    TDigitScan scan;
    ScanDigits(text, i, false, scan);
    // An empty separator would match at any place, so it is ruled out first.
    if (!separator.empty() && text.substr(i).starts_with(separator)) {
        i += separator.size();
        ScanDigits(text, i, true, scan);
    }
    bool read = scan.any && scan.digits <= kMaxScanDigits;
    if (read && i < text.size() && text[i] == 'E') read = ScanExponent(text, i, scan.exponent);
    // Anything the quick scan did not take in full is read again from its first character: no
    // digits, over 18 significant ones, a refused exponent or characters left over.
    if (!read || i != text.size()) return TShownValue(ReadExactDecimal(text, separator));
    TShownValue out;
    // "-1,5E-7" under a comma scans to units 15 and exponent -1 - 7 = -8, kept as -15 x 10^-8.
    out.FUnits = negative ? -scan.units : scan.units;
    out.FExponent = scan.exponent;
    out.Trim();
    return out;
}

// Leaves units that do not end in 0, which keeps room before 128 bits overflow and lets operator/
// know 20 as 2 x 10^1.
void TShownValue::Trim() {
    if (!FDecimal) return;
    // Zero is divisible by 10 without end, so the loops below would never stop on it.
    if (FUnits == 0) {
        FExponent = 0;
        return;
    }
    // In 64 bits where the units fit, as they mostly do.
    constexpr TWide kSmall = std::numeric_limits<std::int64_t>::max();
    if (FUnits <= kSmall && FUnits >= -kSmall) {
        auto units = static_cast<std::int64_t>(FUnits);
        while (units % 10 == 0) {
            units /= 10;
            ++FExponent;
        }
        FUnits = units;
        return;
    }
    while (FUnits % 10 == 0) {
        FUnits /= 10;
        ++FExponent;
    }
}

int TShownValue::Sign() const {
    if (!FDecimal) return sgn(FRational);
    return FUnits > 0 ? 1 : FUnits < 0 ? -1 : 0;
}

mpq_class TShownValue::Rational() const {
    if (!FDecimal) return FRational;
    return mpq_class(WideInteger(FUnits)) * PowerOfTenRational(FExponent);
}

// The rational branch passes through a double and so carries fewer digits than the decimal one.
long double TShownValue::Approximate() const {
    if (!FDecimal) return FRational.get_d();
    constexpr long double kTen = 10;
    return static_cast<long double>(FUnits) * std::pow(kTen, static_cast<long double>(FExponent));
}

TShownValue operator+(const TShownValue& a, const TShownValue& b) {
    if (a.FDecimal && b.FDecimal) {
        // Both operands are brought to the smaller exponent, so neither shift is negative: 1,5 + 2
        // is 15 + 20 = 35 at exponent -1.
        const long e = std::min(a.FExponent, b.FExponent);
        TShownValue::TWide x = 0;
        TShownValue::TWide y = 0;
        TShownValue sum;
        if (Scaled(a.FUnits, a.FExponent - e, x) && Scaled(b.FUnits, b.FExponent - e, y) &&
            !__builtin_add_overflow(x, y, &sum.FUnits)) {
            sum.FExponent = e;
            sum.Trim();
            return sum;
        }
    }
    // Also taken by two decimals too far apart in size: 1E50 + 1 would need 10^50, beyond the
    // table.
    return TShownValue(a.Rational() + b.Rational());
}

TShownValue operator-(const TShownValue& a, const TShownValue& b) {
    // Only b has to be a decimal here; the sum handles a rational a. The header's < and == rest on
    // the sign of this difference, so it must be exact.
    if (b.FDecimal) {
        TShownValue negated = b;
        negated.FUnits = -b.FUnits;
        return a + negated;
    }
    return TShownValue(a.Rational() - b.Rational());
}

TShownValue operator*(const TShownValue& a, const TShownValue& b) {
    if (a.FDecimal && b.FDecimal) {
        TShownValue product;
        if (!__builtin_mul_overflow(a.FUnits, b.FUnits, &product.FUnits)) {
            // Units multiply and exponents add: 2,4 x 2,4 is 24 x 24 = 576 at exponent -1 - 1 =
            // -2.
            product.FExponent = a.FExponent + b.FExponent;
            product.Trim();
            return product;
        }
    }
    return TShownValue(a.Rational() * b.Rational());
}

TShownValue operator/(const TShownValue& a, const TShownValue& b) {
    // Halving stays a decimal: x / 2 = 5·x / 10.
    constexpr TShownValue::TWide kTwo = 2;
    constexpr TShownValue::TWide kFive = 5;
    // Covers 2 times any power of ten, as Eb enters the exponent: 3 / 2 gives 15 at exponent -1,
    // and 3 / 20 gives 15 at exponent -2.
    if (a.FDecimal && b.FDecimal && b.FUnits == kTwo) {
        TShownValue half;
        if (!__builtin_mul_overflow(a.FUnits, kFive, &half.FUnits)) {
            half.FExponent = a.FExponent - b.FExponent - 1;
            half.Trim();
            return half;
        }
    }
    if (a.FDecimal && b.FDecimal) {
        // Ua·10^Ea / (Ub·10^Eb): one rational, put in lowest terms once.
        mpq_class quotient;
        mpz_class numerator = WideInteger(a.FUnits);
        mpz_class denominator = WideInteger(b.FUnits);
        // The powers of ten cancel to one, put on whichever side keeps it whole: 1,5 / 0,25 has
        // shift -1 + 2 = 1, so 150 / 25, reduced to 6.
        const long shift = a.FExponent - b.FExponent;
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(shift < 0 ? -shift : shift));
        if (shift >= 0) {
            numerator *= power;
        } else {
            denominator *= power;
        }
        if (denominator < 0) {
            numerator = -numerator;
            denominator = -denominator;
        }
        // Swapping hands the big integers over without copying them. A fraction set by its parts
        // must be canonicalized before it is used in arithmetic.
        mpz_swap(quotient.get_num_mpz_t(), numerator.get_mpz_t());
        mpz_swap(quotient.get_den_mpz_t(), denominator.get_mpz_t());
        quotient.canonicalize();
        return TShownValue(quotient);
    }
    return TShownValue(a.Rational() / b.Rational());
}

// Called for nonzero values only, as Text and Rounded answer zero themselves.
TDecimal TShownValue::RoundedDigits() const {
    if (!FDecimal) return RoundDigits(LeadingDigits(abs(FRational)), kShownDigits);
    const TUwide magnitude =
            FUnits < 0 ? TUwide(0) - static_cast<TUwide>(FUnits) : static_cast<TUwide>(FUnits);
    std::string digits = WideDigits(magnitude);
    // The digits stand after the point, 0.digits x 10^exponent: 125 x 10^-3 gives "125" and
    // exponent 0. FromDigits undoes this by subtracting the digit count.
    long exponent = static_cast<long>(digits.size()) + FExponent;
    if (digits.size() > static_cast<std::size_t>(kShownDigits)) {
        // The digits are exact, so the 16th alone decides, and a half goes away from zero:
        // 1234567890123456 becomes 123456789012346 with the exponent still 16.
        const bool up = digits[static_cast<std::size_t>(kShownDigits)] >= '5';
        digits.resize(static_cast<std::size_t>(kShownDigits));
        if (up) {
            std::size_t k = digits.size();
            while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
            // All 15 digits were nines: 9999999999999996 turns into a 1 and 14 zeros, and the
            // exponent goes from 16 to 17.
            if (k == 0) {
                digits.insert(digits.begin(), '1');
                digits.pop_back();
                ++exponent;
            } else {
                ++digits[k - 1];
            }
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return {digits, exponent};
}

TShownValue TShownValue::FromDigits(bool negative, const TDecimal& digits) {
    TShownValue out;
    std::int64_t units = 0;
    for (const char d : digits.digits) units = units * 10 + (d - '0');
    out.FUnits = negative ? -units : units;
    out.FExponent = digits.exponent - static_cast<long>(digits.digits.size());
    out.Trim();
    return out;
}

std::string TShownValue::Text(std::string_view separator) const {
    if (Sign() == 0) return "0";
    return Signed(Sign() < 0, RoundedDigits(), separator);
}

// The result is a decimal even for a rational: 1/3 becomes 333333333333333 x 10^-15, so later
// steps can return to 128-bit arithmetic.
TShownValue TShownValue::Rounded() const {
    if (Sign() == 0) return {};
    return FromDigits(Sign() < 0, RoundedDigits());
}

}  // namespace geomer
