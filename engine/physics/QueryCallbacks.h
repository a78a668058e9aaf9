#pragma once
// What the physics world's queries keep while they look: the nearest hit (ties going to the
// collider created first) and the colliders an overlap found, and the Bullet callbacks that feed
// them when Bullet answers (its broadphase in the reference mode, its narrow phase for shapes the
// exact tests do not cover). Internal to the physics subsystem.

#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace arena::query {

inline std::uint32_t SerialOf(const btCollisionObject* o) {
    return BodyOf(o)->owner.Id().serial;
}

/// The nearest hit so far, as a distance along the query; equal distances go to the collider
/// created first.
struct Nearest {
    btScalar distance = BT_LARGE_FLOAT;
    const btCollisionObject* object = nullptr;
    btVector3 normal{0, 0, 0}, point{0, 0, 0};

    bool Better(btScalar d, const btCollisionObject* o) const {
        return !object || d < distance || (d == distance && SerialOf(o) < SerialOf(object));
    }
    void Offer(btScalar d, const btCollisionObject* o, const btVector3& n, const btVector3& p) {
        if (Better(d, o)) distance = d, object = o, normal = n, point = p;
    }
};

/// A ray for Bullet: boxes are tested exactly instead of by Bullet's convex cast, which loses
/// hits on them (a very large box under a ray starting just above its face, most of all).
struct RayCallback final : btCollisionWorld::RayResultCallback {
    const PhysicsWorld& world;
    const QueryFilter& filter;
    btVector3 from, direction;
    btScalar length;
    mutable Nearest best;
    RayCallback(const PhysicsWorld& w, const QueryFilter& f, const btVector3& origin,
                const btVector3& dir, btScalar len)
        : world(w), filter(f), from(origin), direction(dir), length(len) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override;
};

struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld& world;
    const QueryFilter& filter;
    btVector3 direction;
    btScalar length;
    Nearest best;
    SweepCallback(const PhysicsWorld& w, const QueryFilter& f, const btVector3& dir, btScalar len)
        : world(w), filter(f), direction(dir), length(len) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return world.Accepts(*static_cast<btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override;
};

/// The colliders an overlap found, as (serial, collider) to be sorted into creation order.
struct Found {
    std::vector<std::pair<std::uint32_t, Collider*>> list;
    void Add(const btCollisionObject* o) {
        list.push_back({std::uint32_t(o->getUserIndex2()), &BodyOf(o)->owner});
    }
    /// Each collider once, in creation order.
    std::vector<Collider*> Sorted();
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld& world;
    const QueryFilter& filter;
    const btCollisionObject* probe;
    Found& found;
    OverlapCallback(const PhysicsWorld& w, const QueryFilter& f, const btCollisionObject* p,
                    Found& out)
        : world(w), filter(f), probe(p), found(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return world.Accepts(*static_cast<btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override;
};

}  // namespace arena::query
