#pragma once
// geomer-calc's arguments: options, then a page word and its values.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_input.hpp"

namespace geomer {

// The default drawing area: the size of the window's drawing area at start.
inline constexpr int kDefaultAreaWidth = 353;
inline constexpr int kDefaultAreaHeight = 450;

// The most threads batch runs its rows on.
inline constexpr unsigned kMaxJobs = 256;

struct TAreaSize {
    int width = kDefaultAreaWidth;
    int height = kDefaultAreaHeight;
};

struct TCliOptions {
    bool help = false;
    bool version = false;
    bool listElements = false;  // --list-elements
    bool scene = false;
    std::optional<TAreaSize> canvas;
    std::optional<std::string> svgPath;
    TAreaSize svgSize;
    // --html FILE: the report with the figure as one HTML page.
    std::optional<std::string> htmlPath;
    // --view X0 Y0 X1 Y1: the texts as given (read once the separator is
    // known), then the model rectangle shown instead of the fitted figure.
    std::optional<std::array<std::string, 4>> viewTexts;
    std::optional<std::array<double, 4>> view;
    std::optional<std::string> separator;
    bool json = false;
    // The page word "solve": its three NAME=VALUE texts as they stand (read
    // once the separator is known).  Otherwise the calculation's input.
    std::optional<std::vector<std::string>> solve;
    // The page word "batch": the file to read, "-" for standard input.
    std::optional<std::string> batch;
    bool report = false;  // batch: each object holds the report lines
    bool csv = false;     // batch: CSV out instead of JSON Lines
    // batch: the threads that work the rows; unset, one per processor the
    // process may use.
    std::optional<unsigned> jobs;
    // batch: the column copied into every output row (--keep NAME); unset,
    // the column `id` when the header has one.
    std::optional<std::string> keep;
    TCalcInput input;
};

extern const char* const kUsage;

// Every option geomer-calc knows, by its name, in the order of its table:
// "--help", "--version", "--radians", ..., "--view".  The help text, the
// manual page and the shell completion name each of them.
std::vector<std::string> KnownOptions();

// Reads the arguments (without the program name) into `options`.  Returns
// the description of the first malformed argument, in argument order; the
// options before it are applied, --help and --version only noted.
//   {"--radians", "angle", "1", "1", "90"} -> nullopt, an angle input in radians
//   {"--tick", "-10", "coord"}              -> "bad tick list '-10'"
//   {"coord", "-10", "-10", "6", "-7", "-5", "2"} -> nullopt (values may start with "-")
//   {"sides", "1", "1"}                     -> "sides takes 3 values, 2 given"
//   {"solve", "a=1", "b=2", "A=30"}         -> nullopt, solve holds the three texts
//   {"--csv", "batch", "rows.csv"}           -> nullopt, batch holds "rows.csv"
//   {"--csv", "sides", "3", "4", "5"}        -> "option --csv applies to batch only"
//   {"--jobs", "4", "batch"}                 -> nullopt, jobs 4
//   {"--jobs", "0", "batch"}                 -> "bad count of jobs '0' (1 to 256 expected)"
//   {"--keep", "name", "batch"}              -> nullopt, keep "name"
//   {"--keep", "status", "batch"}            -> "the output has its own 'status'; ..."
std::optional<std::string> ParseArguments(const std::vector<std::string>& args, TCliOptions& options);

// True when `text` is exactly one well-formed UTF-8 character that is not a
// control character: "," and "\u00B7" -> true; "", ",,", "\n", "\xD0" -> false.
bool IsOneCharacter(std::string_view text);

}  // namespace geomer
