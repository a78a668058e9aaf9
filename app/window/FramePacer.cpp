/*
 * Schedules frame starts one period apart.
 */
#include "app/window/FramePacer.h"

#include <algorithm>

namespace arena::app {

double FramePacer::WaitBeforeNextFrame(int fps) {
    double now = clock_.Now();
    if (fps <= 0) {
        next_ = now;
        return 0;
    }
    double period = 1.0 / fps;
    // When the next slot has already passed, the schedule restarts at now, so lost time is not
    // made up.
    next_ = std::max(next_ + period, now);
    return std::max(next_ - now, 0.0);
}

}  // namespace arena::app
