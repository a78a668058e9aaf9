#pragma once
// Take: a control of the equipment panel that puts its weapon into the player's hand, in place
// of the weapon held.

#include "engine/core/Core.h"
#include "game/characters/Character.h"

namespace arena::game {

/// Hands the player one weapon.
class Take : public Component {
public:
    /// The weapon template handed over.
    Ref<GameObject> weapon;
    /// The player figure, found when the control starts (or when first used).
    Ref<Character> curplayer;

    template <class V>
    void Reflect(V& v) {
        v.Field("weapon", weapon);
        v.State("curplayer", curplayer);
        v.Op("changeweapon", &Take::changeweapon);
    }

    void Start() override;
    void changeweapon();
};

}  // namespace arena::game
