// The report as an HTML page with MathML working and the SVG figure.

#include "calc/html_report.hpp"

#include <array>
#include <cstddef>

#include "numeric/working_notation.hpp"

namespace geomer {

namespace {

// In a report known only by its text, a working line is indented this many
// spaces or more; no result line is.
constexpr std::size_t kWorkingIndent = 5;

// The signs of the working, UTF-8.
constexpr std::string_view kRoot = kWorkingRoot;
constexpr std::string_view kSquare = kWorkingSquare;
constexpr std::string_view kDegree = kWorkingDegree;
constexpr std::string_view kPi = kWorkingPi;
constexpr std::array<std::string_view, 5> kOperators = {"+", "−", "·", "/", "°"};
// What joins the parts of a chain, and the gap after a function's name.
constexpr std::string_view kJoint = kWorkingJoint;
constexpr std::string_view kFunctionGap = "<mspace width=\"0.2em\"></mspace>";
constexpr std::array<std::string_view, 6> kFunctions = {"arcsin", "arccos", "arctg", "sin", "cos", "tg"};

constexpr std::string_view kHead =
        "<!DOCTYPE html>\n"
        "<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src "
        "'unsafe-inline'\">\n"
        "<title>Геомер</title>\n"
        "<style>\n"
        "body { margin: 16px; background: #fff; color: #000; }\n"
        ".figure { margin-bottom: 12px; }\n"
        ".report { font-family: monospace; }\n"
        ".line { min-height: 1.2em; white-space: pre; }\n"
        ".working { min-height: 1.2em; color: #5f6b7a; font-family: serif; font-style: italic; text-indent: "
        "-2ch; margin-left: "
        "2ch; }\n"
        "math { font-size: 1.05em; }\n"
        "</style>\n</head>\n<body>\n";
constexpr std::string_view kTail = "</div>\n</body>\n</html>\n";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLatin(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

// The length of the UTF-8 character that starts with `lead`.
std::size_t CharLength(char lead) {
    const auto b = static_cast<unsigned char>(lead);
    if (b < 0x80) return 1;
    if (b >= 0xF0) return 4;
    if (b >= 0xE0) return 3;
    return 2;
}

// One element of a row being set, and what a root over it would hold.
struct TElement {
    std::string ml;
    std::string inner;  // a parenthesised group without its parentheses
};

// A row of elements, and whether a root waits for the next one.
struct TRow {
    std::vector<TElement> elements;
    bool rootPending = false;
};

std::string Join(const std::vector<TElement>& elements) {
    std::string out;
    for (const TElement& e : elements) out += e.ml;
    return out;
}

void Push(TRow& row, TElement element) {
    if (row.rootPending) {
        element.ml = "<msqrt>" + (element.inner.empty() ? element.ml : element.inner) + "</msqrt>";
        element.inner.clear();
        row.rootPending = false;
    }
    row.elements.push_back(std::move(element));
}

// An identifier: "x1" -> x with index 1, "xCo" -> x with index Co, "cos",
// "A" and "Co" as they are.
bool IsFunction(std::string_view name) {
    for (std::string_view f : kFunctions)
        if (name == f) return true;
    return false;
}

std::string Identifier(std::string_view name) {
    if (IsFunction(name)) return "<mi>" + std::string(name) + "</mi>";
    if (name.size() > 1 && IsLower(name[0])) {
        const std::string_view index = name.substr(1);
        const bool number = IsDigit(index[0]);
        return "<msub><mi>" + std::string(name.substr(0, 1)) + "</mi>" + (number ? "<mn>" : "<mi>") +
               std::string(index) + (number ? "</mn>" : "</mi>") + "</msub>";
    }
    return "<mi>" + std::string(name) + "</mi>";
}

// True for a sign of the working, which cannot be a decimal separator.
bool IsSign(std::string_view c) {
    for (std::string_view op : kOperators)
        if (c == op) return true;
    return c == kRoot || c == kSquare || c == kPi || c == "(" || c == ")";
}

// The length of the number at `at`, 0 when none starts there:
//   "-1,5E-20 + 2" -> 8;  "16)" -> 2;  "x" -> 0
// The decimal separator is any one character between digits.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): the number grammar as the working writes it, a branch per part
std::size_t NumberLength(std::string_view text, std::size_t at) {
    std::size_t i = at;
    if (i < text.size() && text[i] == '-') ++i;
    const std::size_t digits = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == digits) return 0;
    if (i < text.size() && text[i] != ' ') {
        const std::size_t sep = CharLength(text[i]);
        if (i + sep < text.size() && IsDigit(text[i + sep]) && !IsSign(text.substr(i, sep))) {
            i += sep;
            while (i < text.size() && IsDigit(text[i])) ++i;
        }
    }
    if (i < text.size() && text[i] == 'E') {
        std::size_t e = i + 1;
        if (e < text.size() && (text[e] == '-' || text[e] == '+')) ++e;
        if (e < text.size() && IsDigit(text[e])) {
            i = e;
            while (i < text.size() && IsDigit(text[i])) ++i;
        }
    }
    return i - at;
}

}  // namespace

std::string HtmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

namespace {

// One part of a chain as a MathML element, set token by token: the numbers
// the working marked, and its notation read sign by sign.
class TPartSetter {
public:
    void Number(std::string_view text) {
        Push(FRows.back(), {"<mn>" + HtmlText(text) + "</mn>", {}});
        FOperandNext = false;
    }
    // False where the notation holds words or a sign the setter does not know.
    bool Formula(std::string_view text);
    // The part, or nothing where its structure is broken.
    std::optional<std::string> Finish() const {
        if (FRows.size() != 1 || FRows.back().rootPending) return std::nullopt;
        return "<math>" + Join(FRows.back().elements) + "</math>";
    }

private:
    std::vector<TRow> FRows = std::vector<TRow>(1);
    // A minus sign of a number may stand only where an operand begins.
    bool FOperandNext = true;
};

// NOLINTNEXTLINE(readability-function-cognitive-complexity): a scanner of the working's notation, one branch per kind of token
bool TPartSetter::Formula(std::string_view chain) {
    std::size_t i = 0;
    while (i < chain.size()) {
        TRow& row = FRows.back();
        const char c = chain[i];
        const std::string_view rest = chain.substr(i);
        if (c == ' ') {
            ++i;
            continue;
        }
        if (std::size_t n = NumberLength(chain, i); n > 0 && (c != '-' || FOperandNext)) {
            Push(row, {"<mn>" + HtmlText(chain.substr(i, n)) + "</mn>", {}});
            i += n;
            FOperandNext = false;
            continue;
        }
        if (IsLatin(c)) {
            std::size_t n = 0;
            while (i + n < chain.size() && (IsLatin(chain[i + n]) || IsDigit(chain[i + n]))) ++n;
            Push(row, {Identifier(chain.substr(i, n)), {}});
            i += n;
            // "cos A": the gap after a function's name stays.
            if (i < chain.size() && chain[i] == ' ' && IsFunction(chain.substr(i - n, n)))
                FRows.back().elements.push_back({std::string(kFunctionGap), {}});
            FOperandNext = false;
            continue;
        }
        if (c == '(') {
            FRows.emplace_back();
            ++i;
            FOperandNext = true;
            continue;
        }
        if (c == ')') {
            if (FRows.size() < 2) return false;
            const std::string inner = Join(FRows.back().elements);
            if (FRows.back().rootPending) return false;
            FRows.pop_back();
            Push(FRows.back(),
                 {"<mrow><mo stretchy=\"false\">(</mo>" + inner + "<mo stretchy=\"false\">)</mo></mrow>",
                  "<mrow>" + inner + "</mrow>"});
            ++i;
            FOperandNext = false;
            continue;
        }
        if (rest.starts_with(kRoot)) {
            if (row.rootPending) return false;
            row.rootPending = true;
            i += kRoot.size();
            FOperandNext = true;
            continue;
        }
        if (rest.starts_with(kSquare)) {
            if (row.elements.empty() || row.rootPending) return false;
            TElement& base = row.elements.back();
            base.ml = "<msup>" + base.ml + "<mn>2</mn></msup>";
            base.inner.clear();
            i += kSquare.size();
            continue;
        }
        if (rest.starts_with(kPi)) {
            Push(row, {"<mi>π</mi>", {}});
            i += kPi.size();
            FOperandNext = false;
            continue;
        }
        bool known = false;
        for (std::string_view op : kOperators) {
            if (!rest.starts_with(op)) continue;
            if (row.rootPending) return false;
            row.elements.push_back({"<mo>" + std::string(op) + "</mo>", {}});
            i += op.size();
            FOperandNext = op != kDegree;
            known = true;
            break;
        }
        if (!known) return false;
    }
    return true;
}

// A line that is not a chain, or a chain that stays text.
void PutText(std::string& page, const TPageLine& line) {
    if (!line.chain) {
        page += "<div class=\"line\">" + HtmlText(line.line) + "</div>\n";
        return;
    }
    const std::optional<std::string> math = ChainMathMl(line.line, line.tokens);
    page += "<div class=\"working\" style=\"padding-left:" + std::to_string(line.indent) + "ch\">";
    page += math ? *math : HtmlText(std::string_view(line.line).substr(line.indent));
    page += "</div>\n";
}

// The tokens of a chain known only by its text: its parts as notation, cut
// where the parts are joined.
std::vector<TWorkingToken> ChainTokens(std::string_view line, std::size_t indent) {
    std::vector<TWorkingToken> tokens;
    std::size_t at = indent;
    for (;;) {
        const std::size_t end = line.find(kJoint, at);
        const std::size_t stop = end == std::string_view::npos ? line.size() : end;
        tokens.push_back({TWorkingTokenKind::Formula, static_cast<std::uint32_t>(at),
                          static_cast<std::uint32_t>(stop - at)});
        if (end == std::string_view::npos) return tokens;
        tokens.push_back({TWorkingTokenKind::Joint, static_cast<std::uint32_t>(end),
                          static_cast<std::uint32_t>(kJoint.size())});
        at = end + kJoint.size();
    }
}

}  // namespace

std::optional<std::string> ChainMathMl(std::string_view line, std::span<const TWorkingToken> tokens) {
    // Each part is an element of its own, so that a long chain wraps
    // between its parts.
    std::string out;
    TPartSetter part;
    for (const TWorkingToken& token : tokens) {
        switch (token.kind) {
            case TWorkingTokenKind::Number: part.Number(token.In(line)); break;
            case TWorkingTokenKind::Formula:
                if (!part.Formula(token.In(line))) return std::nullopt;
                break;
            case TWorkingTokenKind::Joint: {
                const std::optional<std::string> set = part.Finish();
                if (!set) return std::nullopt;
                out += *set;
                out += " = ";
                part = TPartSetter();
                break;
            }
        }
    }
    const std::optional<std::string> set = part.Finish();
    if (!set) return std::nullopt;
    return out + *set;
}

std::optional<std::string> WorkingMathMl(std::string_view chain) {
    return ChainMathMl(chain, ChainTokens(chain, 0));
}

void TPageLines::AddChain(const TWorkingChain& chain) {
    FLines.push_back({chain.line, true, chain.indent, {chain.tokens.begin(), chain.tokens.end()}});
}

std::string HtmlReport(std::span<const TPageLine> lines, std::string_view svgDocument) {
    std::string page(kHead);
    std::string_view svg = svgDocument;
    if (svg.starts_with("<?xml")) {
        const std::size_t end = svg.find("?>");
        svg.remove_prefix(end == std::string_view::npos ? svg.size() : end + 2);
        while (!svg.empty() && (svg.front() == '\n' || svg.front() == '\r')) svg.remove_prefix(1);
    }
    page += "<div class=\"figure\">\n";
    page += svg;
    page += "</div>\n<div class=\"report\">\n";
    for (const TPageLine& line : lines) PutText(page, line);
    page += kTail;
    return page;
}

std::string HtmlReport(const std::vector<std::string>& lines, std::string_view svgDocument) {
    std::vector<TPageLine> page;
    page.reserve(lines.size());
    for (const std::string& line : lines) {
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent != std::string::npos && indent >= kWorkingIndent) {
            page.push_back({line, true, indent, ChainTokens(line, indent)});
        } else {
            page.push_back({line, false, 0, {}});
        }
    }
    return HtmlReport(page, svgDocument);
}

}  // namespace geomer
