// The quick route's values: a bound of zero claims the value is the true one,
// and the settling takes such a value as it stands (an exact zero, the foot
// of an altitude on an axis, is settled without the exact route).  Held
// against the exact route on triangles where such values are common.

#include "geometry/quick_values.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "geometry/exact_values.hpp"

namespace geomer::test {
namespace {

TTriangleDefinition Typed(TDefinedBy by, const std::vector<std::string>& texts) {
    TTriangleDefinition d;
    d.by = by;
    for (std::size_t i = 0; i < texts.size(); ++i)
        d.numbers[i] = *ReadTypedNumber(texts[i], TFormatSettings{","});
    return d;
}

// Small whole and half numbers, zeros among them, so that feet, centres and
// midpoints fall on the axes and on whole numbers; sides of integer and
// decimal lengths.
TTriangleDefinition RandomTriangle(std::mt19937_64& random, int round) {
    constexpr int kReach = 6;
    std::uniform_int_distribution<int> coordinate(-kReach, kReach);
    if (round % 3 == 2) {
        std::uniform_int_distribution<int> side(1, 4 * kReach);
        for (;;) {
            const int a = side(random), b = side(random), c = side(random);
            if (a + b <= c || b + c <= a || a + c <= b) continue;
            const std::string tenth = round % 2 == 0 ? "" : ",5";
            return Typed(TDefinedBy::Sides,
                         {std::to_string(a) + tenth, std::to_string(b), std::to_string(c)});
        }
    }
    for (;;) {
        std::vector<std::string> texts;
        std::array<int, 6> v{};
        for (int& x : v) {
            x = coordinate(random);
            texts.push_back(std::to_string(x) + (round % 3 == 1 && x % 2 != 0 ? ",5" : ""));
        }
        const long long twiceArea = static_cast<long long>(v[2] - v[0]) * (v[5] - v[1]) -
                                    static_cast<long long>(v[4] - v[0]) * (v[3] - v[1]);
        if (twiceArea != 0) return Typed(TDefinedBy::Vertices, texts);
    }
}

TEST(QuickValues, ABoundOfZeroHoldsOnlyTheTrueValue) {
    std::mt19937_64 random(20270105);
    constexpr int kTriangles = 300;
    std::size_t exact = 0;
    std::size_t zeros = 0;
    for (int round = 0; round < kTriangles; ++round) {
        const TTriangleDefinition definition = RandomTriangle(random, round);
        TQuickValues quick(definition);
        TExactValues truth(definition);
        for (std::size_t m = 0; m < kMeasureCount; ++m) {
            const auto measure = static_cast<TMeasure>(m);
            const settling::TBound& value = quick.Get(measure);
            if (!std::isfinite(value.v) || value.e != 0) continue;
            ++exact;
            if (value.v == 0) ++zeros;
            SCOPED_TRACE("triangle " + std::to_string(round) + ", measure " + std::to_string(m));
            EXPECT_EQ(truth.TrueValue(measure, value.v == 0), value.v);
        }
    }
    // The claim is made often enough to be held to it, zeros included.
    EXPECT_GT(exact, std::size_t{kTriangles});
    EXPECT_GT(zeros, std::size_t{kTriangles} / 10);
}

}  // namespace
}  // namespace geomer::test
