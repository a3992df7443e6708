#include "numeric/random.hpp"

namespace geomer {
namespace {
constexpr std::uint32_t kMultiplier = 134775813u;
std::uint32_t g_seed = 0;
}  // namespace

std::uint32_t Random(std::uint32_t n) {
    g_seed = g_seed * kMultiplier + 1u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(g_seed) * n) >> 32);
}

std::uint32_t RandSeed() {
    return g_seed;
}
void SetRandSeed(std::uint32_t seed) {
    g_seed = seed;
}

}  // namespace geomer
