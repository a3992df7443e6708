#include "cli/json_output.hpp"

#include "scene/text_dump.hpp"

namespace geomer {

namespace {

void WritePoint(TJsonWriter& w, const TFPoint& point) {
    w.BeginArray().Number(point.x).Number(point.y).EndArray();
}

}  // namespace

TJsonValues::TJsonValues() {
    FWriter.BeginObject();
}

void TJsonValues::Begin(std::string_view key) {
    FWriter.Key(key).BeginObject();
    ++FOpenGroups;
}

void TJsonValues::End() {
    FWriter.EndObject();
    --FOpenGroups;
}

void TJsonValues::Number(std::string_view key, double value) {
    FWriter.Key(key).Number(value);
}

void TJsonValues::Point(std::string_view key, const TFPoint& point) {
    WritePoint(FWriter.Key(key), point);
}

void TJsonValues::Points(std::string_view key, std::span<const TFPoint> points) {
    FWriter.Key(key).BeginArray();
    for (const TFPoint& point : points) WritePoint(FWriter, point);
    FWriter.EndArray();
}

void TJsonValues::Text(std::string_view key, std::string_view text) {
    FWriter.Key(key).String(text);
}

void TJsonValues::Null(std::string_view key) {
    FWriter.Key(key).Null();
}

const TJsonWriter& TJsonValues::Finish() {
    if (!FFinished) {
        for (; FOpenGroups > 0; --FOpenGroups) FWriter.EndObject();
        FWriter.EndObject();
        FFinished = true;
    }
    return FWriter;
}

void WriteSceneJson(TJsonWriter& w, const TDrawScene& scene) {
    w.Key("scene").BeginArray();
    for (const auto& node : scene.Nodes()) {
        w.BeginObject();
        w.Key("kind").String(NodeKindName(node->node));
        w.Key("x").Number(node->x).Key("y").Number(node->y);
        w.Key("color").String(ColorToHex(node->color));
        if (node->label.length > 0) w.Key("text").String(node->label.ToUtf8());
        w.EndObject();
    }
    w.EndArray();
}

}  // namespace geomer
