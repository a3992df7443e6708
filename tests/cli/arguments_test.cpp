// geomer-calc's arguments: which word is a value, and which malformed word
// is reported when there are several.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "cli/arguments.hpp"
#include "cli_run.hpp"

namespace geomer {
namespace {

// One line of the table below: the words handed to the parser and the exact text it must answer.
// The text is compared whole, so a change of wording in a message has to be made here too.
struct TErrorCase {
    std::vector<std::string> args;
    std::string error;
};

// The first two rows hold the same two faults in swapped order, and the answer swaps with them. A
// fault in an option also goes before a missing page word: {"--tick"} has no page, yet the missing
// value is what is reported. Applicability is checked as well, as in --jobs before sides.
TEST(Arguments, TheFirstMalformedWordInOrderIsReported) {
    const TErrorCase cases[] = {
            {{"--tick", "bad", "--bogus", "coord"}, "bad tick list 'bad'"},
            {{"--bogus", "--tick", "bad", "coord"}, "unknown option --bogus"},
            {{"--canvas", "bad", "--tick", "bad", "coord"}, "bad area size 'bad' (WxH expected)"},
            {{"--bogus=3", "coord"}, "option --bogus takes no value"},
            {{"--scene=1", "coord"}, "option --scene takes no value"},
            {{"-x=3", "coord"}, "unknown option -x=3"},
            {{"-10", "coord"}, "unknown option -10"},
            {{"--svg="}, "option --svg needs a file name"},
            {{"--separator=", "coord"}, "the separator must be one character"},
            {{"--tick"}, "option --tick needs a value"},
            // A separator that numbers use otherwise would change what they say.
            {{"--separator", "5", "coord"},
             "the separator '5' is part of the number grammar (digits, signs, E, e, blanks)"},
            {{"--separator=e", "coord"},
             "the separator 'e' is part of the number grammar (digits, signs, E, e, blanks)"},
            {{"--separator=E", "coord"},
             "the separator 'E' is part of the number grammar (digits, signs, E, e, blanks)"},
            {{"--separator=+", "coord"},
             "the separator '+' is part of the number grammar (digits, signs, E, e, blanks)"},
            {{"--separator", "-", "coord"},
             "the separator '-' is part of the number grammar (digits, signs, E, e, blanks)"},
            {{"--separator", " ", "coord"},
             "the separator ' ' is part of the number grammar (digits, signs, E, e, blanks)"},
            {{"--", "-x"}, "unknown page word '-x' (coord, sides, angle, solve or batch)"},
            {{"-", "1"}, "unknown page word '-' (coord, sides, angle, solve or batch)"},
            {{"--radians"}, "missing page word (coord, sides, angle, solve or batch)"},
            {{"angle", "1", "1", "1", "1"}, "angle takes 3 values, 4 given"},
            // Places: a plain count from 0 to 10.
            {{"--digits", "11", "coord"}, "bad count of digits '11' (0 to 10 expected)"},
            {{"--digits", "-1", "coord"}, "bad count of digits '-1' (0 to 10 expected)"},
            {{"--digits=02", "coord"}, "bad count of digits '02' (0 to 10 expected)"},
            {{"--digits=", "coord"}, "bad count of digits '' (0 to 10 expected)"},
            {{"--digits", "2.0", "coord"}, "bad count of digits '2.0' (0 to 10 expected)"},
            {{"--digits"}, "option --digits needs a value"},
            {{"--dms=1", "coord"}, "option --dms takes no value"},
            // Jobs: a plain count from 1 to 256.
            {{"--jobs", "0", "batch"}, "bad count of jobs '0' (1 to 256 expected)"},
            {{"--jobs=257", "batch"}, "bad count of jobs '257' (1 to 256 expected)"},
            {{"--jobs", "-2", "batch"}, "bad count of jobs '-2' (1 to 256 expected)"},
            {{"--jobs", "04", "batch"}, "bad count of jobs '04' (1 to 256 expected)"},
            {{"--jobs", "", "batch"}, "bad count of jobs '' (1 to 256 expected)"},
            {{"--jobs", "2", "sides", "3", "4", "5"}, "option --jobs applies to batch only"},
            // The kept column: any name the output does not use itself.
            {{"--keep", "", "batch"}, "option --keep needs a column name"},
            {{"--keep", "row", "batch"},
             "the output has its own 'row'; --keep takes a column of another name"},
            {{"--keep=status", "batch"},
             "the output has its own 'status'; --keep takes a column of another name"},
            {{"--keep", "medians", "batch"},
             "the output has its own 'medians'; --keep takes a column of another name"},
            {{"--keep", "sides.a", "batch"},
             "the output has its own 'sides.a'; --keep takes a column of another name"},
            {{"--keep", "id", "sides", "3", "4", "5"}, "option --keep applies to batch only"},
    };
    for (const TErrorCase& c : cases) {
        // The trace shows just the first word, so rows that share one, such as those for
        // --separator, are told apart by the expected text in the failure.
        SCOPED_TRACE(c.args.front());
        // A fresh object for each row, so that nothing an earlier row filled in before its fault
        // reaches the next one.
        TCliOptions options;
        // The result is an optional string: a line that is wrongly accepted gives nullopt, which
        // equals no text and fails here too.
        EXPECT_EQ(ParseArguments(c.args, options), c.error);
    }
}

// An option's value is the next word as it stands, even when it looks like
// an option or is empty.
TEST(Arguments, AnOptionsValueIsTheNextWordAsItStands) {
    TCliOptions options;
    // The words pair up as --svg with "--scene" and --separator with "/"; sides then takes the
    // three ones. nullopt means that the line was accepted.
    EXPECT_EQ(ParseArguments({"--svg", "--scene", "--separator", "/", "sides", "1", "1", "1"}, options),
              std::nullopt);
    EXPECT_EQ(options.svgPath, "--scene");
    // The flag staying off shows that "--scene" was used up as the file name and not read a second
    // time as an option.
    EXPECT_FALSE(options.scene);
    EXPECT_EQ(options.separator, "/");

    // The object still holds the values of the first call; that does no harm, as just the returned
    // text is looked at.
    EXPECT_EQ(ParseArguments({"--tick", "--scene", "coord"}, options), "bad tick list '--scene'");
}

// --help and --version count only when they come before a malformed word.
TEST(Arguments, HelpCountsOnlyBeforeTheFirstMalformedWord) {
    TCliOptions before;
    // Both calls must return an error, so the result alone cannot tell the two orders apart. The
    // help flag does: it is set when the word is reached before the fault, and stays off when the
    // fault comes first.
    EXPECT_TRUE(ParseArguments({"--help", "--bogus"}, before).has_value());
    EXPECT_TRUE(before.help);
    TCliOptions after;
    EXPECT_TRUE(ParseArguments({"--bogus", "--help"}, after).has_value());
    EXPECT_FALSE(after.help);
}

TEST(Arguments, PageValuesAndOptionsFillTheInput) {
    TCliOptions options;
    // Values are given in both spellings, after "=" and as the next word. Behind the page word
    // angle, options are no longer looked for, so "-1", "--x" and the empty word are its three
    // values. ASSERT keeps the checks below from reading a half-filled object.
    ASSERT_EQ(ParseArguments({"--radians", "--tick=triangle:4,circle:1", "--separator=,", "--canvas", "40x30",
                              "--size=100000x1", "angle", "-1", "--x", ""},
                             options),
              std::nullopt);
    const TCalcInput& input = options.input;
    EXPECT_EQ(input.page, TInputPage::AngleAndSides);
    // The values go in the order side AB, side AC, angle, and are kept as text. That "--x" and ""
    // get through shows that the parser counts them but does not judge them as numbers.
    EXPECT_EQ(input.angleSideAB, "-1");
    EXPECT_EQ(input.angleSideAC, "--x");
    EXPECT_EQ(input.angle, "");
    EXPECT_EQ(input.unit, TAngleUnit::Radians);
    // The number after the colon is a zero-based index: triangle:4 sets the last of five flags,
    // circle:1 the second of two, and the others stay off.
    EXPECT_EQ(input.sections.triangle, (std::array<bool, 5>{false, false, false, false, true}));
    EXPECT_EQ(input.sections.circle, (std::array<bool, 2>{false, true}));
    EXPECT_EQ(options.separator, ",");
    // This has to be an ASSERT, because the lines below dereference the optional, which is
    // undefined when it is empty.
    ASSERT_TRUE(options.canvas.has_value());
    EXPECT_EQ(options.canvas->width, 40);
    EXPECT_EQ(options.canvas->height, 30);
    EXPECT_EQ(options.svgSize.width, 100000);
    EXPECT_EQ(options.svgSize.height, 1);
}

TEST(Arguments, JobsAreCountedOnlyWhenGiven) {
    TCliOptions plain;
    ASSERT_EQ(ParseArguments({"batch"}, plain), std::nullopt);
    // An empty optional keeps "not given" distinct from an explicit 1.
    EXPECT_EQ(plain.jobs, std::nullopt);
    // The two ends of the range and a value between them; 0 and 257, just outside, are refused in
    // the error table above. The literals differ in length, but std::pair deduces const char* for
    // each, so the list has a single type.
    for (const auto& [word, jobs] : {std::pair{"1", 1U}, std::pair{"8", 8U}, std::pair{"256", 256U}}) {
        TCliOptions options;
        ASSERT_EQ(ParseArguments({"--jobs", word, "batch"}, options), std::nullopt);
        EXPECT_EQ(options.jobs, jobs);
    }
}

TEST(Arguments, ReadingAidsAreOffUnlessAsked) {
    TCliOptions plain;
    ASSERT_EQ(ParseArguments({"sides", "3", "4", "5"}, plain), std::nullopt);
    EXPECT_EQ(plain.input.aids, TReadingAids{});
    // 0 and 10 are the ends of the accepted range; 11 is among the errors above.
    for (const auto& [word, places] : {std::pair{"0", 0}, std::pair{"7", 7}, std::pair{"10", 10}}) {
        TCliOptions options;
        ASSERT_EQ(ParseArguments({"--steps", "--dms", "--digits", word, "sides", "3", "4", "5"}, options),
                  std::nullopt);
        EXPECT_EQ(options.input.aids, (TReadingAids{true, true, places}));
    }
}

TEST(Arguments, SolveTakesThreeTextsAsTheyStand) {
    TCliOptions options;
    // "-b=2" follows the page word, so its hyphen does not make it an option, and the decimal
    // comma and the degree sign pass through unread.
    ASSERT_EQ(ParseArguments({"--json", "solve", "a=1,5", "-b=2", "A=30°"}, options), std::nullopt);
    EXPECT_TRUE(options.json);
    EXPECT_EQ(options.solve, (std::vector<std::string>{"a=1,5", "-b=2", "A=30°"}));

    TCliOptions few;
    EXPECT_EQ(ParseArguments({"solve", "a=1"}, few), "solve takes 3 values, 1 given");
    TCliOptions page;
    ASSERT_EQ(ParseArguments({"sides", "1", "1", "1"}, page), std::nullopt);
    // The optional is filled for the page solve and stays empty for sides, so its presence tells
    // the two apart.
    EXPECT_FALSE(page.solve.has_value());
}

TEST(Arguments, SeparatorIsOneCharacterThatIsNoControl) {
    // One character means one code point, not one byte: in UTF-8 the accepted ones here take from
    // one byte (the comma) to four (U+1F600).
    for (const char* ok : {",", ".", "\u00B7", "\u066B", "\U0001F600"}) EXPECT_TRUE(IsOneCharacter(ok)) << ok;
    // Besides the empty text, two characters and controls, malformed UTF-8 is refused: a sequence
    // cut short, a two-byte spelling of the comma, a surrogate, and a value past U+10FFFF.
    for (const char* bad :
         {"", ",,", "\n", "\x7F", "\u0085", "\xD0", "\xC0\xAC", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(IsOneCharacter(bad)) << bad;
    }
}

// --- the options as the help, the manual page and the completion name them --

using TNames = std::set<std::string>;

// A file that cannot be opened gives an empty text, not an error. The name sets built from it are
// then empty and fail the comparison in EveryOptionIsDocumented.
std::string FileText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The option names on the entry lines of --help: "  --tick TICKS  ..." ->
// "--tick"; the lines that go on under an entry are indented deeper.
TNames HelpEntries(const std::string& help) {
    TNames names;
    for (const std::string& line : test::SplitLines(help)) {
        if (!line.starts_with("  --")) continue;
        // In "  --tick TICKS" the blank is found at 8, so 8 - 2 = 6 characters are taken from
        // position 2. With no blank after the name the count becomes huge, and substr stops at the
        // end of the line.
        names.insert(line.substr(2, line.find(' ', 2) - 2));
    }
    return names;
}

// The options on the tag lines (the line after ".TP") of the manual page's
// section OPTIONS: ".BR \-\-help \", \" \-\-version" -> "--help", "--version";
// a hyphen inside a name is escaped too: ".B \-\-list\-elements" -> "--list-elements".
TNames ManualEntries(const std::string& page) {
    TNames names;
    bool inOptions = false;
    bool tag = false;
    for (const std::string& line : test::SplitLines(page)) {
        // Each section heading sets the flag anew, so the next .SH after OPTIONS turns it off
        // again.
        if (line.starts_with(".SH")) inOptions = line == ".SH OPTIONS";
        if (inOptions && tag) {
            const std::string dashes = "\\-\\-";
            // The inner loop moves `at` to the character that ended the name, and the search goes
            // on one past it. That skips nothing, since an escaped hyphen there would have been
            // taken into the name.
            for (auto at = line.find(dashes); at != std::string::npos; at = line.find(dashes, at + 1)) {
                std::string name = "--";
                for (at += dashes.size(); at < line.size(); ++at) {
                    if (line[at] >= 'a' && line[at] <= 'z') {
                        name += line[at];
                    } else if (line.compare(at, 2, "\\-") == 0) {
                        name += '-';
                        // The escape is two characters long: this step passes the backslash, the
                        // loop's own step the hyphen.
                        ++at;
                    } else {
                        break;
                    }
                }
                names.insert(name);
            }
        }
        // This must stay last in the loop, so that the test above sees whether the previous line
        // was .TP, not the current one.
        tag = line == ".TP";
    }
    return names;
}

// The words of the completion's list: local options="--radians --tick ...".
TNames CompletionWords(const std::string& script) {
    const std::string start = "local options=\"";
    const auto from = script.find(start);
    // Without the list the result is an empty set, which fails the comparison with the table.
    if (from == std::string::npos) return {};
    // The text runs from just after the opening quote to the next quote; its length is the
    // position of that quote less that of the first character.
    std::istringstream words(
            script.substr(from + start.size(), script.find('"', from + start.size()) - from - start.size()));
    TNames names;
    // Reading with >> splits at any white space, so the list may also run over several lines.
    for (std::string word; words >> word;) names.insert(word);
    return names;
}

// Every option the argument table knows has its entry in the help, in the
// manual page and in the shell completion, and none of them names an option
// the program does not know.
TEST(Arguments, EveryOptionIsDocumented) {
    const std::vector<std::string> known = KnownOptions();
    const TNames table(known.begin(), known.end());
    // Guards against an empty table, which would equal the empty sets that unreadable files give
    // and let the test pass without comparing a name.
    ASSERT_TRUE(table.contains("--tick") && table.contains("--view")) << "the table lists its options";

    const test::TOutcome help = test::Cli({"--help"});
    ASSERT_EQ(help.status, 0);
    // Equality of sets works both ways: an option left out of the text fails, and so does a name
    // that the table lacks. Order and repeats do not count.
    EXPECT_EQ(HelpEntries(help.out), table) << help.out;
    EXPECT_EQ(ManualEntries(FileText(GEOMER_CALC_MANUAL)), table);
    EXPECT_EQ(CompletionWords(FileText(GEOMER_CALC_COMPLETION)), table);
}

}  // namespace
}  // namespace geomer
