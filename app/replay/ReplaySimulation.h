#pragma once
// ReplaySimulation: a recorded run played again frame by frame, the way the run stepped its
// world: a fresh world made as the run made it (ReplayStart), the recorded input fed back, and
// the attack stick kept in the recorded pointer's mode where the run did that. Going back
// means starting over: Restart makes a new world and the frames run again from the first.

#include "app/input/PointerAttackMode.h"
#include "engine/replay/Replay.h"

#include <functional>
#include <memory>

namespace arena {
class InputPlayback;
class World;
}  // namespace arena

namespace arena::app {

/// How a run made its world before the first frame, and how it stepped it.
struct ReplayStart {
    /// Systems, seed, weapon and scene, as the run set them up.
    std::function<void(World&)> prepare;
    /// The run put the attack stick in the pointer's mode before each frame.
    bool attackMode = true;
};

class ReplaySimulation {
public:
    ReplaySimulation(const Replay& replay, ReplayStart start);
    ~ReplaySimulation();

    /// A fresh world before its first frame.
    void Restart();
    /// One recorded frame; false (and nothing run) at the end.
    bool Step();
    World& world() { return *world_; }
    const InputPlayback& playback() const { return *playback_; }
    std::uint64_t frame() const;
    std::uint64_t frameCount() const;
    /// Real seconds of the run from its start to the start of frame `frame`.
    double SecondsAt(std::uint64_t frame) const;

private:
    InputRecording recording_;
    ReplayStart start_;
    std::unique_ptr<World> world_;
    InputPlayback* playback_ = nullptr;
    PointerAttackMode attackMode_;
};

}  // namespace arena::app
