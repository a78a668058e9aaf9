#pragma once
// The game's random numbers: one seeded generator per world, the same sequence on every machine
// (the standard distributions are implementation-defined, so none of them is used).

#include <cstdint>

namespace arena {

class Random {
public:
    /// Restarts the sequence of the current world's generator.
    static void InitState(std::uint64_t seed);
    /// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// A float in [0, 1].
    static float Value();
};

/// xoshiro256** seeded through splitmix64.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t Next();
    /// A float in [0, 1] with 24 bits of resolution.
    float NextFloat01() { return float(Next() >> 40) / float((1u << 24) - 1); }

private:
    std::uint64_t s_[4];
};

}  // namespace arena
