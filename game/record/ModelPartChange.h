#pragma once
// ModelPartChange: binds one catalogue weapon's two templates, the model shown in the menu and
// the playable weapon object, and keeps the class-wide RealWeapon, the weapon template the next
// run starts with. It also swaps the weapon in the player's hand during a run.

#include "engine/core/Core.h"
#include "game/record/GetItem.h"
#include "game/record/Item.h"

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
    /// The catalogue.
    Ref<Item> _item;
    /// The link naming this weapon's catalogue entry.
    Ref<GetItem> _getitem;

    template <class V>
    void Reflect(V& v) {
        v.Field("WeaponModel", WeaponModel);
        v.Field("WeaponType", WeaponType);
        v.Field("WeaponRotation", WeaponRotation);
        v.Field("WeaponPosition", WeaponPosition);
        v.Field("_item", _item);
        v.Field("_getitem", _getitem);
        v.Op("ChangeWeapon", &ModelPartChange::ChangeWeapon);
        v.Op("ChangeModelWeapon", &ModelPartChange::ChangeModelWeapon);
    }

    /// Replaces the player's held weapon by a copy of WeaponType, placed by the template's local
    /// position and rotation.
    void ChangeWeapon();
    /// Shows this weapon on the menu model and chooses it for the next run, if it is owned.
    void ChangeModelWeapon();
};

}  // namespace arena::game
