// PhysicsWorld: ray casts, overlaps and sweeps.
//
// Each query looks through the world's LayerIndex: only the layers it asks for, only the
// colliders whose box touches its own, and those tested with the exact primitive tests, or by
// Bullet's narrow phase for shapes they do not cover (meshes). In the reference mode Bullet's
// broadphase and narrow phase answer everything instead, as they did before the index.

#include "engine/physics/PhysicsBackend.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryCallbacks.h"
#include "engine/physics/QueryRecorder.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace arena {
namespace {

// Needs a hit: callers check that the object is set before they come here. A normal that points
// along the cast is turned round, so a cast going down that gets (0,-1,0) reports (0,1,0).
RaycastHit HitOf(const query::Nearest& n, const Vector3& direction) {
    RaycastHit hit;
    hit.collider = &BodyOf(n.object)->owner;
    hit.distance = float(n.distance);
    Vector3 normal = glm::normalize(FromBt(n.normal));
    hit.normal = glm::dot(normal, direction) > 0 ? -normal : normal;
    hit.point = FromBt(n.point);
    return hit;
}

/// A ray or sweep for the recorder, with its answer.
RecordedQuery Cast(RecordedQuery::Kind kind, const btTransform& from, const Vector3& dir,
                   float length, const std::optional<RaycastHit>& hit) {
    RecordedQuery q;
    q.kind = kind;
    q.from = from;
    q.direction = ToBt(dir);
    q.length = length;
    // A miss is recorded as serial 0 with distance 0.
    q.answer = hit ? hit->collider->Id().serial : 0;
    q.distance = hit ? hit->distance : 0;
    return q;
}

// Moves all three coordinates by the same amount, so a box grows when its low corner gets a
// negative amount and its high corner a positive one.
btVector3 Grown(btVector3 v, btScalar by) {
    return v + btVector3(by, by, by);
}

}  // namespace

bool PhysicsWorld::Accepts(const btCollisionObject& object, const QueryFilter& filter) const {
    // Layer and trigger flag as the last sync gave them to Bullet, read from the Bullet object
    // itself: this runs for every candidate of every query.
    if (!object.getUserPointer() || &object == filter.skip) return false;
    // This flag is how a trigger is told from a solid here, so with Ignore a trigger is refused
    // whatever its layer.
    if ((object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) &&
        filter.triggers == QueryTriggerInteraction::Ignore)
        return false;
    // The user index holds the layer; Contains refuses an index outside 0 to 31.
    return filter.mask.Contains(object.getUserIndex());
}

float PhysicsWorld::Reach(const Vector3& origin) const {
    // An unlimited ray ends just past the farthest corner of everything there has been in the
    // world, which keeps Bullet's hit fractions precise.
    const auto& index = backend_->index;
    // On each axis the farther of the two bounds counts, so this works from inside or outside the
    // bounds. From the origin with bounds (-3,-4,0) to (1,2,0), far is (3,4,0) and the reach is 5
    // + 1 = 6.
    Vector3 far = glm::max(glm::abs(FromBt(index.boundsMin()) - origin),
                           glm::abs(FromBt(index.boundsMax()) - origin));
    return glm::length(far) + 1;
}

namespace {

/// Whether a query of `length` from `origin` ends short of the world's reach for certain (with
/// room for the rounding of the reach's square root), so the reach need not be worked out.
bool ShortOfReach(float length, const Vector3& origin, const btVector3& lo, const btVector3& hi) {
    // Written as a negation so that NaN, like infinity, goes the long way through Reach.
    if (!(length < 1e30f)) return false;
    // Reach is never below 1, so a length up to 1 cannot pass it. This also keeps length - 1
    // positive below, where squares stand in for the lengths themselves.
    if (length <= 1) return true;
    const Vector3 far = glm::max(glm::abs(FromBt(lo) - origin), glm::abs(FromBt(hi) - origin));
    // With far (3,4,0) the right side is just under 25. A length of 5 gives 16 and is short for
    // certain; a length of 6 gives 25, is not, and has its reach worked out.
    return (length - 1) * (length - 1) < glm::dot(far, far) * (1 - 1e-4f);
}

}  // namespace

// The shortcut changes the cost, not the answer: where it applies, the minimum below would give
// maxDistance too.
float PhysicsWorld::Length(float maxDistance, const Vector3& origin) const {
    const auto& index = backend_->index;
    if (ShortOfReach(maxDistance, origin, index.boundsMin(), index.boundsMax())) return maxDistance;
    return std::min(maxDistance, Reach(origin));
}

// ---- candidates -----------------------------------------------------------------------------

const QueryNeighbours& PhysicsWorld::Gather(const Vector3& lo, const Vector3& hi,
                                            const QueryFilter& filter) {
    // Colliders switched on since the last step take their present pose first, or the index would
    // be searched with the old one.
    SyncRecent();
    // The list is the world's own and is reused, so the returned reference holds this result until
    // the next Gather. Its bodies are plain pointers and must not be used after their collider is
    // removed.
    QueryNeighbours& near = gathered_;
    near.filter = filter;
    near.lo = lo;
    near.hi = hi;
    near.bodies.clear();
    const bool triggers = filter.triggers == QueryTriggerInteraction::Collide;
    backend_->index.Visit(filter.mask, true, triggers, ToBt(lo), ToBt(hi), [&](ColliderBody& b) {
        if (b.object.get() != filter.skip) near.bodies.push_back(&b);
    });
    return near;
}

// A box that sticks out of the gathered one on any side falls back to the index, so a list
// gathered too small costs time but loses no hits.
template <class F>
void PhysicsWorld::VisitCandidates(const QueryFilter& filter, const btVector3& lo,
                                   const btVector3& hi, const QueryNeighbours* near, F&& visit) {
    // The neighbours hold every candidate of a box inside theirs, in the index's own order.
    if (near && !reference_ && near->lo.x <= lo.x() && near->lo.y <= lo.y() &&
        near->lo.z <= lo.z() && hi.x() <= near->hi.x && hi.y() <= near->hi.y &&
        hi.z() <= near->hi.z) {
        // Layer, trigger choice and skipped object are not tested again, so the filter must be the
        // one the list was gathered with. RaycastAmong and SweepAmong keep to this by passing
        // near.filter.
        for (ColliderBody* b : near->bodies)
            if (BoxesTouch(lo, hi, b->lo, b->hi)) visit(*b);
        return;
    }
    const bool triggers = filter.triggers == QueryTriggerInteraction::Collide;
    backend_->index.Visit(filter.mask, true, triggers, lo, hi, visit);
}

// ---- rays -----------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction,
                                                float maxDistance, const QueryFilter& filter) {
    return CastRay(origin, direction, maxDistance, filter, nullptr);
}

std::optional<RaycastHit> PhysicsWorld::RaycastAmong(const Vector3& origin,
                                                     const Vector3& direction, float maxDistance,
                                                     const QueryNeighbours& near) {
    return CastRay(origin, direction, maxDistance, near.filter, &near);
}

std::optional<RaycastHit> PhysicsWorld::CastRay(const Vector3& origin, const Vector3& direction,
                                                float maxDistance, const QueryFilter& filter,
                                                const QueryNeighbours* near) {
    // The negated comparisons turn away NaN as well as zero. A direction this short could not be
    // normalised reliably.
    if (empty() || !(glm::length(direction) > 1e-8f) || !(maxDistance > 0)) return std::nullopt;
    SyncRecent();
    const Vector3 dir = glm::normalize(direction);
    // Must follow SyncRecent, because placing a recent collider can widen the bounds the reach is
    // measured from.
    const float length = Length(maxDistance, origin);
    ++queries_.rays;
    query::RayCallback cb(*this, filter, ToBt(origin), ToBt(dir), length);
    if (reference_)
        backend_->world.rayTest(cb.from, cb.from + cb.direction * length, cb);
    else
        RayThroughIndex(cb, near);
    std::optional<RaycastHit> hit;
    // Both routes above leave their nearest hit in cb.best; a null object there means nothing was
    // hit.
    if (cb.best.object) hit = HitOf(cb.best, dir);
    if (recorder_) [[unlikely]] {
        RecordedQuery q = Cast(RecordedQuery::Kind::Ray,
                               btTransform(btQuaternion::getIdentity(), cb.from), dir, length, hit);
        Record(q, filter);
    }
    return hit;
}

// The search box is the one around the segment and may be flat: from (0,5,0) straight down for 10
// it runs from (0,-5,0) to (0,5,0), with no width in x or z.
void PhysicsWorld::RayThroughIndex(query::RayCallback& cb, const QueryNeighbours* near) {
    const btVector3 to = cb.from + cb.direction * cb.length;
    btVector3 lo = cb.from, hi = cb.from;
    lo.setMin(to);
    hi.setMax(to);
    VisitCandidates(cb.filter, lo, hi, near, [&](ColliderBody& b) {
        btCollisionObject* o = b.object.get();
        // The index is given the mask and trigger choice but not the skipped object, so that is
        // tested here.
        if (o == cb.filter.skip) return;
        // Shapes without an exact form go to Bullet over the same segment and with the same
        // callback, so their hits compete with the exact ones in cb.best.
        if (!b.exact.primitive()) {
            const btTransform fromPose(btMatrix3x3::getIdentity(), cb.from);
            const btTransform toPose(btMatrix3x3::getIdentity(), to);
            return btCollisionWorld::rayTestSingle(fromPose, toPose, o, o->getCollisionShape(),
                                                   o->getWorldTransform(), cb);
        }
        if (auto h = exact::Ray(b.exact, cb.from, cb.direction, cb.length))
            cb.best.Offer(h->distance, o, h->normal, h->point);
    });
}

// ---- overlaps -------------------------------------------------------------------------------

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& centre, float radius,
                                                   const QueryFilter& filter) {
    // Unlike a cast, a radius of 0 is accepted and raised to 1e-4 below; a negative or NaN radius
    // finds nothing.
    if (empty() || !(radius >= 0)) return {};
    SyncRecent();
    // The probe and its sphere belong to the world and are set again by each call, so two overlap
    // queries on one world must not run at the same time.
    btCollisionObject& probe = backend_->probe;
    backend_->probeShape.setUnscaledRadius(std::max(radius, 1e-4f));
    probe.setCollisionShape(&backend_->probeShape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
    query::Found found;
    found.list.reserve(16);
    query::OverlapCallback cb(*this, filter, &probe, found);
    ++queries_.overlaps;
    if (reference_)
        backend_->world.contactTest(&probe, cb);
    else
        OverlapThroughIndex(cb);
    // Colliders are found in whatever order the search meets them; sorting gives callers the order
    // of creation.
    std::vector<Collider*> out = found.Sorted();
    if (recorder_) [[unlikely]] {
        RecordedQuery q;
        q.kind = RecordedQuery::Kind::Overlap;
        q.shape = RecordedShape::Of(backend_->probeShape);
        q.from = probe.getWorldTransform();
        // For an overlap the recorded answer is the number of colliders found, not a serial as for
        // rays and sweeps.
        q.answer = std::uint32_t(out.size());
        Record(q, filter);
    }
    return out;
}

void PhysicsWorld::OverlapThroughIndex(query::OverlapCallback& cb) {
    // Reads radius and centre back from the probe, so OverlapSphere has to set it up first and a
    // raised radius counts here too. Centre (1,0,0) with radius 2 searches from (-1,-2,-2) to
    // (3,2,2).
    const btScalar r = backend_->probeShape.getRadius();
    const btVector3 c = cb.probe->getWorldTransform().getOrigin();
    // Both end points are the centre: a sphere is a segment of no length, grown by its radius.
    const exact::Shape probe{exact::Shape::Kind::Sphere, c, c, r};
    const bool triggers = cb.filter.triggers == QueryTriggerInteraction::Collide;
    backend_->index.Visit(cb.filter.mask, true, triggers, Grown(c, -r), Grown(c, r),
                          [&](ColliderBody& b) {
                              btCollisionObject* o = b.object.get();
                              if (o == cb.filter.skip) return;
                              // Two names one letter apart: Overlaps tells whether the exact tests
                              // cover this pair of shapes, Overlap whether the two touch. A pair
                              // that is not covered goes to Bullet, which reports to the same
                              // callback.
                              if (!exact::Overlaps(probe, b.exact))
                                  return backend_->world.contactPairTest(&backend_->probe, o, cb);
                              if (exact::Overlap(probe, b.exact)) cb.found.Add(o);
                          });
}

// ---- sweeps ---------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::Sweep(const btConvexShape& shape, const Vector3& from,
                                              const Quaternion& rotation, const Vector3& direction,
                                              float maxDistance, const QueryFilter& filter) {
    // No exact mover is given, so CastShape derives one from the Bullet shape.
    return CastShape(shape, nullptr, from, rotation, direction, maxDistance, filter, nullptr);
}

std::optional<RaycastHit> PhysicsWorld::SweepSphere(const Vector3& origin, float radius,
                                                    const Vector3& direction, float maxDistance,
                                                    const QueryFilter& filter) {
    // The exact sphere made at once, and Bullet's (for the reference mode and meshes) the
    // world's own, given the radius: nothing built or looked up per cast.
    btSphereShape& shape = backend_->castShape;
    // The radius is used as it comes; Physics::SphereCast has already raised it to at least 1e-4.
    // The shape is shared by the world's sphere casts, so they must not run at the same time.
    shape.setUnscaledRadius(radius);
    exact::Shape mover;
    mover.kind = exact::Shape::Kind::Sphere;
    mover.a = mover.b = ToBt(origin);
    mover.radius = shape.getRadius();
    return CastShape(shape, &mover, origin, math::Identity(), direction, maxDistance, filter,
                     nullptr);
}

std::optional<RaycastHit> PhysicsWorld::SweepAmong(const btConvexShape& shape, const Vector3& from,
                                                   const Quaternion& rotation,
                                                   const Vector3& direction, float maxDistance,
                                                   const QueryNeighbours& near) {
    return CastShape(shape, nullptr, from, rotation, direction, maxDistance, near.filter, &near);
}

std::optional<RaycastHit> PhysicsWorld::CastShape(const btConvexShape& shape,
                                                  const exact::Shape* mover, const Vector3& from,
                                                  const Quaternion& rotation,
                                                  const Vector3& direction, float maxDistance,
                                                  const QueryFilter& filter,
                                                  const QueryNeighbours* near) {
    // Refuses the same input as CastRay, before anything is synced or counted.
    if (empty() || !(glm::length(direction) > 1e-8f) || !(maxDistance > 0)) return std::nullopt;
    SyncRecent();
    const Vector3 dir = glm::normalize(direction);
    const float length = Length(maxDistance, from);
    // Most casts are of upright shapes: their basis is the identity, without working it out.
    const btMatrix3x3 basis =
        rotation == math::Identity() ? btMatrix3x3::getIdentity() : btMatrix3x3(ToBt(rotation));
    // Start and end share one basis: the shape slides without turning, which the search box in
    // SweepThroughIndex relies on.
    const btTransform a(basis, ToBt(from)), b(basis, ToBt(from + dir * length));
    query::SweepCallback cb(*this, filter, ToBt(dir), length);
    ++queries_.sweeps;
    // A mover passed in must already stand at the start pose in world space, as SweepSphere's
    // does; otherwise it is made from the shape at pose a. Reference mode needs neither.
    if (reference_)
        backend_->world.convexSweepTest(&shape, a, b, cb, 0);
    else if (mover)
        SweepThroughIndex(shape, *mover, a, b, cb, near);
    else
        SweepThroughIndex(shape, exact::ShapeOf(shape, a), a, b, cb, near);
    std::optional<RaycastHit> hit;
    if (cb.best.object) hit = HitOf(cb.best, dir);
    if (recorder_) [[unlikely]] {
        RecordedQuery q = Cast(RecordedQuery::Kind::Sweep, a, dir, length, hit);
        q.shape = RecordedShape::Of(shape);
        Record(q, filter);
    }
    return hit;
}

void PhysicsWorld::SweepThroughIndex(const btConvexShape& shape, const exact::Shape& mover,
                                     const btTransform& a, const btTransform& b,
                                     query::SweepCallback& cb, const QueryNeighbours* near) {
    btVector3 lo, hi;
    if (mover.round()) {
        // A point or segment grown by its radius, from where it starts to where it ends.
        for (int i = 0; i < 3; ++i) {
            // A sphere at (0,1,0) with radius 0.5 moving along +X for 4 gives x from -0.5 to 4.5
            // and y from 0.5 to 1.5: the move stretches the box on the side it heads for.
            const btScalar move = cb.direction[i] * cb.length, r = mover.radius;
            lo[i] = std::min(mover.a[i], mover.b[i]) + std::min(move, btScalar(0)) - r;
            hi[i] = std::max(mover.a[i], mover.b[i]) + std::max(move, btScalar(0)) + r;
        }
    } else {
        // Other shapes take Bullet's boxes at both ends. As the shape does not turn, the box
        // around the two holds every pose in between.
        btVector3 lo1, hi1;
        shape.getAabb(a, lo, hi);
        shape.getAabb(b, lo1, hi1);
        lo.setMin(lo1);
        hi.setMax(hi1);
    }
    // The margin keeps a collider just outside the swept box from being dropped before the real
    // test sees it. A gathered list has to hold the widened box too, or the index is searched
    // instead.
    const btScalar slop = 2 * exact::kContactSlop;
    VisitCandidates(cb.filter, Grown(lo, -slop), Grown(hi, slop), near, [&](ColliderBody& t) {
        btCollisionObject* o = t.object.get();
        if (o == cb.filter.skip) return;
        // The exact sweep needs a round mover and a primitive target; any other pair goes to
        // Bullet with the same start, end and callback.
        if (!mover.round() || !t.exact.primitive())
            return btCollisionWorld::objectQuerySingle(&shape, a, b, o, o->getCollisionShape(),
                                                       o->getWorldTransform(), cb, 0);
        auto h = exact::Sweep(mover, cb.direction, cb.length, t.exact);
        // A surface the shape moves along or away from does not stop it.
        if (h && h->normal.dot(cb.direction) <= -1e-3f)
            cb.best.Offer(h->distance, o, h->normal, h->point);
    });
}

}  // namespace arena
