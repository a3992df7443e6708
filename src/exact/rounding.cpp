/*
 * Turns exact positive numbers into correctly rounded decimal text. LeadingDigits cuts a rational
 * or an MPFR number down to an 18-digit integer and a decimal exponent, by flooring alone, so that
 * RoundInteger is the one place where rounding happens. RoundBetween applies it to both bounds of
 * an enclosure and gives a result only if they agree. DecimalText then lays out the digits, within
 * the fixed-notation limits passed by the two public text functions.
 */
#include "exact/rounding.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace geomer {

namespace {

// One digit more than the largest n of 17, so that a digit is left to decide the rounding; 18
// digits still fit in 64 bits.
constexpr int kLeadingCount = 18;
constexpr std::uint64_t kLeadingLow = 100'000'000'000'000'000ULL;  // 10^17
constexpr std::uint64_t kLeadingHigh = 10 * kLeadingLow;           // 10^18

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
    if (k >= 0) {
        const mpz_class scaled = value.get_num() * PowerOfTenZ(k);
        mpz_fdiv_q(r.get_mpz_t(), scaled.get_mpz_t(), value.get_den_mpz_t());
    } else {
        // A negative k scales the denominator instead, which keeps both operands whole and needs a
        // single floor: 12345 with k = -2 gives floor(12345 / 100) = 123.
        const mpz_class scaled = value.get_den() * PowerOfTenZ(-k);
        mpz_fdiv_q(r.get_mpz_t(), value.get_num_mpz_t(), scaled.get_mpz_t());
    }
    return r;
}

// floor(value x 10^k) brought below 10^18 (raising e by one per digit
// dropped) on the stack, for the usual short significands and small k;
// nullopt otherwise.
std::optional<std::uint64_t> SmallScaledFloor(mpfr_srcptr value, long k, long& e) {
    constexpr std::size_t kMaxLimbs = 3;
    constexpr long kMaxK = 38;
    constexpr int kChunk = 19;  // 10^19 < 2^64
    constexpr long kLimbBits = GMP_NUMB_BITS;
    const std::size_t n = static_cast<std::size_t>((mpfr_get_prec(value) + kLimbBits - 1) / kLimbBits);
    // value = significand x 2^shift, the significand an n-limb integer.
    const long shift = static_cast<long>(mpfr_get_exp(value)) - static_cast<long>(n) * kLimbBits;
    if (n > kMaxLimbs || k < 0 || k > kMaxK || shift > 0) return std::nullopt;
    // At most two multiplications follow (38 = 19 + 19), each adding at most one limb to the three
    // copied in.
    mp_limb_t buf[kMaxLimbs + 3] = {};
    const auto* significand = static_cast<const mp_limb_t*>(mpfr_custom_get_significand(value));
    std::copy(significand, significand + n, buf);
    mp_size_t len = static_cast<mp_size_t>(n);
    for (long left = k; left > 0; left -= kChunk) {
        const mp_limb_t carry =
                mpn_mul_1(buf, buf, len, PowerOfTen(static_cast<int>(std::min<long>(left, kChunk))));
        if (carry != 0) buf[len++] = carry;
    }
    const mp_size_t whole = static_cast<mp_size_t>(-shift / kLimbBits);
    const unsigned bits = static_cast<unsigned>(-shift % kLimbBits);
    // The shift would leave nothing. Here and at the earlier nullopt e is still unchanged, and the
    // caller's general path counts on from it.
    if (whole >= len) return std::nullopt;
    mp_limb_t* z = buf + whole;
    len -= whole;
    // mpn_rshift does not accept a count of 0. The bits shifted out are the fraction, so this is
    // the floor.
    if (bits != 0) mpn_rshift(z, z, len, bits);
    while (len > 1 && z[len - 1] == 0) --len;
    while (len > 1 || z[0] >= kLeadingHigh) {
        mpn_divrem_1(z, 0, z, len, 10);
        ++e;
        while (len > 1 && z[len - 1] == 0) --len;
    }
    return z[0];
}

// A value rounded to n digits: q x 10^(e - n + 1), 10^(n-1) <= q < 10^n.
struct TRounded {
    std::uint64_t q;
    long e;
    bool operator==(const TRounded&) const = default;
};

TRounded RoundInteger(const TLeadingDigits& leading, int n) {
    const std::uint64_t divisor = PowerOfTen(kLeadingCount - n);
    std::uint64_t q = leading.digits / divisor;
    const std::uint64_t rem = leading.digits % divisor;
    long e = leading.e;
    // Digits cut off earlier cannot change this test: half the divisor is a whole number, so the
    // true remainder reaches it exactly when its floor does. This needs n <= 17; at n = 18 half
    // the divisor would be 0 and every value would go up.
    if (rem >= divisor / 2) ++q;
    // A carry through all the nines: 9.996 to 3 digits gives 1000, kept as 100 with e = 1. That is
    // the same pair as for 10.001, so RoundBetween sees them as equal.
    if (q == PowerOfTen(n)) {
        q /= 10;
        ++e;
    }
    return {q, e};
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
    // The digits stand for 0.d1d2..., so with d1 before the separator the exponent is one less.
    out += exponentLetter;
    std::array<char, 24> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), e - 1);
    out.append(buf.data(), res.ptr);
    return out;
}

}  // namespace

TLeadingDigits LeadingDigits(const mpq_class& value) {
    // The decimal sizes of numerator and denominator put e within two of
    // their difference.
    long e = static_cast<long>(mpz_sizeinbase(value.get_num_mpz_t(), 10)) -
             static_cast<long>(mpz_sizeinbase(value.get_den_mpz_t(), 10));
    const mpz_class low(kLeadingLow);
    const mpz_class high(kLeadingHigh);
    for (;;) {
        // Corrects the estimate one decade at a time: 1/3 starts at e = 0 with only 17 digits and
        // settles at e = -1 with 333333333333333333. Zero would stay below low for ever, so the
        // value must be positive.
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
    // value = m 2^shift exactly; with value in [2^(e2 - 1), 2^e2) its decade
    // is at least floor((e2 - 1) log10 2) - 1, and taking that estimate too
    // low leaves whole digits to drop: floor(floor(y) / 10) = floor(y / 10).
    constexpr double kLog10Of2 = 0.30102999566398120;
    const long e2 = static_cast<long>(mpfr_get_exp(value));
    // For 1.0, e2 = 1 gives e = -1 and k = 18; the product 10^18 has one digit too many, and
    // dropping it leaves 10^17 with e = 0.
    long e = static_cast<long>(std::floor(static_cast<double>(e2 - 1) * kLog10Of2)) - 1;
    const long k = kLeadingCount - 1 - e;
    if (const std::optional<std::uint64_t> digits = SmallScaledFloor(value, k, e)) return {*digits, e};
    mpz_class m;
    const long shift = static_cast<long>(mpfr_get_z_2exp(m.get_mpz_t(), value));
    // Scaling comes before the shift, which would otherwise cut off bits that the 18 digits need.
    if (k > 0) m *= PowerOfTenZ(k);
    if (shift >= 0) {
        m <<= static_cast<mp_bitcnt_t>(shift);
    } else {
        mpz_fdiv_q_2exp(m.get_mpz_t(), m.get_mpz_t(), static_cast<mp_bitcnt_t>(-shift));
    }
    if (k < 0) mpz_fdiv_q(m.get_mpz_t(), m.get_mpz_t(), PowerOfTenZ(-k).get_mpz_t());
    const mpz_class high(kLeadingHigh);
    while (m >= high) {
        mpz_fdiv_q_ui(m.get_mpz_t(), m.get_mpz_t(), 10);
        ++e;
    }
    return {m.get_ui(), e};
}

TDecimal RoundDigits(const TLeadingDigits& leading, int n) {
    const TRounded r = RoundInteger(leading, n);
    std::uint64_t q = r.q;
    while (q % 10 == 0) q /= 10;
    TDecimal out;
    std::array<char, 24> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), q);
    out.digits.assign(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
    // One more than e, as TDecimal puts all digits after the point: 2.5 to 3 digits has q = 250
    // and e = 0, and becomes "25" with exponent 1.
    out.exponent = r.e + 1;
    return out;
}

std::optional<TDecimal> RoundBetween(const TLeadingDigits& lo, const TLeadingDigits& hi, int n) {
    // Rounding keeps order, so a result shared by both bounds holds for everything between them.
    // 1.2349 and 1.2351 give 123 and 124 at n = 3, hence nullopt, but both give 12 at n = 2.
    if (!(hi == lo) && !(RoundInteger(lo, n) == RoundInteger(hi, n))) return std::nullopt;
    return RoundDigits(lo, n);
}

std::string ReportNumberText(const TDecimal& value, std::string_view separator) {
    constexpr long kFixedMin = -3;
    constexpr long kFixedMax = 15;
    return DecimalText(value, separator, kFixedMin, kFixedMax, 'E');
}

std::string JsonNumberText(const TDecimal& value) {
    constexpr long kFixedMin = -3;
    constexpr long kFixedMax = 17;
    return DecimalText(value, ".", kFixedMin, kFixedMax, 'e');
}

}  // namespace geomer
