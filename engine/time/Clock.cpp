/*
 * Reads the monotonic clock as fractional seconds; only differences between readings carry
 * meaning.
 */
#include "engine/time/Clock.h"

#include <chrono>

namespace arena {

double SteadyClock::Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace arena
