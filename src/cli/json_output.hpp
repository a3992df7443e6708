#pragma once
// geomer-calc --json: the values of the report as JSON numbers, and the
// figure's display list.

#include <string_view>

#include "calc/value_sink.hpp"
#include "numeric/json_writer.hpp"
#include "scene/scene.hpp"

namespace geomer {

// Collects the report's values as the members of one JSON object, numbers as
// the shortest text that reads back to the same double:
//   Begin("sides"); Number("a", 0.1); End(); Point("centroid", {1, 2})
//     -> {"sides":{"a":0.1},"centroid":[1,2]}
class TJsonValues : public TValueSink {
public:
    TJsonValues();
    void Begin(std::string_view key) override;
    void End() override;
    void Number(std::string_view key, double value) override;
    void Point(std::string_view key, const TFPoint& point) override;
    void Points(std::string_view key, std::span<const TFPoint> points) override;
    void Text(std::string_view key, std::string_view text) override;
    void Null(std::string_view key) override;

    // The object of the values given so far, every group left open by a
    // fault closed.  No value may follow.
    const TJsonWriter& Finish();

private:
    TJsonWriter FWriter;
    int FOpenGroups = 0;
    bool FFinished = false;
};

// Adds the display list under the key "scene":
//   "scene":[{"kind":"bl","x":2,"y":1.5,"color":"0xE6E6E6"},
//            {"kind":"tx","x":0,"y":0,"color":"0x000000","text":"A"}]
// "text" is present only for a node with a label.
void WriteSceneJson(TJsonWriter& writer, const TDrawScene& scene);

}  // namespace geomer
