// The words every front end reads and writes inputs with: page words, text
// keys, tick lists and the geomer-calc command line.

#include <gtest/gtest.h>

#include <string>

#include "calc/input_words.hpp"
#include "calc_test_support.hpp"

namespace geomer::test {
namespace {

// Checks the word in both directions, then collects the keys in the page's range. The order of the
// keys matters as well, since the command line lists a page's texts by position.
TEST(InputWords, EachPageReadsBackFromItsWordAndOwnsItsTexts) {
    struct Case {
        TInputPage page;
        const char* word;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
            {TInputPage::Vertices, "coord", {"x1", "y1", "x2", "y2", "x3", "y3"}},
            {TInputPage::Sides, "sides", {"a", "b", "c"}},
            {TInputPage::AngleAndSides, "angle", {"ab", "ac", "bac"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(PageWord(c.page), c.word);
        EXPECT_EQ(PageFromWord(c.word), c.page);
        // A page's texts are one unbroken run in the key table, given by its start and length.
        // Reading with at() makes a range that leaves the table throw.
        const TTextRange range = PageTexts(c.page);
        std::vector<std::string> keys;
        for (std::size_t i = range.first; i < range.first + range.count; ++i)
            keys.emplace_back(kInputTextKeys.at(i));
        EXPECT_EQ(keys, c.keys);
    }
    // Words must match exactly, in case and without spaces around them; "solve" and "batch" name
    // no page.
    for (const char* word : {"Coord", "solve", "batch", "", "coord "})
        EXPECT_EQ(PageFromWord(word), std::nullopt);
}

// Every key names its own field: written through the key, read from the field.
TEST(InputWords, TextKeysNameTheFieldsOfTheInput) {
    TCalcInput input;
    // InputText gives access to the field itself, so the assignment writes into input. Each field
    // receives its own key as its value, and two swapped fields would show up below.
    for (std::size_t i = 0; i < kInputTextCount; ++i) InputText(input, i) = std::string(kInputTextKeys[i]);
    EXPECT_EQ(input.vertices, (std::array<std::string, 6>{"x1", "y1", "x2", "y2", "x3", "y3"}));
    EXPECT_EQ(input.sides, (std::array<std::string, 3>{"a", "b", "c"}));
    EXPECT_EQ(input.angleSideAB, "ab");
    EXPECT_EQ(input.angleSideAC, "ac");
    EXPECT_EQ(input.angle, "bac");
    // The count is one past the last valid index.
    EXPECT_THROW(InputText(input, kInputTextCount), std::out_of_range);
}

TEST(InputWords, TickListsReadBackAsTheyAreWritten) {
    struct Case {
        const char* text;
        const char* written;  // as WriteTicks gives it back
    };
    // The written form is normalised: groups come in the order triangle, circle, median, height,
    // extra, and digits ascend without repeats. So "circle:1,circle:0,height:22" merges into
    // "circle:01,height:2".
    const Case cases[] = {
            {"triangle:01234", "triangle:01234"},
            {"none", "none"},
            {"all", "triangle:01234,circle:01,median:012,height:012,extra:0123456"},
            {"median:2,triangle:4", "triangle:4,median:2"},
            {"circle:1,circle:0,height:22", "circle:01,height:2"},
            {"extra:6", "extra:6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TReportSections sections;
        ASSERT_TRUE(ParseTicks(c.text, sections));
        EXPECT_EQ(WriteTicks(sections), c.written);
        TReportSections again;
        // What WriteTicks writes must be accepted by ParseTicks and give equal sections, also for
        // the special words "none" and "all".
        ASSERT_TRUE(ParseTicks(WriteTicks(sections), again));
        EXPECT_EQ(again, sections);
    }
    // Refused are a group without digits, a digit past the group's last item, an empty part beside
    // a comma, wrong case, and "all" joined with anything else.
    for (const char* bad : {"", "triangle", "triangle:", "triangle:5", "circle:2", "median:3", "extra:7",
                            "median:0,", ",median:0", "median:a", "Median:0", "all,median:0"}) {
        TReportSections sections;
        EXPECT_FALSE(ParseTicks(bad, sections)) << bad;
    }
}

TEST(InputWords, ShellWordsNeedNoQuotingOrSingleQuotes) {
    // An empty word needs quotes or the shell would drop the argument. A single quote cannot stand
    // inside single quotes, so "it's" closes them, adds an escaped quote and opens them again.
    const std::pair<const char*, const char*> cases[] = {
            {"1,5", "1,5"},         {"-10", "-10"},         {"1E-5", "1E-5"}, {"", "''"},
            {"a b", "'a b'"},       {"it's", "'it'\\''s'"}, {"$x", "'$x'"},   {"1;2", "'1;2'"},
            {"\u00B7", "'\u00B7'"}, {"*", "'*'"},           {"~", "'~'"},     {"a\nb", "'a\nb'"},
    };
    for (const auto& [word, quoted] : cases) EXPECT_EQ(ShellWord(word), quoted) << word;
}

TEST(InputWords, CommandLineNamesThePageItsTextsTheUnitAndEveryTickedList) {
    EXPECT_EQ(CalcCommandLine(CoordInput({"0", "0", "4", "0", "0", "3"})),
              "geomer-calc --separator , --tick triangle:01234 coord 0 0 4 0 0 3");

    // The trailing space in "3 " must survive, so the text is quoted rather than trimmed.
    TCalcInput angle = NothingTicked(AngleInput("2", "3 ", "1,2", TAngleUnit::Radians, {"\u00B7"}));
    // Extra item kExtraKind is written as digit 6 below.
    angle.sections.extra[kExtraKind] = true;
    EXPECT_EQ(CalcCommandLine(angle),
              "geomer-calc --separator '\u00B7' --radians --tick extra:6 angle 2 '3 ' 1,2");

    // An empty tick list is still spelled out, as "none".
    EXPECT_EQ(CalcCommandLine(NothingTicked(SidesInput({"1", "1", "1"}, {"."}))),
              "geomer-calc --separator . --tick none sides 1 1 1");
}

}  // namespace
}  // namespace geomer::test
