#pragma once
// Small helpers shared by the fuzz targets: a checked assertion that stops
// the run with a readable message, and a reader that takes bytes from the
// front of the input and yields zeros once it is used up.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace geomer::fuzz {

[[noreturn]] inline void Fail(const char* file, int line, const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what);
    if (!detail.empty()) std::fprintf(stderr, "  %s\n", detail.c_str());
    std::fflush(stderr);
    std::abort();
}

#define FUZZ_REQUIRE(cond, detail)                                              \
    do {                                                                        \
        if (!(cond)) ::geomer::fuzz::Fail(__FILE__, __LINE__, #cond, (detail)); \
    } while (false)

class TByteReader {
public:
    TByteReader(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}

    bool Empty() const { return FPos >= FSize; }

    std::uint8_t U8() { return FPos < FSize ? FData[FPos++] : 0; }

    std::uint16_t U16() {
        const std::uint16_t lo = U8();
        return static_cast<std::uint16_t>(lo | (U8() << 8));
    }

    // A double from the next eight bytes, any bit pattern.
    double RawDouble() {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(U8()) << (8 * i);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }

    // Up to `max` bytes, stopping after a zero byte (which is not kept).
    std::string Text(std::size_t max) {
        std::string out;
        while (FPos < FSize && out.size() < max) {
            const char c = static_cast<char>(FData[FPos++]);
            if (c == '\0') break;
            out += c;
        }
        return out;
    }

private:
    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FPos = 0;
};

}  // namespace geomer::fuzz
