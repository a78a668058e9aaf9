/*
 * Turns Bullet spheres, capsules and boxes into world-space Shape values and answers ray, sweep
 * and overlap questions about them. ShapeOf comes first; the queries read only the Shapes it fills
 * in and keep no state between calls. Sweeps and overlaps measure the distance between cores and
 * compare it with the sum of the two radii. Anything involving a box is moved into the box's
 * frame, solved there, and has its normal turned back to world space.
 */
#include "engine/physics/ExactShapes.h"

#include "engine/physics/ExactGeometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace arena::exact {

using namespace geometry;

namespace {

using Kind = Shape::Kind;

/// A box's core: the half extents its rounded edges are grown from.
btVector3 Core(const Shape& box) {
    // Growing this core by the radius gives the full size back: a half extent of 0.5 with a 0.04
    // margin leaves 0.46.
    return box.half - btVector3(box.radius, box.radius, box.radius);
}

btVector3 ToLocal(const Shape& box, const btVector3& p) {
    return box.pose.invXform(p);
}
btVector3 DirectionToLocal(const Shape& box, const btVector3& v) {
    return box.pose.getBasis().transpose() * v;
}

/// The gap between the cores of a round shape and any primitive (normal towards the round one).
Gap CoreGap(const Shape& round, const Shape& other, btScalar reach) {
    // A sphere has a == b, so it passes here as a segment of no length and one call serves every
    // pair of round shapes. Callers rule out kind None beforehand.
    if (other.kind != Kind::Box) return SegmentSegment(round.a, round.b, other.a, other.b);
    const btVector3 a = ToLocal(other, round.a), b = ToLocal(other, round.b);
    Gap g = round.kind == Kind::Sphere ? PointBox(a, Core(other))
                                       : SegmentBox(a, b, Core(other), reach);
    // The pose only rotates and shifts, so the distance holds in world space as it is and just the
    // normal needs turning.
    g.normal = other.pose.getBasis() * g.normal;
    return g;
}

/// The ray-like part of a sweep: the mover's core moving along u against the target's core
/// grown by r.
Entry CoreCast(const Shape& mover, const btVector3& u, btScalar len, const Shape& target,
               btScalar r) {
    const bool point = mover.kind == Kind::Sphere;
    switch (target.kind) {
        case Kind::Sphere:
            // A capsule moving along u meets a resting sphere just when the sphere's centre,
            // moving along -u, meets the resting capsule, so t is the same. That normal points
            // from the mover to the target, hence the flip.
            return point ? RaySphere(mover.a, u, len, target.a, r)
                         : RayCapsule(target.a, -u, len, mover.a, mover.b, r).Flipped();
        case Kind::Capsule:
            return point ? RayCapsule(mover.a, u, len, target.a, target.b, r)
                         : MovingSegment(mover.a, mover.b, u, len, target.a, target.b, r);
        case Kind::Box: {
            const btVector3 a = ToLocal(target, mover.a), lu = DirectionToLocal(target, u);
            Entry e = point ? RayRoundedBox(a, lu, len, Core(target), r)
                            : MovingSegmentBox(a, ToLocal(target, mover.b), lu, len,
                                               Core(target), r);
            e.n = target.pose.getBasis() * e.n;
            return e;
        }
        default:
            return Entry::Miss();
    }
}

/// Where a round shape at rest touches along `normal` (pointing at it): on the surface facing
/// the other shape, the middle of its core's nearest part when a whole side faces it.
btVector3 ContactPoint(const Shape& round, const btVector3& offset, const btVector3& normal) {
    // The normal points at the mover, so the core end with the smaller projection is the one
    // nearer the target. The tie tolerance grows with the coordinates: projections near 10 count
    // as equal within about 0.002, which keeps rounding from picking an end of a capsule lying
    // flat.
    const btScalar da = round.a.dot(normal), db = round.b.dot(normal);
    const btScalar tie = 1e-4f * (1 + std::abs(da) + std::abs(db));
    const btVector3 core = std::abs(da - db) <= tie ? round.a.lerp(round.b, 0.5f)
                           : da < db               ? round.a
                                                   : round.b;
    return core + offset - normal * round.radius;
}

}  // namespace

Shape ShapeOf(const btCollisionShape& shape, const btTransform& pose) {
    Shape s;
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            s.kind = Kind::Sphere;
            // Both ends are set so that the segment routines can take a sphere as a capsule of no
            // length.
            s.a = s.b = pose.getOrigin();
            s.radius = static_cast<const btSphereShape&>(shape).getRadius();
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& c = static_cast<const btCapsuleShape&>(shape);
            btVector3 half(0, 0, 0);
            // Bullet's half height leaves out the caps, so this reaches exactly to the centre of
            // an end sphere.
            half[c.getUpAxis()] = c.getHalfHeight();
            s.kind = Kind::Capsule;
            s.a = pose(-half);
            s.b = pose(half);
            s.radius = c.getRadius();
            break;
        }
        case BOX_SHAPE_PROXYTYPE: {
            const auto& b = static_cast<const btBoxShape&>(shape);
            s.kind = Kind::Box;
            s.pose = pose;
            s.half = b.getHalfExtentsWithMargin();
            s.radius = b.getMargin();
            break;
        }
        // The kind stays None, which makes Ray and Sweep return nothing and Overlap return false.
        default:
            break;
    }
    return s;
}

std::optional<Hit> Ray(const Shape& target, const btVector3& origin, const btVector3& direction,
                       btScalar length) {
    Entry e;
    if (target.kind == Kind::Box) {
        // Takes the full half extents rather than Core, since rays see sharp edges.
        e = RayBox(ToLocal(target, origin), DirectionToLocal(target, direction), length,
                   target.half);
        e.n = target.pose.getBasis() * e.n;
    } else if (target.round()) {
        e = RayCapsule(origin, direction, length, target.a, target.b, target.radius);
    }
    // Drops a start inside the shape as well as a miss.
    if (!e.hit()) return std::nullopt;
    return Hit{e.t, e.n, origin + direction * e.t};
}

std::optional<Hit> Sweep(const Shape& mover, const btVector3& direction, btScalar length,
                         const Shape& target) {
    if (!mover.round() || !target.primitive()) return std::nullopt;
    const btScalar r = mover.radius + target.radius;
    // The gap need only be exact up to the contact threshold, because beyond it the cast decides.
    const Gap start = CoreGap(mover, target, r + kContactSlop);
    Entry e;
    // The cast requires a start farther apart than its radius, which this test ensures. With radii
    // 0.5 and 0.3, cores 0.8005 apart are already in contact, while at 0.9 the cast runs with
    // 0.801.
    if (start.distance - r > kContactSlop)
        e = CoreCast(mover, direction, length, target, r + kContactSlop);
    if (start.distance - r <= kContactSlop || e.inside()) {
        // In contact already: a hit at once, unless the move goes along or away from it.
        const btVector3 n = start.normal.length2() > 0 ? start.normal : -direction;
        // The product is negative only when the move closes in: going down 2 onto an upward normal
        // gives -2 and hits, while sliding sideways gives 0 and does not. A length of zero never
        // hits here.
        if (direction.dot(n) * length >= -SIMD_EPSILON) return std::nullopt;
        e = Entry::At(0, n);
    }
    if (!e.hit()) return std::nullopt;
    return Hit{e.t, e.n, ContactPoint(mover, direction * e.t, e.n)};
}

bool Overlaps(const Shape& a, const Shape& b) {
    return a.primitive() && b.primitive() && (a.round() || b.round());
}

bool Overlap(const Shape& a, const Shape& b) {
    if (!Overlaps(a, b)) return false;
    const btScalar r = a.radius + b.radius;
    // CoreGap wants the round shape first. Swapping the pair only turns the normal, which is not
    // used here.
    const Gap g = a.round() ? CoreGap(a, b, r) : CoreGap(b, a, r);
    return g.distance <= r;
}

}  // namespace arena::exact
