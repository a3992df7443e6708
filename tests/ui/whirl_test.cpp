// The whirl animation of the About window: shades, colours and the turning
// squares, frame by frame.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <vector>

#include "ui/whirl.hpp"

using geomer::TWhirlFrame;
using geomer::TWhirlPhase;
using geomer::TWhirlPoint;
using geomer::WhirlFrame;

namespace {

// Checks WhirlFrame by its numbers: the shade of each square, the colour made from it and the
// corner points. WhirlFrame takes the phase by reference and moves it on, so the order of calls
// matters: one TWhirlPhase handed from call to call plays the animation, and a fresh one starts it
// again at {250, -1}. Shades pulls the shades out of a frame, while Steps and Concat build the
// expected runs to compare with them.
std::vector<int> Shades(const TWhirlFrame& frame) {
    std::vector<int> shades;
    for (const auto& polygon : frame) shades.push_back(polygon.shade);
    return shades;
}

// Both ends are included when the steps land on `to`: Steps(5, 25, 5) gives 5, 10, 15, 20, 25. The
// sign of `step` picks the comparison, so it must point from `from` towards `to`; the wrong sign
// gives an empty list.
std::vector<int> Steps(int from, int to, int step) {
    std::vector<int> values;
    for (int v = from; step > 0 ? v <= to : v >= to; v += step) values.push_back(v);
    return values;
}

std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(WhirlFrame, FirstThreeFramesFromProgramStart) {
    // Within a frame the shade turns back at 0 and 255; between frames the
    // start shade moves the other way round under the same direction value.
    struct Case {
        std::vector<int> shades;
        TWhirlPhase after;
    };
    // Each row holds 56 shades, in the first 51 falling from 250 to 0 and 5 rising to 25. The
    // third starts at 250 with +1, so it climbs to 255 before falling, while the start of the next
    // frame drops to 245.
    const Case frames[] = {
            {Concat(Steps(250, 0, -5), Steps(5, 25, 5)), {255, -1}},
            {Concat(Steps(255, 0, -5), Steps(5, 20, 5)), {250, +1}},
            {Concat({250, 255}, Concat(Steps(250, 0, -5), Steps(5, 15, 5))), {245, +1}},
    };
    TWhirlPhase phase;
    ASSERT_EQ(phase, (TWhirlPhase{250, -1}));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "frame " << i + 1);
        const TWhirlFrame frame = WhirlFrame(170, 170, phase);
        EXPECT_EQ(Shades(frame), frames[i].shades);
        EXPECT_EQ(phase, frames[i].after);
    }
}

TEST(WhirlFrame, ColourIsShadeInRedAndBlue) {
    TWhirlPhase phase;
    const TWhirlFrame first = WhirlFrame(170, 170, phase);
    EXPECT_EQ(first[0].color, 0x00FA00FAu);   // 250
    // Square 50 ends the falling run: 250 - 50 * 5 = 0.
    EXPECT_EQ(first[50].color, 0x00000000u);  // 0
    const TWhirlFrame second = WhirlFrame(170, 170, phase);
    EXPECT_EQ(second[0].color, 0x00FF00FFu);  // 255
}

TEST(WhirlFrame, SquaresTurnByTruncatedTwentieths) {
    using Quad = std::array<TWhirlPoint, 4>;
    TWhirlPhase phase;
    const TWhirlFrame frame = WhirlFrame(170, 170, phase);
    EXPECT_EQ(frame[0].points, (Quad{{{0, 0}, {170, 0}, {170, 170}, {0, 170}}}));
    // (0 - 170) / 20 is -8, not -9: division truncates toward zero.
    EXPECT_EQ(frame[1].points, (Quad{{{8, 0}, {170, 8}, {162, 170}, {0, 162}}}));
    EXPECT_EQ(frame[2].points, (Quad{{{16, 0}, {170, 16}, {154, 170}, {0, 154}}}));
    // Every difference has fallen below 20: the last step moves nothing.
    const Quad innermost{{{102, 83}, {87, 102}, {68, 87}, {83, 68}}};
    // Neighbouring corners differ by at most 19 here, as in 102 - 83, and 19 / 20 is 0.
    EXPECT_EQ(frame[54].points, innermost);
    EXPECT_EQ(frame[55].points, innermost);
}

TEST(WhirlFrame, GeometryDoesNotDependOnThePhase) {
    TWhirlPhase first;
    TWhirlPhase later{5, +1};
    const TWhirlFrame a = WhirlFrame(170, 170, first);
    const TWhirlFrame b = WhirlFrame(170, 170, later);
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].points, b[i].points) << "polygon " << i;
}

TEST(WhirlFrame, SmallPictureNeverMoves) {
    TWhirlPhase phase;
    const TWhirlFrame frame = WhirlFrame(19, 19, phase);
    // With a side of 19 the very first step is already 19 / 20 = 0.
    for (const auto& polygon : frame)
        EXPECT_EQ(polygon.points, (std::array<TWhirlPoint, 4>{{{0, 0}, {19, 0}, {19, 19}, {0, 19}}}));
}

TEST(WhirlFrame, FrameStartsRunOneFullCycleEvery102Frames) {
    TWhirlPhase phase;
    std::vector<int> starts;
    for (int i = 0; i < 102; ++i) starts.push_back(WhirlFrame(170, 170, phase).front().shade);

    EXPECT_EQ(phase, TWhirlPhase{}) << "back at the start value after one cycle";
    // 250, 255, 250, 245, ..., 5, 0, 5, ..., 245: each inner shade twice, 0 and 255 once.
    const std::vector<int> expected = Concat({250}, Concat(Steps(255, 0, -5), Steps(5, 245, 5)));
    EXPECT_EQ(starts, expected);

    // The phase is carried on, not reset, so a drift over the cycle would show here.
    std::vector<int> again;
    for (int i = 0; i < 102; ++i) again.push_back(WhirlFrame(170, 170, phase).front().shade);
    EXPECT_EQ(again, starts);
}

TEST(WhirlFrame, ShadesStayInRangeOnEveryFrameOfTheCycle) {
    TWhirlPhase phase;
    for (int i = 0; i < 102; ++i) {
        const TWhirlFrame frame = WhirlFrame(170, 170, phase);
        for (std::size_t k = 0; k < frame.size(); ++k) {
            ASSERT_GE(frame[k].shade, 0) << "frame " << i << " polygon " << k;
            ASSERT_LE(frame[k].shade, 255) << "frame " << i << " polygon " << k;
            if (k > 0) {
                // Holds at the turns too: 0 or 255 twice in a row would fail.
                ASSERT_EQ(std::abs(frame[k].shade - frame[k - 1].shade), 5);
            }
        }
    }
}

}  // namespace
