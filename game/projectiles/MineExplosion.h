#pragma once
// MineExplosion: the sticky mine. It flies straight until a collider on its target layers enters
// it; there it sticks (MineAnchor) and three seconds later explodes, its blast lying flat. Once
// stuck it neither flies on nor runs out of lifetime: the fuse decides. Colliders off its
// target layers pass through, and a stuck mine ignores further contacts.

#include "game/projectiles/MineAnchor.h"
#include "game/projectiles/Projectile.h"

namespace arena::game {

/// A straight shot that sticks to its first target and explodes 3 s later.
class MineExplosion : public Projectile {
public:
    /// Game seconds from sticking to the blast.
    static constexpr float kFuseSeconds = 3;

    /// The explosion template; its Projectile takes the mine's damage.
    Ref<GameObject> Explosion;

    template <class V>
    void Reflect(V& v) {
        Projectile::Reflect(v);
        v.Field("Explosion", Explosion);
    }

    /// Flight and lifetime until stuck.
    void Update() override;
    /// Stuck to a figure: keeps its place on it.
    void LateUpdate() override { anchor_.Follow(transform()); }
    void OnTriggerEnter(Collider& other) override;

    bool stuck() const { return anchor_.stuck(); }

private:
    Routine Fuse();

    MineAnchor anchor_;
};

}  // namespace arena::game
