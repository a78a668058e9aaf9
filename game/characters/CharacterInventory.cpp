/*
 * Holds the stock count and pushes the new value to the HUD after the start value is set and after
 * each addition or subtraction; figures other than the player keep a count without showing it.
 */
#include "game/characters/CharacterInventory.h"

#include "game/characters/RunLink.h"
#include "game/hud/PlayerHUD.h"

#include <algorithm>

namespace arena::game {

void CharacterInventory::Initialization() {
    _character = GetComponent<Character>();
}

void CharacterInventory::Start() {
    currentStock = initiaStock;
    UpdateStockBar();
}

void CharacterInventory::UpdateStockBar() {
    if (!_character || _character->characterType != CharacterTypes::Player) return;
    if (PlayerHUD* hud = RunLink::Current().HUD()) hud->UpdateStock(currentStock, 0, maximunStock);
}

void CharacterInventory::AddStock(int amount) {
    // At 28 of 30, adding 5 gives 30 and the other 3 are lost.
    currentStock = std::min(maximunStock, currentStock + amount);
    UpdateStockBar();
}

void CharacterInventory::SubtractionStock(int amount) {
    currentStock -= amount;
    UpdateStockBar();
}

}  // namespace arena::game
