#pragma once
// The report as one self-contained HTML page: the figure inline as SVG, the
// report's lines as they stand, and each line of the working set as MathML
// (browsers draw it natively).  No script, no style sheet or image from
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
#include <string>
#include <string_view>
#include <vector>

namespace geomer {

// The page: `svgDocument` is an SVG document (its XML declaration, if any,
// is left out), `lines` the report's lines, UTF-8.
std::string HtmlReport(const std::vector<std::string>& lines, std::string_view svgDocument);

// Text for HTML content and attribute values:
//   "a < b & \"c\"" -> "a &lt; b &amp; &quot;c&quot;"
std::string HtmlText(std::string_view text);

// A chain of the working, each part a MathML element, joined by " = ", or
// nothing when it is not a chain of formula and arithmetic (it holds words
// or unknown signs):
//   "a = √16 = 4"  -> "<math><mi>a</mi></math> = <math><msqrt><mn>16</mn></msqrt></math> = <math><mn>4</mn></math>"
//   "x1²"          -> "<math><msup><msub><mi>x</mi><mn>1</mn></msub><mn>2</mn></msup></math>"
//   "прямая = Co"  -> nothing
std::optional<std::string> WorkingMathMl(std::string_view chain);

}  // namespace geomer
