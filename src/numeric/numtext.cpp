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
// A fast route that cannot work a value out gives kNoDigits, with digits 0:
// a plain value rather than an optional keeps the result in registers.
struct TDigits18 {
    std::uint64_t digits;  // 10^17 <= digits < 10^18, or 0 for none
    int e;
};
constexpr TDigits18 kNoDigits{0, 0};

constexpr std::uint64_t kPow10Digits = 100000000000000000ULL;  // 10^17
constexpr int kMaxScale = 19;                                  // 10^19 < 2^64: m * 10^k stays within 128 bits

// GCC's 128-bit integer (an extension, hence the marker for -Wpedantic).
__extension__ typedef unsigned __int128 TUint128;

using digits::kPow10;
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

// The 18 digits of m x 2^-shift (1 <= shift <= 127) for an estimate e of
// its exponent with 0 <= 18 - e <= kMaxScale, by one multiplication and a
// shift: m x 10^(18 - e) fits 128 bits, and the bits shifted out are the
// fraction that decides the rounding.  An estimate one short gives 19 digits,
// of which the last is rounded off too; kNoDigits when it is one too many.
//   (3 x 2^62, 63, 1)  -> 1.5  = 0.15 x 10^1: 150000000000000000, E = 1
//   (3 x 2^62, 63, 0)  -> the same, from the 19 digits 1500000000000000000
//   (3 x 2^62, 63, 2)  -> kNoDigits (the scaled value has 17 digits)
TDigits18 Digits18ByShift(std::uint64_t m, int shift, int e) {
    constexpr std::uint64_t kHalfDigit = 5;
    constexpr int kWordBits = 64;
    constexpr std::uint64_t kHalfWord = 1ULL << (kWordBits - 1);
    const TUint128 scaledExact =
            static_cast<TUint128>(m) * kPow10[static_cast<std::size_t>(kExactDigits - e)];
    const TUint128 whole = scaledExact >> shift;
    // The fraction from its top bit down: 1/2 is the top bit alone.
    const TUint128 fraction = scaledExact << (2 * kWordBits - shift);
    const auto fractionHigh = static_cast<std::uint64_t>(fraction >> kWordBits);
    const auto fractionLow = static_cast<std::uint64_t>(fraction);
    auto digits = static_cast<std::uint64_t>(whole);
    if ((whole >> kWordBits) != 0 || digits < kPow10Digits || digits >= kPow10Digits * 100) return kNoDigits;
    if (digits < kPow10Digits * 10) {
        const bool aboveHalf = fractionHigh > kHalfWord || (fractionHigh == kHalfWord && fractionLow != 0);
        if (aboveHalf || (fractionHigh == kHalfWord && (digits & 1) != 0)) ++digits;
    } else {
        const std::uint64_t last = digits % 10;
        digits /= 10;
        ++e;
        const bool fractionLeft = (fractionHigh | fractionLow) != 0;
        if (last > kHalfDigit || (last == kHalfDigit && (fractionLeft || (digits & 1) != 0))) ++digits;
    }
    // 10^18 after the rounding is a carry into a new digit.
    if (digits == kPow10Digits * 10) return TDigits18{kPow10Digits, e + 1};
    return TDigits18{digits, e};
}

// The digits by 128-bit integer arithmetic when the value lies in about
// [1e-2, 1e38]: exact, and far cheaper than the C library's route.  Below
// 2^63 and from about 1e-2 one multiplication and a shift do (see
// Digits18ByShift), the rest goes by ScaledRound; kNoDigits outside the
// range.
TDigits18 Digits18Fast(std::uint64_t m, std::uint16_t biased) {
    if (biased == 0) return kNoDigits;  // a denormal
    // magnitude = m x 2^p2, and magnitude lies in [2^(exp2 - 1), 2^exp2).
    constexpr int kSignificandBits = 64;
    const int p2 = static_cast<int>(biased) - kExtendedBias - (kSignificandBits - 1);
    const int exp2 = p2 + kSignificandBits;
    // E - 1 = floor(log10(magnitude)), first estimated from the binary
    // exponent (78913 / 2^18 is just below log10 2), then corrected.
    int e = (((exp2 - 1) * 78913) >> 18) + 1;
    if (p2 < 0 && e <= kExactDigits && kExactDigits - e <= kMaxScale) {
        const TDigits18 digits = Digits18ByShift(m, -p2, e);
        if (digits.digits != 0) return digits;
    }
    // The estimate may fall one short; start within the scales that fit, the
    // loop below corrects it (about [0.01, 0.1)).
    if (18 - e > kMaxScale) e = 18 - kMaxScale;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::optional<TUint128> rounded = ScaledRound(m, p2, 18 - e);
        if (!rounded) return kNoDigits;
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
    return kNoDigits;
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

static_assert(std::endian::native == std::endian::little, "digit bytes are stored lowest first");

// The eight decimal digits of v < 10^8, leading zeros included, as the bytes
// 0..9 of a word, the first digit in the lowest byte: stored, the word holds
// them in reading order.  Each step splits every lane of the word at once:
// x / 100 as x * 10486 >> 20 for x < 10^4, x / 10 as x * 103 >> 10 for
// x < 100, both exact in these ranges.
//   12345678 -> 0x0807060504030201;  4200 -> 0x0000020400000000
std::uint64_t EightDigitBytes(std::uint32_t v) {
    constexpr std::uint32_t kHalf = 10000;
    constexpr std::uint64_t kHundred = 100;
    constexpr std::uint64_t kHundredMultiplier = 10486;
    constexpr int kHundredShift = 20;
    constexpr std::uint64_t kHundredsMask = 0x0000007F0000007FULL;
    constexpr std::uint64_t kTen = 10;
    constexpr std::uint64_t kTenMultiplier = 103;
    constexpr int kTenShift = 10;
    constexpr std::uint64_t kTensMask = 0x000F000F000F000FULL;
    constexpr int kHalfBits = 32;
    constexpr int kQuarterBits = 16;
    constexpr int kDigitBits = 8;
    // Four-digit halves in 32-bit lanes, the two-digit quarters in 16-bit
    // lanes, the digits in bytes.
    const std::uint64_t halves = (v / kHalf) | (static_cast<std::uint64_t>(v % kHalf) << kHalfBits);
    const std::uint64_t hundreds = ((halves * kHundredMultiplier) >> kHundredShift) & kHundredsMask;
    const std::uint64_t quarters = hundreds | ((halves - hundreds * kHundred) << kQuarterBits);
    const std::uint64_t tens = ((quarters * kTenMultiplier) >> kTenShift) & kTensMask;
    return tens | ((quarters - tens * kTen) << kDigitBits);
}

// The digit text of 10^14 <= v < 10^15: its kShownDigits digits, and how
// many of them are left once the trailing zeros are dropped.  The digits are
// kept as one 16-byte block in a register, the first digit in the lowest
// byte, so that the text takes them by one fixed-size store; what a block
// holds past the digits is left out of the text or overwritten.
//   314159265358979 -> "314159265358979", 15;  120000000000000 -> "12", 2
class TShownDigits {
public:
    explicit TShownDigits(std::uint64_t v) {
        constexpr std::uint64_t kLast8 = 100000000;
        constexpr std::uint64_t kAsciiZeros = 0x3030303030303030ULL;  // '0' in every byte
        constexpr int kWordDigits = 8;
        // Seven digits with a leading zero, then eight.
        const std::uint64_t high = EightDigitBytes(static_cast<std::uint32_t>(v / kLast8));
        const std::uint64_t low = EightDigitBytes(static_cast<std::uint32_t>(v % kLast8));
        // The zero digits at the end are the zero bytes at the top of the words.
        const int trailingZeros = low != 0 ? std::countl_zero(low) / kWordDigits
                                           : kWordDigits + std::countl_zero(high) / kWordDigits;
        FCount = kShownDigits - trailingZeros;
        const std::uint64_t first = (high >> kByteBits) | (low << (kWordBits - kByteBits));
        const std::uint64_t second = low >> kByteBits;
        FBlock = (static_cast<TUint128>(second | kAsciiZeros) << kWordBits) | (first | kAsciiZeros);
    }
    char First() const { return static_cast<char>(FBlock); }
    int Count() const { return FCount; }
    // The digits from the given one (below kShownDigits) on, stored at `out`
    // as kBlockBytes bytes.
    void PutFrom(std::size_t from, char* out) const {
        const TUint128 block = FBlock >> (kByteBits * from);
        std::memcpy(out, &block, kBlockBytes);
    }

    static constexpr std::size_t kBlockBytes = sizeof(TUint128);

private:
    static constexpr int kByteBits = 8;
    static constexpr int kWordBits = 64;
    TUint128 FBlock;
    int FCount;
};

// Longest text: sign, "0", the separator, three zeros and a block of digits;
// or a sign, whole digits, the separator and a block; or a sign, a digit, the
// separator, a block, "E-" and five exponent digits.
constexpr std::size_t kMaxSeparator = 8;
constexpr std::size_t kTextRoom = 48 + kMaxSeparator;
static_assert(kTextRoom >= 1 + kShownDigits + kMaxSeparator + TShownDigits::kBlockBytes);

// The x87 layout's top exponent bit (the sign) and the biased exponent of the
// infinities and NaNs.
constexpr std::uint16_t kSignBit = 0x8000;
constexpr std::uint16_t kSpecialExponent = 0x7FFF;
constexpr std::uint64_t kLeadingBit = 1ULL << 63;

}  // namespace

// NOLINTNEXTLINE(readability-function-cognitive-complexity): the number text in the order it is written: places, special values, digits, layout
void AppendFloat(std::string& out, long double value, const TFormatSettings& format) {
    if (format.places != kPlacesAsIs) {
        if (format.truth != nullptr) {
            if (std::optional<std::string> text =
                        format.truth->PlacesText(value, format.places, format.decimalSeparator)) {
                out += *text;
                return;
            }
        }
        out += FixedPlacesText(value, format.places, format.decimalSeparator);
        return;
    }
    const auto [significand, signAndExponent] = ExtendedLayout(value);
    const auto biased = static_cast<std::uint16_t>(signAndExponent & ~kSignBit);
    const bool normal = biased != 0 && biased != kSpecialExponent && (significand & kLeadingBit) != 0;
    if (!normal) {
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
    }

    const TDigits18 fast = Digits18Fast(significand, biased);
    const TDigits18 exact = fast.digits != 0 ? fast : Digits18Slow(std::fabs(value));

    // Half-up to 15 digits; a carry out of the first digit turns 9.99... into
    // 1 and moves the exponent by one.
    constexpr std::uint64_t kDropped = 1000;                   // 10^(18 - 15)
    constexpr std::uint64_t kShownLimit = kPow10Digits / 100;  // 10^15
    std::uint64_t shownDigits = (exact.digits + kDropped / 2) / kDropped;
    int e = exact.e;
    if (shownDigits == kShownLimit) {
        shownDigits /= 10;
        ++e;
    }
    const TShownDigits shownText(shownDigits);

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
    // Digits go in blocks of a fixed count, cheaper than copies of the exact
    // length; what a block writes past the digits is overwritten or left out.
    char text[kTextRoom];
    char* p = text;
    if ((signAndExponent & kSignBit) != 0) *p++ = '-';
    auto putSeparator = [&p, &sep]() {
        if (sep.size() == 1) {
            *p = sep[0];
        } else {
            std::memcpy(p, sep.data(), sep.size());
        }
        p += sep.size();
    };
    auto putDigitsFrom = [&p, &shownText](std::size_t from) { shownText.PutFrom(from, p); };

    // Counts of digits: shown >= 1, and e > 0 where it is taken as one.
    const auto shown = static_cast<std::size_t>(shownText.Count());
    if (e >= kFixedMinE && e <= kFixedMaxE) {
        if (e > 0) {
            // The digits past the shown ones are zeros, so that a whole
            // number is its first e digits.
            const auto whole = static_cast<std::size_t>(e);
            putDigitsFrom(0);
            p += whole;
            if (shown > whole) {
                putSeparator();
                putDigitsFrom(whole);
                p += shown - whole;
            }
        } else {
            constexpr char kLeadingZeros[] = "0000";
            *p++ = '0';
            putSeparator();
            std::memcpy(p, kLeadingZeros, sizeof kLeadingZeros - 1);
            p += -e;
            putDigitsFrom(0);
            p += shown;
        }
    } else {
        *p++ = shownText.First();
        if (shown > 1) {
            putSeparator();
            putDigitsFrom(1);
            p += shown - 1;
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
