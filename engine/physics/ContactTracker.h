#pragma once
// ContactTracker: turns the pairs Bullet found in a step into trigger enter/stay/exit and
// collision-enter callbacks.
//
// A pair is named by the two colliders' object serials, lower first; serials grow with
// creation, so sorting by them is sorting by creation. After each step every trigger pair is
// handled in that order, each getting exactly one of enter (new), stay (still overlapping) or
// exit (gone); then every solid pair that began touching gets collision-enter. Each callback
// goes first to the components of the lower collider's object (with the other collider), then
// to the other side; a collider under a Rigidbody on a parent also tells the body's object.
// Only enabled components on active objects hear them.
//
// A collider switched off or destroyed ends its overlaps at once: exits go to each side that is
// still active (so not to an object being destroyed), in pair order.

#include "engine/core/Ref.h"

#include <cstdint>
#include <utility>
#include <vector>

class btDispatcher;
class btPersistentManifold;

namespace arena {

class Collider;
struct Collision;

class ContactTracker {
public:
    /// Reads the step's contacts, adds the trigger pairs found outside Bullet (`more`, in any
    /// order, each pair once or more), and delivers the callbacks.
    void AfterStep(btDispatcher& dispatcher,
                   const std::vector<std::pair<Collider*, Collider*>>& more = {});
    /// Ends every overlap and contact `c` takes part in.
    void Forget(Collider& c);
    std::size_t overlapCount() const { return triggers_.size(); }

private:
    struct Pair {
        std::uint64_t key;
        Ref<Collider> a, b;
        bool operator<(const Pair& o) const { return key < o.key; }
    };
    struct Touch {
        Pair pair;
        const btPersistentManifold* manifold;
    };
    /// A solid contact that began this step, as one side sees it.
    struct News;
    enum class Phase { Enter, Stay, Exit };

    void Collect(btDispatcher& dispatcher, std::vector<Pair>& triggers,
                 std::vector<Touch>& touches);
    static Pair PairOf(Collider& a, Collider& b);
    bool WasTouching(std::uint64_t key) const;
    void DeliverTriggers(const std::vector<Pair>& now);
    /// The contacts that began, described while every manifold is still Bullet's: a trigger
    /// callback may destroy a body, and its manifolds with it.
    std::vector<News> NewTouches(const std::vector<Touch>& touches);
    void DeliverCollisions(const std::vector<News>& news);
    static void Trigger(Phase phase, Collider& a, Collider& b);
    static void TriggerOne(Phase phase, Collider& self, Collider& other);

    std::vector<Pair> triggers_;           // sorted by key
    std::vector<std::uint64_t> touching_;  // sorted
};

}  // namespace arena
