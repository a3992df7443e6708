// The demo generator: a fixed sequence from a seed of 0.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "numeric/random.hpp"

namespace geomer {
namespace {

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { SetRandSeed(0); }

    // n draws of Random(range) + offset.
    static std::vector<int> Draw(int n, std::uint32_t range, int offset) {
        std::vector<int> out;
        for (int k = 0; k < n; ++k) out.push_back(static_cast<int>(Random(range)) + offset);
        return out;
    }
};

TEST_F(RandomTest, CoordinateGroupsFromTheStart) {
    EXPECT_EQ(Draw(6, 19, -10), (std::vector<int>{-10, -10, 6, -7, -5, 2}));
    EXPECT_EQ(Draw(6, 19, -10), (std::vector<int>{-4, -7, -3, -2, -9, -1}));
}

TEST_F(RandomTest, SeventiethCoordinateGroup) {
    for (int group = 0; group < 69; ++group) Draw(6, 19, -10);
    EXPECT_EQ(Draw(6, 19, -10), (std::vector<int>{-9, 1, 5, -6, -1, -3}));
}

// The same seed serves every range: nine side draws, then coordinates.
TEST_F(RandomTest, RangesShareOneSequence) {
    EXPECT_EQ(Draw(9, 10, 1), (std::vector<int>{1, 1, 9, 3, 3, 7, 4, 2, 4}));
    EXPECT_EQ(Draw(6, 19, -10), (std::vector<int>{-2, -9, -1, -9, 5, -9}));
}

TEST_F(RandomTest, AngleDrawsFromTheStart) {
    EXPECT_EQ(Draw(2, 10, 1), (std::vector<int>{1, 1}));
    EXPECT_EQ(Random(179) + 1, 155u);
    SetRandSeed(0);
    Draw(2, 10, 1);
    EXPECT_EQ(Random(310), 266u);
}

TEST_F(RandomTest, SeedFollowsTheRecurrence) {
    EXPECT_EQ(Random(1), 0u);
    EXPECT_EQ(RandSeed(), 1u);
    EXPECT_EQ(Random(1), 0u);
    EXPECT_EQ(RandSeed(), 134775814u);
    // The top of the range: the high half of a 64-bit product, not a remainder.
    SetRandSeed(0xFFFFFFFFu);  // next seed: 0xFFFFFFFF * 134775813 + 1 = 0xF7F77BFC mod 2^32
    EXPECT_EQ(Random(0x80000000u), 0xF7F77BFCu >> 1);
}

}  // namespace
}  // namespace geomer
