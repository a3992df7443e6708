/*
 * Checks both conversions of a short label, which holds up to five Windows-1251 bytes and a
 * separate length. FromUtf8 runs over a table of inputs, where a character without a byte or a
 * malformed sequence is expected to become question marks. ToUtf8 gets labels whose bytes are set
 * directly, so an error in one conversion cannot hide behind the other. The last test chains the
 * two to show that they agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "scene/scene.hpp"

namespace geomer {
namespace {

std::string Bytes(const TShortLabel& label) {
    return std::string(label.bytes.data(), label.length);
}

// Sets the members without going through FromUtf8 and does no bounds check, so the text must fit
// in the bytes array.
TShortLabel Make(std::string_view bytes) {
    TShortLabel label;
    label.length = static_cast<std::uint8_t>(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) label.bytes[i] = bytes[i];
    return label;
}

struct TFromCase {
    const char* what;
    std::string_view utf8;
    std::string_view expected;  // Windows-1251 bytes
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TFromCase.
void PrintTo(const TFromCase& c, std::ostream* os) {
    *os << c.what;
}

class LabelFromUtf8 : public testing::TestWithParam<TFromCase> {};

TEST_P(LabelFromUtf8, Converts) {
    const TFromCase& c = GetParam();
    EXPECT_EQ(Bytes(TShortLabel::FromUtf8(c.utf8)), c.expected) << c.what;
}

// The limit of five counts characters, not UTF-8 bytes: five Cyrillic letters take ten bytes of
// input. In malformed input, a valid but unfinished prefix such as E4 B8 gives one question mark.
// Where the second byte is already impossible after the first, as in ED A0 80, each byte gives its
// own, hence three.
INSTANTIATE_TEST_SUITE_P(
        Cases, LabelFromUtf8,
        testing::Values(TFromCase{"ascii", "Om", "Om"}, TFromCase{"empty", "", ""},
                        TFromCase{"cut to five", "ABCDEFG", "ABCDE"},
                        TFromCase{"exactly five", "ABCDE", "ABCDE"},
                        TFromCase{"cyrillic", "\u041E\u043C", "\xCE\xEC"},
                        TFromCase{"cyrillic cut to five characters", "Приветствие", "\xCF\xF0\xE8\xE2\xE5"},
                        TFromCase{"table ends", "Ђ€Яяё", "\x80\x88\xDF\xFF\xB8"},
                        TFromCase{"letters and signs apart from the alphabet", "Ё№", "\xA8\xB9"},
                        TFromCase{"punctuation of the high half", "«—»", "\xAB\x97\xBB"},
                        TFromCase{"outside the code page", "中", "?"},
                        TFromCase{"outside, mixed", "a中b", "a?b"},
                        TFromCase{"five unrepresentable", "中中中中中中", "?????"},
                        TFromCase{"four-byte character", "\xF0\x9F\x98\x80x", "?x"},
                        TFromCase{"U+0098 has no byte", "\xC2\x98", "?"},
                        TFromCase{"latin letter with accent", "é", "?"},
                        TFromCase{"stray continuation byte", "a\x80z", "a?z"},
                        TFromCase{"truncated sequence counts once", "a\xE4\xB8z", "a?z"},
                        TFromCase{"truncated at the end", "ab\xD0", "ab?"},
                        TFromCase{"overlong slash", "\xC0\xAF", "??"},
                        TFromCase{"encoded surrogate", "\xED\xA0\x80", "???"},
                        TFromCase{"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
                        TFromCase{"invalid lead byte", "\xFF", "?"}));

TEST(LabelToUtf8, ConvertsBack) {
    EXPECT_EQ(Make("\xCE\xEC").ToUtf8(), "\u041E\u043C");
    EXPECT_EQ(Make("\x88\xB9").ToUtf8(), "€№");
    EXPECT_EQ(Make("A").ToUtf8(), "A");
    EXPECT_EQ(TShortLabel{}.ToUtf8(), "");
}

TEST(LabelToUtf8, UndefinedByteBecomesDefaultCharacter) {
    EXPECT_EQ(Make("a\x98z").ToUtf8(), "a?z");
}

TEST(LabelToUtf8, ReadsNoMoreThanCapacity) {
    TShortLabel label = Make("ABCDE");
    // A length beyond the array has to be clamped by ToUtf8, or it would read past the five stored
    // bytes.
    label.length = 200;
    EXPECT_EQ(label.ToUtf8(), "ABCDE");
}

TEST(LabelRoundTrip, EveryDefinedByteSurvives) {
    // The counter is an int because an 8-bit one would wrap at 0xFF and never end the loop. 0x98
    // is skipped since it turns into a question mark and cannot come back.
    for (int byte = 0x01; byte <= 0xFF; ++byte) {
        if (byte == 0x98) continue;
        const std::string single(1, static_cast<char>(byte));
        const std::string text = Make(single).ToUtf8();
        // The question mark's own byte legitimately converts to "?"; for other bytes that text
        // would mean a missing table entry.
        if (byte != '?') {
            EXPECT_NE(text, "?") << "byte " << byte;
        }
        EXPECT_EQ(Bytes(TShortLabel::FromUtf8(text)), single) << "byte " << byte;
    }
}

}  // namespace
}  // namespace geomer
