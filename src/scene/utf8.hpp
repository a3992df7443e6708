#pragma once
// UTF-8 reading and writing shared by the label conversion and the SVG writer.

#include <cstddef>
#include <string>
#include <string_view>

namespace geomer::utf8 {

// Returned by Next for an ill-formed sequence.
inline constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes the character that starts at `pos` and moves `pos` past it.  An
// ill-formed sequence (stray continuation byte, overlong form, surrogate,
// value above U+10FFFF, sequence cut short) gives kInvalid and moves `pos`
// past its longest well-formed prefix, at least one byte, so that each
// broken sequence is reported once.  Requires pos < text.size().
char32_t Next(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of a code point (at most U+10FFFF, not a surrogate).
void Append(std::string& out, char32_t cp);

}  // namespace geomer::utf8
