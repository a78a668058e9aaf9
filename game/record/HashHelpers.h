#pragma once
// Bucket-count growth of a .NET Dictionary, reproduced so that a record we write carries the
// same HashSize a .NET program would have written for the same sequence of insertions.

#include <cstdint>

namespace arena::game {

class HashHelpers {
public:
    /// Largest bucket count .NET allows for an array-backed table.
    static constexpr std::int64_t kMaxPrimeArrayLength = 0x7FEFFFFD;

    /// Smallest size of the .NET prime sequence that is >= min (min >= 0).
    static std::int32_t GetPrime(std::int32_t min);
    /// The size a full table of oldSize buckets grows to: GetPrime(2 * oldSize), capped.
    static std::int32_t ExpandPrime(std::int32_t oldSize);
    /// Whether candidate is a prime number.
    static bool IsPrime(std::int32_t candidate);
};

}  // namespace arena::game
