/*
 * Puts a catalogue weapon into the player's hand or onto the menu model. ChangeModelWeapon makes
 * all its checks before it removes anything, so a refused choice leaves the shown model and
 * RealWeapon as they were.
 */
#include "game/record/ModelPartChange.h"

#include "game/characters/Character.h"
#include "game/characters/RunLink.h"

namespace arena::game {

void ModelPartChange::ChangeWeapon() {
    if (Character* player = RunLink::Current().Player()) ExchangeWeapon(*player, WeaponType.Get());
}

void ModelPartChange::ChangeModelWeapon() {
    if (!_item || !_getitem) return;
    auto owned = _item->ItemState().TryGetValue(_getitem->Item_Name);
    if (!owned || *owned < 1) return;  // not owned: neither the model nor the choice changes
    if (!WeaponPosition || !WeaponModel) return;
    // Has to precede Instantiate: under an empty holder the first child would be the new model.
    DestroyFirstChild(WeaponPosition.Get());
    Quaternion rotation =
        WeaponRotation ? WeaponRotation->transform().rotation() : math::Identity();
    Instantiate(*WeaponModel, WeaponPosition->transform().position(), rotation,
                &WeaponPosition->transform());
    RealWeapon = WeaponType;
}

}  // namespace arena::game
