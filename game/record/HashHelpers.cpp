/*
 * Picks hash table sizes. ExpandPrime doubles the old size and hands it to GetPrime, which takes
 * the first table entry that is large enough and, past the table's end, tests odd numbers with
 * IsPrime. A table of 3 asks for 6 and gets 7; one of 7 asks for 14 and gets 17.
 */
#include "game/record/HashHelpers.h"

#include <algorithm>
#include <array>

namespace arena::game {
namespace {

// The runtime's table of sizes: primes, each roughly 1.2 times the one before.
constexpr std::array<std::int32_t, 72> kPrimes = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,
    71,      89,      107,     131,     163,     197,     239,     293,     353,
    431,     521,     631,     761,     919,     1103,    1327,    1597,    1931,
    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,
    62851,   75431,   90523,   108631,  130363,  156437,  187751,  225307,  270371,
    324449,  389357,  467237,  560689,  672827,  807403,  968897,  1162687, 1395263,
    1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

// Beyond the table the runtime skips primes p with (p - 1) divisible by this value.
constexpr std::int64_t kHashPrime = 101;

}  // namespace

bool HashHelpers::IsPrime(std::int32_t candidate) {
    if ((candidate & 1) == 0) return candidate == 2;
    // The divisor is 64-bit because its square can pass INT32_MAX: 46341 squared is 2147488281.
    for (std::int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2)
        if (candidate % divisor == 0) return false;
    // 1 and negative odd numbers skip the loop and are turned down here.
    return candidate > 1;
}

std::int32_t HashHelpers::GetPrime(std::int32_t min) {
    for (std::int32_t prime : kPrimes)
        if (prime >= min) return prime;
    // Setting the lowest bit starts the search at an odd number that is not below min.
    for (std::int64_t i = min | 1; i < INT32_MAX; i += 2)
        if (IsPrime(std::int32_t(i)) && (i - 1) % kHashPrime != 0) return std::int32_t(i);
    return min;
}

std::int32_t HashHelpers::ExpandPrime(std::int32_t oldSize) {
    const std::int64_t newSize = 2 * std::int64_t(oldSize);
    if (newSize > kMaxPrimeArrayLength && kMaxPrimeArrayLength > oldSize)
        return std::int32_t(kMaxPrimeArrayLength);
    // An oldSize already at the cap doubles to a value clamped to INT32_MAX, which GetPrime
    // returns unchanged because its search loop does not run.
    return GetPrime(std::int32_t(std::min<std::int64_t>(newSize, INT32_MAX)));
}

}  // namespace arena::game
