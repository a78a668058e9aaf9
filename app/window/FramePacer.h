#pragma once
// FramePacer: holds the loop to the frame rate the game asks for (Time's target frame rate)
// when vsync is not doing it. Works on a Clock so the pacing is tested with a manual clock;
// the sleeping itself is the caller's.

#include "engine/time/Clock.h"

namespace arena::app {

class FramePacer {
public:
    explicit FramePacer(Clock& clock) : clock_(clock), next_(clock.Now()) {}
    /// Seconds to wait before the next frame may start at `fps` frames a second (0 when late
    /// or when `fps` leaves the rate free, as -1 or 0 do). A frame far behind does not make
    /// the following ones rush to catch up.
    double WaitBeforeNextFrame(int fps);

private:
    Clock& clock_;
    double next_;
};

}  // namespace arena::app
