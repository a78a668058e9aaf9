/*
 * Builds a controller from JSON, resolving the names in transitions and conditions to indices into
 * the state and parameter lists. FromJson reads parameters and states first, because transitions
 * are checked against them, and a field that fails a check ends the load with a FieldError to
 * which each enclosing list adds its place. Index later works out, per state, the order in which
 * transitions are tried, and has to run before TriedFrom is used.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/FieldTraits.h"

namespace arena {

int AnimatorController::FindState(int nameHash) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == nameHash) return int(i);
    return -1;
}

int AnimatorController::FindParameter(int nameHash) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].nameHash == nameHash) return int(i);
    return -1;
}

// Two passes put the transitions from any state ahead of a state's own, each group in definition
// order; Animator::TryTransition takes the first that can fire. If transition 0 leaves state 0, 1
// leaves any state and 2 leaves state 0, then state 0 gets {1, 0, 2} and state 1 gets {1}.
void AnimatorController::Index() {
    // One list per state marks the work as done, so repeated calls return at once. A later change
    // to the transitions alone would not be picked up.
    if (tried_.size() == states.size()) return;
    tried_.assign(states.size(), {});
    for (std::vector<int>& list : tried_)
        for (std::size_t i = 0; i < transitions.size(); ++i)
            if (transitions[i].from < 0) list.push_back(int(i));
    for (std::size_t i = 0; i < transitions.size(); ++i)
        if (transitions[i].from >= 0) tried_[std::size_t(transitions[i].from)].push_back(int(i));
}

namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// The returned reference points into j, so it must not outlive it.
const Json& Member(const Json& j, const char* key) {
    if (!j.contains(key)) throw FieldError(std::string("needs \"") + key + "\"");
    return j[key];
}

std::string Text(const Json& j, const char* key) {
    const Json& v = Member(j, key);
    if (!v.is_string()) throw FieldError(std::string("\"") + key + "\" must be a string");
    return v.get<std::string>();
}

// The fallback stands in only for a missing key; a value of the wrong type is an error. The Json
// exception becomes a FieldError so that EachOf can catch it and add the position.
template <class T>
T Optional(const Json& j, const char* key, T fallback) {
    if (!j.contains(key)) return fallback;
    try {
        return j[key].get<T>();
    } catch (const Json::exception&) {
        throw FieldError(std::string("\"") + key + "\" has the wrong type");
    }
}

// A missing list counts as empty. Each level puts its own place in front and rethrows, so a bad
// condition inside a transition reads as transitions[2]: conditions[0]: no parameter "X".
template <class F>
void EachOf(const Json& j, const char* key, F&& read) {
    if (!j.contains(key)) return;
    if (!j[key].is_array()) throw FieldError(std::string("\"") + key + "\" must be a list");
    for (std::size_t i = 0; i < j[key].size(); ++i) {
        try {
            read(j[key][i]);
        } catch (const FieldError& e) {
            throw FieldError(std::string(key) + "[" + std::to_string(i) + "]: " + e.what());
        }
    }
}

// The position in the table becomes the enum value, so kTypes and kModes must keep the order of
// their enumerators: "Bool" is found at 2, which is Type::Bool. Case matters.
template <class E, std::size_t N>
E Named(const std::string& text, const std::array<const char*, N>& names, const char* what) {
    for (std::size_t i = 0; i < N; ++i)
        if (text == names[i]) return E(i);
    throw FieldError(std::string("unknown ") + what + " \"" + text + "\"");
}

constexpr std::array<const char*, 4> kTypes{"Float", "Int", "Bool", "Trigger"};
constexpr std::array<const char*, 6> kModes{"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"};

AnimatorControllerParameter ReadParameter(const Json& j) {
    AnimatorControllerParameter p;
    p.name = Text(j, "name");
    p.nameHash = AnimatorStringToHash(p.name);
    p.type = Named<Type>(Text(j, "type"), kTypes, "parameter type");
    // Only the default that matches the type is read; a "default" given for a trigger is ignored.
    if (p.type == Type::Float) p.defaultFloat = Optional<float>(j, "default", 0);
    if (p.type == Type::Int) p.defaultInt = Optional<int>(j, "default", 0);
    if (p.type == Type::Bool) p.defaultBool = Optional<bool>(j, "default", false);
    return p;
}

AnimatorState ReadState(const Json& j) {
    AnimatorState s;
    s.name = Text(j, "name");
    s.nameHash = AnimatorStringToHash(s.name);
    s.length = Optional<float>(j, "length", 1);
    s.loop = Optional<bool>(j, "loop", false);
    s.speed = Optional<float>(j, "speed", 1);
    // Written as a negation so that NaN is refused as well. 0 is allowed: Animator::Advance then
    // plays the state through in one step.
    if (!(s.length >= 0)) throw FieldError("\"length\" must be 0 or more seconds");
    return s;
}

// Animator::Holds picks the value to test by mode: the bool for If and IfNot, the int for Equals
// and NotEqual, the int or the float for Greater and Less. A mode that does not fit would test a
// value that the parameter's type does not use.
bool Fits(Type t, Mode m) {
    switch (m) {
        case Mode::If:
        case Mode::IfNot:
            return t == Type::Bool || t == Type::Trigger;
        case Mode::Greater:
        case Mode::Less:
            return t == Type::Float || t == Type::Int;
        case Mode::Equals:
        case Mode::NotEqual:
            return t == Type::Int;
    }
    return false;
}

AnimatorCondition ReadCondition(const AnimatorController& c, const Json& j) {
    AnimatorCondition k;
    std::string name = Text(j, "parameter");
    k.parameter = c.FindParameter(AnimatorStringToHash(name));
    if (k.parameter < 0) throw FieldError("no parameter \"" + name + "\"");
    k.mode = Named<Mode>(Text(j, "mode"), kModes, "condition mode");
    if (!Fits(c.parameters[std::size_t(k.parameter)].type, k.mode))
        throw FieldError("mode " + Text(j, "mode") + " does not fit the parameter \"" + name +
                         "\"");
    // Has no effect with If and IfNot, which Holds decides from the bool alone.
    k.threshold = Optional<float>(j, "threshold", 0);
    return k;
}

int StateIndex(const AnimatorController& c, const std::string& name) {
    int i = c.FindState(AnimatorStringToHash(name));
    if (i < 0) throw FieldError("no state \"" + name + "\"");
    return i;
}

AnimatorTransition ReadTransition(const AnimatorController& c, const Json& j) {
    AnimatorTransition t;
    std::string from = Text(j, "from");
    // A negative source is how Index and TryTransition recognise a transition from any state.
    // "Any" is tested before the lookup, so as a source it never means a state of that name.
    t.from = from == "Any" ? -1 : StateIndex(c, from);
    t.to = StateIndex(c, Text(j, "to"));
    EachOf(j, "conditions", [&](const Json& k) { t.conditions.push_back(ReadCondition(c, k)); });
    t.hasExitTime = Optional<bool>(j, "hasExitTime", false);
    t.exitTime = Optional<float>(j, "exitTime", 1);
    t.offset = Optional<float>(j, "offset", 0);
    t.canTransitionToSelf = Optional<bool>(j, "canTransitionToSelf", false);
    // Holds back nothing otherwise: an empty condition list passes, and so does a transition
    // without an exit time, so it could fire on the first step.
    if (t.conditions.empty() && !t.hasExitTime)
        throw FieldError("a transition needs conditions or an exit time");
    return t;
}

// Compares hashes because FindState and FindParameter search by hash and return the first match,
// which would leave a second item out of reach.
template <class T>
void RefuseDuplicates(const std::vector<T>& items, const char* what) {
    for (std::size_t i = 0; i < items.size(); ++i)
        for (std::size_t k = 0; k < i; ++k)
            if (items[i].nameHash == items[k].nameHash)
                throw FieldError(std::string("two ") + what + " called \"" + items[i].name + "\"");
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& j) {
    if (!j.is_object()) throw FieldError("an animator controller is an object");
    auto c = std::make_shared<AnimatorController>();
    EachOf(j, "parameters", [&](const Json& p) { c->parameters.push_back(ReadParameter(p)); });
    EachOf(j, "states", [&](const Json& s) { c->states.push_back(ReadState(s)); });
    // Also keeps index 0 valid, which is the default state when the definition names none.
    if (c->states.empty()) throw FieldError("an animator controller needs at least one state");
    RefuseDuplicates(c->parameters, "parameters");
    RefuseDuplicates(c->states, "states");
    EachOf(j, "transitions",
           [&](const Json& t) { c->transitions.push_back(ReadTransition(*c, t)); });
    if (j.contains("defaultState")) c->defaultState = StateIndex(*c, Text(j, "defaultState"));
    return c;
}

}  // namespace arena
