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

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    LayerPairFilter filter;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    /// The sphere overlap queries test with, kept rather than built for every query.
    btSphereShape probeShape{1};
    btCollisionObject probe;
};

}  // namespace arena
