#pragma once
// Input: keys, mouse buttons, the pointer, touches, typed text and the named axes for this frame.
//
// Sources (InputSource: the app's devices, a script, a recorded run) and the direct setters
// below edit the state the next frame starts from. At the start of each frame (the first
// system hook, before any component runs) Input takes that state as the frame's own and works
// out what went down and up, the touch phases and the smoothed axes; everything read during
// the frame is that one snapshot, so a press reads as "down" in exactly one frame.
//
// Touch is also the pointer: while a finger is down, the first finger is the mouse position
// and mouse button 0 (as phones report it), unless `simulateMouseWithTouches` is off.

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"

#include <bitset>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace arena {

struct InputAxisSettings;

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger as this frame sees it.
struct Touch {
    int fingerId = 0;
    /// Screen pixels, origin at the bottom left.
    Vector2 position{0};
    /// Pixels moved since the last frame.
    Vector2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

class Input final : public WorldSystem {
public:
    static constexpr int kMouseButtons = 3;

    // ---- reading (gameplay) -------------------------------------------------------------
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// Marks this frame's press of `key` as answered: GetKeyDown (and a button on that key)
    /// reads false for the rest of the frame, so the press that closes one screen does not
    /// also open another.
    static void UseKeyDown(KeyCode key);
    /// A named button of the project settings ("Jump").
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    /// A named axis, smoothed, in [-1, 1]. An unknown name reads 0 (and is logged once).
    static float GetAxis(const std::string& name);
    /// A named axis without smoothing: -1, 0 or 1 (or the value a script holds it at).
    static float GetAxisRaw(const std::string& name);
    /// Button 0 left, 1 right, 2 middle; any other number reads false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Pointer position in screen pixels, origin at the bottom left.
    static Vector2 mousePosition();
    /// Fingers this frame, including those lifted since the last frame (phase Ended).
    static int touchCount();
    static Touch GetTouch(int index);
    /// UTF-8 text typed since the last frame.
    static const std::string& inputString();
    /// The window lost the focus since the last frame.
    static bool focusLost();

    /// The input of the current world (added to it when missing).
    static Input& Current();
    static Input& Of(World& world);

    // ---- feeding (sources) --------------------------------------------------------------
    /// The state the next frame starts from; sources and the setters below edit it.
    InputState& pending() { return next_; }
    void SetKey(KeyCode key, bool held) { next_.SetKey(key, held); }
    void SetMouseButton(int button, bool held) { next_.SetMouseButton(button, held); }
    void SetPointer(Vector2 position) { next_.pointer = position; }
    /// Holds an axis at `value` (both raw and smoothed) until cleared with std::nullopt.
    void SetAxisOverride(const std::string& name, std::optional<float> value) {
        next_.SetAxis(name, value);
    }
    void ReleaseAll() { next_.ReleaseAll(); }
    bool simulateMouseWithTouches = true;

    template <class S, class... A>
    S& AddSource(A&&... args) {
        auto s = std::make_unique<S>(std::forward<A>(args)...);
        S& ref = *s;
        sources_.push_back(std::move(s));
        return ref;
    }
    void RemoveSource(InputSource& source);

    /// Writes every following frame's step, input and screen size to `out` (see
    /// InputRecording) until StopRecording; `out` must outlive the recording. With
    /// `hashEvery` above 0 the world's StateHash goes with the first frame and every
    /// `hashEvery`th after it.
    void StartRecording(std::ostream& out, std::uint64_t hashEvery = 0);
    /// Writes the closing line; the recording is whole from here.
    void StopRecording();
    /// Frames recorded so far.
    std::uint64_t recordedFrames() const { return recording_ ? recording_->frames() : 0; }

    void BeginFrame() override;

private:
    struct AxisState {
        float smoothed = 0;
        float raw = 0;
    };
    static bool KeyHeld(const std::bitset<kKeyCount>& keys, const std::string& keyName);
    static bool AnyButton(const std::string& name, bool (*test)(KeyCode));
    float RawFromKeys(const InputAxisSettings& axis) const;
    const AxisState* FindAxis(const std::string& name) const;
    void TakeFrame();
    void UpdateTouches();
    void UpdateAxes();
    void Record();

    std::vector<std::unique_ptr<InputSource>> sources_;
    InputState next_;
    InputState frame_;
    std::bitset<kKeyCount> held_, previous_;  ///< with the touch standing in for mouse button 0
    std::bitset<kKeyCount> used_;             ///< presses answered this frame (UseKeyDown)
    Vector2 pointer_{0};
    Vector2 lastMouse_{0};
    bool pointerFromTouch_ = false;
    std::vector<TouchPoint> lastTouches_;
    std::vector<Touch> touches_;
    std::map<std::string, AxisState> axes_;
    mutable std::set<std::string> unknownAxes_;
    std::unique_ptr<InputRecording::Writer> recording_;
    std::uint64_t hashEvery_ = 0;
};

}  // namespace arena
