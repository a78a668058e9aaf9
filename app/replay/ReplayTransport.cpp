/*
 * Plays a recorded run on its own clock by stepping a ReplaySimulation, and seeks within it.
 * position_ is the run time reached by the frames stepped so far; Step adds a frame's recorded
 * duration to it. While seekTarget_ holds a value, Advance hands the call to ContinueSeek, even
 * when paused, and normal playback waits until the seek clears it.
 */
#include "app/replay/ReplayTransport.h"

#include "engine/input/InputPlayback.h"

#include <algorithm>

namespace arena::app {

ReplayTransport::ReplayTransport(ReplaySimulation& sim)
    : sim_(sim), duration_(sim.SecondsAt(sim.frameCount())), position_(sim.SecondsAt(sim.frame())) {}

void ReplayTransport::SetSpeed(double speed) {
    if (std::find(kSpeeds.begin(), kSpeeds.end(), speed) != kSpeeds.end()) speed_ = speed;
}

bool ReplayTransport::atEnd() const {
    return sim_.playback().finished();
}

bool ReplayTransport::Step() {
    // Read before the step, which moves the playback on to the next frame.
    const double dt = sim_.playback().nextDeltaTime();
    if (!sim_.Step()) return false;
    position_ += dt;
    return true;
}

void ReplayTransport::Advance(double realSeconds) {
    if (seekTarget_) return ContinueSeek(kSeekFramesPerFrame);
    if (paused_) return;
    const double until = position_ + realSeconds * speed_;
    while (!atEnd() && position_ + sim_.playback().nextDeltaTime() <= until + 1e-9)
        if (!Step()) break;
}

void ReplayTransport::SeekTo(double seconds) {
    const double target = std::clamp(seconds, 0.0, duration_);
    if (target < position_) {
        sim_.Restart();
        position_ = 0;
    }
    // Taken after a restart, so the progress of a backward seek counts from 0.
    seekFrom_ = position_;
    seekTarget_ = target;
}

void ReplayTransport::ContinueSeek(std::uint64_t frames) {
    for (std::uint64_t i = 0; i < frames && seekTarget_; ++i) {
        // Stops at the last frame that fits: with 0.25 s frames a target of 1.1 ends at 1.0. The
        // 1e-9 absorbs rounding in the summed durations.
        const bool due = !atEnd() && position_ + sim_.playback().nextDeltaTime() <= *seekTarget_ + 1e-9;
        if (!due || !Step()) seekTarget_.reset();
    }
}

void ReplayTransport::FinishSeek() {
    while (seekTarget_) ContinueSeek(kSeekFramesPerFrame);
}

double ReplayTransport::seekProgress() const {
    if (!seekTarget_) return 1;
    const double span = *seekTarget_ - seekFrom_;
    return span > 0 ? std::clamp((position_ - seekFrom_) / span, 0.0, 1.0) : 1;
}

}  // namespace arena::app
