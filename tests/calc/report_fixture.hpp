#pragma once
// Shared by the report tests: one calculation with its own report, figure and
// picture, and the figure's nodes as plain values that compare and print.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "calc/calc_command.hpp"
#include "calc_test_support.hpp"
#include "scene/recording_canvas.hpp"

namespace geomer::test {

// The drawing area of the window at its start-up size.
constexpr int kPictureWidth = 353;
constexpr int kPictureHeight = 450;

// The black sides and vertex labels that close every figure.
constexpr std::size_t kTriangleNodes = 9;

// One calculation: what it reports, draws and returns.
struct TRun {
    TCalcOutcome outcome;
    TVectorSink report;
    TDrawScene scene;
    TRecordingCanvas picture{kPictureWidth, kPictureHeight};
};

// Runs the calculation of `input` on a fresh report, scene and picture.
inline std::unique_ptr<TRun> Calculate(const TCalcInput& input) {
    auto run = std::make_unique<TRun>();
    run->outcome = RunCalcCommand(input, run->report, run->scene, &run->picture);
    return run;
}

// A node of the figure; coordinates compare to 12 digits.
struct TNode {
    TTypeNode kind;
    double x;
    double y;
    TColor color;
    std::string label;
};

inline void PrintTo(const TNode& n, std::ostream* os) {
    *os << static_cast<int>(n.kind) << ' ' << n.x << ' ' << n.y << " 0x" << std::hex << n.color << std::dec
        << " '" << n.label << "'";
}

inline bool operator==(const TNode& a, const TNode& b) {
    const auto close = [](double u, double v) { return std::abs(u - v) <= 1e-12 * (1 + std::abs(v)); };
    return a.kind == b.kind && close(a.x, b.x) && close(a.y, b.y) && a.color == b.color && a.label == b.label;
}

inline std::vector<TNode> NodesOf(const TDrawScene& scene) {
    std::vector<TNode> nodes;
    for (const auto& n : scene.Nodes()) nodes.push_back({n.node, n.x, n.y, n.color, n.label.ToUtf8()});
    return nodes;
}

// The nodes before the triangle's own.
inline std::vector<TNode> ItemNodes(const TDrawScene& scene) {
    std::vector<TNode> nodes = NodesOf(scene);
    nodes.resize(nodes.size() - kTriangleNodes);
    return nodes;
}

inline constexpr auto bl = TTypeNode::bl;
inline constexpr auto el = TTypeNode::el;
inline constexpr auto bc = TTypeNode::bc;
inline constexpr auto ec = TTypeNode::ec;
inline constexpr auto tx = TTypeNode::tx;

}  // namespace geomer::test
