// PhysicsWorld: the trigger pairs of the colliders only the index holds.
//
// Triggers the exact tests cover and the step does not move (projectiles, pickups, zones) stay
// out of Bullet's broadphase: a moving one looks for what it touches among the colliders its
// layer meets, solid or trigger; each other moving collider (characters, dynamic bodies) looks
// among the resting ones. The pairs go to the contact tracker with Bullet's, under the same rules
// (the collision matrix, never two resting colliders), so the callbacks are the same either way.

#include "engine/physics/PhysicsBackend.h"
#include "engine/physics/PhysicsWorld.h"

namespace arena {
namespace {

/// Whether Bullet's narrow phase finds the two touching (any point at or inside the surface).
struct Touching final : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        touching |= p.getDistance() <= 0;
        return 0;
    }
};

}  // namespace

void PhysicsWorld::Classify(ColliderBody& b) {
    if (b.kind == BodyKind::Static) {
        if (QueryOnly(b)) staticTriggerLayers_ |= 1u << (b.layer & 31);
        return;
    }
    (QueryOnly(b) ? queryTriggers_ : movers_).push_back(&b);
}

void PhysicsWorld::FindIndexPairs() {
    indexPairs_.clear();
    if (reference_) return;
    for (ColliderBody* t : queryTriggers_) PairsOf(*t, matrix_[std::size_t(t->layer & 31)], false);
    if (!staticTriggerLayers_) return;
    for (ColliderBody* m : movers_)
        if (const std::uint32_t layers = matrix_[std::size_t(m->layer & 31)] & staticTriggerLayers_)
            PairsOf(*m, layers, true);
}

void PhysicsWorld::PairsOf(ColliderBody& a, std::uint32_t layers, bool restingTriggersOnly) {
    auto visit = [&](ColliderBody& b) {
        if (&b == &a || (a.kind == BodyKind::Static && b.kind == BodyKind::Static)) return;
        if (restingTriggersOnly && (b.kind != BodyKind::Static || !QueryOnly(b))) return;
        bool touching;
        if (exact::Overlaps(a.exact, b.exact)) {
            touching = exact::Overlap(a.exact, b.exact);
        } else {
            Touching cb;
            backend_->world.contactPairTest(a.object.get(), b.object.get(), cb);
            touching = cb.touching;
        }
        if (touching) indexPairs_.push_back({&a.owner, &b.owner});
    };
    backend_->index.Visit(layers, !restingTriggersOnly, true, a.lo, a.hi, visit);
}

}  // namespace arena
