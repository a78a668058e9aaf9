/*
 * Sums frame times over a window and publishes their averages once a frame starts at or past its
 * end.
 */
#include "app/window/FrameStats.h"

#include <fmt/format.h>

namespace arena::app {

void FrameStats::Add(double start, double simulation, double work) {
    if (windowStart_ < 0) windowStart_ = start;
    double span = start - windowStart_;
    // The frame now starting is not counted yet: with starts at 0, 0.25 and 0.5 s, the third call
    // finds frames_ at 2 and span at 0.5, so 4 fps.
    if (span >= kWindow && frames_ > 0) {
        // Frame starts from the window's first to this one: exactly `frames_` intervals.
        fps_ = frames_ / span;
        workMs_ = work_ / frames_ * 1000;
        simulationMs_ = simulation_ / frames_ * 1000;
        windowStart_ = start;
        frames_ = 0;
        work_ = simulation_ = 0;
    }
    ++frames_;
    work_ += work;
    simulation_ += simulation;
}

std::string FrameStats::Line(int drawCalls) const {
    double share = workMs_ > 0 ? simulationMs_ / workMs_ * 100 : 0;
    return fmt::format("{:.0f} fps  {:.2f} ms/frame  simulation {:.2f} ms ({:.0f}%)  draws {}",
                       fps_, workMs_, simulationMs_, share, drawCalls);
}

}  // namespace arena::app
