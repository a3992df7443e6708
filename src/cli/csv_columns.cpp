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

// The further columns of an input whose header names a further element of
// a solve row (ha, R, sinA, ...): the further keys of the first two
// solutions, every key of the solutions after them, and the common elements.
constexpr std::size_t kFurtherSolutionColumns = 6;
constexpr std::array<std::string_view, kFurtherSolutionColumns> kIndex = {"0.", "1.", "2.", "3.", "4.", "5."};
constexpr std::string_view kCommon = "common";

// Calls `add(part...)` with the parts of every column's name, in order.
template <bool kFurther, typename TAdd>
constexpr void EachColumn(TAdd add) {
    for (const TReportElement& element : report_elements::kElements) {
        if (element.json.empty()) continue;
        for (const std::string_view step : Steps(element.shape)) add(element.json, step, std::string_view());
    }
    for (std::size_t n = 0; n < kSolutionColumns; ++n) {
        for (std::size_t k = 0; k < kSolutionKeys; ++k) add(kSolutions, kIndex[n], kQuantityKeys[k]);
    }
    if constexpr (kFurther) {
        for (std::size_t n = 0; n < kFurtherSolutionColumns; ++n) {
            const std::size_t first = n < kSolutionColumns ? kSolutionKeys : 0;
            for (std::size_t k = first; k < kQuantityCount; ++k) add(kSolutions, kIndex[n], kQuantityKeys[k]);
        }
        add(kCommon, std::string_view(), std::string_view());
    }
}

template <bool kFurther>
constexpr std::size_t ColumnCount() {
    std::size_t count = 0;
    EachColumn<kFurther>([&count](std::string_view, std::string_view, std::string_view) { ++count; });
    return count;
}

template <bool kFurther>
constexpr std::size_t CharCount() {
    std::size_t chars = 0;
    EachColumn<kFurther>([&chars](std::string_view a, std::string_view b, std::string_view c) {
        chars += a.size() + b.size() + c.size();
    });
    return chars;
}

// Every column's name, one after the other.
template <bool kFurther>
constexpr std::array<char, CharCount<kFurther>()> kColumnChars = [] {
    std::array<char, CharCount<kFurther>()> chars{};
    std::size_t at = 0;
    EachColumn<kFurther>([&chars, &at](std::string_view a, std::string_view b, std::string_view c) {
        for (const std::string_view part : {a, b, c}) {
            for (const char ch : part) chars[at++] = ch;
        }
    });
    return chars;
}();

template <bool kFurther>
constexpr std::array<std::string_view, ColumnCount<kFurther>()> kColumns = [] {
    std::array<std::string_view, ColumnCount<kFurther>()> columns{};
    std::size_t at = 0;
    std::size_t column = 0;
    EachColumn<kFurther>(
            [&columns, &at, &column](std::string_view a, std::string_view b, std::string_view c) {
                const std::size_t size = a.size() + b.size() + c.size();
                columns[column++] = std::string_view(kColumnChars<kFurther>.data() + at, size);
                at += size;
            });
    return columns;
}();

}  // namespace

std::span<const std::string_view> CsvValueColumns(bool further) {
    if (further) return kColumns<true>;
    return kColumns<false>;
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
