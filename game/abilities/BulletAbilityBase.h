#pragma once
// BulletAbilityBase: an ability that changes what a weapon fires. Reaching a level may give the
// figure's weapon the ability's own projectile, and from then on the weapon hands every
// projectile it makes to SetupBulletAbility before activating it.

#include "engine/core/Ref.h"
#include "game/abilities/AbilityBase.h"

namespace arena {
class GameObject;
}

namespace arena::game {

class Projectile;

/// An ability with a projectile template, applied to every projectile its weapon makes.
class BulletAbilityBase : public AbilityBase {
public:
    /// The ability's projectile template; its root carries a Projectile.
    Ref<GameObject> bulletPrefab;

    template <class V>
    void Reflect(V& v) {
        AbilityBase::Reflect(v);
        v.Field("bulletPrefab", bulletPrefab);
    }

    /// Adjusts `projectile`, just set up by a weapon of `character`, before it is activated.
    virtual void SetupBulletAbility(Character* character, Projectile* projectile) = 0;
};

}  // namespace arena::game
