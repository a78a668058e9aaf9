#pragma once
// InputPlayback: replays a recording. Each frame it replaces the whole input state with the
// recorded one (add it as the last source so that nothing overwrites it); Run() also drives
// the world's frames with the recorded steps.

#include "engine/input/InputRecording.h"
#include "engine/input/InputSource.h"

namespace arena {

class World;

class InputPlayback final : public InputSource {
public:
    explicit InputPlayback(InputRecording recording) : recording_(std::move(recording)) {}

    bool finished() const { return next_ >= recording_.frames.size(); }
    /// The real step of the frame to be fed next (0 when finished).
    float nextDeltaTime() const;

    /// After the end the state is left as the last frame had it.
    void Feed(InputState& state) override;

    /// Plays `recording` into `world` to its end: one frame per recorded frame, same steps.
    static void Run(World& world, InputRecording recording);

private:
    InputRecording recording_;
    std::size_t next_ = 0;
};

}  // namespace arena
