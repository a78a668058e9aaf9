#include "engine/input/InputPlayback.h"

#include "engine/input/Input.h"

namespace arena {

float InputPlayback::nextDeltaTime() const {
    return finished() ? 0.0f : recording_.frames[next_].deltaTime;
}

void InputPlayback::Feed(InputState& state) {
    if (finished()) return;
    state = recording_.frames[next_++].state;
}

void InputPlayback::Run(World& world, InputRecording recording) {
    Input& input = Input::Of(world);
    auto& playback = input.AddSource<InputPlayback>(std::move(recording));
    while (!playback.finished()) world.Frame(double(playback.nextDeltaTime()));
    input.RemoveSource(playback);
}

}  // namespace arena
