// The table of the report's elements: each name, path and measure once.

#include "geometry/report_elements.hpp"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace geomer::test {
namespace {

using report_elements::kElements;

// The scripts find an element by its name, the JSON by its path and the
// figure by its label: none may stand for two elements.
TEST(ReportElements, NamesPathsAndLabelsAreUnique) {
    std::set<std::string_view> ids, paths, labels;
    for (const TReportElement& e : kElements) {
        EXPECT_TRUE(ids.insert(e.id).second) << e.id;
        EXPECT_TRUE(e.json.empty() || paths.insert(e.json).second) << e.json;
        EXPECT_TRUE(e.scene.empty() || labels.insert(e.scene).second) << e.scene;
    }
}

// A measure added to the settling without its row, or given to two rows,
// fails here; the measures of one point are its x and y.
TEST(ReportElements, EveryMeasureSettlesOneElement) {
    std::array<int, kMeasureCount> uses{};
    for (const TReportElement& e : kElements) {
        for (const std::optional<TMeasure>& m : {e.measure, e.measureY}) {
            if (m) ++uses[static_cast<std::size_t>(*m)];
        }
        EXPECT_EQ(e.measureY.has_value(), e.measure.has_value() && e.shape != TElementShape::Number) << e.id;
    }
    for (std::size_t i = 0; i < kMeasureCount; ++i) {
        EXPECT_EQ(uses[i], 1) << MeasureName(static_cast<TMeasure>(i));
    }
}

TEST(ReportElements, FoundByName) {
    static_assert(ReportElement("Om").json == "centroid");
    static_assert(ReportElement("AM1").block == report_elements::kMedianA);
    EXPECT_EQ(MeasureName(ReportElement("Nr").measure.value()), "NinePointRadius");
}

}  // namespace
}  // namespace geomer::test
