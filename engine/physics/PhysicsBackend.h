#pragma once
// The Bullet objects behind one PhysicsWorld. Internal to the physics subsystem.

#include "engine/physics/ColliderBody.h"

#include <btBulletDynamicsCommon.h>

namespace arena {

class PhysicsWorld;

/// Decides which broadphase pairs become contacts: the collision matrix, and never two static
/// colliders nor two solids that neither the solver moves (nothing would come of them).
class LayerPairFilter final : public btOverlapFilterCallback {
public:
    explicit LayerPairFilter(const PhysicsWorld& w) : world_(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

private:
    const PhysicsWorld& world_;
};

struct PhysicsBackend {
    explicit PhysicsBackend(const PhysicsWorld& owner);
    ~PhysicsBackend();
    PhysicsBackend(const PhysicsBackend&) = delete;
    PhysicsBackend& operator=(const PhysicsBackend&) = delete;

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    LayerPairFilter filter;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    /// The sphere overlap queries test with, kept rather than built for every query.
    btSphereShape probeShape{1};
    btCollisionObject probe;
    /// The sphere SweepSphere casts, for the reference mode and meshes: kept, given its radius.
    btSphereShape castShape{1};
    /// Every collider by layer, for the queries and the world's own trigger pairs.
    LayerIndex<ColliderBody> index;

    /// Bullet combines two bodies' bounciness and friction through process-wide function
    /// pointers. Ours (the average of the two) are set while any physics world is alive and
    /// Bullet's own are put back after the last one, so Bullet used directly in the same
    /// process (the benchmarks' raw twins) behaves as Bullet does.
    static inline int liveBackends_ = 0;
};

}  // namespace arena
