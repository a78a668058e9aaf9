/*
 * Turns the finished run's points into coins on the player record, at most once per component.
 */
#include "game/frontend/MoneyChange.h"

#include "game/record/PlayerStats.h"
#include "game/run/GameManager.h"

namespace arena::game {

void MoneyChange::Money1() {
    if (credited || !PlayerStats::Instance || !GameManager::Instance) return;
    credited = true;
    // Multiplied in 64 bits: 30,000,000 points make 3,000,000,000, which is then cut to
    // 2,147,483,647.
    const std::int64_t reward = std::int64_t(GameManager::Instance->points) * kCoinsPerPoint;
    if (reward <= 0) return;
    // AddCoins saturates at the 32-bit limit rather than wrapping.
    PlayerStats::Instance->GetPlayerData().AddCoins(
        std::int32_t(std::min<std::int64_t>(reward, INT32_MAX)));
    PlayerStats::Instance->Save();
}

}  // namespace arena::game
