#pragma once
// OysterBorn: puts an oyster on the island. On its first frame it spawns a copy of its oyster
// template's object at OysterPoint, turned as the template is.

#include "engine/core/Core.h"
#include "game/weapons/CharacterOysterWeapon.h"

namespace arena::game {

/// Spawns one oyster at a point on its first frame.
class OysterBorn : public Component {
public:
    /// Where the oyster appears.
    Ref<GameObject> OysterPoint;
    /// The oyster template, by its weapon; its whole object is copied.
    Ref<CharacterOysterWeapon> Oyster;

    template <class V>
    void Reflect(V& v) {
        v.Field("OysterPoint", OysterPoint);
        v.Field("Oyster", Oyster);
    }

    void Start() override;
};

}  // namespace arena::game
