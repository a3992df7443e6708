/*
 * Turns positive numbers, exact or enclosed, into decimals rounded to n digits and writes them as
 * text. Both LeadingDigits overloads cut a value to 18 digits, RoundDigits rounds that cut, and
 * RoundEnclosure accepts the result only when both ends of an interval agree. A TDecimal means
 * 0.digits x 10^exponent without trailing zeros, and DecimalText relies on that to place the
 * separator.
 */
#include "solve/rounding.hpp"

#include <array>
#include <charconv>

namespace geomer {

namespace {

// Eighteen digits fit in 64 bits and leave at least one digit beyond a rounding to 17 to judge the
// half.
constexpr int kLeadingCount = 18;
constexpr std::uint64_t kLeadingLow = 100'000'000'000'000'000ULL;  // 10^17
constexpr std::uint64_t kLeadingHigh = 10 * kLeadingLow;           // 10^18

// n may be at most 19, as 10^20 exceeds 64 bits.
constexpr std::uint64_t PowerOfTen(int n) {
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

mpz_class PowerOfTenZ(long n) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(n));
    return p;
}

// floor(value x 10^k) for value > 0.
mpz_class ScaledFloor(const mpq_class& value, long k) {
    mpz_class r;
    // A negative k moves the power into the divisor, so both operands stay integers and the floor
    // is exact.
    if (k >= 0) {
        const mpz_class scaled = value.get_num() * PowerOfTenZ(k);
        mpz_fdiv_q(r.get_mpz_t(), scaled.get_mpz_t(), value.get_den_mpz_t());
    } else {
        const mpz_class scaled = value.get_den() * PowerOfTenZ(-k);
        mpz_fdiv_q(r.get_mpz_t(), value.get_num_mpz_t(), scaled.get_mpz_t());
    }
    return r;
}

// Fixed (with the separator) or exponent notation of a decimal.
std::string DecimalText(const TDecimal& value, std::string_view separator, long fixedMin, long fixedMax,
                        char exponentLetter) {
    if (value.digits.empty()) return "0";
    const std::string& d = value.digits;
    const long n = static_cast<long>(d.size());
    const long e = value.exponent;
    std::string out;
    if (e >= fixedMin && e <= fixedMax) {
        if (e > 0) {
            // The exponent counts the digits before the separator: "12" with 4 gives 1200, "125"
            // with 1 gives 1.25, and in the branch below "125" with -2 gives 0.00125.
            if (n <= e) {
                out = d;
                out.append(static_cast<std::size_t>(e - n), '0');
            } else {
                out.append(d, 0, static_cast<std::size_t>(e));
                out += separator;
                out.append(d, static_cast<std::size_t>(e));
            }
        } else {
            out = "0";
            out += separator;
            out.append(static_cast<std::size_t>(-e), '0');
            out += d;
        }
        return out;
    }
    out += d[0];
    if (n > 1) {
        out += separator;
        out.append(d, 1);
    }
    out += exponentLetter;
    std::array<char, 24> buf{};
    // One digit stands before the separator here, so the written exponent is one less: "125" with
    // -5 gives 1.25E-6.
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), e - 1);
    out.append(buf.data(), res.ptr);
    return out;
}

}  // namespace

// Finds e with 10^17 <= floor(value x 10^(17 - e)) < 10^18, correcting the estimate by one per
// round. For 1/8 the result is 125000000000000000 with e = -1. The value must be positive, as zero
// never reaches that range.
TLeadingDigits LeadingDigits(const mpq_class& value) {
    // The decimal sizes of numerator and denominator put e within two of
    // their difference.
    long e = static_cast<long>(mpz_sizeinbase(value.get_num_mpz_t(), 10)) -
             static_cast<long>(mpz_sizeinbase(value.get_den_mpz_t(), 10));
    const mpz_class low(kLeadingLow);
    const mpz_class high(kLeadingHigh);
    for (;;) {
        const mpz_class z = ScaledFloor(value, kLeadingCount - 1 - e);
        if (z >= high) {
            ++e;
        } else if (z < low) {
            --e;
        } else {
            return {z.get_ui(), e};
        }
    }
}

TLeadingDigits LeadingDigits(mpfr_srcptr value) {
    std::array<char, kLeadingCount + 2> buf{};
    mpfr_exp_t exp10 = 0;
    // Rounding down cuts a positive value just as the rational overload does, so their results are
    // comparable. MPFR places the point before the first digit, hence the -1 on return.
    mpfr_get_str(buf.data(), &exp10, 10, kLeadingCount, value, MPFR_RNDD);
    std::uint64_t digits = 0;
    std::from_chars(buf.data(), buf.data() + kLeadingCount, digits);
    return {digits, static_cast<long>(exp10) - 1};
}

// n must lie in 1..17; at 18 the divisor is 1, its half 0, and every value would be rounded up.
TDecimal RoundDigits(const TLeadingDigits& leading, int n) {
    const std::uint64_t divisor = PowerOfTen(kLeadingCount - n);
    std::uint64_t q = leading.digits / divisor;
    const std::uint64_t rem = leading.digits % divisor;
    long e = leading.e;
    // The digits already cut off cannot change this test, because half the divisor is a whole
    // number; an exact half goes up.
    if (rem >= divisor / 2) ++q;
    // A carry can add a digit: 9.96 to 2 digits gives q = 100, reduced to 10 with e = 1, and
    // finally "1" with exponent 2.
    if (q == PowerOfTen(n)) {
        q /= 10;
        ++e;
    }
    while (q % 10 == 0) q /= 10;
    TDecimal out;
    out.digits = std::to_string(q);
    out.exponent = e + 1;
    return out;
}

std::optional<TDecimal> RoundEnclosure(const TInterval& x, int n) {
    if (!x.IsBounded() || !x.IsPositive()) return std::nullopt;
    const TLeadingDigits lo = LeadingDigits(x.Lo());
    const TLeadingDigits hi = LeadingDigits(x.Hi());
    TDecimal rounded = RoundDigits(lo, n);
    // Rounding is monotonic, so equal results at both ends hold for everything between them. If
    // they differ, a narrower enclosure is needed.
    if (!(hi == lo) && !(RoundDigits(hi, n) == rounded)) return std::nullopt;
    return rounded;
}

std::string ReportNumberText(const TDecimal& value, std::string_view separator) {
    // Fixed notation runs from 0.0001 (exponent -3) up to 15 integer digits; 0.00001 becomes 1E-5.
    constexpr long kFixedMin = -3;
    constexpr long kFixedMax = 15;
    return DecimalText(value, separator, kFixedMin, kFixedMax, 'E');
}

std::string JsonNumberText(const TDecimal& value) {
    constexpr long kFixedMin = -3;
    constexpr long kFixedMax = 17;
    // JSON permits only a point as separator, whatever the locale.
    return DecimalText(value, ".", kFixedMin, kFixedMax, 'e');
}

}  // namespace geomer
