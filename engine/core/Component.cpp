/*
 * Connects a component to its object and to the world, which runs its hooks and routines. The
 * component keeps handles to the routines it started, so that it can stop them together.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

#include <algorithm>

namespace arena {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already changed when the world is told; a destroyed or unattached component only
    // stores it.
    if (!destroyed_ && gameObject_) World::Current().OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed_ || !gameObject_->activeInHierarchy()) {
        Log::Warning("{}: routine not started because {} is inactive", type().name, gameObject_->Path());
        return {};
    }
    RoutineScheduler& s = World::Current().routines();
    // Forget finished routines now and then, so a component firing thousands stays small.
    if (routines_.size() >= 32 && routines_.size() == routines_.capacity())
        std::erase_if(routines_, [&](RoutineHandle h) { return !s.IsRunning(h); });
    RoutineHandle h = s.Start(std::move(routine), Id());
    // A routine can finish within Start if it never waits, and then there is nothing to keep.
    if (s.IsRunning(h)) routines_.push_back(h);
    return h;
}

void Component::StopRoutine(RoutineHandle handle) {
    // Does nothing when there is no current world.
    if (World* w = World::TryCurrent()) w->routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (routines_.empty()) return;
    // The list is moved out first, so the loop does not depend on routines_ staying unchanged
    // while routines are stopped.
    auto handles = std::move(routines_);
    routines_.clear();
    RoutineScheduler& s = World::Current().routines();
    for (RoutineHandle h : handles) s.Stop(h);
}

namespace type_detail {
std::string Demangle(const char* name);
}

void ThrowMissingReference(const char* typeName) {
    throw MissingReferenceError("a reference to a " + type_detail::Demangle(typeName) +
                                " was used after its object was destroyed, or was never set");
}

}  // namespace arena
