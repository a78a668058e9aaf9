#pragma once
// Exact tests of the primitive shapes, worked out in closed form: ray casts, sweeps and overlaps
// of spheres, capsules and boxes. They answer what Bullet's iterative convex solver answers, to
// rounding, at a fraction of its cost, and they take plain Bullet types, so anything holding
// Bullet objects can use them.
//
// The shapes are Bullet's own: a sphere is a point grown by its radius, a capsule a segment
// grown by its radius, and a box, in sweeps and overlaps, its core (the half extents less
// Bullet's collision margin) grown by that margin, so its edges and corners are rounded by the
// margin (at most 4 cm, a tenth of its thinnest half size). Rays see a box with sharp edges.
//
// Sweeps follow Bullet's convex casts: a shape that starts within 1 mm of another hits it at
// once when it moves towards it (and not when it moves along or away from it); otherwise the
// hit is where the two first touch.

#include <LinearMath/btTransform.h>

#include <cstdint>
#include <optional>

class btCollisionShape;

namespace arena::exact {

/// A collider's shape in world space, when it is a sphere, a capsule or a box.
struct Shape {
    enum class Kind : std::uint8_t { None, Sphere, Capsule, Box };
    Kind kind = Kind::None;
    /// Sphere: the centre is `a`; capsule: the centres of its end spheres are `a` and `b`.
    btVector3 a{0, 0, 0}, b{0, 0, 0};
    /// Sphere and capsule: the radius; box: the margin its edges are rounded by.
    btScalar radius = 0;
    /// Box: its pose and its half extents (with sharp edges).
    btTransform pose = btTransform::getIdentity();
    btVector3 half{0, 0, 0};

    bool primitive() const { return kind != Kind::None; }
    /// Whether the shape is a point or a segment grown by its radius (sphere or capsule).
    bool round() const { return kind == Kind::Sphere || kind == Kind::Capsule; }
};

/// `shape` at `pose` as an exact shape, or kind None for shapes these tests do not cover.
Shape ShapeOf(const btCollisionShape& shape, const btTransform& pose);

/// Where a ray or sweep meets a shape: the distance along its (unit) direction, the surface
/// normal there, pointing back at the ray or the swept shape, and the point on the surface.
struct Hit {
    btScalar distance = 0;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
};

/// The first point of `target` on the ray from `origin` along the unit `direction`, up to
/// `length`. A ray that starts inside the shape does not hit it.
std::optional<Hit> Ray(const Shape& target, const btVector3& origin, const btVector3& direction,
                       btScalar length);

/// Where `mover` (a sphere or a capsule), swept along the unit `direction` up to `length`,
/// first touches `target`; `point` lies on the target.
std::optional<Hit> Sweep(const Shape& mover, const btVector3& direction, btScalar length,
                         const Shape& target);

/// Whether Overlap answers for this pair (every pair but box against box).
bool Overlaps(const Shape& a, const Shape& b);
/// Whether the two shapes touch or overlap.
bool Overlap(const Shape& a, const Shape& b);

/// Within this distance a sweep counts as starting in contact, world units.
inline constexpr btScalar kContactSlop = 0.001f;

}  // namespace arena::exact
