#pragma once
// ExplosionEffect: the blast a bomb leaves. It stands where it was spawned; on its first frame it
// knocks the camera (its ImpulseSource) and from then on damages, once per collider, everything
// on its target layers that enters its trigger volume during the first stopDamageTime seconds,
// and throws the physics bodies among them away from its centre. It is removed _destroyTime
// after it appeared (the visuals play on after the damage window closes).

#include "engine/render/ImpulseSource.h"
#include "game/projectiles/Projectile.h"

namespace arena::game {

/// A blast volume: damage and an explosion push for what enters it in its first second.
class ExplosionEffect : public Projectile {
public:
    /// Strength of the push on a physics body, and the reach it falls off to nothing at.
    static constexpr float kForce = 1000, kRadius = 5;

    /// The camera knock on the same object, found at creation; optional.
    Ref<ImpulseSource> impulseSource;
    /// Game seconds the volume damages, 0 and up.
    float stopDamageTime = 1;
    /// The blast's trigger volume, found at creation.
    Ref<Collider> _collider;

    template <class V>
    void Reflect(V& v) {
        Projectile::Reflect(v);
        v.State("impulseSource", impulseSource);
        v.Field("stopDamageTime", stopDamageTime).Range(0, 3600);
        v.State("_collider", _collider);
    }

    void Initialization() override;
    void Start() override;
    /// The blast stands still: no flight, and its removal is scheduled.
    void Update() override {}
    void OnTriggerEnter(Collider& other) override;

private:
    Routine CloseDamageWindow();
};

}  // namespace arena::game
