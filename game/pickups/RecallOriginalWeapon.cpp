/*
 * Passes the record's EquipmentId to WeaponDraw::SwapHeldWeapon and ignores the result; without a
 * PlayerStats instance nothing happens.
 */
#include "game/pickups/RecallOriginalWeapon.h"

#include "game/pickups/WeaponDraw.h"
#include "game/record/PlayerStats.h"

namespace arena::game {

void RecallOriginalWeapon::RecallWeapon() {
    if (PlayerStats::Instance)
        WeaponDraw::SwapHeldWeapon(PlayerStats::Instance->GetPlayerData().EquipmentId());
}

}  // namespace arena::game
