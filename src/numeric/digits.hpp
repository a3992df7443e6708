#pragma once
// Small pieces shared by the number writers: the powers of ten that fit 64
// bits and decimal digits written two at a time.
//   kPow10[3] == 1000;  WriteTwoDigits(7, out) -> "07";  WriteFourDigits(42, out) -> "0042";
//   WriteEightDigits(1234567, out) -> "01234567"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace geomer::digits {

// 10^0 .. 10^19, every power of ten below 2^64.
inline constexpr std::array<std::uint64_t, 20> kPow10 = [] {
    std::array<std::uint64_t, 20> table{};
    std::uint64_t p = 1;
    for (auto& entry : table) {
        entry = p;
        p *= 10;
    }
    return table;
}();

// The two digits of each number 0..99, one after the other.
inline constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> table{};
    for (std::size_t i = 0; i < 100; ++i) {
        table[2 * i] = static_cast<char>('0' + i / 10);
        table[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return table;
}();

// The two digits of v < 100 at out[0..1].
inline void WriteTwoDigits(std::uint32_t v, char* out) {
    std::memcpy(out, &kDigitPairs[static_cast<std::size_t>(v) * 2], 2);
}

// The four digits of v < 10^4 at out[0..3], leading zeros included.
inline void WriteFourDigits(std::uint32_t v, char* out) {
    WriteTwoDigits(v / 100, out);
    WriteTwoDigits(v % 100, out + 2);
}

// The eight digits of v < 10^8 at out[0..7], leading zeros included, in two
// halves that do not wait for one another.
inline void WriteEightDigits(std::uint32_t v, char* out) {
    constexpr std::uint32_t kHalf = 10000;
    WriteFourDigits(v / kHalf, out);
    WriteFourDigits(v % kHalf, out + 4);
}

}  // namespace geomer::digits
