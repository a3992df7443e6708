// The 80 bits of an extended value, as the table of written numbers keys
// its texts by them: the sign in the top bit of the exponent field, so that
// -0 and 0 (and any value and its negation) read apart.

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "numeric/extended_layout.hpp"

namespace geomer {
namespace {

TEST(ExtendedLayout, ReadsTheSignificandAndTheSignedBiasedExponent) {
    struct TCase {
        long double value;
        std::uint64_t significand;
        std::uint16_t biasedExponent;
    };
    const TCase cases[] = {
            {1.0L, 0x8000000000000000ULL, 16383},
            {3.0L, 0xC000000000000000ULL, 16384},
            {0.0L, 0, 0},
            {-0.0L, 0, 0x8000},
            {-1.0L, 0x8000000000000000ULL, 0xBFFF},
            {-3.0L, 0xC000000000000000ULL, 0xC000},
            {std::numeric_limits<long double>::denorm_min(), 1, 0},
            {-std::numeric_limits<long double>::denorm_min(), 1, 0x8000},
            {std::numeric_limits<long double>::infinity(), 0x8000000000000000ULL, 0x7FFF},
    };
    for (const TCase& c : cases) {
        const TExtendedLayout layout = ExtendedLayout(c.value);
        EXPECT_EQ(layout.significand, c.significand) << static_cast<double>(c.value);
        EXPECT_EQ(layout.biasedExponent, c.biasedExponent) << static_cast<double>(c.value);
    }
}

}  // namespace
}  // namespace geomer
