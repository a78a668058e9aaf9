#include "game/frontend/ChooseClothWeapon.h"

namespace arena::game {

void ChooseClothWeapon::OpenWeapon() {
    if (Cloth) Cloth->SetActive(false);
    if (Weapon) Weapon->SetActive(true);
    if (WeaponScrollbar) WeaponScrollbar->SetValue(kTop);
}

void ChooseClothWeapon::OpenCloth() {
    if (Weapon) Weapon->SetActive(false);
    if (Cloth) Cloth->SetActive(true);
}

}  // namespace arena::game
