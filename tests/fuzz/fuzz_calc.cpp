// The calculation command under fuzzing.
//
// Input, one field a line ("\n"):
//   line 1: settings, one character each, missing ones count as "0":
//           page  c | d | a   (coordinates, sides, angle; other bytes by value)
//           separator  "," for a comma, anything else a full stop
//           unit  r for radians, anything else degrees
//           Visible before the run  1 or not
//           20 ticks  1 or not: report sections triangle 0-4, circle 0-1,
//           median 0-2, height 0-2, extra 0-6
//   then the texts of the chosen page in reading order (six, three, or the
//   sides AB and AC and the angle).  A text that begins with byte 0x01 is instead the double
//   of the next eight bytes, written in full with the current separator.
//
// Before the run the report holds one sentinel line and the scene a sentinel
// figure bound to another surface.  The run must end in exactly one of:
//   - completed: the report is the header and the ticked sections (counted
//     line by line), the scene ends with the triangle and the labels A, B, C
//     at the vertices that the header names, the surface was blanked and
//     drawn on once, and the scene is visible.  The extra sections are
//     counted within the bounds that their undefined elements allow, write no
//     NAN or INF, draw the Euler line inside the figure's box, and leave the
//     lines and nodes of the other lists as a run without them writes them;
//   - one warning, the one that the input calls for: report, scene, its
//     surface and Visible untouched;
//   - a floating-point fault (EMathError) at the stage where it happened.  Raised before the report was
//     cleared it leaves everything untouched; after it, the report holds the
//     header and no more than a full report, the surface was blanked but not
//     drawn on, and Visible is unchanged.
// Any other exception ends the run as a crash.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/calc_command.hpp"
#include "calc/input_words.hpp"
#include "calc_test_support.hpp"
#include "exact/exact_decimal.hpp"
#include "fuzz_support.hpp"
#include "golden_data.hpp"
#include "numeric/numtext.hpp"
#include "scene/recording_canvas.hpp"

using namespace geomer;

namespace {

struct TNodeCopy {
    double x, y;
    TTypeNode node;
    TColor color;
    std::string text;
    bool operator==(const TNodeCopy& o) const {
        return std::memcmp(&x, &o.x, sizeof x) == 0 && std::memcmp(&y, &o.y, sizeof y) == 0 &&
               node == o.node && color == o.color && text == o.text;
    }
};

std::vector<TNodeCopy> Snapshot(const TDrawScene& scene) {
    std::vector<TNodeCopy> out;
    for (const auto& n : scene.Nodes()) out.push_back({n.x, n.y, n.node, n.color, n.label.ToUtf8()});
    return out;
}

// Splits the input into the settings line and the page texts.
struct TParsed {
    std::string settings;
    std::vector<std::string> texts;
};

TParsed Parse(const std::uint8_t* data, std::size_t size, const std::string& separator, std::size_t fields) {
    TParsed p;
    std::size_t i = 0;
    while (i < size && data[i] != '\n') p.settings += static_cast<char>(data[i++]);
    ++i;
    while (i < size && p.texts.size() < fields) {
        std::string text;
        if (data[i] == 0x01 && i + 9 <= size) {
            double d;
            std::memcpy(&d, data + i + 1, sizeof d);
            i += 9;
            char buf[64];
            const auto res = std::to_chars(buf, buf + sizeof buf, d);
            for (const char* c = buf; c != res.ptr; ++c) {
                if (*c == '.')
                    text += separator;
                else
                    text += (*c == 'e' ? 'E' : *c);
            }
            while (i < size && data[i] != '\n') ++i;  // the rest of the line is ignored
        } else {
            while (i < size && data[i] != '\n') text += static_cast<char>(data[i++]);
        }
        ++i;
        p.texts.push_back(std::move(text));
    }
    return p;
}

bool Setting(const std::string& s, std::size_t i, char on) {
    return i < s.size() && s[i] == on;
}

// What the input reading must conclude, worked out here independently.
enum class Expect {
    ConvertWarning,
    Overflow,
    SideWarning,
    AngleWarning,
    NotTriangle,
    Proceed,
    ProceedOrNotTriangle
};

// Converts texts in order: the first that is not a number gives the page's
// warning, the first beyond the double range the overflow fault.
std::optional<Expect> ReadAll(const std::vector<const std::string*>& texts, const TFormatSettings& format,
                              std::vector<double>& values) {
    for (const std::string* t : texts) {
        Extended v;
        try {
            v = StrToFloat(*t, format);
        } catch (const EConvertError&) {
            return Expect::ConvertWarning;
        }
        try {
            values.push_back(ToDouble(v));
        } catch (const EOverflow&) {
            return Expect::Overflow;
        }
    }
    return std::nullopt;
}

Expect Expected(const TCalcInput& in, std::vector<double>& v) {
    switch (in.page) {
        case TInputPage::Vertices: {
            std::vector<const std::string*> t;
            for (const auto& s : in.vertices) t.push_back(&s);
            if (auto e = ReadAll(t, in.format, v)) return *e;
            const Extended x1 = v[0], y1 = v[1], x2 = v[2], y2 = v[3], x3 = v[4], y3 = v[5];
            // Twice the area, in the classic order, must fit a double.
            try {
                static_cast<void>(ToDouble(x1 * y2 + x2 * y3 + x3 * y1 - x3 * y2 - x2 * y1 - x1 * y3));
            } catch (const EOverflow&) {
                return Expect::Overflow;
            }
            // Flat exactly when the decimals as typed lie on one line.
            std::array<mpq_class, 6> q;
            for (std::size_t i = 0; i < q.size(); ++i) q[i] = ReadExactDecimal(in.vertices[i], in.format);
            const mpq_class cross = (q[2] - q[0]) * (q[5] - q[1]) - (q[4] - q[0]) * (q[3] - q[1]);
            return cross == 0 ? Expect::NotTriangle : Expect::Proceed;
        }
        case TInputPage::Sides: {
            if (auto e = ReadAll({&in.sides[0], &in.sides[1], &in.sides[2]}, in.format, v)) return *e;
            // The strict triangle inequality on the decimals as typed.
            const mpq_class a = ReadExactDecimal(in.sides[0], in.format);
            const mpq_class b = ReadExactDecimal(in.sides[1], in.format);
            const mpq_class c = ReadExactDecimal(in.sides[2], in.format);
            if (!(b + c > a) || !(a + c > b) || !(a + b > c)) return Expect::SideWarning;
            return Expect::Proceed;
        }
        case TInputPage::AngleAndSides: {
            if (auto e = ReadAll({&in.angleSideAB, &in.angleSideAC, &in.angle}, in.format, v)) return *e;
            if (!(v[0] > 0) || !(v[1] > 0)) return Expect::SideWarning;
            if (v[2] == 0) return Expect::AngleWarning;
            return Expect::ProceedOrNotTriangle;
        }
    }
    return Expect::Proceed;
}

const char* ConvertWarning(TInputPage page) {
    switch (page) {
        case TInputPage::Vertices: return kWarnCoordText;
        case TInputPage::Sides: return kWarnSidesText;
        case TInputPage::AngleAndSides: return kWarnAngleParams;
    }
    return "";
}

std::string Point(const char* prefix, double x, double y, const TFormatSettings& format) {
    return std::string(prefix) + FloatToStr(static_cast<long double>(x), format) + "; " +
           FloatToStr(static_cast<long double>(y), format) + ")";
}

const std::vector<std::string>& kBlanking = golden::kBlanking353x450;

// A completed run with extra items ticked, against a run of the same input
// without them.
void CheckExtra(const TCalcInput& in, const std::vector<std::string>& lines,
                std::span<const TPointScene> nodes, const std::string& page) {
    for (const std::string& line : lines) {
        FUZZ_REQUIRE(line.find("NAN") == std::string::npos && line.find("INF") == std::string::npos,
                     "page " + page + ": " + line);
    }

    TCalcInput without = in;
    without.sections.extra = {};
    test::TVectorSink sink;
    TDrawScene scene;
    TRecordingCanvas canvas(353, 450);
    const TCalcOutcome outcome = RunCalcCommand(without, sink, scene, &canvas);
    FUZZ_REQUIRE(outcome.stage == TCalcStage::Completed,
                 "page " + page + ": completed only with extra items");
    FUZZ_REQUIRE(sink.lines.size() <= lines.size() &&
                         std::equal(sink.lines.begin(), sink.lines.end(), lines.begin()),
                 "page " + page + ": the extra items changed the lines of the other lists");
    const auto same = [](const TPointScene& p, const TPointScene& q) {
        return std::memcmp(&p.x, &q.x, sizeof p.x) == 0 && std::memcmp(&p.y, &q.y, sizeof p.y) == 0 &&
               p.node == q.node && p.color == q.color && p.label.ToUtf8() == q.label.ToUtf8();
    };
    const std::span<const TPointScene> before = std::as_const(scene).Nodes();
    constexpr std::size_t kTriangleNodes = 9;
    for (std::size_t k = 0; k + kTriangleNodes < before.size(); ++k) {
        FUZZ_REQUIRE(same(before[k], nodes[k]),
                     "page " + page + ": the extra items changed node " + std::to_string(k));
    }

    // The Euler line: within the box of every other node.
    double xmin = INFINITY, xmax = -INFINITY, ymin = INFINITY, ymax = -INFINITY;
    for (const auto& n : nodes) {
        if (n.color == clOlive) continue;
        xmin = std::min(xmin, n.x);
        xmax = std::max(xmax, n.x);
        ymin = std::min(ymin, n.y);
        ymax = std::max(ymax, n.y);
    }
    for (const auto& n : nodes) {
        if (n.color != clOlive) continue;
        FUZZ_REQUIRE(n.x >= xmin && n.x <= xmax && n.y >= ymin && n.y <= ymax,
                     "page " + page + ": the Euler line leaves the figure's box");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string settings;
    for (std::size_t i = 0; i < size && data[i] != '\n'; ++i) settings += static_cast<char>(data[i]);

    TCalcInput in;
    const char pageChar = settings.empty() ? 'c' : settings[0];
    in.page = pageChar == 'c'   ? TInputPage::Vertices
              : pageChar == 'd' ? TInputPage::Sides
              : pageChar == 'a' ? TInputPage::AngleAndSides
                                : static_cast<TInputPage>(static_cast<unsigned char>(pageChar) % 3);
    const std::string separator = Setting(settings, 1, ',') ? "," : ".";
    in.format.decimalSeparator = separator;
    in.unit = Setting(settings, 2, 'r') ? TAngleUnit::Radians : TAngleUnit::Degrees;
    const bool visibleBefore = Setting(settings, 3, '1');
    TReportSections& sections = in.sections;
    std::size_t setting = 4;  // the first tick
    for (const TTickListWord& list : kTickLists)
        for (bool& tick : ListTicks(sections, list.list)) tick = Setting(settings, setting++, '1');

    const TTextRange texts = PageTexts(in.page);
    const TParsed parsed = Parse(data, size, separator, texts.count);
    for (std::size_t k = 0; k < parsed.texts.size(); ++k) InputText(in, texts.first + k) = parsed.texts[k];

    // Lines and nodes of a completed report with these ticks.
    int medians = 0, heights = 0;
    for (bool t : sections.median) medians += t;
    for (bool t : sections.height) heights += t;
    const std::size_t fullLines = 5 + 5 * sections.triangle[0] + 3 * sections.triangle[1] +
                                  3 * sections.triangle[2] + 11 * sections.triangle[3] +
                                  3 * sections.triangle[4] + 4 * sections.circle[0] + 4 * sections.circle[1] +
                                  (medians ? 2 + 3 * medians : 0) + (heights ? 2 + 3 * heights : 0);
    const std::size_t fullNodes = 9 + 7 * sections.triangle[4] + 3 * sections.circle[0] +
                                  3 * sections.circle[1] + 3 * medians + 7 * heights;
    // The extra sections: each element undefined takes a line or more off
    // its section (it is said in one line) and its nodes off the figure.
    const auto& extra = sections.extra;
    const std::size_t extraMostLines = 3 * extra[kExtraOrthocenter] + 11 * extra[kExtraBisectors] +
                                       11 * extra[kExtraExcircles] + 4 * extra[kExtraNinePointCircle] +
                                       6 * extra[kExtraEulerLine] + 6 * extra[kExtraCentralPoints] +
                                       4 * extra[kExtraKind];
    const std::size_t extraLeastLines = 3 * extra[kExtraOrthocenter] + 11 * extra[kExtraBisectors] +
                                        8 * extra[kExtraExcircles] + 3 * extra[kExtraNinePointCircle] +
                                        3 * extra[kExtraEulerLine] + 6 * extra[kExtraCentralPoints] +
                                        3 * extra[kExtraKind];
    const std::size_t extraMostNodes = 7 * extra[kExtraOrthocenter] + 9 * extra[kExtraBisectors] +
                                       21 * extra[kExtraExcircles] + 3 * extra[kExtraNinePointCircle] +
                                       2 * extra[kExtraEulerLine] + 4 * extra[kExtraCentralPoints];
    const std::size_t extraLeastNodes = 9 * extra[kExtraBisectors] + 3 * extra[kExtraCentralPoints];

    std::vector<double> values;
    const Expect expect = Expected(in, values);

    // The state a previous calculation left.
    test::TVectorSink sink;
    sink.Add("sentinel");
    TRecordingCanvas previous(100, 100);
    TRecordingCanvas canvas(353, 450);
    TDrawScene scene;
    scene.SetPicture(&previous);
    scene.Line(-1, -2, 3, 4, clBlue);
    scene.Point(0.5, 0.25, "S");
    scene.SetVisible(visibleBefore);
    const std::vector<TNodeCopy> sceneBefore = Snapshot(scene);

    auto untouched = [&] {
        return sink.clears == 0 && sink.lines == std::vector<std::string>{"sentinel"} &&
               Snapshot(scene) == sceneBefore && scene.Picture() == &previous &&
               scene.Visible() == visibleBefore && canvas.Calls().empty() && previous.Calls().empty();
    };
    auto headerWritten = [&] {
        const auto& l = sink.lines;
        return l.size() >= 5 && l[0] == "ГЕОМЕР" && l[1] == "заданного координатами вершин:" &&
               l[2].rfind(" Вершина 1: A(", 0) == 0 && l[3].rfind(" Вершина 2: B(", 0) == 0 &&
               l[4].rfind(" Вершина 3: C(", 0) == 0;
    };
    auto drawCount = [&] {
        int n = 0;
        for (const auto& c : canvas.Calls()) n += c == "TextOut 1 1 ^ Y";
        return n;
    };
    auto blankedFirst = [&] {
        const auto& c = canvas.Calls();
        return c.size() >= kBlanking.size() && std::equal(kBlanking.begin(), kBlanking.end(), c.begin());
    };

    const std::string page(1, "cda"[static_cast<int>(in.page)]);
    const TCalcOutcome outcome = RunCalcCommand(in, sink, scene, &canvas);
    if (outcome.fault) {
        std::string message;
        try {
            std::rethrow_exception(outcome.fault);
        } catch (const EMathError& e) {
            message = e.Message();
        }
        FUZZ_REQUIRE(!message.empty() && message == outcome.message, page);
        const bool beforeClearing = outcome.stage == TCalcStage::FaultBeforeClearing;
        FUZZ_REQUIRE(beforeClearing == (sink.clears == 0),
                     "page " + page + ": the stage of the fault does not match the report");
        FUZZ_REQUIRE(expect == Expect::Overflow || expect == Expect::Proceed ||
                             expect == Expect::ProceedOrNotTriangle,
                     "page " + page + ": a fault where the input reading should have stopped: " + message);
        if (sink.clears == 0) {
            FUZZ_REQUIRE(expect != Expect::Proceed || in.page != TInputPage::Vertices,
                         "coordinates that pass the test faulted before the report: " + message);
            FUZZ_REQUIRE(untouched(), "page " + page + ": a fault before the report changed the window");
        } else {
            FUZZ_REQUIRE(expect != Expect::Overflow,
                         "page " + page + ": overflow in the input reached the report");
            FUZZ_REQUIRE(headerWritten(), "page " + page + ": fault after the clear without the header");
            FUZZ_REQUIRE(sink.lines.size() <= fullLines + extraMostLines &&
                                 scene.Nodes().size() <= fullNodes + extraMostNodes,
                         page);
            FUZZ_REQUIRE(scene.Visible() == visibleBefore,
                         "page " + page + ": Visible changed by a failed run");
            FUZZ_REQUIRE(scene.Picture() == &canvas && previous.Calls().empty(), page);
            FUZZ_REQUIRE(blankedFirst() && drawCount() == 0,
                         "page " + page + ": failed run drew on the surface");
        }
        return 0;
    }

    if (outcome.stage != TCalcStage::Completed) {
        FUZZ_REQUIRE(outcome.stage == TCalcStage::Rejected && !outcome.message.empty(),
                     "page " + page + ": neither completed nor a warning");
        FUZZ_REQUIRE(untouched(),
                     "page " + page + ": the warning \"" + outcome.message + "\" changed the window");
        std::string want;
        switch (expect) {
            case Expect::ConvertWarning: want = ConvertWarning(in.page); break;
            case Expect::SideWarning: want = kWarnSideLengths; break;
            case Expect::AngleWarning: want = kWarnAngleZero; break;
            case Expect::NotTriangle:
            case Expect::ProceedOrNotTriangle: want = kWarnNotTriangle; break;
            case Expect::Overflow:
            case Expect::Proceed: want = "(no warning)"; break;
        }
        FUZZ_REQUIRE(outcome.message == want,
                     "page " + page + ": warning \"" + outcome.message + "\", expected \"" + want + "\"");
        return 0;
    }

    FUZZ_REQUIRE(outcome.message.empty(), page);
    FUZZ_REQUIRE(expect == Expect::Proceed || expect == Expect::ProceedOrNotTriangle,
                 "page " + page + ": completed an input that should have been stopped");
    FUZZ_REQUIRE(sink.clears == 1 && headerWritten(), "page " + page + ": completed without the header");
    FUZZ_REQUIRE(sink.lines.size() >= fullLines + extraLeastLines &&
                         sink.lines.size() <= fullLines + extraMostLines,
                 "page " + page + ": " + std::to_string(sink.lines.size()) + " report lines for " +
                         std::to_string(fullLines) + " expected by the ticks, and " +
                         std::to_string(extraLeastLines) + " to " + std::to_string(extraMostLines) +
                         " of the extra sections");
    const auto& nodes = scene.Nodes();
    FUZZ_REQUIRE(nodes.size() >= fullNodes + extraLeastNodes && nodes.size() <= fullNodes + extraMostNodes,
                 "page " + page + ": " + std::to_string(nodes.size()) + " nodes for " +
                         std::to_string(fullNodes) + " expected, and " + std::to_string(extraLeastNodes) +
                         " to " + std::to_string(extraMostNodes) + " of the extra sections");
    FUZZ_REQUIRE(scene.Visible() && scene.Picture() == &canvas && previous.Calls().empty(), page);
    FUZZ_REQUIRE(blankedFirst() && drawCount() == 1, "page " + page + ": the figure was not drawn once");

    // The triangle and its labels close the figure, at the vertices of the header.
    const std::size_t t = nodes.size() - 9;
    const TTypeNode kinds[9] = {TTypeNode::bl, TTypeNode::el, TTypeNode::bl, TTypeNode::el, TTypeNode::bl,
                                TTypeNode::el, TTypeNode::tx, TTypeNode::tx, TTypeNode::tx};
    for (std::size_t k = 0; k < 9; ++k) {
        FUZZ_REQUIRE(nodes[t + k].node == kinds[k] && nodes[t + k].color == clBlack,
                     "page " + page + ": node " + std::to_string(t + k));
    }
    const TPointScene& A = nodes[t + 6];
    const TPointScene& B = nodes[t + 7];
    const TPointScene& C = nodes[t + 8];
    FUZZ_REQUIRE(A.label.ToUtf8() == "A" && B.label.ToUtf8() == "B" && C.label.ToUtf8() == "C", page);
    const TPointScene* corners[6] = {&A, &B, &B, &C, &C, &A};
    for (std::size_t k = 0; k < 6; ++k) {
        FUZZ_REQUIRE(nodes[t + k].x == corners[k]->x && nodes[t + k].y == corners[k]->y,
                     "page " + page + ": triangle side node " + std::to_string(k) + " off its vertex");
    }
    FUZZ_REQUIRE(sink.lines[2] == Point(" Вершина 1: A(", A.x, A.y, in.format) &&
                         sink.lines[3] == Point(" Вершина 2: B(", B.x, B.y, in.format) &&
                         sink.lines[4] == Point(" Вершина 3: C(", C.x, C.y, in.format),
                 "page " + page + ": header and figure disagree on the vertices");

    if (std::find(extra.begin(), extra.end(), true) != extra.end()) CheckExtra(in, sink.lines, nodes, page);

    // Vertices the input fixes.
    switch (in.page) {
        case TInputPage::Vertices:
            FUZZ_REQUIRE(A.x == values[0] && A.y == values[1] && B.x == values[2] && B.y == values[3] &&
                                 C.x == values[4] && C.y == values[5],
                         "coordinates page: vertices differ from the input");
            break;
        case TInputPage::Sides:
            FUZZ_REQUIRE(A.x == 0 && A.y == 0 && B.x == 0 && B.y == values[2],
                         "sides page: A or B misplaced");
            break;
        case TInputPage::AngleAndSides:
            FUZZ_REQUIRE(A.x == 0 && A.y == 0 && B.x == values[0] && B.y == 0,
                         "angle page: A or B misplaced");
            break;
    }
    return 0;
}
