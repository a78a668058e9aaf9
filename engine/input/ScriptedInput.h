#pragma once
// ScriptedInput: a timeline of input actions for tests and scenarios. Actions are scheduled a
// number of frames ahead and applied when that frame starts, so a script of presses, drags and
// typing runs the same on every run.
//
//     auto& script = input.AddSource<ScriptedInput>();
//     script.Tap(KeyCode::Escape).Drag(0, {100, 100}, {160, 100}, 6, 10);

#include "engine/input/InputSource.h"

#include <functional>
#include <map>
#include <vector>

namespace arena {

class ScriptedInput final : public InputSource {
public:
    using Action = std::function<void(InputState&)>;

    /// Runs `action` on the state of the frame `framesAhead` frames from now (0: the next one).
    ScriptedInput& At(int framesAhead, Action action);

    ScriptedInput& Press(KeyCode key, int framesAhead = 0);
    ScriptedInput& Release(KeyCode key, int framesAhead = 0);
    /// Down on one frame, up `holdFrames` frames later.
    ScriptedInput& Tap(KeyCode key, int framesAhead = 0, int holdFrames = 1);
    ScriptedInput& MovePointer(Vector2 position, int framesAhead = 0);
    /// Mouse button 0 down and up at `position`, one frame apart.
    ScriptedInput& Click(Vector2 position, int framesAhead = 0);
    /// Finger `id` down at `from`, moved in `steps` equal steps to `to` (one a frame), held
    /// there for a frame and lifted.
    ScriptedInput& Drag(int id, Vector2 from, Vector2 to, int steps, int framesAhead = 0);
    ScriptedInput& Type(const std::string& utf8, int framesAhead = 0);
    ScriptedInput& Axis(const std::string& name, std::optional<float> value, int framesAhead = 0);

    /// Nothing left to do.
    bool done() const { return actions_.empty(); }
    /// The last frame that has an action, counted from now (-1 when done).
    int lastFrame() const;

    void Feed(InputState& state) override;

private:
    std::map<long, std::vector<Action>> actions_;  ///< by feed count
    long feeds_ = 0;
};

}  // namespace arena
