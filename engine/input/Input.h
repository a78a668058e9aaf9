#pragma once
// Input: the state of keys, mouse buttons, the pointer and the named axes for this frame.
//
// Sources (the app's devices, a scripted source in tests and scenarios) set the held state at
// any time; at the start of each frame Input works out what went down and up since the last
// frame and moves the smoothed axes, so a key press reads as "down" in exactly one frame.

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/input/KeyCode.h"

#include <array>
#include <map>
#include <string>

namespace arena {

struct InputAxisSettings;

class Input final : public WorldSystem {
public:
    static constexpr int kMouseButtons = 3;

    // ---- reading (gameplay) -------------------------------------------------------------
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// A named button of the project settings ("Jump").
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    /// A named axis, smoothed, in [-1, 1].
    static float GetAxis(const std::string& name);
    /// A named axis without smoothing: -1, 0 or 1 (or the value a source set directly).
    static float GetAxisRaw(const std::string& name);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Pointer position in screen pixels, origin at the bottom left.
    static Vector2 mousePosition();

    /// The input of the current world.
    static Input& Current();

    // ---- feeding (sources) --------------------------------------------------------------
    void SetKey(KeyCode key, bool held);
    void SetMouseButton(int button, bool held);
    void SetPointer(Vector2 position);
    /// Holds an axis at `value` (both raw and smoothed) until cleared with std::nullopt.
    void SetAxisOverride(const std::string& name, std::optional<float> value);
    void ReleaseAll();

    void BeginFrame() override;

private:
    struct AxisState {
        float smoothed = 0;
        float raw = 0;
        std::optional<float> override;
    };
    float RawFromKeys(const InputAxisSettings& axis) const;
    AxisState& Axis(const std::string& name);
    bool KeyState(const std::string& keyName, const std::array<bool, int(KeyCode::Count)>& state) const;

    std::array<bool, int(KeyCode::Count)> pending_{}, held_{}, previous_{};
    Vector2 pointer_{0};
    std::map<std::string, AxisState> axes_;
};

}  // namespace arena
