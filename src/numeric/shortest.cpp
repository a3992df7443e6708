#include "numeric/shortest.hpp"

#include <dragonbox/dragonbox.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "numeric/digits.hpp"

namespace geomer {

namespace {

using digits::kPow10;
using digits::WriteEightDigits;
using digits::WriteTwoDigits;

// The number of decimal digits of v > 0: the binary width times log10 2
// (1233 / 4096 is just above it) gives it or one less.
//   7 -> 1;  10 -> 2;  99999999999999999 -> 17
int DecimalDigits(std::uint64_t v) {
    constexpr int kLog10Of2Times4096 = 1233;
    const int estimate = (static_cast<int>(std::bit_width(v)) * kLog10Of2Times4096) >> 12;
    return estimate + (v >= kPow10[static_cast<std::size_t>(estimate)] ? 1 : 0);
}

// The n digits of v at out[0..n-1]: eight at a time from the right, then
// the leading ones two at a time.
//   1234567890123, 13 -> "1234567890123"
void WriteDigits(std::uint64_t v, int n, char* out) {
    constexpr std::uint64_t kChunk = 100000000;
    constexpr int kChunkDigits = 8;
    char* end = out + n;
    while (v >= kChunk) {
        end -= kChunkDigits;
        WriteEightDigits(static_cast<std::uint32_t>(v % kChunk), end);
        v /= kChunk;
    }
    auto rest = static_cast<std::uint32_t>(v);
    while (rest >= 100) {
        end -= 2;
        WriteTwoDigits(rest % 100, end);
        rest /= 100;
    }
    if (rest >= 10) {
        WriteTwoDigits(rest, end - 2);
    } else {
        end[-1] = static_cast<char>('0' + rest);
    }
}

}  // namespace

// NOLINTNEXTLINE(readability-function-cognitive-complexity): the layout of std::to_chars: fixed or scientific, each with its sign and point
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
    if (fixedLength <= scientificLength) {
        if (wholeDigits > 0) {
            WriteDigits(decimal.significand, digits, out);
            if (exponent == 0) return out + digits;
            // The point goes in after the whole digits.
            for (int i = digits; i > wholeDigits; --i) out[i] = out[i - 1];
            out[wholeDigits] = '.';
            return out + digits + 1;
        }
        *out++ = '0';
        *out++ = '.';
        for (int i = 0; i < -wholeDigits; ++i) *out++ = '0';
        WriteDigits(decimal.significand, digits, out);
        return out + digits;
    }
    WriteDigits(decimal.significand, digits, out + 1);
    out[0] = out[1];
    if (digits > 1) {
        out[1] = '.';
        out += digits + 1;
    } else {
        out += 1;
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
