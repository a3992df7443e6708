#pragma once
// The x87 extended layout of a magnitude (the sign bit clear): the 64-bit
// significand with its explicit leading bit, then the biased exponent.  A
// normal value is significand x 2^(biasedExponent - kExtendedBias - 63); a
// denormal has biasedExponent 0 and the exponent of the smallest normal.
// Of a signed value the sign is the top bit of biasedExponent, so the two
// fields are its 80 bits: -0 stands apart from 0.
//
//   ExtendedLayout(1.0L)  -> {0x8000000000000000, 16383}
//   ExtendedLayout(3.0L)  -> {0xC000000000000000, 16384}
//   ExtendedLayout(0.0L)  -> {0, 0}
//   ExtendedLayout(-1.0L) -> {0x8000000000000000, 0xBFFF}
//   ExtendedLayout(-0.0L) -> {0, 0x8000}

#include <array>
#include <cstdint>
#include <cstring>

namespace geomer {

inline constexpr int kExtendedBias = 16383;

struct TExtendedLayout {
    std::uint64_t significand;
    std::uint16_t biasedExponent;
};

inline TExtendedLayout ExtendedLayout(long double value) {
    std::array<unsigned char, sizeof value> bytes{};
    std::memcpy(bytes.data(), &value, sizeof value);
    TExtendedLayout out{};
    std::memcpy(&out.significand, bytes.data(), sizeof out.significand);
    std::memcpy(&out.biasedExponent, bytes.data() + sizeof out.significand, sizeof out.biasedExponent);
    return out;
}

}  // namespace geomer
