#pragma once
// The text forms of a figure, for tests and `geomer-calc --scene/--canvas`:
// the display list one node a line, and the recorded drawing calls.
//
//   --- scene
//   bl 2 1.5 0xE6E6E6
//   tx 1.3333333333333333 1 0x000000 Om
//
//   --- canvas 353x450
//   PenStyle clear
//   MoveTo 29 335
//
// Numbers are written the same under every locale.

#include <iosfwd>
#include <string>

#include "scene/recording_canvas.hpp"
#include "scene/scene.hpp"

namespace geomer {

// "0x" and six upper-case hex digits of the 0x00BBGGRR value: 0xFF -> "0x0000FF".
std::string ColorToHex(TColor color);

// The kind of a node as the dump writes it: TTypeNode::tx -> "tx".
const char* NodeKindName(TTypeNode kind);

// "--- scene", then per node: kind, x and y with 17 significant digits
// (%.17g: 1.5 -> "1.5", 6.123233995736766e-17 as it stands), colour, and
// the label when there is one.
void WriteScene(std::ostream& out, const TDrawScene& scene);

// "--- canvas WxH", then the recorded calls one a line.
void WriteCanvasCalls(std::ostream& out, const TRecordingCanvas& canvas);

}  // namespace geomer
