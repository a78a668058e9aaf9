/*
 * Holds an animator's parameter values and current state, and binds them lazily to its controller.
 * Reads and writes call Bind first, so a controller assigned at any time takes effect on the next
 * use. Typed getters and setters go through Slot, which checks name and type; the string overloads
 * only hash the name and forward. Values sit in a vector parallel to the controller's parameters,
 * so one index serves both.
 */
#include "engine/anim/Animator.h"

#include <cmath>

namespace arena {

using Type = AnimatorControllerParameterType;

void Animator::Bind() const {
    // Compares the pointer only: swapping the controller rebuilds everything, but parameters added
    // to the same controller later are not noticed until Rebind.
    if (isBound_ && bound_ == controller) return;
    isBound_ = true;
    bound_ = controller;
    values_.assign(controller ? controller->parameters.size() : 0, Value{});
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const auto& p = controller->parameters[i];
        values_[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
    }
    state_ = controller ? controller->defaultState : 0;
    time_ = 0;
    if (controller) controller->Index();
}

void Animator::Rebind() {
    // Clearing the flag forces a rebuild even though the controller is unchanged.
    isBound_ = false;
    Bind();
}

std::string Animator::CurrentStateName() const {
    Bind();
    // Relies on the controller having at least one state and on state_ being a valid index into
    // them.
    return controller ? controller->states[std::size_t(state_)].name : std::string();
}

Animator::Value* Animator::Slot(int hash, Type type, const char* op) const {
    Bind();
    int i = controller ? controller->FindParameter(hash) : -1;
    if (i >= 0 && controller->parameters[std::size_t(i)].type == type)
        return &values_[std::size_t(i)];
    // insert reports true only for a new hash, so each hash warns once per animator, whichever
    // operation or type mismatch comes later.
    if (warned_.insert(hash).second)
        Log::Warning("{}: Animator.{}: no parameter of that type (hash {})", gameObject().Path(),
                     op, hash);
    // Callers must handle null: setters then do nothing and getters return 0 or false.
    return nullptr;
}

void Animator::SetBool(int hash, bool v) {
    if (Value* s = Slot(hash, Type::Bool, "SetBool")) s->b = v;
}
bool Animator::GetBool(int hash) const {
    Value* s = Slot(hash, Type::Bool, "GetBool");
    return s && s->b;
}
void Animator::SetFloat(int hash, float v) {
    if (Value* s = Slot(hash, Type::Float, "SetFloat")) s->f = v;
}
float Animator::GetFloat(int hash) const {
    Value* s = Slot(hash, Type::Float, "GetFloat");
    return s ? s->f : 0.0f;
}
void Animator::SetInteger(int hash, int v) {
    if (Value* s = Slot(hash, Type::Int, "SetInteger")) s->i = v;
}
int Animator::GetInteger(int hash) const {
    Value* s = Slot(hash, Type::Int, "GetInteger");
    return s ? s->i : 0;
}
void Animator::SetTrigger(int hash) {
    // Triggers share the bool field; the type check in Slot keeps SetBool from touching them.
    if (Value* s = Slot(hash, Type::Trigger, "SetTrigger")) s->b = true;
}
void Animator::ResetTrigger(int hash) {
    if (Value* s = Slot(hash, Type::Trigger, "ResetTrigger")) s->b = false;
}

void Animator::SetBool(const std::string& n, bool v) {
    SetBool(StringToHash(n), v);
}
bool Animator::GetBool(const std::string& n) const {
    return GetBool(StringToHash(n));
}
void Animator::SetFloat(const std::string& n, float v) {
    SetFloat(StringToHash(n), v);
}
float Animator::GetFloat(const std::string& n) const {
    return GetFloat(StringToHash(n));
}
void Animator::SetInteger(const std::string& n, int v) {
    SetInteger(StringToHash(n), v);
}
int Animator::GetInteger(const std::string& n) const {
    return GetInteger(StringToHash(n));
}
void Animator::SetTrigger(const std::string& n) {
    SetTrigger(StringToHash(n));
}
void Animator::ResetTrigger(const std::string& n) {
    ResetTrigger(StringToHash(n));
}

float Animator::Parameter(const std::string& name) {
    Bind();
    int i = controller ? controller->FindParameter(StringToHash(name)) : -1;
    // Skips Slot because any type is accepted here, so an unknown name reads as 0 without a
    // warning.
    if (i < 0) return 0;
    const Value& v = values_[std::size_t(i)];
    switch (controller->parameters[std::size_t(i)].type) {
        case Type::Float:
            return v.f;
        case Type::Int:
            return float(v.i);
        default:
            return v.b ? 1.0f : 0.0f;
    }
}

void Animator::CopyFloatAndIntParameters(const Animator& from) {
    for (const AnimatorControllerParameter& p : from.parameters()) {
        // Goes through the public accessors, so both animators are bound and a parameter missing
        // here, or of another type, is skipped with Slot's warning.
        if (p.type == Type::Float) SetFloat(p.nameHash, from.GetFloat(p.nameHash));
        if (p.type == Type::Int) SetInteger(p.nameHash, from.GetInteger(p.nameHash));
    }
}

std::vector<AnimatorControllerParameter> Animator::parameters() const {
    return controller ? controller->parameters : std::vector<AnimatorControllerParameter>{};
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Play(StringToHash(state), layer, normalizedTime);
}

void Animator::Play(int hash, int layer, float normalizedTime) {
    Bind();
    // Only layers -1 and 0 are searched; on failure the current state and time stay untouched.
    int s = controller && layer <= 0 && layer >= -1 ? controller->FindState(hash) : -1;
    if (s < 0) {
        Log::Warning("{}: Animator.Play: no state of hash {} on layer {}", gameObject().Path(),
                     hash, layer);
        return;
    }
    // Time is set along with the state, so playing the current state restarts it. A start of 1.25
    // is kept, while -0.25, NaN and infinity become 0.
    state_ = s;
    // A start before the beginning (1 - t of a state already past its end) starts at it.
    time_ = std::isfinite(normalizedTime) ? std::max(double(normalizedTime), 0.0) : 0.0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    Bind();
    if (layer != 0 || !controller) return {};
    const AnimatorState& s = controller->states[std::size_t(state_)];
    // Carries two hashes, of the bare name and of the name with its layer prefix, so a state "Run"
    // can be matched as "Run" or "Base Layer.Run".
    return {s.nameHash, StringToHash("Base Layer." + s.name), float(time_), s.length, s.speed,
            s.loop};
}

}  // namespace arena
