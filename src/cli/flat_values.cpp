/*
 * Flattens a nested stream of values into an ordered list of path and text pairs. Opening a group,
 * list or item lengthens the shared path prefix and closing it cuts the prefix back; a value given
 * in between is stored under the prefix plus its own key. Reset starts the next row and keeps the
 * old slots for reuse.
 */
#include "cli/flat_values.hpp"

#include <cmath>
#include <string>

#include "numeric/shortest.hpp"

namespace geomer {

void TFlatValues::Open(std::string_view step) {
    // The length is saved before the step is added: inside "medians.", opening A saves 8, and
    // Close cuts back to that.
    FLevels.push_back({FPath.size(), 0});
    FPath.append(step);
    FPath += '.';
}

void TFlatValues::Close() {
    if (FLevels.empty()) return;
    FPath.resize(FLevels.back().pathSize);
    FLevels.pop_back();
}

void TFlatValues::Begin(std::string_view key) {
    Open(key);
}

void TFlatValues::End() {
    Close();
}

void TFlatValues::BeginList(std::string_view key) {
    Open(key);
}

void TFlatValues::BeginItem() {
    // The index comes from the enclosing level, before Open pushes the item's own with its count
    // at 0; the second item of solutions gets "solutions.1.".
    const std::size_t index = FLevels.empty() ? 0 : FLevels.back().items++;
    Open(std::to_string(index));
}

void TFlatValues::EndList() {
    Close();
}

std::string& TFlatValues::Add(std::string_view key, std::string_view suffix) {
    // A slot below FValues.size() may hold an earlier row's value, so path and text are both
    // overwritten.
    if (FCount == FValues.size()) FValues.emplace_back();
    TValue& value = FValues[FCount++];
    value.path.assign(FPath);
    value.path.append(key);
    if (!suffix.empty()) {
        value.path += '.';
        value.path.append(suffix);
    }
    value.text.clear();
    return value.text;
}

void TFlatValues::AddNumber(std::string_view key, std::string_view suffix, double value) {
    std::string& text = Add(key, suffix);
    // The slot is already taken, so an infinity or NaN keeps its place in the row.
    if (!std::isfinite(value)) return;
    char buffer[kShortestMaxChars];
    text.append(buffer, WriteShortest(buffer, value));
}

void TFlatValues::Number(std::string_view key, double value) {
    AddNumber(key, {}, value);
}

void TFlatValues::NumberText(std::string_view key, std::string_view text) {
    Add(key).assign(text);
}

void TFlatValues::Point(std::string_view key, const TFPoint& point) {
    AddNumber(key, "x", point.x);
    AddNumber(key, "y", point.y);
}

void TFlatValues::Points(std::string_view key, std::span<const TFPoint> points) {
    std::string step;
    for (std::size_t i = 0; i < points.size(); ++i) {
        step.assign(key);
        step += '.';
        step += std::to_string(i);
        AddNumber(step, "x", points[i].x);
        AddNumber(step, "y", points[i].y);
    }
}

void TFlatValues::Text(std::string_view key, std::string_view text) {
    Add(key).assign(text);
}

void TFlatValues::Texts(std::string_view key, std::span<const std::string_view> texts) {
    std::string& joined = Add(key);
    for (const std::string_view text : texts) {
        if (!joined.empty()) joined += ' ';
        joined.append(text);
    }
}

void TFlatValues::Null(std::string_view key) {
    Add(key);
}

void TFlatValues::Reset() {
    FPath.clear();
    FLevels.clear();
    FCount = 0;
}

}  // namespace geomer
