// Rendering under fuzzing: random scenes on random surfaces.
//
// A scene of up to 50 nodes is built from lines, circles, rectangles,
// labelled points and triangles, whose coordinates mix ordinary values,
// repeats (zero extent), huge values near +-1e308, denormal steps of 1e-320
// and arbitrary bit patterns; the surface is 1..4000 pixels each way.
//
// For every scene Draw must not throw, must leave the scene as it was, must
// make the same calls when run again, and must make exactly the calls of the
// axis marks followed by those of each node in turn (colours, the dot box of
// a labelled point around its mapped centre, its label offset by the half of
// the area it lies in).
//
// When the scene is inside the fitting domain (a node, finite coordinates, a
// positive extent in x and in y, and fit scales that are finite doubles),
// every node point must land inside the area, in its inner 5/6 up to a
// pixel of rounding, the governing axis must span that inner part, and the
// mapping must keep the order of the coordinates (y flipped).

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.hpp"
#include "scene/recording_canvas.hpp"
#include "scene/scene.hpp"
#include "scene/text_dump.hpp"

using namespace geomer;
using geomer::fuzz::TByteReader;

namespace {

constexpr std::size_t kMaxNodes = 50;

const double kPalette[] = {0,       1,       -1,     0.5,    1e308,  -1e308,  DBL_MAX, -DBL_MAX,
                           1e-320,  -1e-320, 5e-324, 2e-320, 1e-300, 1e300,   123.456, -7,
                           DBL_MIN, 4.5,     -0.125, 1e-5,   1e6,    -1e-308, 3e307,   17};

class TCoordSource {
public:
    explicit TCoordSource(TByteReader& r) : FReader(r) {}

    double Next() {
        double v = 0;
        switch (FReader.U8() % 7) {
            case 0: v = kPalette[FReader.U8() % std::size(kPalette)]; break;
            case 1: v = static_cast<std::int8_t>(FReader.U8()); break;
            case 2: v = FReader.RawDouble(); break;
            case 3: v = FLast; break;                                                    // zero extent
            case 4: v = FLast + static_cast<std::int8_t>(FReader.U8()) * 1e-320; break;  // denormal steps
            case 5: v = static_cast<std::int16_t>(FReader.U16()) / 16.0; break;
            case 6:
                v = (FReader.U8() & 1 ? 1e308 : -1e308) + static_cast<std::int8_t>(FReader.U8()) * 1e292;
                break;
        }
        FLast = v;
        return v;
    }

private:
    TByteReader& FReader;
    double FLast = 0;
};

struct TSnap {
    double x, y;
    TTypeNode node;
    TColor color;
    std::string text;
    bool operator==(const TSnap& o) const {
        return std::memcmp(&x, &o.x, sizeof x) == 0 && std::memcmp(&y, &o.y, sizeof y) == 0 &&
               node == o.node && color == o.color && text == o.text;
    }
};

std::vector<TSnap> Snapshot(const TDrawScene& s) {
    std::vector<TSnap> out;
    for (const auto& n : s.Nodes()) out.push_back({n.x, n.y, n.node, n.color, n.label.ToUtf8()});
    return out;
}

// Reads the calls one by one and checks their form.
class TCallReader {
public:
    explicit TCallReader(const std::vector<std::string>& calls) : FCalls(calls) {}

    const std::string& Next(const char* expectedName) {
        FUZZ_REQUIRE(FPos < FCalls.size(), std::string("missing call ") + expectedName);
        const std::string& c = FCalls[FPos++];
        FUZZ_REQUIRE(c.rfind(expectedName, 0) == 0 &&
                             (c.size() == std::strlen(expectedName) || c[std::strlen(expectedName)] == ' '),
                     "call " + std::to_string(FPos - 1) + " is \"" + c + "\", expected " + expectedName);
        return c;
    }

    // The integers of a call "Name a b [c d]".
    std::vector<long long> Ints(const char* name, int count) {
        const std::string& c = Next(name);
        std::vector<long long> out;
        const char* p = c.data() + std::strlen(name);
        const char* end = c.data() + c.size();
        for (int k = 0; k < count; ++k) {
            FUZZ_REQUIRE(p < end && *p == ' ', "\"" + c + "\"");
            ++p;
            long long v = 0;
            const auto res = std::from_chars(p, end, v);
            FUZZ_REQUIRE(res.ec == std::errc(), "\"" + c + "\"");
            p = res.ptr;
            out.push_back(v);
        }
        FUZZ_REQUIRE(p == end, "\"" + c + "\"");
        return out;
    }

    void Exactly(const std::string& call) {
        FUZZ_REQUIRE(FPos < FCalls.size() && FCalls[FPos] == call,
                     "call " + std::to_string(FPos) + " is \"" +
                             (FPos < FCalls.size() ? FCalls[FPos] : "(none)") + "\", expected \"" + call +
                             "\"");
        ++FPos;
    }

    // "TextOut X Y TEXT"; an empty text may or may not leave its blank.
    void TextOut(long long x, long long y, const std::string& text) {
        const std::string head = "TextOut " + std::to_string(x) + " " + std::to_string(y);
        FUZZ_REQUIRE(FPos < FCalls.size(), "missing " + head);
        const std::string& c = FCalls[FPos++];
        FUZZ_REQUIRE(c == head + " " + text || (text.empty() && c == head),
                     "\"" + c + "\", expected \"" + head + " " + text + "\"");
    }

    bool AtEnd() const { return FPos == FCalls.size(); }

private:
    const std::vector<std::string>& FCalls;
    std::size_t FPos = 0;
};

struct TPixel {
    long long x, y;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TByteReader r(data, size);
    const int W = 1 + r.U16() % 4000;
    const int H = 1 + r.U16() % 4000;
    const std::size_t target = r.U8() % (kMaxNodes + 1);

    TDrawScene scene;
    TCoordSource coord(r);
    while (scene.Nodes().size() < target && !r.Empty()) {
        const std::size_t have = scene.Nodes().size();
        TColor color = clBlack;
        if (r.U8() & 1) {
            for (int shift = 0; shift < 24; shift += 8) color |= static_cast<TColor>(r.U8()) << shift;
        }
        int op = r.U8() % 5;
        if (op == 3 && have + 6 > kMaxNodes) op = 0;
        if (op != 2 && have + 2 > kMaxNodes) op = 2;
        switch (op) {
            case 0: {
                const double x1 = coord.Next(), y1 = coord.Next(), x2 = coord.Next(), y2 = coord.Next();
                scene.Line(x1, y1, x2, y2, color);
                break;
            }
            case 1: {
                const double x1 = coord.Next(), y1 = coord.Next(), x2 = coord.Next(), y2 = coord.Next();
                scene.Circle(x1, y1, x2, y2, color);
                break;
            }
            case 2: {
                const double x = coord.Next(), y = coord.Next();
                scene.Point(x, y, r.Text(8));
                break;
            }
            case 3: {
                double v[6];
                for (double& c : v) c = coord.Next();
                scene.Triangle(v[0], v[1], v[2], v[3], v[4], v[5], color);
                break;
            }
            case 4: {
                // No operation appends rectangles; a line's pair is retyped
                // so that the renderer's rectangle case is covered too.
                const double x1 = coord.Next(), y1 = coord.Next(), x2 = coord.Next(), y2 = coord.Next();
                scene.Line(x1, y1, x2, y2, color);
                scene.Nodes()[have].node = TTypeNode::br;
                scene.Nodes()[have + 1].node = TTypeNode::er;
                break;
            }
        }
    }

    TRecordingCanvas canvas(W, H);
    scene.SetPicture(&canvas);
    const std::vector<TSnap> before = Snapshot(scene);
    std::vector<std::string> first;
    try {
        scene.Draw();
        first = canvas.Calls();
        canvas.ClearCalls();
        scene.Draw();
    } catch (const std::exception& e) {
        FUZZ_REQUIRE(false, std::string("Draw threw: ") + e.what());
    } catch (...) {
        FUZZ_REQUIRE(false, "Draw threw");
    }
    FUZZ_REQUIRE(Snapshot(scene) == before, "Draw changed the scene");
    FUZZ_REQUIRE(canvas.Calls() == first, "a second Draw made other calls");

    // The calls, node by node, and the pixel of every node point.
    TCallReader calls(first);
    calls.Exactly("BrushStyle clear");
    calls.Exactly("PenColor 0x000000");
    calls.TextOut(1, 1, "^ Y");
    calls.Exactly("MoveTo 5 10");
    calls.Exactly("LineTo 5 14");
    calls.TextOut(W - 30, H - 20, " -> X");

    const auto& nodes = scene.Nodes();
    std::vector<TPixel> pixel(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const TPointScene& n = nodes[i];
        const std::string color = "PenColor " + ColorToHex(n.color);
        switch (n.node) {
            case TTypeNode::bl:
            case TTypeNode::bc:
            case TTypeNode::br: break;
            case TTypeNode::el: {
                calls.Exactly(color);
                const auto a = calls.Ints("MoveTo", 2);
                const auto b = calls.Ints("LineTo", 2);
                pixel[i - 1] = {a[0], a[1]};
                pixel[i] = {b[0], b[1]};
                break;
            }
            case TTypeNode::ec:
            case TTypeNode::er: {
                calls.Exactly(color);
                const auto a = calls.Ints(n.node == TTypeNode::ec ? "Ellipse" : "Rectangle", 4);
                pixel[i - 1] = {a[0], a[1]};
                pixel[i] = {a[2], a[3]};
                break;
            }
            case TTypeNode::tx: {
                calls.Exactly(color);
                calls.Exactly("BrushColor " + ColorToHex(n.color));
                const auto box = calls.Ints("Ellipse", 4);
                const long long X = box[0] + 2, Y = box[1] + 2;
                FUZZ_REQUIRE(box[2] == X + 2 && box[3] == Y + 2, "dot box not centred on its point");
                calls.Exactly("BrushStyle clear");
                calls.TextOut(X + (X < W / 2 ? -10 : 2), Y + (Y < H / 2 ? -14 : 2), n.label.ToUtf8());
                pixel[i] = {X, Y};
                break;
            }
        }
    }
    FUZZ_REQUIRE(calls.AtEnd(), "calls after the last node");

    // Inside the fitting domain.
    if (nodes.empty()) return 0;
    double xmin = nodes[0].x, xmax = xmin, ymin = nodes[0].y, ymax = ymin;
    for (const auto& n : nodes) {
        if (!std::isfinite(n.x) || !std::isfinite(n.y)) return 0;
        xmin = std::min(xmin, n.x);
        xmax = std::max(xmax, n.x);
        ymin = std::min(ymin, n.y);
        ymax = std::max(ymax, n.y);
    }
    const long double ex = static_cast<long double>(xmax) - xmin;
    const long double ey = static_cast<long double>(ymax) - ymin;
    if (!(ex > 0) || !(ey > 0)) return 0;
    const double sx = static_cast<double>(W / (ex + ex / 5));
    const double sy = static_cast<double>(H / (ey + ey / 5));
    if (!std::isfinite(sx) || !std::isfinite(sy)) return 0;

    char box[160];
    std::snprintf(box, sizeof box, "box x %.17g..%.17g y %.17g..%.17g on %dx%d", xmin, xmax, ymin, ymax, W,
                  H);
    long long pxmin = pixel[0].x, pxmax = pxmin, pymin = pixel[0].y, pymax = pymin;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const TPixel p = pixel[i];
        char where[96];
        std::snprintf(where, sizeof where, "node %zu (%.17g, %.17g) -> (%lld, %lld); ", i, nodes[i].x,
                      nodes[i].y, p.x, p.y);
        FUZZ_REQUIRE(p.x >= 0 && p.x <= W && p.y >= 0 && p.y <= H, std::string(where) + box);
        FUZZ_REQUIRE(12 * p.x >= W - 12 && 12 * p.x <= 11 * W + 12 && 12 * p.y >= H - 12 &&
                             12 * p.y <= 11 * H + 12,
                     std::string("outside the inner 5/6: ") + where + box);
        pxmin = std::min(pxmin, p.x);
        pxmax = std::max(pxmax, p.x);
        pymin = std::min(pymin, p.y);
        pymax = std::max(pymax, p.y);
        for (std::size_t j = 0; j < nodes.size(); ++j) {
            const TPointScene &a = nodes[i], &b = nodes[j];
            if (a.x < b.x) FUZZ_REQUIRE(p.x <= pixel[j].x, std::string("x order lost at ") + where + box);
            if (a.x == b.x)
                FUZZ_REQUIRE(p.x == pixel[j].x, std::string("equal x mapped apart at ") + where + box);
            if (a.y < b.y) FUZZ_REQUIRE(p.y >= pixel[j].y, std::string("y order lost at ") + where + box);
            if (a.y == b.y)
                FUZZ_REQUIRE(p.y == pixel[j].y, std::string("equal y mapped apart at ") + where + box);
        }
    }
    // The governing axis (the vertical one on a tie) spans 1/12 .. 11/12 of its side.
    if (sx < sy) {
        FUZZ_REQUIRE(std::llabs(12 * pxmin - W) <= 12 && std::llabs(12 * pxmax - 11 * W) <= 12,
                     std::string("x does not fill the width: ") + box);
    } else {
        FUZZ_REQUIRE(std::llabs(12 * pymin - H) <= 12 && std::llabs(12 * pymax - 11 * H) <= 12,
                     std::string("y does not fill the height: ") + box);
    }
    return 0;
}
