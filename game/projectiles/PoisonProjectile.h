#pragma once
// PoisonProjectile: a boss's poison spit. It flies straight in world space; each time it touches
// the ground (layer 11, whatever its target layers say) it leaves a pool (Boss_Poison) a little
// below, and the first touch gives it DestroyTime more seconds before it is gone. It counts down
// the lifetime it was given like any shot, and one without a limit is still removed after
// kSafetySeconds, so a spit that never meets the ground does not fly for ever.

#include "game/projectiles/Projectile.h"

namespace arena::game {

/// A straight spit that leaves poison pools where it touches the ground.
class PoisonProjectile : public Projectile {
public:
    /// The layer the spit leaves pools on.
    static constexpr int kGroundLayer = 11;
    /// How far below the spit a pool is left, world units.
    static constexpr float kPoolDepth = 0.25f;
    /// Game seconds after which a spit without a lifetime is removed.
    static constexpr float kSafetySeconds = 10;

    /// The pool template.
    Ref<GameObject> Boss_Poison;
    /// Game seconds from the first ground touch to the spit's removal, 0 and up.
    float DestroyTime = 0.5f;

    template <class V>
    void Reflect(V& v) {
        Projectile::Reflect(v);
        v.Field("Boss_Poison", Boss_Poison);
        v.Field("DestroyTime", DestroyTime).Range(0, 3600);
    }

    void DestroyMeCountdown() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    /// Straight on in world space, passing through everything.
    void Movement() override;

private:
    float flown_ = 0;
    bool removalScheduled_ = false;
};

}  // namespace arena::game
