#pragma once
// IceSpearProjectile2: the ice spear that freezes. A figure it hits (and that is not frozen
// already) stands Frozen and glows icy for _frozenTime seconds, then takes 1 point of damage,
// loses the glow and gets back the condition it had before; a figure that died or changed
// condition meanwhile keeps that, and a dead one takes no damage. The freeze runs on the figure.

#include "game/projectiles/IceSpearProjectile.h"

namespace arena::game {

class Character;
class CharacterHealth;
class ModelMaterialHandler;

/// The ice spear that freezes what it hits.
class IceSpearProjectile2 : public IceSpearProjectile {
public:
    /// Damage the thaw deals, whole points.
    static constexpr int kThawDamage = 1;

    /// How long a hit figure stays frozen, whole game seconds, 0 and up.
    int _frozenTime = 3;

    template <class V>
    void Reflect(V& v) {
        IceSpearProjectile::Reflect(v);
        v.Field("_frozenTime", _frozenTime).Range(0, 3600);
    }

protected:
    void OnEnter(Collider& other) override;

private:
    static Routine Freeze(Ref<Character> figure, Ref<CharacterHealth> health,
                          Ref<ModelMaterialHandler> model, Color glow, float seconds,
                          DamageSource source);
};

}  // namespace arena::game
