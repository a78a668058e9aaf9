#pragma once
// World: everything one running game holds. Objects and components, the scene, time, routines,
// random numbers and the subsystems (physics, navigation, input, ...) that hook into the frame.
//
// One frame, in this order:
//   1. time advances; systems begin the frame (input)
//   2. first frame (Start) of new components, in creation order, until no new one is waiting
//   3. every fixed step that is due: FixedUpdate hooks, systems' physics step (with trigger and
//      collision callbacks), routines waiting for the physics step
//   4. Update hooks
//   5. routines that are due (next frame, game time, real time, wait-until)
//   6. LateUpdate hooks
//   7. systems draw (the app only)
//   8. routines waiting for the end of the frame
//   9. deferred destruction (delayed destroys that are due, then the destroy queue)
//  10. systems end the frame (scene loads happen here)
// Within each phase components run in creation order, so equal inputs give equal runs.
//
// Class-wide values (ClassWide<T>) are reset when a world is torn down.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/time/TimeState.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace arena {

struct ClonePlan;

/// A scene: a name and its ordered root objects.
struct Scene {
    std::string name;
    std::vector<Transform*> roots;
};

/// A subsystem that takes part in the frame loop. Each hook runs once per frame (or step) in
/// the order the systems were added.
///
/// A system may keep raw lists of the components it runs (colliders, agents): walked every
/// step, they are the fast path, with no handle to check per entry. Components join in their
/// enable hook and leave in their disable hook, which the world runs before any destruction,
/// so an entry is always a live, enabled component on an active object. Debug builds check
/// this whenever the world compacts, while the components that died are still in memory.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep() {}
    virtual void Draw() {}
    virtual void EndFrame() {}
    /// Debug builds: checks every entry of the system's raw lists with CheckMember.
    virtual void CheckMembers() const {}

protected:
    /// Fails (logs and asserts) unless `member` is live, enabled and on an active object.
    static void CheckMember(const Component& member, const char* list);
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world being run: the newest one alive. Run one world at a time; one made while
    /// another is alive is current until it is destroyed, and then the other is again,
    /// whichever of the two goes first.
    static World& Current();
    static World* TryCurrent() { return current_; }

    TimeState& time() { return time_; }
    RoutineScheduler& routines() { return *routines_; }
    RandomGenerator& random() { return random_; }
    ObjectTable& objects() { return table_; }

    // ---- objects ------------------------------------------------------------------------
    /// A new active object at the root of the active scene (or under `parent`).
    GameObject* CreateGameObject(const std::string& name, Transform* parent = nullptr);
    /// A new object that takes part in nothing until Awaken() (loaders build trees this way).
    GameObject* CreateStaged(const std::string& name, Transform* parent = nullptr);
    /// Makes a staged tree a template: kept outside any scene, never awake.
    void MakeTemplate(GameObject& root);
    /// Puts a staged tree into the active scene (under `parent`, keeping its local pose, when
    /// given) and runs its creation and enable hooks.
    void Awaken(GameObject& root, Transform* parent = nullptr);
    /// Moves a transform under a new parent (null: the root of its scene).
    void SetParent(Transform& child, Transform* parent, bool worldPositionStays);
    Component* AddComponent(GameObject& object, const TypeInfo& type);

    /// A deep copy of `source` named "<name>(Clone)", with components holding the source's
    /// current field values and references into the source tree remapped into the copy.
    GameObject* Instantiate(const GameObject& source, Transform* parent = nullptr);
    GameObject* Instantiate(const GameObject& source, const Vector3& position,
                            const Quaternion& rotation, Transform* parent = nullptr);
    /// The same, copied as-is (no "(Clone)" name) and left staged; the loaders use this.
    GameObject* CloneStaged(const GameObject& source, bool cloneName);

    /// Destroys an object (with its subtree) or a component at the end of the frame, or
    /// `delaySeconds` of game time later.
    void Destroy(Object* target, float delaySeconds = 0);
    /// Destroys at once: hooks run now and every Ref reads null from now on.
    void DestroyImmediate(Object* target);
    /// Keeps the object's root across scene loads.
    void DontDestroyOnLoad(GameObject& object);

    // ---- scenes -------------------------------------------------------------------------
    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return persistent_; }
    /// Destroys every object of the active scene and starts an empty one called `name`.
    void ReplaceActiveScene(const std::string& name);
    /// Every live object in a scene, in creation order (templates and staged objects excluded).
    template <class F>
    void ForEachObject(F&& f) const {
        for (GameObject* g : objects_)
            if (g && g->residence_ == Residence::Scene) f(*g);
    }
    /// Every live component of type T in a scene, in creation order.
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const;
    /// The object at a path "/A/B" among the scene roots (persistent ones too).
    GameObject* FindByPath(std::string_view path) const;

    // ---- the frame ----------------------------------------------------------------------
    /// Runs one frame that took `realSeconds` of real time.
    void Frame(double realSeconds);
    /// Runs `count` frames of `realSeconds` each.
    void Frames(int count, double realSeconds);

    // ---- systems ------------------------------------------------------------------------
    template <class S, class... A>
    S& AddSystem(A&&... args) {
        auto s = std::make_unique<S>(std::forward<A>(args)...);
        S& ref = *s;
        const std::size_t slot = SystemSlot<S>();
        if (slot >= systemsBySlot_.size()) systemsBySlot_.resize(slot + 1, nullptr);
        systemsBySlot_[slot] = s.get();
        systems_.push_back(std::move(s));
        return ref;
    }
    template <class S>
    S* FindSystem() const {
        const std::size_t slot = SystemSlot<S>();
        return slot < systemsBySlot_.size() ? static_cast<S*>(systemsBySlot_[slot]) : nullptr;
    }

    // Lifecycle plumbing used by GameObject and Component.
    void OnActiveChanged(GameObject& object);
    void OnEnabledChanged(Component& component);
    void QueueStart(Component& c);
    /// Called when the shape of `object`'s tree changes (objects or components added, removed or
    /// moved): when it is a template, the clone plans made from templates are out of date.
    void TemplateEdited(const GameObject& object) {
        if (object.residence_ == Residence::Template) ++templateEdits_;
    }

    /// Runs a hook of `c`. A hook that throws (a missing reference, most often) is logged with
    /// the component and object, and the frame goes on: one broken component cannot stop the game.
    template <class F>
    static void Guarded(Component& c, const char* hook, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            ReportHookError(c, hook, e.what());
        }
    }

private:
    /// A number per system class, the same in every world, so finding a system is an index.
    template <class S>
    static std::size_t SystemSlot() {
        static const std::size_t slot = nextSystemSlot_++;
        return slot;
    }
    static void MakeCurrent(World* world);
    void LeaveChain(World* newest);

    static void ReportHookError(Component& c, const char* hook, const char* what);
    template <class F>
    void RunHook(Component& c, const char* hook, F&& f) {
        Guarded(c, hook, std::forward<F>(f));
    }
    void RunPhase(const char* hook, FrameHook phase, void (Component::*fn)());
    /// Files a new component in the frame hooks' lists and its class's list.
    void File(Component& c);
    void ForEachSystem(void (WorldSystem::*hook)());
    void RunStarts();
    void RunFixedSteps();
    void RunDestruction();
    void Compact();

    void RefreshActive(GameObject& object);
    void Activate(Component& c);
    void Deactivate(Component& c);
    void DestroyTree(GameObject& object);
    void DestroyComponentNow(Component& c);
    void Detach(Transform& t);
    void Attach(Transform& t, Transform* parent, Scene* scene);
    void SetResidence(GameObject& root, Residence r, Scene* scene);
    GameObject* NewObject(const std::string& name, Transform* parent, Residence residence);
    /// An object with its transform, fresh: a retired one when there is one.
    GameObject* Spare();
    static void Renew(GameObject& g);
    void Retire(std::unique_ptr<GameObject> g);
    /// The plan for copying `source`'s tree: kept for a template until a template is edited,
    /// made anew each time for anything else.
    const ClonePlan& PlanFor(const GameObject& source);
    /// A copy of `source`'s tree, its root put last under `parent` and its objects in the
    /// parent's scene with its residence, or without a parent last among the roots of `scene`
    /// as `residence`; nothing woken.
    GameObject* MakeCopy(const GameObject& source, Transform* parent, Scene* scene,
                         Residence residence);

    ObjectTable table_;
    TimeState time_;
    std::unique_ptr<RoutineScheduler> routines_;
    RandomGenerator random_;

    std::vector<GameObject*> objects_;    // creation order; null where destroyed
    std::vector<Component*> components_;  // creation order, transforms excluded
    /// By FrameHook bit: the components whose class has the hook, in creation order.
    std::array<std::vector<Component*>, 3> phases_;
    /// By class number (TypeInfo::index): the class's components, in creation order.
    std::vector<std::vector<Component*>> byType_;
    std::vector<Component*> startQueue_;
    std::vector<Component*> startBatch_;  ///< RunStarts' working list, kept for its room
    /// Ids, not pointers: a queued object may be destroyed at once meanwhile (a scene replaced
    /// under it) and freed before the queue is run.
    std::vector<ObjectId> destroyQueue_;
    struct Delayed {
        double due;
        ObjectId target;
    };
    std::vector<Delayed> delayed_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    /// Destroyed objects kept, each with its transform and the room its lists had, for the next
    /// ones made: a game making shots by the thousand would otherwise allocate every list again.
    std::vector<std::unique_ptr<GameObject>> spares_;
    static constexpr std::size_t kSpares = 4096;
    CloneMap cloneMap_;
    /// Clone plans of templates, by the table slot of the template's root (checked by serial).
    std::vector<std::unique_ptr<ClonePlan>> plans_;
    std::unique_ptr<ClonePlan> oneOffPlan_;  ///< for copies of what is not a template
    /// Template edits so far: a plan made at another count is out of date.
    std::uint64_t templateEdits_ = 0;
    /// MakeCopy's working lists: the copy's objects and components in plan order.
    std::vector<GameObject*> copyObjects_;
    std::vector<Component*> copyParts_;
    /// Compact's working lists, kept so that their room is reused frame after frame.
    struct CompactScratch {
        std::vector<GameObject*> objects;
        std::vector<Component*> components, some;
    } scratch_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;

    std::unique_ptr<Scene> scene_;
    Scene* activeScene_ = nullptr;
    Scene persistent_{"DontDestroyOnLoad", {}};
    Scene templates_{"<templates>", {}};
    Scene staging_{"<staging>", {}};
    std::uint64_t nextOrder_ = 1;
    bool inFrame_ = false;

    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::vector<WorldSystem*> systemsBySlot_;  // by SystemSlot<S>(); null where not added

    // Process-wide on purpose: the world the static facades (Time, Input, ...) and Refs act
    // on. Worlds alive at once form a chain, newest first, through previous_.
    World* previous_ = nullptr;
    static inline World* current_ = nullptr;
    static inline std::size_t nextSystemSlot_ = 0;
};

template <class T>
std::vector<T*> World::FindComponents(bool includeInactive) const {
    // The lists of the classes that are T (or derive from it), merged in creation order.
    std::vector<Component*> found;
    int classes = 0;
    for (const std::vector<Component*>& list : byType_) {
        if (list.empty() || !component_detail::Is<T>(*list.front())) continue;
        ++classes;
        for (Component* c : list) {
            if (c->destroyed_ || c->gameObject_->residence_ != Residence::Scene) continue;
            if (includeInactive || c->gameObject_->activeInHierarchy_) found.push_back(c);
        }
    }
    if (classes > 1)
        std::sort(found.begin(), found.end(),
                  [](auto* a, auto* b) { return a->order_ < b->order_; });
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(component_detail::As<T>(c));
    return out;
}

// Free functions in the spirit of the engine API the game is written against.
inline GameObject* Instantiate(const GameObject& source, Transform* parent = nullptr) {
    return World::Current().Instantiate(source, parent);
}
inline GameObject* Instantiate(const GameObject& source, const Vector3& p, const Quaternion& r,
                               Transform* parent = nullptr) {
    return World::Current().Instantiate(source, p, r, parent);
}
/// Clones the object of a component and returns the copy's component of the same type.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& source, const Vector3& p,
                                                        const Quaternion& r,
                                                        Transform* parent = nullptr) {
    GameObject* g = World::Current().Instantiate(source.gameObject(), p, r, parent);
    return g ? g->GetComponent<T>() : nullptr;
}
inline void Destroy(Object* target, float delaySeconds = 0) {
    World::Current().Destroy(target, delaySeconds);
}
inline void DestroyImmediate(Object* target) {
    World::Current().DestroyImmediate(target);
}
inline void DontDestroyOnLoad(GameObject& g) {
    World::Current().DontDestroyOnLoad(g);
}

}  // namespace arena
