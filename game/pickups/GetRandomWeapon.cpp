/*
 * ChangeWeapon gives the record's projectile stocks to WeaponDraw, swaps the drawn weapon in and
 * only then updates the record and the catalogue.
 */
#include "game/pickups/GetRandomWeapon.h"

#include "game/pickups/WeaponDraw.h"
#include "game/record/Item.h"
#include "game/record/PlayerStats.h"

namespace arena::game {

void GetRandomWeapon::ChangeWeapon() {
    if (!PlayerStats::Instance) return;
    PlayerData& record = PlayerStats::Instance->GetPlayerData();
    GetName = WeaponDraw::Candidates(record.GetProjectileRecord());
    const auto name = WeaponDraw::Draw(GetName);
    if (!name) {
        Log::Info("{}", WeaponDraw::kNothingToSwap);
        return;
    }
    Log::Info("weapon pickup drew {}", *name);
    if (!WeaponDraw::SwapHeldWeapon(*name)) return;  // nothing is spent on a failed swap
    record.AddProjectileRecord(Item::GetData(*name), 0, -1);
    // The count is set from the catalogue's own ItemState entry, not from the projectile stock; a
    // weapon without such an entry keeps its count.
    if (auto catalogue = Item::Current())
        if (auto owned = catalogue->ItemState.TryGetValue(*name))
            catalogue->ItemHaveCount.Set(*name, *owned);
}

}  // namespace arena::game
