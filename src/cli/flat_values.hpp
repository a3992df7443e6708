#pragma once
// A value sink that records each value under its path, as it arrives, in the
// text that the JSON object gives it: batch's CSV rows are made from these.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/value_sink.hpp"

namespace geomer {

// Groups and list items add a step to the path, a point adds "x" and "y";
// numbers are the shortest text that reads back to the same double (as in
// JSON), texts stand as they are, a null and a number that is not finite
// are "":
//   Begin("sides"); Number("a", 0.1); End()    -> sides.a = "0.1"
//   Point("centroid", {1, 2})                  -> centroid.x = "1", centroid.y = "2"
//   Points("feet", {{1, 2}, {3, 4}})           -> feet.0.x = "1", feet.0.y = "2", feet.1.x = "3", feet.1.y = "4"
//   BeginList("solutions"); BeginItem(); NumberText("a", "3"); End(); EndList()
//                                              -> solutions.0.a = "3"
//   Null("euler")                              -> euler = ""
class TFlatValues final : public TValueSink {
public:
    struct TValue {
        std::string path;
        std::string text;
    };

    void Begin(std::string_view key) override;
    void End() override;
    void BeginList(std::string_view key) override;
    void BeginItem() override;
    void EndList() override;
    void Number(std::string_view key, double value) override;
    void NumberText(std::string_view key, std::string_view text) override;
    void Point(std::string_view key, const TFPoint& point) override;
    void Points(std::string_view key, std::span<const TFPoint> points) override;
    void Text(std::string_view key, std::string_view text) override;
    // The texts joined by blanks: "hb R".
    void Texts(std::string_view key, std::span<const std::string_view> texts) override;
    void Null(std::string_view key) override;

    // The values given since the last Reset, in the order they came.
    std::span<const TValue> Values() const { return {FValues.data(), FCount}; }
    // Empty again, every group closed, for the next row (the buffers stay).
    void Reset();

private:
    // An open group or list: the path's length before it, and for a list
    // the number of items so far.
    struct TLevel {
        std::size_t pathSize;
        std::size_t items;
    };

    // Opens a level named `step` under the path.
    void Open(std::string_view step);
    void Close();
    // A new value under the path + `key` (+ "." + `suffix`); its text empty.
    std::string& Add(std::string_view key, std::string_view suffix = {});
    void AddNumber(std::string_view key, std::string_view suffix, double value);

    std::string FPath;  // "medians.A." inside the group A of the group medians
    std::vector<TLevel> FLevels;
    std::vector<TValue> FValues;  // the first FCount hold this row's values
    std::size_t FCount = 0;
};

}  // namespace geomer
