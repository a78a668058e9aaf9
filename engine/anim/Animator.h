#pragma once
// Animator: plays the state machine of its controller for one figure and holds its parameter
// values. Gameplay writes parameters (SetBool, SetFloat, SetInteger, SetTrigger) and jumps to
// states (Play); the renderer reads the current state, its normalised time and the parameters
// to pose the figure's procedural model.
//
// It advances in its own LateUpdate, by game time x `speed` x the state's speed: by then every
// Update of the frame has written its parameters, whatever the creation order. At most one
// transition fires per frame; a trigger stays set until a transition that tests it fires (it
// is consumed then) or it is reset. Speed 0 freezes the figure entirely: no time passes and no
// transition fires, so a copied pose (an afterimage) holds.
//
// Only layer 0 exists. Switching the object off resets the state and the parameters to the
// controller's defaults on the next use, unless `keepAnimatorStateOnDisable`.

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/content/AssetLibrary.h"
#include "engine/core/Core.h"

#include <set>

namespace arena {

/// Plays an AnimatorController's states and holds its parameters.
class Animator : public Component {
public:
    /// The state machine and parameters, "asset:animators/Name" or inline.
    std::shared_ptr<AnimatorController> controller;
    /// Playback rate, 0 and up (0 freezes; negative counts as 0).
    float speed = 1;
    /// Keeps state and parameters while the object is switched off.
    bool keepAnimatorStateOnDisable = false;

    template <class V>
    void Reflect(V& v) {
        v.Field("controller", controller);
        v.Field("speed", speed).Range(0, 100);
        v.Field("keepAnimatorStateOnDisable", keepAnimatorStateOnDisable);
        using S = const std::string&;
        v.Op("SetBool", static_cast<void (Animator::*)(S, bool)>(&Animator::SetBool));
        v.Op("SetFloat", static_cast<void (Animator::*)(S, float)>(&Animator::SetFloat));
        v.Op("SetInteger", static_cast<void (Animator::*)(S, int)>(&Animator::SetInteger));
        v.Op("SetTrigger", static_cast<void (Animator::*)(S)>(&Animator::SetTrigger));
        v.Op("ResetTrigger", static_cast<void (Animator::*)(S)>(&Animator::ResetTrigger));
        v.Op("Play", &Animator::PlayState);
        v.Op("Parameter", &Animator::Parameter);
        v.Op("StateName", &Animator::StateName);
    }

    static constexpr int StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

    /// Jumps to a state of `layer` (-1: the first layer that has it, i.e. 0) at a normalised
    /// time (negative counts as 0). An unknown state or layer is refused with a warning.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = 0);
    /// Layer 0's state; other layers read as an empty state.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    int layerCount() const { return 1; }

    // Parameters by name or hash. An unknown name, or one of another type, is refused with a
    // warning (once per name) and reads as 0 / false.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(int hash, bool value);
    bool GetBool(int hash) const;
    void SetFloat(int hash, float value);
    float GetFloat(int hash) const;
    void SetInteger(int hash, int value);
    int GetInteger(int hash) const;
    void SetTrigger(int hash);
    void ResetTrigger(int hash);
    /// The controller's parameters, in its order.
    std::vector<AnimatorControllerParameter> parameters() const;
    /// Takes every float and int parameter of `from` by name (bools and triggers stay as they
    /// are), as a frozen copy of a pose needs. Names this animator lacks are refused as above.
    void CopyFloatAndIntParameters(const Animator& from);
    int parameterCount() const { return controller ? int(controller->parameters.size()) : 0; }
    /// The name of layer 0's state ("" without a controller), for scenarios and debugging.
    std::string CurrentStateName() const;

    /// Back to the default state at time 0 with every parameter at its default.
    void Rebind();
    /// Moves the state machine on by `seconds` of game time (LateUpdate does this each frame).
    void Advance(float seconds);

    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    void Bind() const;
    Value* Slot(int hash, AnimatorControllerParameterType type, const char* op) const;
    bool Holds(const AnimatorCondition& c) const;
    bool ExitTimeReached(const AnimatorTransition& t, double before, double now) const;
    bool TryTransition(double before, double now);
    void Enter(const AnimatorTransition& t);
    void PlayState(const std::string& state) { Play(state); }
    // For scenario steps and data bindings, which call operations by name.
    /// Any parameter as a number: floats as they are, ints converted, bools and triggers 0/1.
    float Parameter(const std::string& name);
    std::string StateName() { return CurrentStateName(); }

    // Runtime state, rebuilt from the controller; mutable so that reads bind lazily.
    mutable std::vector<Value> values_;
    mutable int state_ = 0;
    mutable double time_ = 0;
    /// The controller the runtime state was built for; held so that its identity stays sound.
    mutable std::shared_ptr<AnimatorController> bound_;
    mutable bool isBound_ = false;
    mutable std::set<int> warned_;
};

}  // namespace arena
