/*
 * Copies the record's coins into the class-wide mirror, then shows the mirror; without a record
 * the mirror keeps its value.
 */
#include "game/frontend/Money.h"

#include "game/record/PlayerStats.h"

namespace arena::game {

void Money::Start() {
    if (PlayerStats::Instance) _money = PlayerStats::Instance->GetPlayerData().coins;
    if (moneyText) moneyText->text = std::to_string(_money.get());
}

}  // namespace arena::game
