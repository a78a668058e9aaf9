#pragma once
// CharacterController: an upright capsule moved by Move(delta). It is a solid kinematic
// collider: it stops at walls and slides along them, climbs ledges up to stepOffset, walks
// slopes up to slopeLimit and tells whether it ended on the ground. The Transform moves at once,
// so later queries in the same frame see the new place. Rotation and scale do not turn or
// stretch the capsule.

#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

#include <optional>

namespace arena {

struct QueryNeighbours;

/// Which sides touched something during the last Move (bits).
enum CollisionFlags : unsigned {
    kCollidedNone = 0,
    kCollidedSides = 1,
    kCollidedAbove = 2,
    kCollidedBelow = 4
};

class CharacterController final : public Collider {
public:
    /// Capsule radius, world units, above 0.
    float radius = 0.5f;
    /// Full capsule height (ends included), world units, at least 2 × radius.
    float height = 2;
    /// Highest ledge the capsule steps onto, world units, 0 or more.
    float stepOffset = 0.3f;
    /// Steepest floor that counts as ground, degrees 0 to 90.
    float slopeLimit = 45;
    /// Gap kept between the capsule and what it touches, world units, small and above 0.
    float skinWidth = 0.02f;
    /// Moves shorter than this are ignored, world units.
    float minMoveDistance = 0;

    template <class V>
    void Reflect(V& v) {
        v.Field("center", center);
        v.Field("radius", radius).Range(0.001, 100);
        v.Field("height", height).Range(0, 200);
        v.Field("stepOffset", stepOffset).Range(0, 100);
        v.Field("slopeLimit", slopeLimit).Range(0, 90);
        v.Field("skinWidth", skinWidth).Range(0.0001, 1);
        v.Field("minMoveDistance", minMoveDistance).Range(0, 1);
    }

    /// Moves by `motion` (world units), sliding along what is in the way. Does nothing while
    /// the controller is disabled.
    CollisionFlags Move(const Vector3& motion);
    /// Whether the last Move ended standing on ground.
    bool isGrounded() const { return grounded_; }
    CollisionFlags collisionFlags() const { return flags_; }
    /// What the last Move achieved divided by the frame time, units per second.
    Vector3 velocity() const { return velocity_; }

    std::unique_ptr<btCollisionShape> BuildShape() const override;
    ShapeKey Key() const override;
    BodyKind Kind() const override { return BodyKind::Kinematic; }
    bool followsRotation() const override { return false; }

private:
    struct Attempt;
    Attempt Try(const Vector3& from, const Vector3& motion, float lift) const;
    /// Gathers what a move of `motion` from `start` may meet, for its casts to be asked among.
    const QueryNeighbours& Neighbours(const Vector3& start, const Vector3& motion) const;
    std::optional<RaycastHit> Cast(const Vector3& from, const Vector3& dir, float length) const;
    Vector3 SlideHorizontal(Vector3 from, Vector3 motion, unsigned& flags) const;
    Vector3 Settle(Vector3 from, float down, unsigned& flags, Vector3& groundNormal) const;
    Vector3 Lift(Vector3 from, float up, unsigned& flags) const;
    void Place(const Vector3& capsuleCentre);

    /// What the move under way may meet (null between moves).
    const QueryNeighbours* near_ = nullptr;
    bool grounded_ = false;
    CollisionFlags flags_ = kCollidedNone;
    Vector3 velocity_{0};
};

}  // namespace arena
