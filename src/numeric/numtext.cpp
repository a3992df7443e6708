// Writing numbers: FloatToStr, AppendFloat, IntToStr.

#include "numeric/numtext.hpp"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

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

// m * 2^p2 * 10^k rounded to the nearest integer (tie to even), in 128-bit
// integers; nothing when an operand would not fit.
//   (3, -1, 0) -> 2 (1.5, the tie to even);  (5, 0, 2) -> 500;  (1, 0, 20) -> nothing
std::optional<TUint128> ScaledRound(std::uint64_t m, int p2, int k) {
    TUint128 n = m;
    TUint128 d = 1;
    if (k > kMaxScale || k < -2 * kMaxScale) return std::nullopt;
    if (k >= 0) {
        n *= kPow10[static_cast<std::size_t>(k)];
    } else if (-k <= kMaxScale) {
        d = kPow10[static_cast<std::size_t>(-k)];
    } else {
        d = static_cast<TUint128>(kPow10[static_cast<std::size_t>(-k - kMaxScale)]) * kPow10[kMaxScale];
    }
    if (p2 >= 0) {
        if (BitWidth(n) + p2 > 127) return std::nullopt;
        n <<= p2;
    } else {
        if (BitWidth(d) - p2 > 127) return std::nullopt;
        d <<= -p2;
    }
    TUint128 q = 0;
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
    return q;
}

// The digits by 128-bit integer arithmetic when the value lies in about
// [1e-2, 1e38]: exact, and far cheaper than the C library's route.
std::optional<TDigits18> Digits18Fast(long double magnitude) {
    const auto [m, biased] = ExtendedLayout(magnitude);
    if (biased == 0) return std::nullopt;  // a denormal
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
        const std::optional<TUint128> rounded = ScaledRound(m, p2, 18 - e);
        if (!rounded) return std::nullopt;
        const TUint128 q = *rounded;
        if (q < kPow10Digits) {
            --e;
            continue;
        }
        if (q >= kPow10Digits * 10) {
            // 10^18 exactly after the rounding is a carry into a new digit.
            if (q == kPow10Digits * 10) return TDigits18{kPow10Digits, e + 1};
            ++e;
            continue;
        }
        return TDigits18{static_cast<std::uint64_t>(q), e};
    }
    return std::nullopt;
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
    const std::optional<TDigits18> fast = Digits18Fast(magnitude);
    const TDigits18 exact = fast ? *fast : Digits18Slow(magnitude);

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

std::string IntToStr(long long value) {
    std::string out;
    AppendDecimal(out, value);
    return out;
}

}  // namespace geomer
