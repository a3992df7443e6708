// geomer-calc: the calculation command behind a shell interface.

#include "cli/cli_app.hpp"

#include <langinfo.h>
#include <locale.h>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>
#include <string_view>
#include <utility>

#include "calc/calc_command.hpp"
#include "geomer/version.hpp"
#include "numeric/numtext.hpp"
#include "scene/recording_canvas.hpp"
#include "scene/svg_canvas.hpp"

namespace geomer {

namespace {

constexpr int kExitCompleted = 0;
constexpr int kExitWarning = 1;
constexpr int kExitFault = 2;
constexpr int kExitUsage = 64;

// Largest width or height accepted for --canvas and --size.
constexpr int kMaxAreaSide = 100000;

constexpr const char* kUsage =
        "Usage: geomer-calc [OPTIONS] coord X1 Y1 X2 Y2 X3 Y3\n"
        "       geomer-calc [OPTIONS] sides A B C\n"
        "       geomer-calc [OPTIONS] angle AB AC BAC\n"
        "\n"
        "Runs the triangle calculation on the given texts and writes the report.\n"
        "Every argument after the page word is a value, so negative numbers need\n"
        "no quoting; \"--\" ends the options.\n"
        "\n"
        "Options:\n"
        "  --radians        the angle BAC is in radians (default: degrees)\n"
        "  --tick TICKS     ticked items: all, none, or a comma-separated list of\n"
        "                   LIST:DIGITS, LIST one of triangle (items 0-4),\n"
        "                   circle (0-1), median (0-2), height (0-2)\n"
        "                   (default: triangle:01234)\n"
        "  --separator C    decimal separator, one character (default: the locale's)\n"
        "  --scene          after the report, print the display list\n"
        "  --canvas WxH     after the report, print the drawing calls made on a\n"
        "                   W x H drawing area\n"
        "  --svg FILE       write the figure as an SVG file\n"
        "  --size WxH       drawing area of --svg (default: 353x450)\n"
        "  --help           print this help and exit\n"
        "  --version        print the version and exit\n"
        "\n"
        "Exit status: 0 completed, 1 input rejected with a warning, 2 a fault\n"
        "ended the calculation, 64 malformed arguments.\n";

struct TSize {
    int width = 353;
    int height = 450;
};

struct TOptions {
    bool help = false;
    bool version = false;
    bool scene = false;
    std::optional<TSize> canvas;
    std::optional<std::string> svgPath;
    TSize svgSize;
    std::optional<std::string> separator;
    TCalcInput input;
};

// True when `text` is exactly one well-formed UTF-8 character that is not a
// control character.
bool IsOneCharacter(std::string_view text) {
    if (text.empty()) return false;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        length = 1;
        code = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return false;
    }
    if (text.size() != length) return false;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80) return false;
        code = (code << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF.
    if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000)) return false;
    if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
    // C0 and C1 controls and DEL would break the line-oriented output.
    if (code < 0x20 || (code >= 0x7F && code < 0xA0)) return false;
    return true;
}

// A positive whole number of at most kMaxAreaSide, decimal digits only.
std::optional<int> ParseSide(std::string_view text) {
    if (text.empty() || text.size() > 6) return std::nullopt;
    int value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    if (value < 1 || value > kMaxAreaSide) return std::nullopt;
    return value;
}

std::optional<TSize> ParseSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = ParseSide(text.substr(0, x));
    const auto h = ParseSide(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return TSize{*w, *h};
}

// Applies a --tick list to the four check lists; false when malformed.
bool ParseTicks(std::string_view ticks, TReportSections& sections) {
    sections = TReportSections::None();
    if (ticks == "none") return true;
    if (ticks == "all") {
        sections = TReportSections::All();
        return true;
    }

    struct TList {
        std::string_view name;
        bool* items;
        std::size_t count;
    };
    const TList lists[] = {
            {"triangle", sections.triangle.data(), sections.triangle.size()},
            {"circle", sections.circle.data(), sections.circle.size()},
            {"median", sections.median.data(), sections.median.size()},
            {"height", sections.height.data(), sections.height.size()},
    };

    while (true) {
        const auto comma = ticks.find(',');
        const std::string_view item = ticks.substr(0, comma);
        const auto colon = item.find(':');
        if (colon == std::string_view::npos) return false;
        const std::string_view name = item.substr(0, colon);
        const std::string_view digits = item.substr(colon + 1);
        if (digits.empty()) return false;

        const TList* list = nullptr;
        for (const TList& l : lists) {
            if (l.name == name) list = &l;
        }
        if (list == nullptr) return false;
        for (char ch : digits) {
            if (ch < '0' || ch > '9') return false;
            const auto index = static_cast<std::size_t>(ch - '0');
            if (index >= list->count) return false;
            list->items[index] = true;
        }

        if (comma == std::string_view::npos) return true;
        ticks.remove_prefix(comma + 1);
    }
}

// Reads the arguments into `options`; on a malformed one returns its
// description.  --help and --version are only noted here.
std::optional<std::string> ParseArguments(const std::vector<std::string>& args, TOptions& options) {
    std::size_t i = 0;
    const auto value = [&](const std::string& name, std::optional<std::string_view> inlined,
                           std::string_view& out) -> std::optional<std::string> {
        if (inlined) {
            out = *inlined;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) return "option " + name + " needs a value";
        out = args[++i];
        return std::nullopt;
    };

    // Options, up to the page word or "--".
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg.size() < 2 || arg[0] != '-') break;

        std::string name = arg;
        std::optional<std::string_view> inlined;
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlined = std::string_view(arg).substr(eq + 1);
        }
        const bool takesValue = name == "--tick" || name == "--separator" || name == "--canvas" ||
                                name == "--svg" || name == "--size";
        if (inlined && !takesValue) return "option " + name + " takes no value";

        if (name == "--help") {
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else if (name == "--radians") {
            options.input.unit = TAngleUnit::Radians;
        } else if (name == "--scene") {
            options.scene = true;
        } else if (takesValue) {
            std::string_view v;
            if (auto error = value(name, inlined, v)) return error;
            if (name == "--tick") {
                if (!ParseTicks(v, options.input.sections)) return "bad tick list '" + std::string(v) + "'";
            } else if (name == "--separator") {
                if (!IsOneCharacter(v)) return "the separator must be one character";
                options.separator = std::string(v);
            } else if (name == "--canvas") {
                options.canvas = ParseSize(v);
                if (!options.canvas) return "bad area size '" + std::string(v) + "' (WxH expected)";
            } else if (name == "--svg") {
                if (v.empty()) return "option --svg needs a file name";
                options.svgPath = std::string(v);
            } else {
                const auto size = ParseSize(v);
                if (!size) return "bad area size '" + std::string(v) + "' (WxH expected)";
                options.svgSize = *size;
            }
        } else {
            return "unknown option " + name;
        }
    }

    // The page word, then its values, every one taken as it stands.
    if (i >= args.size()) return std::string("missing page word (coord, sides or angle)");
    const std::string& page = args[i++];
    const std::size_t count = args.size() - i;
    TCalcInput& input = options.input;
    std::size_t expected = 0;
    if (page == "coord") {
        input.page = TInputPage::Vertices;
        expected = input.vertices.size();
        if (count == expected) {
            for (std::size_t k = 0; k < expected; ++k) input.vertices[k] = args[i + k];
        }
    } else if (page == "sides") {
        input.page = TInputPage::Sides;
        expected = input.sides.size();
        if (count == expected) {
            for (std::size_t k = 0; k < expected; ++k) input.sides[k] = args[i + k];
        }
    } else if (page == "angle") {
        input.page = TInputPage::AngleAndSides;
        expected = 3;
        if (count == expected) {
            input.angleSideAB = args[i];
            input.angleSideAC = args[i + 1];
            input.angle = args[i + 2];
        }
    } else {
        return "unknown page word '" + page + "' (coord, sides or angle)";
    }
    if (count != expected) {
        return page + " takes " + std::to_string(expected) + " values, " + std::to_string(count) + " given";
    }
    return std::nullopt;
}

// The report goes straight to standard output, line by line, so that a
// fault leaves the lines written before it.
class TStreamSink : public TReportSink {
public:
    explicit TStreamSink(std::ostream& out) : out_(out) {}
    void Clear() override {}
    void Add(const std::string& line) override { out_ << line << '\n'; }

private:
    std::ostream& out_;
};

// A drawing area that paints nothing, for runs that want no drawing calls.
class TNullCanvas : public TCanvas {
public:
    TNullCanvas(int width, int height) : width_(width), height_(height) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetPenColor(TColor) override {}
    void SetPenStyle(TPenStyle) override {}
    void SetBrushColor(TColor) override {}
    void SetBrushStyle(TBrushStyle) override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Rectangle(int, int, int, int) override {}
    void TextOut(int, int, const std::string&) override {}

private:
    int width_;
    int height_;
};

const char* KindName(TTypeNode kind) {
    switch (kind) {
        case TTypeNode::bl: return "bl";
        case TTypeNode::el: return "el";
        case TTypeNode::bc: return "bc";
        case TTypeNode::ec: return "ec";
        case TTypeNode::br: return "br";
        case TTypeNode::er: return "er";
        case TTypeNode::tx: return "tx";
    }
    return "??";
}

// %.17g, independent of the C library's locale.
void WriteNumber(std::ostream& out, double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    out.write(buffer, result.ptr - buffer);
}

void WriteScene(std::ostream& out, const TDrawScene& scene) {
    out << "--- scene\n";
    for (const auto& node : scene.Nodes()) {
        out << KindName(node->node) << ' ';
        WriteNumber(out, node->x);
        out << ' ';
        WriteNumber(out, node->y);
        out << ' ' << ColorToHex(node->Color);
        if (node->Text.length > 0) out << ' ' << node->Text.ToUtf8();
        out << '\n';
    }
}

void WriteCanvas(std::ostream& out, const TSize& size, const TRecordingCanvas& canvas) {
    out << "--- canvas " << size.width << 'x' << size.height << '\n';
    for (const std::string& call : canvas.Calls()) out << call << '\n';
}

// The figure as the drawing area shows it: blanked, and drawn when the
// calculation completed.  Returns an error description on failure.
std::optional<std::string> WriteSvg(const std::string& path, const TSize& size, TDrawScene& scene,
                                    bool completed) {
    TSvgCanvas svg(size.width, size.height);
    {
        TDrawScene blank;
        blank.SetPicture(&svg);
        blank.Clear();
    }
    if (completed) {
        TCanvas* const picture = scene.Picture();
        scene.SetPicture(&svg);
        scene.Draw();
        scene.SetPicture(picture);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return "cannot write " + path;
    file << svg.Document();
    file.close();
    if (!file) return "cannot write " + path;
    return std::nullopt;
}

std::string WarningText(const std::string& warning) {
    std::string text = warning;
    for (char& ch : text) {
        if (ch == '\r') ch = '\n';
    }
    return text;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const std::string& localeSeparator) {
    TOptions options;
    const std::optional<std::string> error = ParseArguments(args, options);
    if (options.help) {
        out << kUsage;
        return kExitCompleted;
    }
    if (options.version) {
        out << "geomer-calc " << kVersion << "\n";
        return kExitCompleted;
    }
    if (error) {
        err << "geomer-calc: " << *error << "\n\n" << kUsage;
        return kExitUsage;
    }

    if (options.separator) {
        options.input.format.decimalSeparator = *options.separator;
    } else if (IsOneCharacter(localeSeparator)) {
        options.input.format.decimalSeparator = localeSeparator;
    }

    // The drawing area of the command: recorded for --canvas, else silent.
    std::optional<TRecordingCanvas> recorder;
    std::optional<TNullCanvas> silent;
    TCanvas* picture = nullptr;
    if (options.canvas) {
        picture = &recorder.emplace(options.canvas->width, options.canvas->height);
    } else {
        picture = &silent.emplace(options.svgSize.width, options.svgSize.height);
    }

    TDrawScene scene;
    TStreamSink report(out);
    const TCalcOutcome outcome = TCalcCommand::Run(options.input, report, scene, picture);
    switch (outcome.stage) {
        case TCalcStage::Rejected: err << WarningText(outcome.message) << '\n'; return kExitWarning;
        case TCalcStage::FaultBeforeClearing:
            // Before the figure was cleared nothing is written at all.
            err << outcome.message << '\n';
            return kExitFault;
        case TCalcStage::FaultAfterClearing:
        case TCalcStage::Completed: break;
    }
    const bool completed = outcome.stage == TCalcStage::Completed;

    if (options.scene) WriteScene(out, scene);
    if (recorder) WriteCanvas(out, *options.canvas, *recorder);
    out.flush();

    std::optional<std::string> svgError;
    if (options.svgPath) {
        try {
            svgError = WriteSvg(*options.svgPath, options.svgSize, scene, completed);
        } catch (const std::exception& e) {
            svgError = e.what();
        }
    }

    if (!completed) err << outcome.message << '\n';
    if (svgError) err << "geomer-calc: " << *svgError << '\n';
    if (!out) {
        err << "geomer-calc: cannot write the standard output\n";
        return kExitFault;
    }
    return completed && !svgError ? kExitCompleted : kExitFault;
}

std::string LocaleDecimalSeparator() {
    const char* name = nullptr;
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* v = std::getenv(variable);
        if (v != nullptr && *v != '\0') {
            name = v;
            break;
        }
    }
    if (name == nullptr) return ".";

    const locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return ".";
    const char* radix = nl_langinfo_l(RADIXCHAR, locale);
    std::string separator = radix != nullptr ? radix : "";
    freelocale(locale);
    // A separator in a legacy encoding is no use to UTF-8 output.
    if (!IsOneCharacter(separator)) return ".";
    return separator;
}

}  // namespace geomer
