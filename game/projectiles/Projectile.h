#pragma once
// Projectile: the root of every bullet and area effect. A weapon sets it up (damage, direction,
// lifetime) before activating it; it then flies straight at constant speed, counts down its
// lifetime, and the first collider on its target layers that it meets takes the damage and the
// push, gets an impact effect, and ends the projectile.
//
// The flight keeps its own position and moves the Transform every frame, sweeping its volume
// from the last position to the new one: a fast bullet can cross an enemy between two physics
// steps and still hit it. Trigger entry still counts for what walks into a standing projectile.

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/DamageSource.h"

namespace arena::game {

class CharacterMovement;

/// A straight-flying, self-removing shot that damages and pushes the first target it meets.
class Projectile : public Component {
public:
    /// A lifetime of exactly this never runs out.
    static constexpr float kUnlimited = -1;
    /// Game seconds an impact effect stays.
    static constexpr float kImpactEffectSeconds = 2.5f;
    /// Sweep radius when the projectile has no sphere collider, world units.
    static constexpr float kDefaultRadius = 0.1f;

    /// Layers whose colliders count as hits; others pass through.
    LayerMask targetLayerMask;
    /// Speed factor, world units per second for a direction of length 1, 0 and up.
    float speed = 5;
    /// Flight direction (not normalised: its length scales the speed); also the push direction.
    Vector3 direction{0};
    /// Force of the push along direction given to a hit character, 0 and up.
    float knockBack = 0;
    /// Force of the upward push given to a hit character, 0 and up.
    float knockUp = 0;
    /// Flight visual (a child); the base class does not use it.
    Ref<GameObject> projectileEffect;
    /// Template of the effect left where the projectile hits; optional.
    Ref<GameObject> impactEffect;
    /// Damage per hit, whole points.
    int _damage = 0;
    /// Remaining lifetime, game seconds; exactly -1 is unlimited.
    float _destroyTime = 2.5f;
    /// Displacement of the current frame, world units.
    Vector3 _movement{0};
    /// Who fired it and with what, given by the weapon with the damage; what it spawns keeps it.
    DamageSource source;

    template <class V>
    void Reflect(V& v) {
        v.Field("targetLayerMask", targetLayerMask);
        v.Field("speed", speed).Range(0, 10000);
        v.State("direction", direction);
        v.Field("knockBack", knockBack).Range(0, 100000);
        v.Field("knockUp", knockUp).Range(0, 100000);
        v.Field("projectileEffect", projectileEffect);
        v.Field("impactEffect", impactEffect);
        v.State("_damage", _damage);
        v.State("_destroyTime", _destroyTime);
        v.State("_movement", _movement);
        v.Op("SetDamage", &Projectile::SetDamage);
        v.Op("SetDirection", &Projectile::SetDirection);
        v.Op("SetDestroyMeTime", &Projectile::SetDestroyMeTime);
    }

    void Awake() override { Initialization(); }
    void Update() override;
    virtual void Initialization();
    virtual void Movement();
    virtual void DestroyMeCountdown();
    virtual void SetDestroyMeTime(float time);
    virtual void SetDirection(Vector3 newDirection);
    virtual void SetDamage(int damage);
    /// The hit handler: a collider that met the projectile's volume.
    void OnTriggerEnter(Collider& other) override;

    /// The projectile has hit or run out and is going away.
    bool spent() const { return spent_; }

protected:
    /// Ends the projectile now: no further hits, removal at the end of the frame.
    void Remove();
    void SpawnImpactEffect();
    /// Moves by `motion`, taking the first target met on the way; false when a hit ended it.
    bool Fly(const Vector3& motion);
    /// Radius of the volume the flight sweeps: the sphere collider's (switched on or not) at the
    /// object's scale when first asked, else kDefaultRadius.
    float Radius() const;
    /// The push on a hit figure's mover (none: nothing): along `direction` with knockBack, then
    /// up with knockUp.
    void Push(CharacterMovement* mover) const;

    Ref<Rigidbody> _rigidbody;

private:
    bool HitAtStart();

    Vector3 position_{0};
    mutable float radius_ = -1;  ///< not yet measured
    bool started_ = false;
    bool spent_ = false;
};

}  // namespace arena::game
