#pragma once
// A chain of the working as the report hands it on: its line, and the line
// cut into tokens, so that a reader of the chain (the HTML page) takes its
// parts and numbers as the working wrote them instead of reading the text
// back.  The tokens cover the line from its indent to its end:
//
//   "     c = √(16 + 9) = 5"
//     -> indent 5; Formula "c", Joint " = ", Formula "√(16 + 9)", Joint " = ", Number "5"
//   "     d = (-3)·2"
//     -> indent 5; Formula "d", Joint " = ", Formula "(", Number "-3", Formula ")·2"
//
// A Formula token is the working's notation: letters, signs, words, and
// numbers that the working put in without marking them (whole constants such
// as the 3 of "/ 3", or a stretch of the line written once more).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace geomer {

enum class TWorkingTokenKind : std::uint8_t {
    Formula,
    Number,  // a number as the report writes it, without the parentheses of a negative one
    Joint,   // what joins two parts of the chain
};

struct TWorkingToken {
    TWorkingTokenKind kind;
    std::uint32_t start;  // in the line
    std::uint32_t length;

    std::string_view In(std::string_view line) const { return line.substr(start, length); }
    bool operator==(const TWorkingToken&) const = default;
};

struct TWorkingChain {
    const std::string& line;  // the indent and the chain, UTF-8
    std::size_t indent;
    std::span<const TWorkingToken> tokens;
};

}  // namespace geomer
