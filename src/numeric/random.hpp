#pragma once
// The demo generator: a 32-bit linear congruential sequence that starts from
// a seed of 0 and is never taken from the clock, so every run produces the
// same demo values.  Whoever draws demo values owns one generator (the main
// window one for all of its pages), so the pages share one sequence.

#include <cstdint>

namespace geomer {

class TRandom {
public:
    explicit TRandom(std::uint32_t seed = 0) : FSeed(seed) {}

    // Advances the seed (seed := seed * 134775813 + 1 mod 2^32) and returns the
    // high 32 bits of seed * n, a whole number from 0 to n - 1.
    //
    // From a seed of 0, six calls of Next(19) give 0, 0, 16, 3, 5, 12.
    // n must be at least 1.
    std::uint32_t Next(std::uint32_t n);

    std::uint32_t Seed() const { return FSeed; }
    void SetSeed(std::uint32_t seed) { FSeed = seed; }

private:
    std::uint32_t FSeed;
};

}  // namespace geomer
