/*
 * Converts between UTF-8 bytes and code points, one character a call. Next keeps no state but the
 * caller's pos, which advances on failure too, so a loop over broken text still ends.
 */
#include "scene/utf8.hpp"

#include <cstdint>

namespace geomer::utf8 {

char32_t Next(std::string_view text, std::size_t& pos) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could compare as negative.
    const auto lead = static_cast<std::uint8_t>(text[pos++]);
    if (lead < 0x80) return lead;

    // The well-formed byte sequences: the lead byte fixes the number of
    // continuation bytes and narrows the range of the first of them.
    int count = 0;
    char32_t cp = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        count = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        count = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        count = 3;
        cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // no overlong forms
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return kInvalid;
    }

    for (int i = 0; i < count; ++i) {
        if (pos >= text.size()) return kInvalid;
        const auto byte = static_cast<std::uint8_t>(text[pos]);
        // The offending byte is not consumed, so the next call reads it as a possible lead byte.
        if (byte < low || byte > high) return kInvalid;
        ++pos;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC. The narrowed
        // range applies only to the first one, so it is widened again below.
        cp = (cp << 6) | (byte & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return cp;
}

void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+043C, for example, splits into 0x10 and 0x3C and becomes D0 BC.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace geomer::utf8
