/*
 * Plays a recording back into a world of its own, one recorded frame per Step. Restart builds a
 * fresh world, prepares it and only then adds the playback as an input source, so replaying begins
 * from the start again.
 */
#include "app/replay/ReplaySimulation.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayback.h"

namespace arena::app {

ReplaySimulation::ReplaySimulation(const Replay& replay, ReplayStart start)
    : recording_(replay.recording), start_(std::move(start)) {
    Restart();
}

ReplaySimulation::~ReplaySimulation() = default;

void ReplaySimulation::Restart() {
    world_.reset();  // one world at a time
    attackMode_ = {};
    world_ = std::make_unique<World>();
    start_.prepare(*world_);
    playback_ = &Input::Of(*world_).AddSource<InputPlayback>(recording_);
}

bool ReplaySimulation::Step() {
    if (playback_->finished()) return false;
    // Applied before the frame runs, so the world's update sees the mode that fits its pending
    // input.
    if (start_.attackMode) attackMode_.Apply(!Input::Of(*world_).pending().fingerPointer);
    world_->Frame(playback_->nextDeltaTime());
    return true;
}

std::uint64_t ReplaySimulation::frame() const {
    return playback_->frame();
}

std::uint64_t ReplaySimulation::frameCount() const {
    return playback_->frameCount();
}

// Sums whole runs, then part of the last: with 3 frames of 0.02 and 5 of 0.01, frame 5 is at 0.08.
// Past the end it gives the full length.
double ReplaySimulation::SecondsAt(std::uint64_t frame) const {
    double t = 0;
    std::uint64_t n = 0;
    for (const InputRecording::Run& r : recording_.runs) {
        const std::uint64_t take = std::min(r.count, frame - n);
        t += r.frame.deltaTime * double(take);
        if ((n += take) >= frame) break;
    }
    return t;
}

}  // namespace arena::app
