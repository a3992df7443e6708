#pragma once
// The demo generator: one 32-bit seed for the whole program, 0 at start,
// never taken from the clock, so every run produces the same demo values.

#include <cstdint>

namespace geomer {

// Advances the seed (seed := seed * 134775813 + 1 mod 2^32) and returns the
// high 32 bits of seed * n, a whole number from 0 to n - 1.
//
// From a seed of 0, six calls of Random(19) give 0, 0, 16, 3, 5, 12.
// n must be at least 1.
std::uint32_t Random(std::uint32_t n);

// The current seed, and a way to set it (tests start each case from 0).
std::uint32_t RandSeed();
void SetRandSeed(std::uint32_t seed);

}  // namespace geomer
