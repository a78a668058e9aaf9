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
    Attempt a = Try(start, motion, stepOffset);
    // A step that lands on a slope too steep to stand on is not a step: walk it unlifted.
    float cosLimit = std::cos(slopeLimit * math::kDeg2Rad);
    if (stepOffset > 0 && a.end.y > start.y + 1e-4f && (a.flags & kCollidedBelow) &&
        a.groundNormal.y < cosLimit)
        a = Try(start, motion, 0);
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

QueryFilter CharacterController::Filter() const {
    // Solid colliders on the layers this one's layer meets, never itself.
    QueryFilter filter{LayerMask(0), QueryTriggerInteraction::Ignore, body()->object.get()};
    for (int l = 0; l < 32; ++l)
        if (body()->world.LayersCollide(gameObject().layer, l)) filter.mask.value |= 1u << l;
    return filter;
}

std::optional<RaycastHit> CharacterController::Cast(const Vector3& from, const Vector3& dir,
                                                    float length) const {
    auto& shape = static_cast<const btConvexShape&>(*body()->shape);
    return body()->world.Sweep(shape, from, math::Identity(), dir, length, Filter());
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
    auto under = body()->world.Raycast(end, -math::kUp, height * 0.5f + 4 * skinWidth, Filter());
    groundNormal = under ? under->normal : hit->normal;
    return end;
}

void CharacterController::Place(const Vector3& capsuleCentre) {
    transform().SetPosition(capsuleCentre - center);
    PhysicsWorld::Of(World::Current()).SyncOne(*this);
}

}  // namespace arena
