#pragma once
// Component: a piece of behaviour or data attached to a GameObject.
//
// Hooks, in the order the frame loop calls them (see World.h for the whole frame):
// Awake (creation, once the object is first active), OnEnable, Start (first frame, before the
// first Update), FixedUpdate (every physics step), Update, LateUpdate, OnDisable, OnDestroy, and
// the physics callbacks OnTriggerEnter/Stay/Exit and OnCollisionEnter.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace arena {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct TypeInfo;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    /// The object's name.
    const std::string& name() const;

    /// A disabled component gets no frame hooks; its object and routines carry on.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy of a scene.
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    /// Whether it started routines that may still run.
    bool StartedRoutines() const { return !routines_.empty(); }

    const TypeInfo& type() const { return *type_; }
    /// The number of the component's class (TypeInfo::index).
    std::uint32_t typeIndex() const { return typeIndex_; }

    template <class T>
    T* GetComponent() const;

    /// Runs `routine` up to its first wait; it belongs to this component from then on.
    /// Refused (with a warning and an empty handle) while the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    /// Components reflect nothing of their own; subclasses list their fields and operations.
    template <class V>
    void Reflect(V&) {}

    /// Checks settings that no single field can check alone (a list that must hold entries
    /// while a switch is on, ...). The loader calls it once a file's references are resolved and
    /// refuses the file when it adds anything; each problem starts with the field's name.
    virtual void CheckLoadedData(std::vector<std::string>& /*problems*/) const {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}

private:
    friend class World;
    friend class GameObject;

    // A new field needs its line in World::Renew too, which makes spare transforms new again.
    GameObject* gameObject_ = nullptr;
    const TypeInfo* type_ = nullptr;
    std::uint32_t typeIndex_ = 0;
    std::vector<RoutineHandle> routines_;
    std::uint64_t order_ = 0;  ///< creation order within the world
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  ///< OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool destroyQueued_ = false;
};

}  // namespace arena
