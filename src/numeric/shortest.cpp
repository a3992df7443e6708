#include "numeric/shortest.hpp"

#include <dragonbox/dragonbox.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace geomer {

namespace {

constexpr std::array<std::uint64_t, 20> kPow10 = [] {
    std::array<std::uint64_t, 20> table{};
    std::uint64_t p = 1;
    for (auto& entry : table) {
        entry = p;
        p *= 10;
    }
    return table;
}();

// The number of decimal digits of v > 0: the binary width times log10 2
// (1233 / 4096 is just above it) gives it or one less.
//   7 -> 1;  10 -> 2;  99999999999999999 -> 17
int DecimalDigits(std::uint64_t v) {
    constexpr int kLog10Of2Times4096 = 1233;
    const int estimate = (static_cast<int>(std::bit_width(v)) * kLog10Of2Times4096) >> 12;
    return estimate + (v >= kPow10[static_cast<std::size_t>(estimate)] ? 1 : 0);
}

constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> table{};
    for (std::size_t i = 0; i < 100; ++i) {
        table[2 * i] = static_cast<char>('0' + i / 10);
        table[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return table;
}();

// The digits of v < 10^8, ending just before `end`, at least `count` of them
// (leading zeros filling up).
char* WriteSmallDigits(std::uint32_t v, char* end, int count) {
    while (v >= 100 || count > 2) {
        const std::size_t pair = static_cast<std::size_t>(v % 100) * 2;
        v /= 100;
        end -= 2;
        std::memcpy(end, &kDigitPairs[pair], 2);
        count -= 2;
    }
    if (v >= 10 || count == 2) {
        end -= 2;
        std::memcpy(end, &kDigitPairs[static_cast<std::size_t>(v) * 2], 2);
    } else {
        *--end = static_cast<char>('0' + v);
    }
    return end;
}

// The n digits of v at out[0..n-1], eight at a time from the right.
void WriteDigits(std::uint64_t v, int n, char* out) {
    constexpr std::uint64_t kChunk = 100000000;
    constexpr int kChunkDigits = 8;
    char* end = out + n;
    while (v >= kChunk) {
        WriteSmallDigits(static_cast<std::uint32_t>(v % kChunk), end, kChunkDigits);
        end -= kChunkDigits;
        v /= kChunk;
    }
    WriteSmallDigits(static_cast<std::uint32_t>(v), end, 1);
}

}  // namespace

char* WriteShortest(char* out, double value) {
    namespace db = jkj::dragonbox;
    if (value == 0) {
        if (std::signbit(value)) *out++ = '-';
        *out++ = '0';
        return out;
    }
    const auto decimal = db::to_decimal(value, db::policy::sign::ignore, db::policy::trailing_zero::remove);
    // value = +-significand x 10^exponent, the significand without trailing zeros.
    // A whole number with zeros after its digits is left to the C++ library:
    // its fixed form is then the exact integer, not the digits padded.
    if (decimal.exponent > 0) return std::to_chars(out, out + kShortestMaxChars, value).ptr;

    const int digits = DecimalDigits(decimal.significand);
    const int exponent = decimal.exponent;  // <= 0
    const int scientificExponent = exponent + digits - 1;
    const int exponentAbs = scientificExponent < 0 ? -scientificExponent : scientificExponent;
    const int exponentDigits = exponentAbs >= 100 ? 3 : 2;
    // d[.ddd]e+XX against ddd.ddd, ddd or 0.000ddd
    const int scientificLength = digits + (digits > 1 ? 1 : 0) + 2 + exponentDigits;
    const int wholeDigits = digits + exponent;  // digits before the point
    const int fixedLength = exponent == 0 ? digits : wholeDigits > 0 ? digits + 1 : 2 - exponent;

    if (std::signbit(value)) *out++ = '-';
    char text[24];
    WriteDigits(decimal.significand, digits, text);
    if (fixedLength <= scientificLength) {
        if (exponent == 0) {
            std::memcpy(out, text, static_cast<std::size_t>(digits));
            return out + digits;
        }
        if (wholeDigits > 0) {
            std::memcpy(out, text, static_cast<std::size_t>(wholeDigits));
            out += wholeDigits;
            *out++ = '.';
            std::memcpy(out, text + wholeDigits, static_cast<std::size_t>(digits - wholeDigits));
            return out + (digits - wholeDigits);
        }
        *out++ = '0';
        *out++ = '.';
        std::memset(out, '0', static_cast<std::size_t>(-wholeDigits));
        out += -wholeDigits;
        std::memcpy(out, text, static_cast<std::size_t>(digits));
        return out + digits;
    }
    *out++ = text[0];
    if (digits > 1) {
        *out++ = '.';
        std::memcpy(out, text + 1, static_cast<std::size_t>(digits - 1));
        out += digits - 1;
    }
    *out++ = 'e';
    *out++ = scientificExponent < 0 ? '-' : '+';
    if (exponentDigits == 3) {
        *out++ = static_cast<char>('0' + exponentAbs / 100);
    }
    *out++ = static_cast<char>('0' + exponentAbs / 10 % 10);
    *out++ = static_cast<char>('0' + exponentAbs % 10);
    return out;
}

}  // namespace geomer
