/*
 * Reaches the swap screen through the HUD, checking HUD, panel and component in turn; a missing
 * link logs a warning and opens nothing.
 */
#include "game/pickups/WeaponSwapPickup.h"

#include "game/hud/UIManager.h"
#include "game/pickups/DropWeaponChange.h"

namespace arena::game {

void WeaponSwapPickup::Take() {
    UIManager* hud = UIManager::uIManager.Get();
    GameObject* panel = hud ? hud->WeaponBuffInterface.Get() : nullptr;
    if (auto* screen = panel ? panel->GetComponent<DropWeaponChange>() : nullptr)
        screen->Open();
    else
        Log::Warning("{}: the level has no weapon-swap screen", gameObject().name);
}

}  // namespace arena::game
