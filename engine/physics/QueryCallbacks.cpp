#include "engine/physics/QueryCallbacks.h"

namespace arena::query {
namespace {

/// What to hand back to Bullet as the closest fraction: a hair above the best so far, so that
/// a hit at exactly the same distance is still reported and the tie can be settled.
btScalar Bound(const Nearest& best, btScalar length) {
    if (!best.object) return 1;
    return std::min<btScalar>(1, best.distance / length * (1 + 1e-6f) + 1e-9f);
}

btVector3 InWorld(const btVector3& n, bool normalInWorld, const btCollisionObject* o) {
    return normalInWorld ? n : o->getWorldTransform().getBasis() * n;
}

}  // namespace

bool RayCallback::needsCollision(btBroadphaseProxy* proxy) const {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!world.Accepts(*o, filter)) return false;
    if (o->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return true;
    if (auto h = exact::Ray(BodyOf(o)->exact, from, direction, length))
        best.Offer(h->distance, o, h->normal, h->point);
    return false;
}

btScalar RayCallback::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) {
    const btScalar d = r.m_hitFraction * length;
    best.Offer(d, r.m_collisionObject, InWorld(r.m_hitNormalLocal, normalInWorld, r.m_collisionObject),
               from + direction * d);
    m_collisionObject = best.object;
    return m_closestHitFraction = Bound(best, length);
}

btScalar SweepCallback::addSingleResult(btCollisionWorld::LocalConvexResult& r,
                                        bool normalInWorld) {
    const btVector3 n = InWorld(r.m_hitNormalLocal, normalInWorld, r.m_hitCollisionObject);
    // A surface the shape moves along or away from does not stop it (a floor under a capsule
    // sliding sideways, a wall it leaves).
    if (n.dot(direction) > -1e-3f) return m_closestHitFraction;
    best.Offer(r.m_hitFraction * length, r.m_hitCollisionObject, n, r.m_hitPointLocal);
    return m_closestHitFraction = Bound(best, length);
}

btScalar OverlapCallback::addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0,
                                          int, int, const btCollisionObjectWrapper* w1, int, int) {
    const btCollisionObject* other =
        w0->getCollisionObject() == probe ? w1->getCollisionObject() : w0->getCollisionObject();
    if (cp.getDistance() <= 0) found.Add(other);
    return 0;
}

std::vector<Collider*> Found::Sorted() {
    // Creation order is serial order; the serial rides on the Bullet object, so sorting does
    // not have to visit the components.
    std::sort(list.begin(), list.end());
    std::vector<Collider*> out;
    out.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        if (i == 0 || list[i].first != list[i - 1].first) out.push_back(list[i].second);
    return out;
}

}  // namespace arena::query
