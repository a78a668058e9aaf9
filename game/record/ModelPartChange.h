#pragma once
// ModelPartChange: binds one catalogue weapon's two templates, the model shown in the menu and
// the playable weapon object, and keeps the class-wide RealWeapon, the weapon template the next
// run starts with. It also swaps the weapon in the player's hand during a run.

#include "engine/core/Core.h"

namespace arena::game {

/// A catalogue weapon's templates and the weapon exchange under the player's weapon holder.
class ModelPartChange : public Component {
public:
    /// The playable weapon template the next run starts with; empty until one is chosen.
    static inline ClassWide<Ref<GameObject>> RealWeapon;

    /// The weapon's display model template (menu).
    Ref<GameObject> WeaponModel;
    /// The playable weapon template.
    Ref<GameObject> WeaponType;
    /// Its world rotation is given to the display model.
    Ref<GameObject> WeaponRotation;
    /// The display model hangs under it.
    Ref<GameObject> WeaponPosition;

    template <class V>
    void Reflect(V& v) {
        v.Field("WeaponModel", WeaponModel);
        v.Field("WeaponType", WeaponType);
        v.Field("WeaponRotation", WeaponRotation);
        v.Field("WeaponPosition", WeaponPosition);
        v.Op("ChangeWeapon", &ModelPartChange::ChangeWeapon);
    }

    /// Replaces the player's held weapon by a copy of WeaponType, placed by the template's local
    /// position and rotation.
    void ChangeWeapon();
};

}  // namespace arena::game
