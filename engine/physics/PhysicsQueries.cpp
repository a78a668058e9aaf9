// PhysicsWorld: ray casts, overlaps and sweeps.

#include "engine/physics/PhysicsBackend.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryRecorder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace arena {
namespace {

std::uint32_t SerialOf(const btCollisionObject* o) {
    return BodyOf(o)->owner.Id().serial;
}

/// Keeps the nearest hit; equal distances go to the collider created first.
struct Nearest {
    btScalar fraction = 2;
    const btCollisionObject* object = nullptr;
    btVector3 normal{0, 0, 0}, point{0, 0, 0};

    bool Better(btScalar f, const btCollisionObject* o) const {
        return f < fraction || (f == fraction && object && SerialOf(o) < SerialOf(object));
    }
    /// What to hand back to Bullet as the closest fraction: a hair above ours, so that a hit
    /// at exactly the same distance is still reported and the tie can be settled.
    btScalar Bound() const { return std::min<btScalar>(1, fraction * (1 + 1e-6f) + 1e-9f); }
};

/// Where a ray from `from` to `to` enters a box, as a fraction of its length, with the face's
/// normal. Exact, unlike Bullet's convex cast, which loses hits on very large boxes when the ray
/// starts just above a face. A ray that starts inside the box does not hit it.
std::optional<std::pair<btScalar, btVector3>> RayEntersBox(const btCollisionObject& o, const btBoxShape& box,
                                                           const btVector3& from, const btVector3& to) {
    const btTransform& t = o.getWorldTransform();
    btVector3 origin = t.invXform(from);
    btVector3 d = t.getBasis().transpose() * (to - from);
    btVector3 h = box.getHalfExtentsWithMargin();
    btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(origin[i]) > h[i]) return std::nullopt;  // parallel and outside the slab
            continue;
        }
        btScalar a = (-h[i] - origin[i]) / d[i], b = (h[i] - origin[i]) / d[i];
        if (a > b) std::swap(a, b);
        if (a > enter) enter = a, axis = i;
        leave = std::min(leave, b);
    }
    if (axis < 0 || enter > leave || enter < 0 || enter > 1) return std::nullopt;  // inside counts as no hit
    btVector3 n(0, 0, 0);
    n[axis] = d[axis] > 0 ? -1 : 1;
    return std::make_pair(enter, t.getBasis() * n);
}

struct RayCallback final : btCollisionWorld::RayResultCallback {
    const PhysicsWorld& world;
    const QueryFilter& filter;
    btVector3 from, to;
    mutable Nearest best;
    RayCallback(const PhysicsWorld& w, const QueryFilter& f, const btVector3& a, const btVector3& b)
        : world(w), filter(f), from(a), to(b) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!world.Accepts(*o, filter)) return false;
        if (o->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return true;
        // Boxes are tested here, exactly, instead of by Bullet's narrow phase.
        auto hit = RayEntersBox(*o, *static_cast<const btBoxShape*>(o->getCollisionShape()), from, to);
        if (hit && best.Better(hit->first, o)) {
            best.fraction = hit->first;
            best.object = o;
            best.normal = hit->second;
        }
        return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        if (best.Better(r.m_hitFraction, r.m_collisionObject)) {
            best.fraction = r.m_hitFraction;
            best.object = r.m_collisionObject;
            best.normal = normalInWorld ? r.m_hitNormalLocal
                                        : r.m_collisionObject->getWorldTransform().getBasis() *
                                              r.m_hitNormalLocal;
        }
        m_collisionObject = best.object;
        return m_closestHitFraction = best.Bound();
    }
};

struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld& world;
    const QueryFilter& filter;
    btVector3 direction;
    Nearest best;
    SweepCallback(const PhysicsWorld& w, const QueryFilter& f, const btVector3& d)
        : world(w), filter(f), direction(d) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return world.Accepts(*static_cast<btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                          r.m_hitNormalLocal;
        // A surface the shape moves along or away from does not stop it (a floor under a
        // capsule sliding sideways, a wall it leaves).
        if (n.dot(direction) > -1e-3f) return m_closestHitFraction;
        if (best.Better(r.m_hitFraction, r.m_hitCollisionObject)) {
            best.fraction = r.m_hitFraction;
            best.object = r.m_hitCollisionObject;
            best.normal = n;
            best.point = r.m_hitPointLocal;
        }
        return m_closestHitFraction = best.Bound();
    }
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld& world;
    const QueryFilter& filter;
    const btCollisionObject* probe;
    std::vector<std::pair<std::uint32_t, Collider*>> found;  // (serial, collider)
    OverlapCallback(const PhysicsWorld& w, const QueryFilter& f, const btCollisionObject* p)
        : world(w), filter(f), probe(p) {
        found.reserve(16);
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return world.Accepts(*static_cast<btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        const btCollisionObject* other =
            w0->getCollisionObject() == probe ? w1->getCollisionObject() : w0->getCollisionObject();
        if (cp.getDistance() <= 0)
            found.push_back({std::uint32_t(other->getUserIndex2()), &BodyOf(other)->owner});
        return 0;
    }
};

RaycastHit HitOf(const Nearest& n, const Vector3& direction, float length) {
    RaycastHit hit;
    hit.collider = &BodyOf(n.object)->owner;
    hit.distance = float(n.fraction) * length;
    Vector3 normal = glm::normalize(FromBt(n.normal));
    hit.normal = glm::dot(normal, direction) > 0 ? -normal : normal;
    hit.point = FromBt(n.point);
    return hit;
}

btVector3 Lowest(btVector3 a, const btVector3& b) {
    a.setMin(b);
    return a;
}
btVector3 Highest(btVector3 a, const btVector3& b) {
    a.setMax(b);
    return a;
}

/// A ray or sweep for the recorder, with its answer.
RecordedQuery Cast(RecordedQuery::Kind kind, const btTransform& from, const Vector3& dir,
                   float length, const std::optional<RaycastHit>& hit) {
    RecordedQuery q;
    q.kind = kind;
    q.from = from;
    q.direction = ToBt(dir);
    q.length = length;
    q.answer = hit ? hit->collider->Id().serial : 0;
    q.distance = hit ? hit->distance : 0;
    return q;
}

bool BoxesTouch(const btVector3& aLo, const btVector3& aHi, const btVector3& bLo,
                const btVector3& bHi) {
    return aLo.x() <= bHi.x() && bLo.x() <= aHi.x() && aLo.y() <= bHi.y() &&
           bLo.y() <= aHi.y() && aLo.z() <= bHi.z() && bLo.z() <= aHi.z();
}

}  // namespace

template <class F>
bool PhysicsWorld::ForEachSparse(const QueryFilter& filter, const btVector3& lo,
                                 const btVector3& hi, F&& visit) const {
    const bool triggers = filter.triggers == QueryTriggerInteraction::Collide;
    std::size_t n = 0;
    for (int l = 0; l < 32; ++l)
        if (filter.mask.Contains(l))
            n += solids_[std::size_t(l)].size() + (triggers ? triggers_[std::size_t(l)].size() : 0);
    if (n > sparseQueryLimit_) return false;
    // The same candidates the broadphase would give: colliders whose broadphase box touches
    // the query's. Which is tested first does not matter, results are ordered afterwards.
    auto visitTouching = [&](const std::vector<btCollisionObject*>& list) {
        for (btCollisionObject* o : list) {
            const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
            if (proxy && BoxesTouch(lo, hi, proxy->m_aabbMin, proxy->m_aabbMax)) visit(o);
        }
    };
    for (int l = 0; l < 32; ++l) {
        if (!filter.mask.Contains(l)) continue;
        visitTouching(solids_[std::size_t(l)]);
        if (triggers) visitTouching(triggers_[std::size_t(l)]);
    }
    return true;
}

bool PhysicsWorld::Accepts(const btCollisionObject& object, const QueryFilter& filter) const {
    // Layer and trigger flag as the last sync gave them to Bullet, read from the Bullet object
    // itself: this runs for every candidate of every query.
    if (!object.getUserPointer() || &object == filter.skip) return false;
    if ((object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) &&
        filter.triggers == QueryTriggerInteraction::Ignore)
        return false;
    return filter.mask.Contains(object.getUserIndex());
}

float PhysicsWorld::Reach(const Vector3& origin) const {
    // An unlimited ray ends just past the farthest corner of everything in the world, which
    // keeps Bullet's hit fractions precise.
    btVector3 lo, hi;
    backend_->broadphase.getBroadphaseAabb(lo, hi);
    Vector3 far = glm::max(glm::abs(FromBt(lo) - origin), glm::abs(FromBt(hi) - origin));
    return glm::length(far) + 1;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction,
                                                float maxDistance, const QueryFilter& filter) {
    if (colliders_.empty() || !(glm::length(direction) > 1e-8f) || !(maxDistance > 0))
        return std::nullopt;
    SyncRecent();
    Vector3 dir = glm::normalize(direction);
    float length = std::min(maxDistance, Reach(origin));
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    RayCallback cb(*this, filter, from, to);
    ++queries_.rays;
    const btTransform fromPose(btQuaternion::getIdentity(), from);
    const btTransform toPose(btQuaternion::getIdentity(), to);
    bool sparse = ForEachSparse(filter, Lowest(from, to), Highest(from, to), [&](btCollisionObject* o) {
        if (cb.needsCollision(o->getBroadphaseHandle()))
            btCollisionWorld::rayTestSingle(fromPose, toPose, o, o->getCollisionShape(),
                                            o->getWorldTransform(), cb);
    });
    if (!sparse) backend_->world.rayTest(from, to, cb);
    std::optional<RaycastHit> hit;
    if (cb.best.object) {
        cb.best.point = from.lerp(to, cb.best.fraction);
        hit = HitOf(cb.best, dir, length);
    }
    if (recorder_) [[unlikely]] {
        RecordedQuery q = Cast(RecordedQuery::Kind::Ray, fromPose, dir, length, hit);
        Record(q, filter);
    }
    return hit;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& centre, float radius,
                                                   const QueryFilter& filter) {
    if (colliders_.empty() || !(radius >= 0)) return {};
    SyncRecent();
    btCollisionObject& probe = backend_->probe;
    backend_->probeShape.setUnscaledRadius(std::max(radius, 1e-4f));
    probe.setCollisionShape(&backend_->probeShape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
    OverlapCallback cb(*this, filter, &probe);
    ++queries_.overlaps;
    const btVector3 reach(radius, radius, radius), c = ToBt(centre);
    bool sparse = ForEachSparse(filter, c - reach, c + reach, [&](btCollisionObject* o) {
        if (cb.needsCollision(o->getBroadphaseHandle()))
            backend_->world.contactPairTest(&probe, o, cb);
    });
    if (!sparse) backend_->world.contactTest(&probe, cb);
    // Creation order is serial order; the serial rides on the Bullet object, so sorting does
    // not have to visit the components.
    std::sort(cb.found.begin(), cb.found.end());
    std::vector<Collider*> out;
    out.reserve(cb.found.size());
    for (std::size_t i = 0; i < cb.found.size(); ++i)
        if (i == 0 || cb.found[i].first != cb.found[i - 1].first) out.push_back(cb.found[i].second);
    if (recorder_) [[unlikely]] {
        RecordedQuery q;
        q.kind = RecordedQuery::Kind::Overlap;
        q.shape = RecordedShape::Of(backend_->probeShape);
        q.from = probe.getWorldTransform();
        q.answer = std::uint32_t(out.size());
        Record(q, filter);
    }
    return out;
}

std::optional<RaycastHit> PhysicsWorld::Sweep(const btConvexShape& shape, const Vector3& from,
                                              const Quaternion& rotation, const Vector3& direction,
                                              float maxDistance, const QueryFilter& filter) {
    if (colliders_.empty() || !(glm::length(direction) > 1e-8f) || !(maxDistance > 0))
        return std::nullopt;
    SyncRecent();
    Vector3 dir = glm::normalize(direction);
    float length = std::min(maxDistance, Reach(from));
    btQuaternion r = ToBt(rotation);
    btTransform a(r, ToBt(from)), b(r, ToBt(from + dir * length));
    SweepCallback cb(*this, filter, ToBt(dir));
    ++queries_.sweeps;
    btVector3 lo0, hi0, lo1, hi1;
    shape.getAabb(a, lo0, hi0);
    shape.getAabb(b, lo1, hi1);
    bool sparse = ForEachSparse(filter, Lowest(lo0, lo1), Highest(hi0, hi1), [&](btCollisionObject* o) {
        if (cb.needsCollision(o->getBroadphaseHandle()))
            btCollisionWorld::objectQuerySingle(&shape, a, b, o, o->getCollisionShape(),
                                                o->getWorldTransform(), cb, 0);
    });
    if (!sparse) backend_->world.convexSweepTest(&shape, a, b, cb, 0);
    std::optional<RaycastHit> hit;
    if (cb.best.object) hit = HitOf(cb.best, dir, length);
    if (recorder_) [[unlikely]] {
        RecordedQuery q = Cast(RecordedQuery::Kind::Sweep, a, dir, length, hit);
        q.shape = RecordedShape::Of(shape);
        Record(q, filter);
    }
    return hit;
}

}  // namespace arena
