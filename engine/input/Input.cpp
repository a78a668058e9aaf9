/*
 * Turns the pending input in next_ into the snapshot that the static getters read from the current
 * world's Input. BeginFrame is the whole path: sources write next_, Record copies it out,
 * TakeFrame makes it frame_ and derives held keys and pointer, then touches and axes are worked
 * out from frame_. Key edges come from comparing held_ with previous_, touch phases from comparing
 * frame_.touches with lastTouches_, so each step must save the old state at the right moment.
 */
#include "engine/input/Input.h"

#include "engine/content/ProjectSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/StateHash.h"
#include "engine/input/InputRecording.h"

#include <algorithm>
#include <cmath>

namespace arena {

Input& Input::Of(World& w) {
    if (Input* in = w.FindSystem<Input>()) return *in;
    return w.AddSystem<Input>();
}

Input& Input::Current() {
    return Of(World::Current());
}

bool Input::GetKey(KeyCode key) {
    return key != KeyCode::Count && Current().held_[int(key)];
}
// Down means held now but not in the previous frame. The mark set by UseKeyDown counts only here:
// GetKey and GetKeyUp ignore it.
bool Input::GetKeyDown(KeyCode key) {
    Input& in = Current();
    return key != KeyCode::None && key != KeyCode::Count && in.held_[int(key)] &&
           !in.previous_[int(key)] && !in.used_[int(key)];
}
void Input::UseKeyDown(KeyCode key) {
    if (key != KeyCode::None && key != KeyCode::Count) Current().used_[int(key)] = true;
}
bool Input::GetKeyUp(KeyCode key) {
    Input& in = Current();
    return key != KeyCode::None && key != KeyCode::Count && !in.held_[int(key)] &&
           in.previous_[int(key)];
}

bool Input::KeyHeld(const std::bitset<kKeyCount>& keys, const std::string& keyName) {
    KeyCode k = KeyFromName(keyName);
    return k != KeyCode::None && keys[int(k)];
}

// Each key is tested on its own, so pressing a button's second key while the first is held reads
// as another press. Entries that share a name all count.
bool Input::AnyButton(const std::string& name, bool (*test)(KeyCode)) {
    for (auto& b : ProjectSettings::Current().buttons)
        if (b.name == name && (test(KeyFromName(b.key)) || test(KeyFromName(b.altKey))))
            return true;
    return false;
}

bool Input::GetButton(const std::string& name) {
    return AnyButton(name, &GetKey);
}
bool Input::GetButtonDown(const std::string& name) {
    return AnyButton(name, &GetKeyDown);
}
bool Input::GetButtonUp(const std::string& name) {
    return AnyButton(name, &GetKeyUp);
}

const Input::AxisState* Input::FindAxis(const std::string& name) const {
    auto it = axes_.find(name);
    if (it != axes_.end()) return &it->second;
    if (unknownAxes_.insert(name).second) Log::Error("Input axis \"{}\" is not set up", name);
    return nullptr;
}

float Input::GetAxis(const std::string& name) {
    const AxisState* a = Current().FindAxis(name);
    return a ? a->smoothed : 0.0f;
}
float Input::GetAxisRaw(const std::string& name) {
    const AxisState* a = Current().FindAxis(name);
    return a ? a->raw : 0.0f;
}

bool Input::GetMouseButton(int b) {
    return GetKey(InputState::MouseKey(b));
}
bool Input::GetMouseButtonDown(int b) {
    return GetKeyDown(InputState::MouseKey(b));
}
bool Input::GetMouseButtonUp(int b) {
    return GetKeyUp(InputState::MouseKey(b));
}
Vector2 Input::mousePosition() {
    return Current().pointer_;
}
int Input::touchCount() {
    return int(Current().touches_.size());
}
Touch Input::GetTouch(int i) {
    Input& in = Current();
    // An index out of range gives a default Touch, whose phase is Began, so check touchCount
    // first.
    return i >= 0 && i < int(in.touches_.size()) ? in.touches_[i] : Touch{};
}
const std::string& Input::inputString() {
    return Current().frame_.text;
}

// Erasing destroys the source, so the reference from AddSource dangles afterwards. Not to be
// called from within Feed, as BeginFrame is then walking sources_.
void Input::RemoveSource(InputSource& source) {
    std::erase_if(sources_, [&](const auto& s) { return s.get() == &source; });
}

bool Input::focusLost() {
    return Current().frame_.focusLost;
}

void Input::StartRecording(std::ostream& out, std::uint64_t hashEvery) {
    recording_ = std::make_unique<InputRecording::Writer>(out);
    hashEvery_ = hashEvery;
}

void Input::StopRecording() {
    if (recording_) recording_->Finish();
    recording_.reset();
}

// The two keys of one side count once, and opposite sides cancel: both held give 1 - 1 = 0.
float Input::RawFromKeys(const InputAxisSettings& axis) const {
    float v = 0;
    if (KeyHeld(held_, axis.positive) || KeyHeld(held_, axis.altPositive)) v += 1;
    if (KeyHeld(held_, axis.negative) || KeyHeld(held_, axis.altNegative)) v -= 1;
    return v;
}

void Input::BeginFrame() {
    for (auto& s : sources_) s->Feed(next_);
    // Must come after the last source has written next_ and before TakeFrame clears the parts that
    // last one frame.
    Record();
    TakeFrame();
    UpdateTouches();
    UpdateAxes();
}

void Input::Record() {
    if (!recording_) return;
    std::optional<std::uint64_t> hash;
    // With hashEvery_ at 100 this hashes frames 0, 100, 200. The hash is taken before the frame's
    // input takes effect, as InputPlayback does when it compares.
    if (hashEvery_ > 0 && recording_->frames() % hashEvery_ == 0)
        hash = StateHash::Of(World::Current());
    recording_->Add({World::Current().time().realDeltaTime, next_, {Screen::width(), Screen::height()}}, hash);
}

void Input::TakeFrame() {
    frame_ = next_;
    next_.ClearTransient();
    // Saved before held_ is overwritten. It includes the touch's Mouse0 bit, so lifting the last
    // finger reads as mouse button up.
    previous_ = held_;
    used_.reset();
    held_ = frame_.held | frame_.tapped;
    const bool touching = simulateMouseWithTouches && !frame_.touches.empty();
    if (touching) held_[int(KeyCode::Mouse0)] = true;
    // A lifted finger leaves the pointer where it was until the mouse itself moves.
    if (touching)
        pointer_ = frame_.touches.front().position;
    else if (!pointerFromTouch_ || frame_.pointer != lastMouse_)
        pointer_ = frame_.pointer;
    // Stays set after the finger lifts while the mouse reports the same position, so lastMouse_
    // may change only after this.
    pointerFromTouch_ = touching || (pointerFromTouch_ && frame_.pointer == lastMouse_);
    lastMouse_ = frame_.pointer;
}

void Input::UpdateTouches() {
    touches_.clear();
    for (const TouchPoint& t : frame_.touches) {
        auto last = std::find_if(lastTouches_.begin(), lastTouches_.end(),
                                 [&](const TouchPoint& l) { return l.id == t.id; });
        if (last == lastTouches_.end()) {
            touches_.push_back({t.id, t.position, {0, 0}, TouchPhase::Began});
            continue;
        }
        Vector2 d = t.position - last->position;
        touches_.push_back(
            {t.id, t.position, d, d == Vector2(0) ? TouchPhase::Stationary : TouchPhase::Moved});
    }
    // Lifted fingers follow the live ones, at their last position. They are gone from lastTouches_
    // by the next frame, so Ended shows once.
    for (const TouchPoint& l : lastTouches_) {
        bool lifted = std::none_of(frame_.touches.begin(), frame_.touches.end(),
                                   [&](const TouchPoint& t) { return t.id == l.id; });
        if (lifted) touches_.push_back({l.id, l.position, {0, 0}, TouchPhase::Ended});
    }
    lastTouches_ = frame_.touches;
}

void Input::UpdateAxes() {
    const float dt = Time::UnscaledDeltaTime();
    for (const InputAxisSettings& s : ProjectSettings::Current().axes) {
        if (frame_.axes.count(s.name)) continue;
        AxisState& a = axes_[s.name];
        a.raw = RawFromKeys(s);
        // Turning round starts from rest rather than sliding back through zero.
        if (s.snap && a.raw != 0 && a.smoothed * a.raw < 0) a.smoothed = 0;
        // Moves at most one step towards raw and lands on it exactly: with sensitivity 3 and dt
        // 0.1, a key held from rest gives 0.3, 0.6, 0.9, 1. Gravity sets the pace once raw is 0.
        const float step = (a.raw != 0 ? s.sensitivity : s.gravity) * dt;
        const float d = a.raw - a.smoothed;
        a.smoothed = std::abs(d) <= step ? a.raw : a.smoothed + std::copysign(step, d);
    }
    // Axes known only while a script held them fall back to nothing once it lets go.
    const ProjectSettings& settings = ProjectSettings::Current();
    std::erase_if(axes_, [&](const auto& a) { return !settings.FindAxis(a.first); });
    // Written after the erase, so a held axis that the settings lack is still found. Once
    // released, a configured axis slides on from the held value.
    for (auto& [name, value] : frame_.axes) axes_[name] = {value, value};
}

}  // namespace arena
