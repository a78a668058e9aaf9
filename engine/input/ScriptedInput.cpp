/*
 * Plays back a timeline of edits to the input state. Each scheduling call ends up in At, which
 * files an action under the number of the feed that is to run it; Feed runs the actions due and
 * then advances the count. Feed has to be called once per frame, since the count of feeds is the
 * script's only clock.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

namespace arena {

ScriptedInput& ScriptedInput::At(int framesAhead, Action action) {
    // Keys are absolute: with feeds_ at 10, three frames ahead is key 13. A negative offset means
    // the next frame, and actions for the same frame run in the order they were added.
    actions_[feeds_ + std::max(framesAhead, 0)].push_back(std::move(action));
    return *this;
}

ScriptedInput& ScriptedInput::Press(KeyCode key, int ahead) {
    return At(ahead, [key](InputState& s) { s.SetKey(key, true); });
}

ScriptedInput& ScriptedInput::Release(KeyCode key, int ahead) {
    return At(ahead, [key](InputState& s) { s.SetKey(key, false); });
}

// With holdFrames 0 both actions fall on one feed, press first, which SetKey turns into a tap if
// the key was up before.
ScriptedInput& ScriptedInput::Tap(KeyCode key, int ahead, int holdFrames) {
    return Press(key, ahead).Release(key, ahead + std::max(holdFrames, 0));
}

ScriptedInput& ScriptedInput::MovePointer(Vector2 p, int ahead) {
    return At(ahead, [p](InputState& s) { s.pointer = p; });
}

ScriptedInput& ScriptedInput::Click(Vector2 p, int ahead) {
    At(ahead, [p](InputState& s) {
        s.pointer = p;
        s.SetMouseButton(0, true);
    });
    return At(ahead + 1, [](InputState& s) { s.SetMouseButton(0, false); });
}

ScriptedInput& ScriptedInput::Drag(int id, Vector2 from, Vector2 to, int steps, int ahead) {
    steps = std::max(steps, 1);
    At(ahead, [id, from](InputState& s) { s.Touch(id, from); });
    for (int i = 1; i <= steps; ++i) {
        // Worked out from the start each time, so rounding does not add up: x from 100 to 160 in 4
        // steps gives 115, 130, 145, 160.
        Vector2 p = from + (to - from) * (float(i) / float(steps));
        At(ahead + i, [id, p](InputState& s) { s.Touch(id, p); });
    }
    return At(ahead + steps + 1, [id](InputState& s) { s.Lift(id); });
}

ScriptedInput& ScriptedInput::Type(const std::string& utf8, int ahead) {
    return At(ahead, [utf8](InputState& s) { s.TypeText(utf8); });
}

ScriptedInput& ScriptedInput::Axis(const std::string& name, std::optional<float> v, int ahead) {
    return At(ahead, [name, v](InputState& s) { s.SetAxis(name, v); });
}

int ScriptedInput::lastFrame() const {
    // The map is sorted, so its last key is the furthest action: key 15 with feeds_ at 12 gives 3.
    return actions_.empty() ? -1 : int(actions_.rbegin()->first - feeds_);
}

void ScriptedInput::Feed(InputState& state) {
    auto it = actions_.find(feeds_);
    if (it != actions_.end()) {
        for (Action& a : it->second) a(state);
        actions_.erase(it);
    }
    ++feeds_;
}

}  // namespace arena
