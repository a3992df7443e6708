// Labels are held in Windows-1251, the single-byte Cyrillic code page: ASCII
// in the low half and the table below in the high half.

#include <algorithm>
#include <array>
#include <cstdint>

#include "scene/scene.hpp"
#include "scene/utf8.hpp"

namespace geomer {

namespace {

// The character of each byte 0x80..0xFF; 0 marks 0x98, which has none.
constexpr std::array<char16_t, 128> kHighHalf = {
        0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
        0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
        0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
        0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
        0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
        0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
        0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
        0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
        0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 0xC0
        0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 0xC8
        0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 0xD0
        0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 0xD8
        0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // 0xE0
        0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // 0xE8
        0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // 0xF0
        0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // 0xF8
};

// The code page's default character, for everything it cannot hold.
constexpr char kDefaultChar = '?';

char ToCodePage(char32_t cp) {
    if (cp < 0x80) return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
        if (kHighHalf[i] != 0 && kHighHalf[i] == cp) return static_cast<char>(0x80 + i);
    }
    return kDefaultChar;
}

}  // namespace

TShortLabel TShortLabel::FromUtf8(std::string_view text) {
    TShortLabel label;
    label.AssignUtf8(text);
    return label;
}

// Written byte by byte where the label is kept: a label put together aside
// and copied in was read back before its bytes had reached memory.
void TShortLabel::AssignUtf8(std::string_view text) {
    bytes = {};
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < text.size() && count < kCapacity) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {  // ASCII is itself
            bytes[count++] = text[pos++];
            continue;
        }
        const char32_t cp = utf8::Next(text, pos);
        bytes[count++] = cp == utf8::kInvalid ? kDefaultChar : ToCodePage(cp);
    }
    length = static_cast<std::uint8_t>(count);
}

std::string TShortLabel::ToUtf8() const {
    const std::size_t n = length < kCapacity ? length : kCapacity;
    const auto* const end = bytes.begin() + n;
    // ASCII is itself: the text is the bytes.
    if (std::all_of(bytes.begin(), end, [](char c) { return static_cast<std::uint8_t>(c) < 0x80; })) {
        return std::string(bytes.begin(), end);
    }
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes[i]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
        } else if (const char16_t cp = kHighHalf[byte - 0x80]; cp != 0) {
            utf8::Append(out, cp);
        } else {
            out += kDefaultChar;
        }
    }
    return out;
}

}  // namespace geomer
