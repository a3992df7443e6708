/*
 * Translates between a calculation input and the words that name it: page words, tick lists and a
 * shell command line. The twelve texts are addressed by one running index, which is split into
 * ranges per page, and the tick lists are reached as spans over the flags inside the sections
 * object. Reading and writing share the same tables and accessors, so what WriteTicks writes
 * ParseTicks reads back. CalcCommandLine sits on top and joins the page range, the ticks and the
 * quoting into one line.
 */
#include "calc/input_words.hpp"

#include <stdexcept>
#include <type_traits>
#include <vector>

namespace geomer {

namespace {

constexpr std::string_view kAllTicks = "all";
constexpr std::string_view kNoTicks = "none";

// Where each page's texts start in kInputTextKeys.
constexpr std::size_t kVertexTexts = 0;
// The six vertex texts take indexes 0 to 5, so the sides start at 6 and, three texts later, the
// angle page at 9. These must keep step with the order of kInputTextKeys.
constexpr std::size_t kSideTexts = 6;
constexpr std::size_t kAngleTexts = 9;

// One item of a tick list, "LIST:DIGITS", added to `sections`:
// "median:02" ticks the medians from A and from C.
bool ApplyTickItem(std::string_view item, TReportSections& sections) {
    const auto colon = item.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view name = item.substr(0, colon);
    const std::string_view digits = item.substr(colon + 1);
    // "median:" is refused rather than read as a list without ticks.
    if (digits.empty()) return false;

    const TTickListWord* list = nullptr;
    for (const TTickListWord& known : kTickLists)
        if (known.name == name) list = &known;
    if (list == nullptr) return false;
    const std::span<bool> ticks = ListTicks(sections, list->list);
    for (char ch : digits) {
        // Checked before the subtraction, which would wrap to a huge index for a character below
        // '0'.
        if (ch < '0' || ch > '9') return false;
        const auto index = static_cast<std::size_t>(ch - '0');
        // The limit is the list's own length: "circle:1" passes, "circle:2" fails because that
        // list has two items.
        if (index >= ticks.size()) return false;
        // Flags are only ever set, so repeats do no harm and "median:0,median:2" gives the same as
        // "median:02".
        ticks[index] = true;
    }
    return true;
}

// The text of key kInputTextKeys[index]; `Input` is TCalcInput, const or not.
template <class Input>
auto& TextOf(Input& input, std::size_t index) {
    constexpr std::size_t kAngleSideAC = kAngleTexts + 1;
    constexpr std::size_t kAngle = kAngleTexts + 2;
    // Each test relies on the ones before it having ruled out the lower indexes: 7 is not below 6
    // but is below 9, so it gives sides[1].
    if (index < kSideTexts) return input.vertices.at(index - kVertexTexts);
    if (index < kAngleTexts) return input.sides.at(index - kSideTexts);
    if (index == kAngleTexts) return input.angleSideAB;
    if (index == kAngleSideAC) return input.angleSideAC;
    if (index == kAngle) return input.angle;
    throw std::out_of_range("no input text " + std::to_string(index));
}

// The ticks of one list; `Sections` is TReportSections, const or not.
template <class Sections>
auto ListOf(Sections& sections, TTickList list) {
    using TFlag = std::conditional_t<std::is_const_v<Sections>, const bool, bool>;
    switch (list) {
        case TTickList::Triangle: return std::span<TFlag>(sections.triangle);
        case TTickList::Circle: return std::span<TFlag>(sections.circle);
        case TTickList::Median: return std::span<TFlag>(sections.median);
        case TTickList::Height: return std::span<TFlag>(sections.height);
        case TTickList::Extra: return std::span<TFlag>(sections.extra);
    }
    // Reached only by a value outside the enumeration; the empty span makes ApplyTickItem refuse
    // every digit.
    return std::span<TFlag>();
}

// Characters no POSIX shell treats specially anywhere in a word.
bool IsPlainShellCharacter(char c) {
    // Quotes, spaces, "$", "*", "~" and ";" are absent, so a word holding one of them gets quoted.
    constexpr std::string_view kPlainPunctuation = "_-+.,:/=@%";
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           kPlainPunctuation.find(c) != std::string_view::npos;
}

}  // namespace

std::string_view PageWord(TInputPage page) {
    switch (page) {
        case TInputPage::Vertices: return "coord";
        case TInputPage::Sides: return "sides";
        case TInputPage::AngleAndSides: return "angle";
    }
    return "coord";
}

std::optional<TInputPage> PageFromWord(std::string_view word) {
    // Searches through PageWord instead of keeping a second table, so the two directions cannot
    // drift apart. The match is exact, including case.
    for (TInputPage page : kInputPages)
        if (word == PageWord(page)) return page;
    return std::nullopt;
}

TTextRange PageTexts(TInputPage page) {
    switch (page) {
        // Counts are differences between neighbouring starts, so moving a start resizes the ranges
        // on both sides of it.
        case TInputPage::Vertices: return {kVertexTexts, kSideTexts - kVertexTexts};
        case TInputPage::Sides: return {kSideTexts, kAngleTexts - kSideTexts};
        case TInputPage::AngleAndSides: return {kAngleTexts, kInputTextCount - kAngleTexts};
    }
    return {kVertexTexts, kSideTexts - kVertexTexts};
}

// The reference points into `input`, so writing through it changes that input. An index of 12 or
// more throws std::out_of_range.
std::string& InputText(TCalcInput& input, std::size_t index) {
    return TextOf(input, index);
}

const std::string& InputText(const TCalcInput& input, std::size_t index) {
    return TextOf(input, index);
}

// The span views the flags inside `sections` and must not outlive it.
std::span<bool> ListTicks(TReportSections& sections, TTickList list) {
    return ListOf(sections, list);
}

std::span<const bool> ListTicks(const TReportSections& sections, TTickList list) {
    return ListOf(sections, list);
}

bool ParseTicks(std::string_view ticks, TReportSections& sections) {
    // Starting from nothing ticked keeps earlier ticks of the caller from mixing with the parsed
    // ones.
    sections = TReportSections::None();
    if (ticks == kNoTicks) return true;
    // Both words count only as the whole text: "all,median:0" goes on to the item loop and fails
    // there for want of a colon.
    if (ticks == kAllTicks) {
        sections = TReportSections::All();
        return true;
    }
    while (true) {
        const auto comma = ticks.find(',');
        // Without a comma the substring runs to the end, which is the last item. A trailing comma
        // leaves an empty item, which is refused.
        if (!ApplyTickItem(ticks.substr(0, comma), sections)) return false;
        if (comma == std::string_view::npos) return true;
        ticks.remove_prefix(comma + 1);
    }
}

std::string WriteTicks(const TReportSections& sections) {
    std::string out;
    for (const TTickListWord& list : kTickLists) {
        const std::span<const bool> ticks = ListTicks(sections, list.list);
        std::string digits;
        // One character per item works while a list has at most ten items; the longest here has
        // seven.
        for (std::size_t i = 0; i < ticks.size(); ++i)
            if (ticks[i]) digits += static_cast<char>('0' + i);
        if (digits.empty()) continue;
        if (!out.empty()) out += ',';
        out.append(list.name).append(":").append(digits);
    }
    // An empty text would not read back, since ParseTicks refuses it.
    return out.empty() ? std::string(kNoTicks) : out;
}

std::string ShellWord(std::string_view word) {
    // An empty word counts as not plain, because unquoted it would vanish from the command line
    // and shift the words after it.
    bool plain = !word.empty();
    for (char c : word) plain = plain && IsPlainShellCharacter(c);
    if (plain) return std::string(word);
    std::string quoted = "'";
    for (char c : word) {
        if (c == '\'') {
            // A single-quoted string cannot hold a quote, so this closes it, adds an escaped quote
            // and opens it again.
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + '\'';
}

std::string CalcCommandLine(const TCalcInput& input) {
    // A separator such as ";" would end the command if left bare, so it goes through ShellWord
    // too.
    std::vector<std::string> words{"geomer-calc", "--separator", ShellWord(input.format.decimalSeparator)};
    if (input.unit == TAngleUnit::Radians) words.emplace_back("--radians");
    if (input.aids.steps) words.emplace_back("--steps");
    if (input.aids.dms) words.emplace_back("--dms");
    if (input.aids.places != kPlacesAsIs) {
        words.emplace_back("--digits");
        words.push_back(std::to_string(input.aids.places));
    }
    // Every list by name, so that the command ticks exactly what the input
    // does, whatever lists geomer-calc would tick for "all".
    words.emplace_back("--tick");
    words.push_back(ShellWord(WriteTicks(input.sections)));
    words.emplace_back(PageWord(input.page));
    // Only the texts of the selected page are written; those of the other two pages do not reach
    // the command line.
    const TTextRange texts = PageTexts(input.page);
    for (std::size_t i = texts.first; i < texts.first + texts.count; ++i)
        words.push_back(ShellWord(InputText(input, i)));

    std::string line;
    for (const std::string& word : words) {
        if (!line.empty()) line += ' ';
        line += word;
    }
    return line;
}

}  // namespace geomer
