// The demo generator: a fixed sequence from a seed of 0.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "golden_data.hpp"
#include "numeric/random.hpp"

namespace geomer {
namespace {

template <std::size_t N>
std::vector<int> Values(const std::array<int, N>& values) {
    return {values.begin(), values.end()};
}

// A generator at the start-up seed, as a fresh window owns one.
class RandomTest : public ::testing::Test {
protected:
    // n draws of Next(range) + offset.
    std::vector<int> Draw(int n, std::uint32_t range, int offset) {
        std::vector<int> out;
        for (int k = 0; k < n; ++k) out.push_back(static_cast<int>(random.Next(range)) + offset);
        return out;
    }

    TRandom random;
};

// The coordinates' Demo draws six values of -10 .. 8.
TEST_F(RandomTest, CoordinateGroupsFromTheStart) {
    for (const auto& demo : golden::kFirstVertexDemos) EXPECT_EQ(Draw(6, 19, -10), Values(demo));
}

TEST_F(RandomTest, SeventiethCoordinateGroup) {
    for (int group = 1; group < golden::kCollinearVertexDemoPress; ++group) Draw(6, 19, -10);
    EXPECT_EQ(Draw(6, 19, -10), Values(golden::kCollinearVertexDemo));
}

// The same seed serves every range: nine side draws, then coordinates.
TEST_F(RandomTest, RangesShareOneSequence) {
    EXPECT_EQ(Draw(9, 10, 1), Values(golden::kSideDemoDraws));
    EXPECT_EQ(Draw(6, 19, -10), Values(golden::kVertexDemoAfterSideDemo));
}

TEST_F(RandomTest, AngleDrawsFromTheStart) {
    EXPECT_EQ(Draw(2, 10, 1), Values(golden::kFirstAngleDemoSides));
    EXPECT_EQ(random.Next(179) + 1, static_cast<std::uint32_t>(golden::kFirstAngleDemoDegrees));
    random.SetSeed(0);
    Draw(2, 10, 1);
    EXPECT_EQ(random.Next(310), static_cast<std::uint32_t>(golden::kFirstAngleDemoRadianStep));
}

TEST_F(RandomTest, SeedFollowsTheRecurrence) {
    EXPECT_EQ(random.Next(1), 0u);
    EXPECT_EQ(random.Seed(), 1u);
    EXPECT_EQ(random.Next(1), 0u);
    EXPECT_EQ(random.Seed(), 134775814u);
    // The top of the range: the high half of a 64-bit product, not a remainder.
    random.SetSeed(0xFFFFFFFFu);  // next seed: 0xFFFFFFFF * 134775813 + 1 = 0xF7F77BFC mod 2^32
    EXPECT_EQ(random.Next(0x80000000u), 0xF7F77BFCu >> 1);
}

// Two generators do not share a sequence: each owner draws its own.
TEST_F(RandomTest, GeneratorsAreIndependent) {
    TRandom other;
    Draw(6, 19, -10);
    for (int k = 0; k < 6; ++k) other.Next(19);
    EXPECT_EQ(Draw(6, 19, -10), Values(golden::kFirstVertexDemos[1]));
}

}  // namespace
}  // namespace geomer
