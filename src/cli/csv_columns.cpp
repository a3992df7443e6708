#include "cli/csv_columns.hpp"

#include <array>
#include <cstddef>

#include "geometry/report_elements.hpp"
#include "solve/solve_output.hpp"

namespace geomer {

namespace {

// The solutions a row of two solutions gives, and the keys of each: the
// classic kinds' quantities, a .. circumradius.
constexpr std::size_t kSolutionColumns = 2;
constexpr std::size_t kSolutionKeys = kClassicQuantityCount;
constexpr std::string_view kSolutions = "solutions.";

// The steps a value of each shape adds to its path: "centroid" -> "centroid.x", "centroid.y".
constexpr std::array<std::string_view, 2> kPointSteps = {".x", ".y"};
constexpr std::array<std::string_view, 4> kPairSteps = {".0.x", ".0.y", ".1.x", ".1.y"};
constexpr std::array<std::string_view, 1> kNoStep = {""};

constexpr std::span<const std::string_view> Steps(TElementShape shape) {
    switch (shape) {
        case TElementShape::Number:
        case TElementShape::Text: return kNoStep;
        case TElementShape::Point: return kPointSteps;
        case TElementShape::Pair: return kPairSteps;
    }
    return kNoStep;
}

// Calls `add(part...)` with the parts of every column's name, in order.
template <typename TAdd>
constexpr void EachColumn(TAdd add) {
    for (const TReportElement& element : report_elements::kElements) {
        if (element.json.empty()) continue;
        for (const std::string_view step : Steps(element.shape)) add(element.json, step, std::string_view());
    }
    constexpr std::array<std::string_view, kSolutionColumns> kIndex = {"0.", "1."};
    for (const std::string_view index : kIndex) {
        for (std::size_t k = 0; k < kSolutionKeys; ++k) add(kSolutions, index, kQuantityKeys[k]);
    }
}

constexpr std::size_t ColumnCount() {
    std::size_t count = 0;
    EachColumn([&count](std::string_view, std::string_view, std::string_view) { ++count; });
    return count;
}

constexpr std::size_t CharCount() {
    std::size_t chars = 0;
    EachColumn([&chars](std::string_view a, std::string_view b, std::string_view c) {
        chars += a.size() + b.size() + c.size();
    });
    return chars;
}

// Every column's name, one after the other.
constexpr std::array<char, CharCount()> kColumnChars = [] {
    std::array<char, CharCount()> chars{};
    std::size_t at = 0;
    EachColumn([&chars, &at](std::string_view a, std::string_view b, std::string_view c) {
        for (const std::string_view part : {a, b, c}) {
            for (const char ch : part) chars[at++] = ch;
        }
    });
    return chars;
}();

constexpr std::array<std::string_view, ColumnCount()> kColumns = [] {
    std::array<std::string_view, ColumnCount()> columns{};
    std::size_t at = 0;
    std::size_t column = 0;
    EachColumn([&columns, &at, &column](std::string_view a, std::string_view b, std::string_view c) {
        const std::size_t size = a.size() + b.size() + c.size();
        columns[column++] = std::string_view(kColumnChars.data() + at, size);
        at += size;
    });
    return columns;
}();

}  // namespace

std::span<const std::string_view> CsvValueColumns() {
    return kColumns;
}

std::vector<std::string> ElementColumns(const TReportElement& element) {
    std::vector<std::string> columns;
    if (element.json.empty()) return columns;
    for (const std::string_view step : Steps(element.shape)) {
        columns.emplace_back(element.json);
        columns.back().append(step);
    }
    return columns;
}

}  // namespace geomer
