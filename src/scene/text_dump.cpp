/*
 * Writes a scene's nodes and a canvas's recorded calls as plain text, one entry a line under a
 * heading. ColorToHex serves both dumps, since the recording canvas uses it for its colour lines
 * too.
 */
#include "scene/text_dump.hpp"

#include <charconv>
#include <ostream>

namespace geomer {

std::string ColorToHex(TColor color) {
    constexpr std::size_t kMinDigits = 6;
    constexpr int kHex = 16;
    char digits[16];
    const auto res = std::to_chars(digits, digits + sizeof digits, color, kHex);
    const auto count = static_cast<std::size_t>(res.ptr - digits);
    std::string text = "0x";
    // Pads on the left: 0xFF gives the two digits "ff", so four zeros go in and the result is
    // "0x0000FF". The loop below raises the letters, as to_chars writes them in lower case.
    if (count < kMinDigits) text.append(kMinDigits - count, '0');
    for (const char* p = digits; p != res.ptr; ++p) {
        text += (*p >= 'a' && *p <= 'f') ? static_cast<char>(*p - 'a' + 'A') : *p;
    }
    return text;
}

const char* NodeKindName(TTypeNode kind) {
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

namespace {

// %.17g, independent of the C library's locale.
void WriteNumber(std::ostream& out, double value) {
    // Seventeen significant digits are enough to read back the same double. The longest form, such
    // as -1.2345678901234567e-308, takes 24 characters and fits the buffer.
    constexpr int kRoundTripDigits = 17;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                                      kRoundTripDigits);
    out.write(buffer, result.ptr - buffer);
}

}  // namespace

void WriteScene(std::ostream& out, const TDrawScene& scene) {
    out << "--- scene\n";
    for (const auto& node : scene.Nodes()) {
        out << NodeKindName(node.node) << ' ';
        WriteNumber(out, node.x);
        out << ' ';
        WriteNumber(out, node.y);
        out << ' ' << ColorToHex(node.color);
        // An empty label adds no trailing space, so unlabelled nodes end with the colour.
        if (node.label.length > 0) out << ' ' << node.label.ToUtf8();
        out << '\n';
    }
}

void WriteCanvasCalls(std::ostream& out, const TRecordingCanvas& canvas) {
    out << "--- canvas " << canvas.Width() << 'x' << canvas.Height() << '\n';
    for (const std::string& call : canvas.Calls()) out << call << '\n';
}

}  // namespace geomer
