/*
 * Draws ranged integers and floats from the current world's generator. Seeding spreads one number
 * over four state words and each draw steps them once, so a result depends on the seed and on how
 * many draws came before.
 */
#include "engine/core/Random.h"

#include "engine/core/World.h"

namespace arena {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

RandomGenerator& Current() { return World::Current().random(); }

}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
    // SplitMix advances the local copy of `seed`, so each word comes from a different state.
    for (auto& s : s_) s = SplitMix(seed);
}

std::uint64_t RandomGenerator::Next() {
    std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

void Random::InitState(std::uint64_t seed) { Current().Seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without a draw, leaving the sequence where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since the span can exceed an int: from -2147483648 to 2147483647 it is
    // 4294967295.
    std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - minInclusive);
    return int(std::int64_t(minInclusive) + std::int64_t(Current().Next() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Current().NextFloat01();
}

float Random::Value() { return Current().NextFloat01(); }

}  // namespace arena
