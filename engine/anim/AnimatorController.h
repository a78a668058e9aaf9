#pragma once
// AnimatorController: the parameters and the state machine (layer 0) of a family of animated
// figures. An asset, "asset:animators/Name", defined in assets/data/animators/<Name>.json or
// inline in an Animator's "controller" field:
//
//     {"parameters": [{"name": "Walking", "type": "Bool"}, {"name": "Atk", "type": "Trigger"}],
//      "defaultState": "Idle",
//      "states": [{"name": "Idle", "length": 1, "loop": true},
//                 {"name": "Attack", "length": 0.4}],
//      "transitions": [
//        {"from": "Any", "to": "Attack", "conditions": [{"parameter": "Atk", "mode": "If"}]},
//        {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}
//
// Condition modes: If / IfNot (bool, trigger), Greater / Less (float, int), Equals / NotEqual
// (int). A transition "from": "Any" is tried in every state before the state's own ones.
// Every name is checked when the definition is read.

#include "engine/content/Asset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace arena {

template <class T>
class AssetLibrary;

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

/// One parameter: its name, type, hash (Animator::StringToHash) and starting value.
struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    int nameHash = 0;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    /// Index into the controller's parameters.
    int parameter = 0;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    /// Seconds of one play-through at speed 1; 0 plays through at once.
    float length = 1;
    bool loop = false;
    /// Multiplier on the animator's own speed.
    float speed = 1;
};

struct AnimatorTransition {
    /// Index of the source state, or -1 for any state.
    int from = -1;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    /// Waits until the source state has played to `exitTime` (normalised) before it may fire.
    bool hasExitTime = false;
    float exitTime = 1;
    /// Normalised time the destination state starts at.
    float offset = 0;
    /// Only for transitions from any state: whether it may re-enter the state it is in.
    bool canTransitionToSelf = false;
};

class AnimatorController : public Asset {
public:
    static constexpr const char* kAssetKind = "animators";

    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    /// The index of a state or parameter by name or hash, or -1.
    int FindState(int nameHash) const;
    int FindParameter(int nameHash) const;

    /// The transitions state `state` tries, in order: those from any state, then its own
    /// (indices into `transitions`). Valid once Index has run.
    const std::vector<int>& TriedFrom(int state) const { return tried_[std::size_t(state)]; }
    /// Lists what each state tries; the animator calls it before it first plays the controller,
    /// whose states and transitions stay as they are from then on.
    void Index();

    static void AddBuiltIns(AssetLibrary<AnimatorController>&) {}
    static std::shared_ptr<AnimatorController> FromJson(const Json& j);

private:
    std::vector<std::vector<int>> tried_;
};

}  // namespace arena
