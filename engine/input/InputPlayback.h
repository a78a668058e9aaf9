#pragma once
// InputPlayback: replays a recording. Each frame it replaces the whole input state with the
// recorded one (add it as the last source so that nothing overwrites it) and sets the screen
// size the frame ran at; Run() also drives the world's frames with the recorded steps. Where
// the recording holds a state hash, the world's own is compared with it as the frame starts:
// the first frame where they differ is kept, so a replay that no longer follows its run says
// so instead of drifting on quietly.

#include "engine/input/InputRecording.h"
#include "engine/input/InputSource.h"

#include <optional>

namespace arena {

class World;

class InputPlayback final : public InputSource {
public:
    explicit InputPlayback(InputRecording recording) : recording_(std::move(recording)) {}

    bool finished() const { return run_ >= recording_.runs.size(); }
    /// The real step of the frame to be fed next (0 when finished).
    double nextDeltaTime() const;
    /// Frames fed so far, and in all.
    std::uint64_t frame() const { return frame_; }
    std::uint64_t frameCount() const { return frames_; }

    /// A recorded state hash the world did not match.
    struct Divergence {
        std::uint64_t frame = 0;
        std::uint64_t recorded = 0, replayed = 0;
    };
    /// The first frame whose state hash differed from the recording's, if any so far.
    const std::optional<Divergence>& divergence() const { return divergence_; }

    /// After the end the state is left as the last frame had it.
    void Feed(InputState& state) override;

    /// Plays `recording` into `world` to its end: one frame per recorded frame, same steps.
    static void Run(World& world, InputRecording recording);

private:
    void CheckHash();

    InputRecording recording_;
    std::uint64_t frames_ = recording_.frameCount();
    std::size_t run_ = 0;       ///< the run being fed
    std::uint64_t inRun_ = 0;   ///< frames of it fed
    std::uint64_t frame_ = 0;   ///< frames fed in all
    std::size_t check_ = 0;     ///< the next recorded hash
    std::optional<Divergence> divergence_;
};

}  // namespace arena
