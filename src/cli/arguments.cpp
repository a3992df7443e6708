// geomer-calc's arguments.
//
// The options are declared in a CLI11 table: their names, which of them take
// a value, and what each occurrence does.  The walk over the words stays our
// own, because geomer-calc's rules differ from CLI11's parser in ways that
// scripts may rely on:
//   - an option's value is the next word as it stands, even "-10", "--scene"
//     or "" (CLI11 would take "-..." for an option and "--svg=" as "value
//     follows");
//   - the first malformed word, in order, is the one reported, and --help
//     counts only when it comes before it (CLI11 reads the whole line first);
//   - every word after the page word is a value.

#include "cli/arguments.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <functional>

#include "calc/input_words.hpp"
#include "cli/csv_columns.hpp"
#include "scene/utf8.hpp"

namespace geomer {

const char* const kUsage =
        "Usage: geomer-calc [OPTIONS] coord X1 Y1 X2 Y2 X3 Y3\n"
        "       geomer-calc [OPTIONS] sides A B C\n"
        "       geomer-calc [OPTIONS] angle AB AC BAC\n"
        "       geomer-calc [OPTIONS] solve NAME=VALUE NAME=VALUE NAME=VALUE\n"
        "       geomer-calc [OPTIONS] batch [FILE|-]\n"
        "\n"
        "Runs the triangle calculation on the given texts and writes the report.\n"
        "Every argument after the page word is a value, so negative numbers need\n"
        "no quoting; \"--\" ends the options.\n"
        "\n"
        "solve finds every triangle with three given elements: NAME one of a, b, c\n"
        "(the sides BC, AC, AB), A, B, C (the angles at those vertices), ha hb hc\n"
        "(altitudes), ma mb mc (medians), la lb lc (bisectors), R, r, S, P, or an\n"
        "angle by sinA, cosA, tgA, ctgA (and B, C); angles in degrees (30,\n"
        "30d15m20s, 30\u00B015'20\") or, with --radians, in radians.  Every number is\n"
        "correctly rounded, and the number of solutions proven.\n"
        "\n"
        "batch reads CSV with a header (column page: coord, sides, angle or solve;\n"
        "value columns x1 y1 x2 y2 x3 y3, a b c, ab ac bac, and for solve any of\n"
        "the solve NAMEs; optional\n"
        "radians (1/0) and tick) from FILE or standard input and writes one JSON\n"
        "object per row (JSON Lines), or CSV with --csv.\n"
        "\n"
        "Options:\n"
        "  --radians        angles are in radians (default: degrees)\n"
        "  --tick TICKS     ticked items: all, none, or a comma-separated list of\n"
        "                   LIST:DIGITS, LIST one of triangle (items 0-4),\n"
        "                   circle (0-1), median (0-2), height (0-2), extra (0-6)\n"
        "                   (default: triangle:01234)\n"
        "  --separator C    decimal separator, one character, not a digit, a sign,\n"
        "                   E, e or a blank (default: the locale's)\n"
        "  --scene          after the report, print the display list\n"
        "  --canvas WxH     after the report, print the drawing calls made on a\n"
        "                   W x H drawing area\n"
        "  --svg FILE       write the figure as an SVG file\n"
        "  --html FILE      write the report with the figure as an HTML page\n"
        "  --size WxH       drawing area of --svg and --html (default: 353x450)\n"
        "  --view X0 Y0 X1 Y1  show the model rectangle (X0; Y0)-(X1; Y1), whole\n"
        "                   and centred, instead of the fitted figure (--canvas, --svg,\n"
        "                   --html)\n"
        "  --steps          under each section's results, the working that gave them\n"
        "  --dms            after each angle in degrees, the same angle in degrees,\n"
        "                   minutes and seconds\n"
        "  --digits N       write the report's numbers with N digits after the\n"
        "                   separator, N from 0 to 10 (--steps, --dms and --digits\n"
        "                   change the report lines only, never the JSON numbers)\n"
        "  --json           write one JSON object instead of the report\n"
        "  --report         batch: each row's object holds the report lines\n"
        "  --csv            batch: write CSV (row, status, message, values)\n"
        "  --jobs N         batch: work the rows on N threads, written in input\n"
        "                   order, N from 1 to 256 (default: one per processor\n"
        "                   the process may use)\n"
        "  --keep NAME      batch: copy column NAME into every output row\n"
        "                   (default: the column id, when there is one)\n"
        "  --list-elements  print the report's elements, one a line (id, section,\n"
        "                   block, label, JSON path, CSV columns, figure label,\n"
        "                   working name, measures; parted by tabs) and exit\n"
        "  --help           print this help and exit\n"
        "  --version        print the version and exit\n"
        "\n"
        "Exit status: 0 completed, 1 input rejected with a warning, 2 a fault\n"
        "ended the calculation, 64 malformed arguments.  batch: 0 every row ok,\n"
        "1 any row not ok, 64 a missing or unusable header or file.\n";

bool IsOneCharacter(std::string_view text) {
    if (text.empty()) return false;
    std::size_t pos = 0;
    const char32_t code = utf8::Next(text, pos);
    if (code == utf8::kInvalid || pos != text.size()) return false;
    // C0 and C1 controls and DEL would break the line-oriented output.
    constexpr char32_t kFirstPrintable = 0x20;
    constexpr char32_t kDelete = 0x7F;
    constexpr char32_t kPastC1 = 0xA0;
    return code >= kFirstPrintable && (code < kDelete || code >= kPastC1);
}

namespace {

// Largest width or height accepted for --canvas and --size, and its digits.
constexpr int kMaxAreaSide = 100000;
constexpr std::size_t kMaxAreaSideDigits = 6;

// A positive whole number of at most kMaxAreaSide, decimal digits only:
// "353" -> 353; "0", "+3", "1.5", "100001" -> nullopt.
std::optional<int> ParseSide(std::string_view text) {
    if (text.empty() || text.size() > kMaxAreaSideDigits) return std::nullopt;
    int value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    if (value < 1 || value > kMaxAreaSide) return std::nullopt;
    return value;
}

// A count of places for --digits: "0" ... "10" -> 0 ... 10;
// "", "-1", "11", "+2", "2.0", "02" -> nullopt.
std::optional<int> ParsePlaces(std::string_view text) {
    constexpr std::size_t kMaxPlacesDigits = 2;
    if (text.empty() || text.size() > kMaxPlacesDigits || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    int value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    if (value > kMaxPlaces) return std::nullopt;
    return value;
}

// A count of threads for --jobs: "1" ... "256" -> 1 ... 256;
// "", "0", "257", "+2", "02", "1.0" -> nullopt.
std::optional<unsigned> ParseJobs(std::string_view text) {
    constexpr std::size_t kMaxJobsDigits = 3;
    if (text.empty() || text.size() > kMaxJobsDigits || text[0] == '0') return std::nullopt;
    unsigned value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(ch - '0');
    }
    if (value > kMaxJobs) return std::nullopt;
    return value;
}

// True for a name that batch's output gives to something of its own: a key
// of a row's object or a column of --csv, or the first part of one:
//   "row", "status", "sides", "sides.a" -> true; "id", "name", "sides.x" -> false.
bool IsOutputName(std::string_view name) {
    constexpr std::array<std::string_view, 6> kOwnNames = {"row",    "status", "message",
                                                           "report", "scene",  "common"};
    if (std::ranges::find(kOwnNames, name) != kOwnNames.end()) return true;
    for (const std::string_view column : CsvValueColumns()) {
        if (column == name || column.substr(0, column.find('.')) == name) return true;
    }
    return false;
}

// "353x450" -> {353, 450}; "353", "353X450", "353x450x2" -> nullopt.
std::optional<TAreaSize> ParseSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = ParseSide(text.substr(0, x));
    const auto h = ParseSide(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return TAreaSize{*w, *h};
}

// A malformed option value, with the text that describes it.
struct TArgumentError {
    std::string message;
};

std::string BadSize(const std::string& text) {
    return "bad area size '" + text + "' (WxH expected)";
}

// The option table: every option, and what one occurrence does to `options`.
class TOptionTable {
public:
    explicit TOptionTable(TCliOptions& options) {
        FApp.set_help_flag();
        Flag("--help", [&options] { options.help = true; });
        Flag("--version", [&options] { options.version = true; });
        Flag("--list-elements", [&options] { options.listElements = true; });
        Flag("--radians", [&options] { options.input.unit = TAngleUnit::Radians; });
        Flag("--scene", [&options] { options.scene = true; });
        Flag("--json", [&options] { options.json = true; });
        Flag("--report", [&options] { options.report = true; });
        Flag("--csv", [&options] { options.csv = true; });
        Flag("--steps", [&options] { options.input.aids.steps = true; });
        Flag("--dms", [&options] { options.input.aids.dms = true; });
        Value("--digits", [&options](const std::string& v) {
            const std::optional<int> places = ParsePlaces(v);
            if (!places) throw TArgumentError{"bad count of digits '" + v + "' (0 to 10 expected)"};
            options.input.aids.places = *places;
        });
        Value("--jobs", [&options](const std::string& v) {
            options.jobs = ParseJobs(v);
            if (!options.jobs) {
                throw TArgumentError{"bad count of jobs '" + v + "' (1 to " + std::to_string(kMaxJobs) +
                                     " expected)"};
            }
        });
        Value("--keep", [&options](const std::string& v) {
            if (v.empty()) throw TArgumentError{"option --keep needs a column name"};
            if (IsOutputName(v)) {
                throw TArgumentError{"the output has its own '" + v +
                                     "'; --keep takes a column of another name"};
            }
            options.keep = v;
        });
        Value("--tick", [&options](const std::string& v) {
            if (!ParseTicks(v, options.input.sections)) throw TArgumentError{"bad tick list '" + v + "'"};
        });
        Value("--separator", [&options](const std::string& v) {
            if (!IsOneCharacter(v)) throw TArgumentError{"the separator must be one character"};
            if (UsedByNumberGrammar(v)) {
                throw TArgumentError{"the separator '" + v +
                                     "' is part of the number grammar (digits, signs, E, e, blanks)"};
            }
            options.separator = v;
        });
        Value("--canvas", [&options](const std::string& v) {
            options.canvas = ParseSize(v);
            if (!options.canvas) throw TArgumentError{BadSize(v)};
        });
        Value("--svg", [&options](const std::string& v) {
            if (v.empty()) throw TArgumentError{"option --svg needs a file name"};
            options.svgPath = v;
        });
        Value("--html", [&options](const std::string& v) {
            if (v.empty()) throw TArgumentError{"option --html needs a file name"};
            options.htmlPath = v;
        });
        Value("--size", [&options](const std::string& v) {
            const auto size = ParseSize(v);
            if (!size) throw TArgumentError{BadSize(v)};
            options.svgSize = *size;
        });
    }

    // The names of the options, in the order they were declared.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const CLI::Option* option : FApp.get_options()) names.push_back(option->get_name());
        return names;
    }

    // The option called `name`, or nullptr when there is none.
    CLI::Option* Find(const std::string& name) { return FApp.get_option_no_throw(name); }

    static bool TakesValue(const CLI::Option& option) { return option.get_expected_min() > 0; }

    // One occurrence of `option`, with its value when it takes one.
    static void Apply(CLI::Option& option, const std::string& value) {
        option.clear();
        option.add_result(TakesValue(option) ? value : std::string("true"));
        option.run_callback();
    }

private:
    void Flag(const std::string& name, std::function<void()> action) {
        FApp.add_flag_callback(name, std::move(action));
    }
    void Value(const std::string& name, const std::function<void(const std::string&)>& action) {
        FApp.add_option_function<std::string>(name, action);
    }

    CLI::App FApp;
};

// --view and its values: read by the walk itself, as the only option with
// more than one value.
constexpr const char* kViewOption = "--view";
constexpr std::size_t kViewValues = 4;

// Reads the options from args[i] up to the page word or "--", leaving `i` at
// the page word.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): the loop over the options, one branch per kind of option
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, std::size_t& i,
                                        TCliOptions& options) {
    TOptionTable table(options);
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg.size() < 2 || arg[0] != '-') break;

        // "--name=value" carries its value; "-x=y" is a name as it stands.
        std::string name = arg;
        std::optional<std::string> value;
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        if (name == kViewOption) {
            // Four values, unlike every other option.
            if (value) return std::string("option --view takes four values: --view X0 Y0 X1 Y1");
            if (args.size() - i <= kViewValues)
                return std::string("option --view needs four values: X0 Y0 X1 Y1");
            for (std::string& text : options.viewTexts.emplace()) text = args[++i];
            continue;
        }
        CLI::Option* const option = table.Find(name);
        const bool takesValue = option != nullptr && TOptionTable::TakesValue(*option);
        if (value && !takesValue) return "option " + name + " takes no value";
        if (option == nullptr) return "unknown option " + name;
        if (takesValue && !value) {
            if (i + 1 >= args.size()) return "option " + name + " needs a value";
            value = args[++i];
        }
        try {
            TOptionTable::Apply(*option, value.value_or(std::string()));
        } catch (const TArgumentError& e) {
            return e.message;
        }
    }
    return std::nullopt;
}

// The three NAME=VALUE texts of solve.
constexpr std::size_t kSolveParts = 3;

// The page word at args[i] and its values, every one taken as it stands.
std::optional<std::string> ParsePage(const std::vector<std::string>& args, std::size_t i,
                                     TCliOptions& options) {
    if (i >= args.size()) return std::string("missing page word (coord, sides, angle, solve or batch)");
    const std::string& page = args[i++];
    const std::size_t count = args.size() - i;
    TCalcInput& input = options.input;
    std::vector<std::string*> fields;
    if (const std::optional<TInputPage> calcPage = PageFromWord(page)) {
        input.page = *calcPage;
        const TTextRange texts = PageTexts(input.page);
        for (std::size_t k = texts.first; k < texts.first + texts.count; ++k)
            fields.push_back(&InputText(input, k));
    } else if (page == "solve") {
        for (std::string& text : options.solve.emplace(kSolveParts)) fields.push_back(&text);
    } else if (page == "batch") {
        if (count > 1) return "batch takes at most 1 value, " + std::to_string(count) + " given";
        options.batch = count == 1 ? args[i] : std::string("-");
        return std::nullopt;
    } else {
        return "unknown page word '" + page + "' (coord, sides, angle, solve or batch)";
    }
    if (count != fields.size()) {
        return page + " takes " + std::to_string(fields.size()) + " values, " + std::to_string(count) +
               " given";
    }
    for (std::size_t k = 0; k < count; ++k) *fields[k] = args[i + k];
    return std::nullopt;
}

// Options that only make sense together with the page word, or without it.
std::optional<std::string> CheckCombination(const TCliOptions& options) {
    if (options.batch) {
        if (options.svgPath) return std::string("option --svg does not apply to batch");
        if (options.htmlPath) return std::string("option --html does not apply to batch");
        if (options.canvas) return std::string("option --canvas does not apply to batch");
        if (options.viewTexts) return std::string("option --view does not apply to batch");
        if (options.csv && options.scene) return std::string("option --scene does not apply to batch --csv");
        return std::nullopt;
    }
    if (options.solve && options.htmlPath) return std::string("option --html does not apply to solve");
    if (options.csv) return std::string("option --csv applies to batch only");
    if (options.report) return std::string("option --report applies to batch only");
    if (options.jobs) return std::string("option --jobs applies to batch only");
    if (options.keep) return std::string("option --keep applies to batch only");
    return std::nullopt;
}

}  // namespace

std::vector<std::string> KnownOptions() {
    TCliOptions options;
    std::vector<std::string> names = TOptionTable(options).Names();
    names.emplace_back(kViewOption);
    return names;
}

std::optional<std::string> ParseArguments(const std::vector<std::string>& args, TCliOptions& options) {
    std::size_t i = 0;
    if (auto error = ParseOptions(args, i, options)) return error;
    if (auto error = ParsePage(args, i, options)) return error;
    return CheckCombination(options);
}

}  // namespace geomer
