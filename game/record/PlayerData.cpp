/*
 * Holds the rules for changing the player record. Coins and counts go through SaturatingAdd, and
 * both kinds of purchase share AddRecord, differing only in the dictionary and the value a new
 * entry starts with.
 */
#include "game/record/PlayerData.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace arena::game {
namespace {

// a + b clamped to the int32 range: C# would wrap around, which corrupts the record.
std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    // The sum is formed in 64 bits before clamping, so 2147483647 + 1 stays 2147483647.
    return std::int32_t(std::clamp<std::int64_t>(std::int64_t(a) + b, lo, hi));
}

}  // namespace

PlayerData::PlayerData() : PlayerData("000000", 2000, "ie00", 0, 0, 0) {}

PlayerData::PlayerData(std::string id, std::int32_t coins, std::string equipmentId, float bestscore,
                       float bestKill, float TotalKill)
    : id(std::move(id)),
      coins(coins),
      equipmentId(std::move(equipmentId)),
      bestscore(bestscore),
      bestKill(bestKill),
      TotalKill(TotalKill) {}

void PlayerData::AddCoins(std::int32_t amount) {
    if (amount >= 0) coins = SaturatingAdd(coins, amount);
}

void PlayerData::ReduceCoins(std::int32_t amount) {
    // Widened before negation to match the 64-bit parameter; 100 coins less 150 leaves -50.
    if (amount >= 0) coins = SaturatingAdd(coins, -std::int64_t(amount));
}

void PlayerData::ChangeScore(float ThisTurnScore, float ThisTurnKill) {
    // Written as a negated comparison so that a NaN score is turned away too. Time alone decides:
    // after 60 s with 9 kills, a run of 61 s with 2 kills sets bestKill to 2.
    if (!(ThisTurnScore > bestscore)) return;
    bestscore = ThisTurnScore;
    bestKill = ThisTurnKill;
}

// Both refusals come before the first change, so false means that neither the coins nor the
// dictionary was touched.
bool PlayerData::AddRecord(RecordDictionary& record, const ItemData& itemBase,
                           std::int32_t itemCost, std::int32_t number, std::int32_t firstValue) {
    // The empty entry is what the catalogue answers for a name it does not hold: never record it.
    if (itemBase.Name.empty()) {
        Log::Warning("record: refused an item that is not in the catalogue");
        return false;
    }
    // An exact match is enough: 100 coins buy an item costing 100 and leave 0.
    if (coins < itemCost) return false;
    coins = SaturatingAdd(coins, -std::int64_t(itemCost));
    // For purchases with number 2, a missing name is stored as 1 and the next purchase makes it 3.
    if (auto count = record.TryGetValue(itemBase.Name))
        record.Set(itemBase.Name, SaturatingAdd(*count, number));
    else
        record.Set(itemBase.Name, firstValue);
    return true;
}

bool PlayerData::AddPurchaseRecord(const ItemData& itemBase, std::int32_t itemCost,
                                   std::int32_t number) {
    return AddRecord(purchaseRecord, itemBase, itemCost, number, 1);
}

bool PlayerData::AddProjectileRecord(const ItemData& itemBase, std::int32_t itemCost,
                                     std::int32_t number) {
    return AddRecord(projectileRecord, itemBase, itemCost, number, 0);
}

std::string PlayerData::ToString() const {
    return fmt::format("ID:{} Coins:{}", id, coins);
}

}  // namespace arena::game
