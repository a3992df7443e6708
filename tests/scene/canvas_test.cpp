/*
 * Checks the colour conversions and two canvases that take the same drawing calls: one logs them
 * as lines of text, the other turns them into an SVG document. The log tests compare lines, then
 * the pen and brush state that is kept beside them. The SVG tests draw first, take Document()
 * afterwards and search its text, with XmlFault judging the form and Count the number of elements.
 * XmlFault has a test of its own, because the SVG tests rely on its empty answer.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "scene/recording_canvas.hpp"
#include "scene/scene.hpp"
#include "scene/svg_canvas.hpp"
#include "scene/text_dump.hpp"

namespace geomer {
namespace {

// The text shows the number as stored, blue byte first, so clRed gives 0x0000FF. The value
// 0x000A0B pins the padding to six digits, and 0xABCDEF the upper case.
TEST(ColorToHex, SixUpperCaseDigitsOfTheStoredValue) {
    const std::pair<TColor, const char*> cases[] = {{clBlack, "0x000000"},  {clRed, "0x0000FF"},
                                                    {clBlue, "0xFF0000"},   {clLightGrey, "0xE6E6E6"},
                                                    {0xABCDEF, "0xABCDEF"}, {0x000A0B, "0x000A0B"}};
    for (const auto& [color, text] : cases) EXPECT_EQ(ColorToHex(color), text);
}

// Red is the low byte: a swapped pair of channels would paint the medians red.
TEST(ColorToRgb, RedInTheLowByte) {
    // Channels are taken from the low end: 0x123456 gives red 0x56, green 0x34 and blue 0x12. In
    // 0xFF000000 only the top byte is set, and it must not leak into a channel.
    struct {
        TColor color;
        int red, green, blue;
    } const cases[] = {{clRed, 255, 0, 0},           {clBlue, 0, 0, 255},          {clLime, 0, 255, 0},
                       {clLightGrey, 230, 230, 230}, {0x123456, 0x56, 0x34, 0x12}, {0xFF000000u, 0, 0, 0}};
    for (const auto& c : cases) {
        const TRgb rgb = ColorToRgb(c.color);
        EXPECT_EQ((std::array<int, 3>{rgb.red, rgb.green, rgb.blue}),
                  (std::array<int, 3>{c.red, c.green, c.blue}))
                << std::hex << c.color;
    }
}

TEST(RecordingCanvas, OneLinePerCall) {
    TRecordingCanvas canvas(353, 450);
    canvas.SetPenColor(clRed);
    canvas.SetPenStyle(TPenStyle::psClear);
    canvas.SetPenStyle(TPenStyle::psSolid);
    canvas.SetBrushColor(clWhite);
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    canvas.MoveTo(29, 335);
    canvas.LineTo(-1, 0);
    canvas.Ellipse(27, 333, 31, 337);
    canvas.Rectangle(0, 0, 353, 450);
    // The text is logged as given after one separating blank, so this line has two blanks in a
    // row, and the empty text below leaves its line ending in a blank.
    canvas.TextOut(323, 430, " -> X");
    canvas.TextOut(1, 2, "");
    canvas.TextOut(3, 4, "\u041E\u043C");
    const std::vector<std::string> expected = {
            "PenColor 0x0000FF",     "PenStyle clear",        "PenStyle solid", "BrushColor 0xFFFFFF",
            "BrushStyle clear",      "MoveTo 29 335",         "LineTo -1 0",    "Ellipse 27 333 31 337",
            "Rectangle 0 0 353 450", "TextOut 323 430  -> X", "TextOut 1 2 ",   "TextOut 3 4 \u041E\u043C"};
    EXPECT_EQ(canvas.Calls(), expected);
}

TEST(RecordingCanvas, KeepsPenAndBrushState) {
    TRecordingCanvas canvas(10, 10);
    EXPECT_EQ(canvas.State().brushStyle, TBrushStyle::bsSolid);
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    canvas.SetBrushColor(clRed);  // a colour makes a clear brush solid
    EXPECT_EQ(canvas.State().brushStyle, TBrushStyle::bsSolid);
    EXPECT_EQ(canvas.State().brushColor, clRed);
    canvas.MoveTo(3, 4);
    EXPECT_EQ(canvas.State().penX, 3);
    canvas.LineTo(7, 8);
    EXPECT_EQ(canvas.State().penX, 7);
    EXPECT_EQ(canvas.State().penY, 8);
    // Only the log is emptied; the brush colour set above must survive. Other tests use this to
    // prepare a canvas and then compare just what a scene adds.
    canvas.ClearCalls();
    EXPECT_TRUE(canvas.Calls().empty());
    EXPECT_EQ(canvas.State().brushColor, clRed);
}

// A crude XML check: balanced tags, one root, quoted attributes without '<'
// or repeated names, and '&' only in the five entities.  Returns what is
// wrong, or an empty text.
std::string XmlFault(const std::string& doc) {
    // Near the end of the document compare() sees only the characters left, so a cut-off entity is
    // simply unequal. The position must not lie beyond the end, or compare() throws.
    auto entityAt = [&](std::size_t i) {
        for (const char* e : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"}) {
            if (doc.compare(i, std::char_traits<char>::length(e), e) == 0) return true;
        }
        return false;
    };
    std::size_t i = 0;
    // The declaration is skipped whole: '?' is not accepted in a name, so the tag branch below
    // would refuse it. It counts only at position 0, as XML demands.
    if (doc.rfind("<?xml ", 0) == 0) i = doc.find("?>") + 2;
    // Names of the elements still open, innermost last. An end tag must match the last one, and
    // the root is complete when the stack runs empty.
    std::vector<std::string> open;
    bool rootDone = false;
    while (i < doc.size()) {
        const char ch = doc[i];
        if (ch == '&') {
            if (!entityAt(i)) return "bare & at " + std::to_string(i);
            // Only the '&' is stepped over; the rest of the entity, such as "lt;", is then read as
            // ordinary text.
            ++i;
            continue;
        }
        // Stricter than XML, which mostly allows a bare '>' in text. It makes the check notice a
        // canvas that leaves '>' unescaped.
        if (ch == '>') return "bare > at " + std::to_string(i);
        if (ch != '<') {
            if (open.empty() && !std::isspace(static_cast<unsigned char>(ch))) return "text outside the root";
            ++i;
            continue;
        }
        if (doc.compare(i, 2, "</") == 0) {
            const std::size_t end = doc.find('>', i);
            if (end == std::string::npos) return "unterminated end tag";
            // For "</svg>" at i = 0 the '>' is at 5, so three characters from position 2 give
            // "svg". The comparison is exact, so a blank before the '>' is a fault.
            const std::string name = doc.substr(i + 2, end - i - 2);
            if (open.empty() || open.back() != name) return "unexpected </" + name + ">";
            open.pop_back();
            if (open.empty()) rootDone = true;
            i = end + 1;
            continue;
        }
        if (rootDone) return "second root element";
        std::size_t j = i + 1;
        std::string name;
        while (j < doc.size() &&
               (std::isalnum(static_cast<unsigned char>(doc[j])) || doc[j] == ':' || doc[j] == '-')) {
            name += doc[j++];
        }
        // Comments and CDATA sections end here as well, since '!' is not a name character.
        if (name.empty()) return "tag without a name at " + std::to_string(i);
        std::set<std::string> attributes;
        while (true) {
            while (j < doc.size() && doc[j] == ' ') ++j;
            if (j >= doc.size()) return "unterminated <" + name;
            if (doc[j] == '>' || doc.compare(j, 2, "/>") == 0) break;
            const std::size_t eq = doc.find('=', j);
            if (eq == std::string::npos || doc[eq + 1] != '"') return "unquoted attribute in <" + name;
            const std::string attr = doc.substr(j, eq - j);
            // The name is everything up to the next '=', so an attribute without a value is caught
            // here: in <a b c="1"> the name read is "b c", which holds a blank.
            if (attr.find_first_of(" <>\"") != std::string::npos) return "bad attribute name " + attr;
            if (!attributes.insert(attr).second) return "repeated attribute " + attr;
            const std::size_t close = doc.find('"', eq + 2);
            if (close == std::string::npos) return "unterminated attribute " + attr;
            // A '>' is accepted inside a value, as in XML; only '<' and a bare '&' are refused.
            for (std::size_t k = eq + 2; k < close; ++k) {
                if (doc[k] == '<' || (doc[k] == '&' && !entityAt(k))) return "bad value of " + attr;
            }
            j = close + 1;
        }
        if (doc[j] == '>') {
            open.push_back(name);
            i = j + 1;
        } else {
            // An empty element never goes on the stack. With nothing open it is the root itself,
            // so "<svg/>" is a complete document and a tag after it is a second root.
            if (open.empty()) rootDone = true;
            i = j + 2;
        }
    }
    if (!open.empty()) return "<" + open.back() + "> not closed";
    if (!rootDone) return "no root element";
    return "";
}

// The search moves on by one character, so overlapping matches count too. Callers end a tag name
// with a blank, as in "<line ", to match the whole name only.
int Count(const std::string& doc, const std::string& what) {
    int n = 0;
    for (std::size_t at = doc.find(what); at != std::string::npos; at = doc.find(what, at + 1)) ++n;
    return n;
}

TEST(XmlFault, CatchesBrokenDocuments) {
    EXPECT_EQ(XmlFault("<svg><rect a=\"1\"/></svg>"), "");
    // The open rect is noticed at </svg>, which does not match the innermost open name.
    EXPECT_NE(XmlFault("<svg><rect a=\"1\"></svg>"), "");
    EXPECT_NE(XmlFault("<svg><text>a<b</text></svg>"), "");
    EXPECT_NE(XmlFault("<svg><text>a&b</text></svg>"), "");
    EXPECT_NE(XmlFault("<svg a=\"1\" a=\"2\"/>"), "");
    EXPECT_NE(XmlFault("<svg/><svg/>"), "");
}

TEST(SvgCanvas, RightTriangleMakesACompletePicture) {
    TSvgCanvas canvas(353, 450);
    TDrawScene scene;
    scene.SetPicture(&canvas);
    scene.Clear();
    scene.Triangle(0, 0, 4, 0, 0, 3, clBlack);
    // A lands on pixel (29, 335). That is left of and below the middle, so its label goes to (19,
    // 337), and the expected text element has its baseline ten pixels lower, at 347.
    scene.Point(0, 0, "A");
    scene.Point(4, 0, "B");
    scene.Point(0, 3, "C");
    scene.Draw();
    const std::string doc = canvas.Document();

    EXPECT_EQ(XmlFault(doc), "");
    EXPECT_EQ(
            doc.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                      "width=\"353\" height=\"450\" viewBox=\"0 0 353 450\"",
                      0),
            0u);
    EXPECT_NE(doc.find("shape-rendering=\"crispEdges\""), std::string::npos);
    // The background, then the blanking by Clear.
    EXPECT_EQ(Count(doc, "<rect "), 2);
    EXPECT_NE(doc.find("<rect x=\"0\" y=\"0\" width=\"353\" height=\"450\" fill=\"#FFFFFF\"/>"),
              std::string::npos);
    EXPECT_EQ(Count(doc, "<line "), 4);  // the axis stroke and three sides
    EXPECT_EQ(Count(doc, "<ellipse "), 3);
    // Three point labels and the two axis texts.
    EXPECT_EQ(Count(doc, "<text "), 5);

    // A one-pixel line runs through the centres of its pixels.
    EXPECT_NE(doc.find("<line x1=\"29.5\" y1=\"335.5\" x2=\"324.5\" y2=\"335.5\" stroke=\"#000000\" "
                       "stroke-width=\"1\""),
              std::string::npos);
    // The dot of A: box 27..31 x 333..337, outline through its outer pixels.
    EXPECT_NE(doc.find("<ellipse cx=\"29\" cy=\"335\" rx=\"1.5\" ry=\"1.5\" fill=\"#000000\" "
                       "stroke=\"#000000\""),
              std::string::npos);
    // Text hangs below its top edge; leading blanks are kept.
    EXPECT_NE(doc.find("<text x=\"19\" y=\"347\" font-family=\"sans-serif\" font-size=\"11\""),
              std::string::npos);
    EXPECT_NE(doc.find("xml:space=\"preserve\"> -&gt; X</text>"), std::string::npos);
}

TEST(SvgCanvas, TextIsEscaped) {
    TSvgCanvas canvas(100, 100);
    canvas.TextOut(0, 0, "<&\"'>");
    // The control character, which XML 1.0 forbids, must come out as '?', and the byte that is not
    // valid UTF-8 as U+FFFD, the bytes EF BF BD.
    canvas.TextOut(0, 0, "a\x01\xFFz");
    canvas.TextOut(0, 0, "\u041E\u043C");
    const std::string doc = canvas.Document();
    EXPECT_EQ(XmlFault(doc), "");
    EXPECT_NE(doc.find(">&lt;&amp;&quot;&apos;&gt;</text>"), std::string::npos);
    EXPECT_NE(doc.find(">a?\xEF\xBF\xBDz</text>"), std::string::npos);
    EXPECT_NE(doc.find(">\u041E\u043C</text>"), std::string::npos);
}

TEST(SvgCanvas, ColoursAreWrittenRedFirst) {
    const std::pair<TColor, const char*> cases[] = {{clRed, "#FF0000"},
                                                    {clBlue, "#0000FF"},
                                                    {clLime, "#00FF00"},
                                                    {clLightGrey, "#E6E6E6"},
                                                    {0x123456, "#563412"}};
    for (const auto& [color, css] : cases) {
        TSvgCanvas canvas(10, 10);
        canvas.SetPenColor(color);
        canvas.SetBrushColor(color);
        canvas.LineTo(5, 5);
        canvas.Rectangle(1, 1, 4, 4);
        const std::string doc = canvas.Document();
        // The line and the outline of the rectangle carry the pen colour; only the rectangle
        // carries the brush colour as fill. None of the cases is white, so the white background
        // does not disturb the second count.
        EXPECT_EQ(Count(doc, std::string("stroke=\"") + css + '"'), 2) << css;
        EXPECT_EQ(Count(doc, std::string("fill=\"") + css + '"'), 1) << css;
    }
}

TEST(SvgCanvas, PenAndBrushStylesDecideOutlineAndFill) {
    TSvgCanvas canvas(353, 450);
    canvas.SetPenStyle(TPenStyle::psClear);
    canvas.MoveTo(0, 0);
    canvas.LineTo(10, 10);  // nothing to see
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(0, 0, 353, 450);  // fill only: the whole box
    canvas.SetPenStyle(TPenStyle::psSolid);
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    // The corners are put in order first, giving the box 0..10 x 0..20. The outline runs through
    // pixel centres, so the rectangle starts at 0.5 and is 9 by 19.
    canvas.Rectangle(10, 20, 0, 0);  // outline only, corners reversed
    canvas.Ellipse(0, 0, 10, 20);
    canvas.SetPenStyle(TPenStyle::psClear);
    canvas.Ellipse(0, 0, 10, 20);  // neither outline nor fill
    canvas.LineTo(5, 5);
    const std::string doc = canvas.Document();

    EXPECT_EQ(XmlFault(doc), "");
    EXPECT_EQ(Count(doc, "<line "), 0);
    // The stroke="none" tells this rectangle from the background, which has the same box and fill
    // but no stroke attribute.
    EXPECT_NE(
            doc.find("<rect x=\"0\" y=\"0\" width=\"353\" height=\"450\" fill=\"#FFFFFF\" stroke=\"none\"/>"),
            std::string::npos);
    EXPECT_NE(doc.find("<rect x=\"0.5\" y=\"0.5\" width=\"9\" height=\"19\" fill=\"none\" stroke=\"#000000\" "
                       "stroke-width=\"1\"/>"),
              std::string::npos);
    // A shape with neither outline nor fill is left out of the document, so only the first ellipse
    // counts.
    EXPECT_EQ(Count(doc, "<ellipse "), 1);
    EXPECT_NE(doc.find("<ellipse cx=\"5\" cy=\"10\" rx=\"4.5\" ry=\"9.5\" fill=\"none\""), std::string::npos);
}

TEST(SvgCanvas, EmptyPictureIsStillADocument) {
    const std::string doc = TSvgCanvas(0, 0).Document();
    EXPECT_EQ(XmlFault(doc), "");
    EXPECT_EQ(Count(doc, "<rect "), 1);
    // A negative size is taken as 0, while the other dimension keeps its value.
    EXPECT_EQ(XmlFault(TSvgCanvas(-5, 7).Document()), "");
    EXPECT_NE(TSvgCanvas(-5, 7).Document().find("width=\"0\" height=\"7\""), std::string::npos);
}

}  // namespace
}  // namespace geomer
