#pragma once
// Helpers for tests that draw a scene onto a recording canvas.

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "scene/recording_canvas.hpp"
#include "scene/scene.hpp"

namespace geomer::test {

// The calls of one Draw on a fresh width x height canvas.
inline std::vector<std::string> Render(TDrawScene& scene, int width, int height) {
    TRecordingCanvas canvas(width, height);
    scene.SetPicture(&canvas);
    scene.Draw();
    scene.SetPicture(nullptr);
    return canvas.Calls();
}

// A recorded call split into its name and integer arguments ("TextOut" keeps
// only its position).
struct TCall {
    std::string name;
    std::vector<long long> args;
};

inline TCall Parse(const std::string& line) {
    std::istringstream in(line);
    TCall call;
    in >> call.name;
    const std::size_t count = call.name == "TextOut" ? 2 : 4;
    long long value = 0;
    while (call.args.size() < count && in >> value) call.args.push_back(value);
    return call;
}

// Centres of the dots of labelled points: an Ellipse right after BrushColor.
inline std::vector<std::pair<int, int>> Dots(const std::vector<std::string>& calls) {
    std::vector<std::pair<int, int>> dots;
    for (std::size_t i = 1; i < calls.size(); ++i) {
        if (calls[i].rfind("Ellipse ", 0) != 0 || calls[i - 1].rfind("BrushColor ", 0) != 0) continue;
        const TCall e = Parse(calls[i]);
        dots.emplace_back(static_cast<int>((e.args[0] + e.args[2]) / 2),
                          static_cast<int>((e.args[1] + e.args[3]) / 2));
    }
    return dots;
}

// The label lines: a TextOut right after the BrushStyle that follows a dot.
inline std::vector<std::string> Labels(const std::vector<std::string>& calls) {
    std::vector<std::string> labels;
    for (std::size_t i = 2; i < calls.size(); ++i) {
        if (calls[i].rfind("TextOut ", 0) == 0 && calls[i - 2].rfind("Ellipse ", 0) == 0) {
            labels.push_back(calls[i]);
        }
    }
    return labels;
}

}  // namespace geomer::test
