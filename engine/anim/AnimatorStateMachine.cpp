// The Animator's state machine step: time, exit times, conditions and transitions.

#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

namespace arena {

bool Animator::Holds(const AnimatorCondition& c) const {
    const Value& v = values_[std::size_t(c.parameter)];
    const bool isInt = controller->parameters[std::size_t(c.parameter)].type ==
                       AnimatorControllerParameterType::Int;
    const float x = isInt ? float(v.i) : v.f;
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return v.b;
        case AnimatorConditionMode::IfNot:
            return !v.b;
        case AnimatorConditionMode::Greater:
            return x > c.threshold;
        case AnimatorConditionMode::Less:
            return x < c.threshold;
        case AnimatorConditionMode::Equals:
            return v.i == int(c.threshold);
        case AnimatorConditionMode::NotEqual:
            return v.i != int(c.threshold);
    }
    return false;
}

/// A state that does not loop may leave any time after its exit time; a looping one only as
/// a play-through crosses it.
bool Animator::ExitTimeReached(const AnimatorTransition& t, double before, double now) const {
    if (!t.hasExitTime) return true;
    if (!controller->states[std::size_t(state_)].loop) return now >= t.exitTime;
    return std::floor(now - t.exitTime) > std::floor(before - t.exitTime);
}

bool Animator::TryTransition(double before, double now) {
    for (int i : controller->TriedFrom(state_)) {
        const AnimatorTransition& t = controller->transitions[std::size_t(i)];
        if (t.from < 0 && t.to == state_ && !t.canTransitionToSelf) continue;
        if (!ExitTimeReached(t, before, now)) continue;
        if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                         [this](const AnimatorCondition& c) { return Holds(c); }))
            continue;
        Enter(t);
        return true;
    }
    return false;
}

void Animator::Enter(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (controller->parameters[std::size_t(c.parameter)].type ==
            AnimatorControllerParameterType::Trigger)
            values_[std::size_t(c.parameter)].b = false;  // consumed: a trigger fires once
    state_ = t.to;
    time_ = t.offset;
}

void Animator::Advance(float seconds) {
    Bind();
    if (!controller || !(speed > 0) || seconds <= 0) return;
    const AnimatorState& s = controller->states[std::size_t(state_)];
    const double before = time_;
    // A state of no length plays through in one step.
    time_ += s.length > 0 ? double(seconds) * speed * s.speed / s.length : 1.0;
    TryTransition(before, time_);
}

void Animator::LateUpdate() {
    Advance(Time::DeltaTime());
}

void Animator::OnDisable() {
    if (!keepAnimatorStateOnDisable) isBound_ = false;
}

}  // namespace arena
