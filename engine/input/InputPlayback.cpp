/*
 * Feeds a recording's runs into Input one frame at a time, checking state hashes on the way, and
 * can drive a world through the whole of it.
 */
#include "engine/input/InputPlayback.h"

#include "engine/core/Screen.h"
#include "engine/core/StateHash.h"
#include "engine/input/Input.h"

namespace arena {

double InputPlayback::nextDeltaTime() const {
    return finished() ? 0.0 : recording_.runs[run_].frame.deltaTime;
}

// Runs before Feed advances frame_, so the number compared is that of the frame now starting.
// Hashing stops after the first mismatch.
void InputPlayback::CheckHash() {
    const auto& checks = recording_.checks;
    while (check_ < checks.size() && checks[check_].frame < frame_) ++check_;
    if (check_ >= checks.size() || checks[check_].frame != frame_ || divergence_) return;
    const std::uint64_t now = StateHash::Of(World::Current());
    if (now != checks[check_].hash) divergence_ = Divergence{frame_, checks[check_].hash, now};
}

void InputPlayback::Feed(InputState& state) {
    if (finished()) return;
    CheckHash();
    const InputRecording::Frame& f = recording_.runs[run_].frame;
    state = f.state;
    if (f.screen[0] > 0 && f.screen[1] > 0) Screen::SetSize(f.screen[0], f.screen[1]);
    ++frame_;
    if (++inRun_ >= recording_.runs[run_].count) ++run_, inRun_ = 0;
}

// The step is read before Frame is called, since Feed moves on to the next recorded frame inside
// it.
void InputPlayback::Run(World& world, InputRecording recording) {
    Input& input = Input::Of(world);
    auto& playback = input.AddSource<InputPlayback>(std::move(recording));
    while (!playback.finished()) world.Frame(playback.nextDeltaTime());
    input.RemoveSource(playback);
}

}  // namespace arena
