/*
 * Keeps one frame's device state and turns it to and from JSON. Sources change it through SetKey,
 * Touch, SetAxis and the like. SetKey works on held, tapped and fresh_ together, so that a press
 * and release between two frames still leaves a mark. ClearTransient has to run between one
 * frame's reading and the next frame's edits, or old taps and text would be seen twice. ToJson
 * leaves out what is at rest, and FromJson starts from a default state, so a missing field means
 * at rest.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <stdexcept>

namespace arena {
namespace {

using Json = nlohmann::json;

Json KeyList(const std::bitset<kKeyCount>& keys) {
    Json out = Json::array();
    // Starts at 1 because 0 is KeyCode::None, which is not a key.
    for (int k = 1; k < kKeyCount; ++k)
        if (keys[k]) out.push_back(KeyName(KeyCode(k)));
    return out;
}

void ReadKeys(const Json& j, const char* field, std::bitset<kKeyCount>& keys) {
    if (!j.contains(field)) return;
    for (const Json& name : j.at(field)) {
        KeyCode k = KeyFromName(name.get<std::string>());
        // KeyFromName gives None for the word "None" as well, so that is refused like any misspelt
        // key.
        if (k == KeyCode::None)
            throw std::runtime_error(std::string(field) + ": unknown key " + name.dump());
        keys[int(k)] = true;
    }
}

Vector2 ReadVector2(const Json& j) {
    if (!j.is_array() || j.size() != 2)
        throw std::runtime_error("expected [x, y], found " + j.dump());
    return {j[0].get<float>(), j[1].get<float>()};
}

}  // namespace

// fresh_ is left out: it is bookkeeping between frames that ToJson does not write, so a state read
// back can still equal the one recorded.
bool InputState::operator==(const InputState& o) const {
    return held == o.held && tapped == o.tapped && pointer == o.pointer && touches == o.touches &&
           text == o.text && axes == o.axes && fingerPointer == o.fingerPointer &&
           focusLost == o.focusLost;
}

KeyCode InputState::MouseKey(int button) {
    return button >= 0 && button < 3 ? KeyCode(int(KeyCode::Mouse0) + button) : KeyCode::None;
}

// A press marks the key fresh, and a release while it is still fresh becomes a tap. Down and up
// between two frames gives tapped = true, held = false; a key held since an earlier frame is no
// longer fresh, so its release only clears held.
void InputState::SetKey(KeyCode key, bool down) {
    if (key == KeyCode::None || key == KeyCode::Count) return;
    const int k = int(key);
    // A repeated down for a key already held must not make it fresh, or the release of a long hold
    // would count as a tap.
    if (down && !held[k]) fresh_[k] = true;
    if (!down && held[k] && fresh_[k]) tapped[k] = true;
    held[k] = down;
}

void InputState::SetMouseButton(int button, bool down) {
    SetKey(MouseKey(button), down);
}

// An id appears once at most: a known finger is moved in place and keeps its position in the
// order, a new one goes to the end.
void InputState::Touch(int id, Vector2 position) {
    for (TouchPoint& t : touches)
        if (t.id == id) {
            t.position = position;
            return;
        }
    touches.push_back({id, position});
}

void InputState::Lift(int id) {
    std::erase_if(touches, [id](const TouchPoint& t) { return t.id == id; });
}

// Holding an axis at 0 is not the same as std::nullopt: 0 keeps an entry in the map, std::nullopt
// removes it. A value of 1.5 is stored as 1.
void InputState::SetAxis(const std::string& name, std::optional<float> value) {
    if (value)
        axes[name] = std::clamp(*value, -1.0f, 1.0f);
    else
        axes.erase(name);
}

void InputState::ReleaseAll() {
    // Cleared directly rather than through SetKey, so letting go this way makes no taps.
    held.reset();
    fresh_.reset();
    touches.clear();
}

void InputState::ClearTransient() {
    tapped.reset();
    fresh_.reset();
    text.clear();
    focusLost = false;
}

Json InputState::ToJson() const {
    Json j = Json::object();
    if (held.any()) j["held"] = KeyList(held);
    if (tapped.any()) j["tapped"] = KeyList(tapped);
    j["pointer"] = {pointer.x, pointer.y};
    if (!touches.empty()) {
        Json t = Json::array();
        for (const TouchPoint& p : touches) t.push_back({p.id, p.position.x, p.position.y});
        j["touches"] = t;
    }
    if (!text.empty()) j["text"] = text;
    if (!axes.empty()) j["axes"] = axes;
    if (fingerPointer) j["finger"] = true;
    if (focusLost) j["focusLost"] = true;
    return j;
}

InputState InputState::FromJson(const Json& j) {
    if (!j.is_object()) throw std::runtime_error("expected an object, found " + j.dump());
    InputState s;
    try {
        ReadKeys(j, "held", s.held);
        ReadKeys(j, "tapped", s.tapped);
        if (j.contains("pointer")) s.pointer = ReadVector2(j["pointer"]);
        if (j.contains("touches"))
            for (const Json& t : j["touches"]) {
                if (!t.is_array() || t.size() != 3)
                    throw std::runtime_error("a touch is [id, x, y]");
                s.touches.push_back({t[0].get<int>(), {t[1].get<float>(), t[2].get<float>()}});
            }
        if (j.contains("text")) s.text = j["text"].get<std::string>();
        // Goes through SetAxis so that values from a file are clamped like those from a script.
        if (j.contains("axes"))
            for (auto it = j["axes"].begin(); it != j["axes"].end(); ++it)
                s.SetAxis(it.key(), it.value().get<float>());
        s.fingerPointer = j.value("finger", false);
        s.focusLost = j.value("focusLost", false);
    } catch (const Json::exception& e) {
        // Errors of the JSON library, such as a string where a number belongs, become the one
        // exception type callers expect; the std::runtime_errors thrown above pass through
        // unchanged.
        throw std::runtime_error(std::string("malformed input state: ") + e.what());
    }
    return s;
}

}  // namespace arena
