// The HTML page of the report: escaping, the working set as MathML, the
// figure inline.

#include "calc/html_report.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "scene/null_canvas.hpp"

namespace geomer {
namespace {

// An ampersand is escaped even where it already begins an entity, so the reader sees the text just
// as the report holds it.
TEST(HtmlReport, TextIsEscaped) {
    const struct {
        const char* text;
        const char* html;
    } cases[] = {
            {"", ""},
            {"Площадь = 6", "Площадь = 6"},
            {"a < b & c > d", "a &lt; b &amp; c &gt; d"},
            {"\"x\" 'y'", "&quot;x&quot; &#39;y&#39;"},
            {"&amp;", "&amp;amp;"},
    };
    for (const auto& c : cases) EXPECT_EQ(HtmlText(c.text), c.html) << c.text;
}

// Parts become MathML elements of their own; a chain the setter cannot read
// as formula and arithmetic is refused whole, so that it stays text.
TEST(HtmlReport, WorkingChainsBecomeMathMl) {
    const std::string mo = "<mo stretchy=\"false\">";
    const struct {
        const char* chain;
        std::optional<std::string> math;
    } cases[] = {
            {"a = √16 = 4",
             "<math><mi>a</mi></math> = <math><msqrt><mn>16</mn></msqrt></math> = <math><mn>4</mn></math>"},
            {"x1²", "<math><msup><msub><mi>x</mi><mn>1</mn></msub><mn>2</mn></msup></math>"},
            // A root over a parenthesised group drops the parentheses.
            {"√((x3 − x2)²)", "<math><msqrt><mrow><msup><mrow>" + mo +
                                      "(</mo><msub><mi>x</mi><mn>3</mn></msub><mo>−</mo>"
                                      "<msub><mi>x</mi><mn>2</mn></msub>" +
                                      mo + ")</mo></mrow><mn>2</mn></msup></mrow></msqrt></math>"},
            // The separator of the report, an exponent, a negative number.
            {"-1,5E-20", "<math><mn>-1,5E-20</mn></math>"},
            {"2·6 / 1.5", "<math><mn>2</mn><mo>·</mo><mn>6</mn><mo>/</mo><mn>1.5</mn></math>"},
            {"1<5", "<math><mn>1&lt;5</mn></math>"},
            {"xCo + π", "<math><msub><mi>x</mi><mi>Co</mi></msub><mo>+</mo><mi>π</mi></math>"},
            {"cos A", "<math><mi>cos</mi><mspace width=\"0.2em\"></mspace><mi>A</mi></math>"},
            {"sin(A + 60°)", "<math><mi>sin</mi><mrow>" + mo +
                                     "(</mo><mi>A</mi><mo>+</mo><mn>60</mn><mo>°</mo>" + mo +
                                     ")</mo></mrow></math>"},
            // An angle in degrees beside the 60° added to it; a slope named
            // after its line.
            {"sin(A° + 60°)", "<math><mi>sin</mi><mrow>" + mo +
                                      "(</mo><mi>A</mi><mo>°</mo><mo>+</mo><mn>60</mn><mo>°</mo>" + mo +
                                      ")</mo></mrow></math>"},
            {"mCP", "<math><msub><mi>m</mi><mi>CP</mi></msub></math>"},
            // Words, broken structure, a hyphen between operands.
            {"прямая = Co", std::nullopt},
            {"x2 = x1: сторона AB вертикальна, серединный перпендикуляр к ней горизонтален", std::nullopt},
            {"a = (b", std::nullopt},
            {"b)", std::nullopt},
            {"√", std::nullopt},
            {"² + 1", std::nullopt},
            {"√ + 1", std::nullopt},
            {"4 - 3", std::nullopt},
            {"a < b", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(WorkingMathMl(c.chain), c.math) << c.chain;
}

// The report of `input` with every list ticked and its working, kept for
// the page.
TPageLines PageOf(TCalcInput input, int places = kPlacesAsIs) {
    input.sections = TReportSections::All();
    input.aids.steps = true;
    input.aids.places = places;
    TPageLines lines;
    TDrawScene scene;
    TNullCanvas picture(353, 450);
    const TCalcOutcome outcome = RunCalcCommand(input, lines, scene, &picture);
    EXPECT_EQ(outcome.stage, TCalcStage::Completed) << outcome.message;
    return lines;
}

TCalcInput Vertices(std::array<std::string, 6> texts, std::string separator = ".") {
    TCalcInput input;
    input.vertices = std::move(texts);
    input.format.decimalSeparator = std::move(separator);
    return input;
}

// The working hands each chain over cut into tokens: they cover the chain
// from its indent without a gap, the parts are cut only at " = ", a number
// is marked whole without the parentheses of a negative one, and every
// chain that is arithmetic ends in a number.  Set from its tokens, the page
// is the page read from the text alone, where the separator is no sign.
TEST(HtmlReport, ChainsComeAsTokens) {
    const struct {
        const char* what;
        TCalcInput input;
        int places;
    } cases[] = {
            {"negative coordinates", Vertices({"-1.5", "2", "4", "-3.25", "0.5", "7"}), kPlacesAsIs},
            {"a vertical side, said in words", Vertices({"0", "0", "0", "4", "3", "1"}), kPlacesAsIs},
            {"three places", Vertices({"-1.5", "2", "4", "-3.25", "0.5", "7"}), 3},
            {"a comma", Vertices({"0", "0", "4,5", "0", "0", "-3,25"}, ","), kPlacesAsIs},
            {"a needle", Vertices({"0", "0", "1E6", "1", "2E6", "2.000001"}), kPlacesAsIs},
    };
    const std::regex number(R"(-?[0-9]+([.,][0-9]+)?(E[-+]?[0-9]+)?)");
    for (const auto& c : cases) {
        const TPageLines page = PageOf(c.input, c.places);
        std::vector<std::string> text;
        int chains = 0;
        for (const TPageLine& line : page.Lines()) {
            text.push_back(line.line);
            if (!line.chain) continue;
            ++chains;
            ASSERT_FALSE(line.tokens.empty()) << c.what << ": " << line.line;
            std::size_t at = line.indent;
            for (const TWorkingToken& token : line.tokens) {
                EXPECT_EQ(token.start, at) << c.what << ": " << line.line;
                at = token.start + token.length;
                const std::string_view piece = token.In(line.line);
                switch (token.kind) {
                    case TWorkingTokenKind::Joint: EXPECT_EQ(piece, " = ") << line.line; break;
                    case TWorkingTokenKind::Formula:
                        EXPECT_EQ(piece.find(" = "), std::string_view::npos) << line.line;
                        break;
                    case TWorkingTokenKind::Number:
                        EXPECT_TRUE(std::regex_match(std::string(piece), number))
                                << piece << " in " << line.line;
                        break;
                }
            }
            EXPECT_EQ(at, line.line.size()) << c.what << ": " << line.line;
            if (ChainMathMl(line.line, line.tokens)) {
                EXPECT_EQ(line.tokens.back().kind, TWorkingTokenKind::Number) << c.what << ": " << line.line;
            }
        }
        EXPECT_GT(chains, 0) << c.what;
        EXPECT_EQ(HtmlReport(page.Lines(), ""), HtmlReport(text, "")) << c.what;
    }
}

// A separator that is also a sign of the working (the times sign) cannot be
// told apart in the text; from the tokens each number is set whole.
TEST(HtmlReport, NumbersAreSetWholeWhateverTheSeparator) {
    const TPageLines page = PageOf(Vertices({"0", "0", "4·5", "0", "0", "3·25"}, "·"));
    const std::string html = HtmlReport(page.Lines(), "");
    EXPECT_NE(
            html.find(
                    "<math><msqrt><mn>30·8125</mn></msqrt></math> = <math><mn>5·55090082779363</mn></math>"),
            std::string::npos)
            << html;
    EXPECT_EQ(html.find("<mo>·</mo><mn>8125</mn>"), std::string::npos);

    const std::string line = "     d = (-3)·2 = -6";
    using K = TWorkingTokenKind;
    const std::vector<TWorkingToken> tokens = {{K::Formula, 5, 1}, {K::Joint, 6, 3},    {K::Formula, 9, 1},
                                               {K::Number, 10, 2}, {K::Formula, 12, 4}, {K::Joint, 16, 3},
                                               {K::Number, 19, 2}};
    EXPECT_EQ(ChainMathMl(line, tokens),
              "<math><mi>d</mi></math> = <math><mrow><mo stretchy=\"false\">(</mo><mn>-3</mn><mo "
              "stretchy=\"false\">)</mo></mrow><mo>·</mo><mn>2</mn></math> = <math><mn>-6</mn></math>");
}

TEST(HtmlReport, PageHoldsTheFigureAndEveryLine) {
    // Five leading spaces make a line of working here, and the indent moves into the padding
    // style. Four or fewer leave an ordinary line that keeps its spaces. The fifth line is
    // indented as working but holds words, so it falls back to escaped text inside the working
    // element.
    const std::vector<std::string> lines = {
            "ГЕОМЕР",
            "",
            " Длина BC (a) = 5",
            "     a = √25 = 5",
            "     Co, Om и H — <не> определены & «вот»",
            "    четыре пробела: не ход решения",
    };
    const std::string page =
            HtmlReport(lines, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg id=\"f\"></svg>\n");

    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n")) << page;
    // The report is Cyrillic, and a page opened from disk has no HTTP header to tell its encoding.
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    // An XML declaration has no place inside an HTML page, so the one in front of the figure must
    // be dropped.
    EXPECT_EQ(page.find("<?xml"), std::string::npos);
    const std::size_t figure = page.find("<svg id=\"f\"></svg>");
    // A hard stop, because the search for the lines starts from this position.
    ASSERT_NE(figure, std::string::npos);

    const std::vector<std::string> expected = {
            "<div class=\"line\">ГЕОМЕР</div>",
            "<div class=\"line\"></div>",
            "<div class=\"line\"> Длина BC (a) = 5</div>",
            "<div class=\"working\" style=\"padding-left:5ch\"><math><mi>a</mi></math> = "
            "<math><msqrt><mn>25</mn></msqrt></math> = <math><mn>5</mn></math></div>",
            "<div class=\"working\" style=\"padding-left:5ch\">Co, Om и H — &lt;не&gt; определены &amp; "
            "«вот»</div>",
            "<div class=\"line\">    четыре пробела: не ход решения</div>",
    };
    // Starting at the figure proves that the lines come after it.
    std::size_t at = figure;
    for (const std::string& line : expected) {
        const std::size_t next = page.find(line, at);
        ASSERT_NE(next, std::string::npos) << line;
        // Moving past each match proves the order and keeps two expected lines from matching the
        // same piece of the page.
        at = next + line.size();
    }
    // Nothing is fetched and nothing runs.
    for (const char* outside : {"<script", "src=", "href=", "url(", "<link", "@import"})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    EXPECT_TRUE(page.ends_with("</html>\n"));
}

}  // namespace
}  // namespace geomer
