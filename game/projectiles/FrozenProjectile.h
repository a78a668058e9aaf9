#pragma once
// FrozenProjectile: the bullet of the freezing-bullet upgrade. It damages the first target it
// meets and freezes it for frozenTime seconds (no push, no impact effect), then goes away. Only
// a figure acting freely is frozen (see CanFreeze); the freeze runs on the figure, which glows
// icy meanwhile (through its model's material handler, when it has one).

#include "game/projectiles/Projectile.h"

namespace arena::game {

class Character;
class ModelMaterialHandler;

/// A bullet that damages and freezes; its freeze time is set per shot by the upgrade.
class FrozenProjectile : public Projectile {
public:
    /// How long a hit figure stays Frozen, game seconds, 0 and up (0: a single frame).
    float frozenTime = 0;
    /// Emission colour a frozen figure glows in, RGBA in [0, 1].
    Color color{0.3f, 0.65f, 1, 1};

    template <class V>
    void Reflect(V& v) {
        Projectile::Reflect(v);
        v.Field("frozenTime", frozenTime).Range(0, 3600);
        v.Field("color", color);
        v.Op("SetFrozenTime", &FrozenProjectile::SetFrozenTime);
    }

    void SetFrozenTime(float time) { frozenTime = time; }
    void OnTriggerEnter(Collider& other) override;

private:
    static Routine Freeze(Ref<Character> figure, Ref<ModelMaterialHandler> model, Color glow,
                          float seconds);
};

}  // namespace arena::game
