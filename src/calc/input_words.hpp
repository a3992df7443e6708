#pragma once
// The words in which every front end names an input: the page words, the
// keys of the twelve texts, the check lists with their item counts, the
// tick lists of --tick, and the geomer-calc command line that runs an input.
// The window, the task files, geomer-calc's arguments and batch all read and
// write inputs through these, so that each word is spelled once.
//
//   page word   texts (keys, in this order)       what they are
//   coord       x1 y1 x2 y2 x3 y3                 A(x1, y1), B(x2, y2), C(x3, y3)
//   sides       a b c                             BC, AC, AB
//   angle       ab ac bac                         the sides at A, the angle BAC
//
//   list        items   report sections
//   triangle    5       sides, perimeter, area, angles, centroid
//   circle      2       inscribed, circumscribed circle
//   median      3       the medians from A, B, C
//   height      3       the altitudes from A, B, C
//   extra       7       orthocentre ... kind of the triangle (kExtra*)

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/calc_input.hpp"

namespace geomer {

inline constexpr std::array<TInputPage, 3> kInputPages = {TInputPage::Vertices, TInputPage::Sides,
                                                          TInputPage::AngleAndSides};

// The page word of geomer-calc, batch and the task files:
//   Vertices -> "coord"; Sides -> "sides"; AngleAndSides -> "angle".
std::string_view PageWord(TInputPage page);
// The page a word names: "sides" -> Sides; "Sides", "solve", "" -> nullopt.
std::optional<TInputPage> PageFromWord(std::string_view word);

// The twelve texts of an input, every page's in one row.
inline constexpr std::size_t kInputTextCount = 12;
inline constexpr std::array<std::string_view, kInputTextCount> kInputTextKeys = {
        "x1", "y1", "x2", "y2", "x3", "y3", "a", "b", "c", "ab", "ac", "bac",
};
// The texts of one page: kInputTextKeys[first] .. kInputTextKeys[first + count - 1].
struct TTextRange {
    std::size_t first;
    std::size_t count;
};
// Vertices -> {0, 6}; Sides -> {6, 3}; AngleAndSides -> {9, 3}.
TTextRange PageTexts(TInputPage page);
// The text of key kInputTextKeys[index] in `input`: 0 -> vertices[0] (x1),
// 6 -> sides[0] (a), 11 -> angle (bac).
std::string& InputText(TCalcInput& input, std::size_t index);
const std::string& InputText(const TCalcInput& input, std::size_t index);

// The check lists, in the order of the window and of the report.
enum class TTickList { Triangle, Circle, Median, Height, Extra };
struct TTickListWord {
    TTickList list;
    std::string_view name;  // in --tick, in batch's column tick and in task files
    std::size_t items;
    bool inFirstTasks;  // every task file holds it (the fifth list came later)
};
inline constexpr std::array<TTickListWord, 5> kTickLists = {{
        {TTickList::Triangle, "triangle", std::tuple_size_v<decltype(TReportSections::triangle)>, true},
        {TTickList::Circle, "circle", std::tuple_size_v<decltype(TReportSections::circle)>, true},
        {TTickList::Median, "median", std::tuple_size_v<decltype(TReportSections::median)>, true},
        {TTickList::Height, "height", std::tuple_size_v<decltype(TReportSections::height)>, true},
        {TTickList::Extra, "extra", std::tuple_size_v<decltype(TReportSections::extra)>, false},
}};
// The ticks of one list in `sections`, one flag per item.
std::span<bool> ListTicks(TReportSections& sections, TTickList list);
std::span<const bool> ListTicks(const TReportSections& sections, TTickList list);

// A tick list: "all", "none" or LIST:DIGITS items joined by commas, read
// into `sections`; false when malformed (then `sections` is unspecified).
//   "triangle:4,circle:1" -> the centroid and the circumscribed circle only
//   "median:3", "triangle", "" -> false
bool ParseTicks(std::string_view ticks, TReportSections& sections);
// The tick list that ParseTicks reads back as `sections`, every list named:
//   the start-up ticks -> "triangle:01234"; nothing ticked -> "none";
//   the centroid and the median from C -> "triangle:4,median:2"
std::string WriteTicks(const TReportSections& sections);

// A word as a POSIX shell reads it back: unchanged when it holds only
// characters no shell treats specially, else in single quotes with each
// quote written as '\'':  "1,5" -> 1,5;  "" -> '';  "a b" -> 'a b';
// "it's" -> 'it'\''s'; any byte beyond ASCII is quoted too (the shell's
// locale would decide), "Ж" -> 'Ж'.
std::string ShellWord(std::string_view word);

// The geomer-calc command line that runs `input`'s calculation, numbers read
// with `input.format`'s separator, every word quoted for a POSIX shell where
// it needs it:
//   a coordinate input "0" "0" "4" "0" "0" "3", separator ",", the five
//   items of "Треугольник" ticked ->
//   geomer-calc --separator , --tick triangle:01234 coord 0 0 4 0 0 3
std::string CalcCommandLine(const TCalcInput& input);

}  // namespace geomer
