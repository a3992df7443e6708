/*
 * Advances a wrapping 32-bit seed and scales it to the caller's range.
 */
#include "numeric/random.hpp"

namespace geomer {
namespace {
constexpr std::uint32_t kMultiplier = 134775813u;
constexpr int kHalfShift = 32;
}  // namespace

std::uint32_t TRandom::Next(std::uint32_t n) {
    FSeed = FSeed * kMultiplier + 1u;
    // Widened before multiplying, since a 32-bit product would lose the high half.
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(FSeed) * n) >> kHalfShift);
}

}  // namespace geomer
