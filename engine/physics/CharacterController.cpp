#include "engine/physics/CharacterController.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace arena {

/// One way of carrying out a move: where it ends and what it touched.
struct CharacterController::Attempt {
    Vector3 end{0};
    unsigned flags = kCollidedNone;
    Vector3 groundNormal{0};
};

std::unique_ptr<btCollisionShape> CharacterController::BuildShape() const {
    return MakeCapsuleShape(radius, height);
}

ShapeKey CharacterController::Key() const {
    return {radius, height, 0, 0, 0, 0, 0, 0};
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!body() || !isActiveAndEnabled()) return kCollidedNone;
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
        Log::Warning("{}: Move ignored, the motion is not a finite value", gameObject().Path());
        return kCollidedNone;
    }
    if (glm::length(motion) < minMoveDistance) return flags_;
    PhysicsWorld::Of(World::Current()).SyncOne(*this);
    const Vector3 start = worldCenter();
    near_ = &Neighbours(start, motion);
    Attempt a = Try(start, motion, stepOffset);
    // A step that lands on a slope too steep to stand on is not a step: walk it unlifted.
    float cosLimit = std::cos(slopeLimit * math::kDeg2Rad);
    if (stepOffset > 0 && a.end.y > start.y + 1e-4f && (a.flags & kCollidedBelow) &&
        a.groundNormal.y < cosLimit)
        a = Try(start, motion, 0);
    near_ = nullptr;
    grounded_ = (a.flags & kCollidedBelow) && a.groundNormal.y >= cosLimit - 1e-4f;
    flags_ = CollisionFlags(a.flags);
    float dt = Time::DeltaTime();
    velocity_ = dt > 0 ? (a.end - start) / dt : Vector3(0);
    Place(a.end);
    return flags_;
}

CharacterController::Attempt CharacterController::Try(const Vector3& from, const Vector3& motion,
                                                      float lift) const {
    Attempt a;
    Vector3 flat(motion.x, 0, motion.z);
    Vector3 p = from;
    float lifted = 0;
    if (lift > 0 && glm::length(flat) > 1e-6f) {
        p = Lift(p, lift, a.flags);
        lifted = p.y - from.y;
        a.flags &= ~unsigned(kCollidedAbove);  // bumping the head while stepping is no hit
    }
    if (motion.y > 0) p = Lift(p, motion.y, a.flags);
    p = SlideHorizontal(p, flat, a.flags);
    a.end = Settle(p, lifted + std::max(0.0f, -motion.y), a.flags, a.groundNormal);
    return a;
}

const QueryNeighbours& CharacterController::Neighbours(const Vector3& start,
                                                       const Vector3& motion) const {
    // Solid colliders on the layers this one's layer meets, never itself, within reach of every
    // cast the move may make: lifted by the step and any rise, slid as far as the move is long,
    // settled by the step and any fall, and the ray under the axis at the end.
    ColliderBody& self = *body();
    QueryFilter filter{self.world.LayersMeeting(gameObject().layer),
                       QueryTriggerInteraction::Ignore, self.object.get()};
    const float across = radius + glm::length(Vector3(motion.x, 0, motion.z)) + skinWidth;
    const float up = stepOffset + std::max(0.0f, motion.y) + skinWidth;
    const float down = stepOffset + std::max(0.0f, -motion.y) + 4 * skinWidth;
    const float room = 0.01f;  // rounding of the casts' own boxes
    const Vector3 lo(-across, -height * 0.5f - down, -across),
        hi(across, height * 0.5f + up, across);
    return self.world.Gather(start + lo - room, start + hi + room, filter);
}

std::optional<RaycastHit> CharacterController::Cast(const Vector3& from, const Vector3& dir,
                                                    float length) const {
    auto& shape = static_cast<const btConvexShape&>(*body()->shape);
    return body()->world.SweepAmong(shape, from, math::Identity(), dir, length, *near_);
}

Vector3 CharacterController::Lift(Vector3 from, float up, unsigned& flags) const {
    auto hit = Cast(from, math::kUp, up + skinWidth);
    if (!hit) return from + Vector3(0, up, 0);
    flags |= kCollidedAbove;
    return from + Vector3(0, std::clamp(hit->distance - skinWidth, 0.0f, up), 0);
}

Vector3 CharacterController::SlideHorizontal(Vector3 from, Vector3 motion, unsigned& flags) const {
    for (int i = 0; i < 4 && glm::length(motion) > 1e-6f; ++i) {
        float length = glm::length(motion);
        Vector3 dir = motion / length;
        auto hit = Cast(from, dir, length + skinWidth);
        if (!hit) return from + motion;
        flags |= kCollidedSides;
        Vector3 n(hit->normal.x, 0, hit->normal.z);
        float travel = std::clamp(hit->distance - skinWidth, 0.0f, length);
        from += dir * travel;
        if (glm::length(n) < 1e-4f) break;  // a floor or ceiling edge: nothing to slide along
        n = glm::normalize(n);
        // What is left of the move, along the wall.
        Vector3 rest = dir * (length - travel);
        motion = rest - n * glm::dot(rest, n);
    }
    return from;
}

Vector3 CharacterController::Settle(Vector3 from, float down, unsigned& flags,
                                    Vector3& groundNormal) const {
    // Probe a little further than asked so that standing on the floor reads as grounded.
    auto hit = Cast(from, -math::kUp, down + 2 * skinWidth);
    if (!hit) return from - Vector3(0, down, 0);
    flags |= kCollidedBelow;
    Vector3 end = from - Vector3(0, std::clamp(hit->distance - skinWidth, 0.0f, down), 0);
    // The round bottom meets a ledge's edge at a slant; the slope that counts is the one
    // under the capsule's axis, when there is one close below.
    auto under = body()->world.RaycastAmong(end, -math::kUp, height * 0.5f + 4 * skinWidth, *near_);
    groundNormal = under ? under->normal : hit->normal;
    return end;
}

void CharacterController::Place(const Vector3& capsuleCentre) {
    transform().SetPosition(capsuleCentre - center);
    PhysicsWorld::Of(World::Current()).SyncOne(*this);
}

}  // namespace arena
