#include "engine/input/Input.h"

#include "engine/content/ProjectSettings.h"

#include <algorithm>
#include <cmath>

namespace arena {
namespace {
int MouseKey(int button) { return int(KeyCode::Mouse0) + std::clamp(button, 0, Input::kMouseButtons - 1); }
}  // namespace

Input& Input::Current() {
    World& w = World::Current();
    if (Input* in = w.FindSystem<Input>()) return *in;
    return w.AddSystem<Input>();
}

bool Input::GetKey(KeyCode key) { return Current().held_[int(key)]; }
bool Input::GetKeyDown(KeyCode key) {
    Input& in = Current();
    return in.held_[int(key)] && !in.previous_[int(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    Input& in = Current();
    return !in.held_[int(key)] && in.previous_[int(key)];
}

bool Input::KeyState(const std::string& keyName, const std::array<bool, int(KeyCode::Count)>& state) const {
    KeyCode k = KeyFromName(keyName);
    return k != KeyCode::None && state[int(k)];
}

bool Input::GetButton(const std::string& name) {
    Input& in = Current();
    for (auto& b : ProjectSettings::Current().buttons)
        if (b.name == name && (in.KeyState(b.key, in.held_) || in.KeyState(b.altKey, in.held_))) return true;
    return false;
}
bool Input::GetButtonDown(const std::string& name) {
    for (auto& b : ProjectSettings::Current().buttons)
        if (b.name == name && (GetKeyDown(KeyFromName(b.key)) || GetKeyDown(KeyFromName(b.altKey)))) return true;
    return false;
}
bool Input::GetButtonUp(const std::string& name) {
    for (auto& b : ProjectSettings::Current().buttons)
        if (b.name == name && (GetKeyUp(KeyFromName(b.key)) || GetKeyUp(KeyFromName(b.altKey)))) return true;
    return false;
}

float Input::GetAxis(const std::string& name) { return Current().Axis(name).smoothed; }
float Input::GetAxisRaw(const std::string& name) { return Current().Axis(name).raw; }
bool Input::GetMouseButton(int b) { return GetKey(KeyCode(MouseKey(b))); }
bool Input::GetMouseButtonDown(int b) { return GetKeyDown(KeyCode(MouseKey(b))); }
bool Input::GetMouseButtonUp(int b) { return GetKeyUp(KeyCode(MouseKey(b))); }
Vector2 Input::mousePosition() { return Current().pointer_; }

void Input::SetKey(KeyCode key, bool held) {
    if (key != KeyCode::None) pending_[int(key)] = held;
}
void Input::SetMouseButton(int button, bool held) { pending_[MouseKey(button)] = held; }
void Input::SetPointer(Vector2 position) { pointer_ = position; }
void Input::SetAxisOverride(const std::string& name, std::optional<float> value) {
    AxisState& a = Axis(name);
    a.override = value ? std::optional<float>(std::clamp(*value, -1.0f, 1.0f)) : std::nullopt;
    if (a.override) a.raw = a.smoothed = *a.override;
}
void Input::ReleaseAll() { pending_.fill(false); }

Input::AxisState& Input::Axis(const std::string& name) { return axes_[name]; }

float Input::RawFromKeys(const InputAxisSettings& axis) const {
    float v = 0;
    if (KeyState(axis.positive, held_) || KeyState(axis.altPositive, held_)) v += 1;
    if (KeyState(axis.negative, held_) || KeyState(axis.altNegative, held_)) v -= 1;
    return v;
}

void Input::BeginFrame() {
    previous_ = held_;
    held_ = pending_;
    float dt = Time::UnscaledDeltaTime();
    for (const InputAxisSettings& s : ProjectSettings::Current().axes) {
        AxisState& a = Axis(s.name);
        if (a.override) continue;
        a.raw = RawFromKeys(s);
        if (s.snap && a.raw != 0 && a.smoothed * a.raw < 0) a.smoothed = 0;
        float rate = a.raw != 0 ? s.sensitivity : s.gravity;
        float step = rate * dt;
        float d = a.raw - a.smoothed;
        a.smoothed = std::abs(d) <= step ? a.raw : a.smoothed + std::copysign(step, d);
    }
}

}  // namespace arena
