#pragma once
// The report as one self-contained HTML page: the figure inline as SVG, the
// report's lines as they stand, and each chain of the working set as MathML
// from its tokens (browsers draw it natively).  No script, no style sheet or image from
// outside, no network: a page a student can hand in as one file.
//
//   lines {"Стороны:", "     a = √((x3 − x2)²) = √16 = 4"}, svg "<?xml…?>\n<svg…</svg>\n"
//     -> "<!DOCTYPE html>…<svg…</svg>…<div class=\"line\">Стороны:</div>
//         <div class=\"working\" style=\"padding-left:5ch\"><math>…<msqrt>…</msqrt>…</math></div>…"
//
// Every text is escaped (& < > " '); a working line that is words (why an
// element is undefined, what the kind compared) or that holds a sign the
// MathML setter does not know stays text in the working's style.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_command.hpp"
#include "calc/working_chain.hpp"

namespace geomer {

// A line of the page: a line of the report, or a chain of the working with
// its tokens.
struct TPageLine {
    std::string line;
    bool chain = false;
    std::size_t indent = 0;
    std::vector<TWorkingToken> tokens;
};

// A sink that keeps the report's lines for the page, each chain with its
// tokens.
class TPageLines : public TReportSink {
public:
    void Clear() override { FLines.clear(); }
    void Add(const std::string& line) override { FLines.push_back({line, false, 0, {}}); }
    void AddChain(const TWorkingChain& chain) override;
    bool WantsTokens() const override { return true; }
    const std::vector<TPageLine>& Lines() const { return FLines; }

private:
    std::vector<TPageLine> FLines;
};

// The page: `svgDocument` is an SVG document (its XML declaration, if any,
// is left out), `lines` the report's lines, UTF-8.
std::string HtmlReport(std::span<const TPageLine> lines, std::string_view svgDocument);

// The same from a report known only by its text (the window's memo, which
// also holds the solver's): a line indented five spaces or more is taken
// for a chain of the working, its parts cut where " = " joins them.
std::string HtmlReport(const std::vector<std::string>& lines, std::string_view svgDocument);

// Text for HTML content and attribute values:
//   "a < b & \"c\"" -> "a &lt; b &amp; &quot;c&quot;"
std::string HtmlText(std::string_view text);

// A chain of the working from its tokens (within `line`), each part a
// MathML element, joined by " = ", or nothing when it is not a chain of
// formula and arithmetic (it holds words or unknown signs):
//   "c = 5" as Formula "c", Joint, Number "5"
//     -> "<math><mi>c</mi></math> = <math><mn>5</mn></math>"
std::optional<std::string> ChainMathMl(std::string_view line, std::span<const TWorkingToken> tokens);

// The same for a chain known only by its text:
//   "a = √16 = 4"  -> "<math><mi>a</mi></math> = <math><msqrt><mn>16</mn></msqrt></math> = <math><mn>4</mn></math>"
//   "x1²"          -> "<math><msup><msub><mi>x</mi><mn>1</mn></msub><mn>2</mn></msup></math>"
//   "прямая = Co"  -> nothing
std::optional<std::string> WorkingMathMl(std::string_view chain);

}  // namespace geomer
