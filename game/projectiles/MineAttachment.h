#pragma once
// MineAttachment: a sticky mine left by a bouncing mine shot. explosion(other) sticks it to the
// touched collider (MineAnchor) and three seconds later it explodes for `damage`, its blast
// lying flat, and is gone.

#include "game/projectiles/MineAnchor.h"

namespace arena::game {

/// A mine fixed to what it was left on, exploding 3 s after its fuse starts.
class MineAttachment : public Component {
public:
    /// Game seconds from the fuse's start to the blast.
    static constexpr float kFuseSeconds = 3;

    /// The explosion template; its Projectile takes `damage`.
    Ref<GameObject> Explosion;
    /// Damage of the blast, whole points.
    int damage = 0;

    template <class V>
    void Reflect(V& v) {
        v.Field("Explosion", Explosion);
        v.Field("damage", damage).Range(0, 1000000);
    }

    /// Starts the fuse, stuck to `other`.
    void explosion(Collider& other);
    void LateUpdate() override { anchor_.Follow(transform()); }

private:
    Routine Fuse();

    MineAnchor anchor_;
};

}  // namespace arena::game
