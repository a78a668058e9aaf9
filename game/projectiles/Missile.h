#pragma once
// Missile: a homing shot flown by its own physics body. Every physics step it turns towards its
// target and flies on along its nose; at its first solid contact with a character tagged
// `targetTag` ("Enemy" for the player's missiles, "Player" for a boss's) it deals its damage,
// gives the figure's body a small shove and is gone. Walls and everything else it touches leave
// it as it was, and it flies on.
//
// The arena is flat and a figure's position is its feet, so the missile turns about the
// vertical only and flies level: steering straight at the feet would fly it into the ground in
// front of its target. A missile with no target, or whose target is removed, flies straight on.

#include "game/projectiles/Projectile.h"

namespace arena::game {

/// A steering shot moved by its body, ending at its first figure with the target tag.
class Missile : public Projectile {
public:
    /// Damage dealt to the enemy it strikes, whole points.
    int damage = 100;
    /// The transform it steers towards; none: it flies straight.
    Ref<Transform> MissileTarget;
    /// How hard it turns towards the target, radians per second per unit of misalignment.
    float turnSpeed = 3;
    /// Flight speed, world units per second, 0 and up.
    float missileFlySpeed = 30;
    /// Its own physics body, found on its first frame.
    Ref<Rigidbody> MissileRgb;
    /// Tag of the figures it strikes and locks onto.
    std::string targetTag = "Enemy";

    template <class V>
    void Reflect(V& v) {
        Projectile::Reflect(v);
        v.Field("damage", damage).Range(0, 1000000);
        v.Field("MissileTarget", MissileTarget);
        v.Field("turnSpeed", turnSpeed).Range(0, 1000);
        v.Field("missileFlySpeed", missileFlySpeed).Range(0, 10000);
        v.State("MissileRgb", MissileRgb);
        v.Field("targetTag", targetTag);
        v.Op("SetTarget", &Missile::SetTarget);
    }

    void Start() override;
    void FixedUpdate() override;
    /// Looks along `newDirection` with the flight visual's up as up.
    void SetDirection(Vector3 newDirection) override;
    /// The transform to follow.
    void SetTarget(Transform* followTarget);
    void OnCollisionEnter(const Collision& collision) override;

protected:
    /// The body flies it; the per-frame straight move does not.
    void Movement() override {}
};

}  // namespace arena::game
