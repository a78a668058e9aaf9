/*
 * Checks a press, takes its price once, then records each prize in the player record and the
 * catalogue's counts. Single and Multiple both clear the last press's results first, so a refused
 * press reports no prizes and no coins. Both then go through Refusal, whose weight check also
 * ensures that PickRandom returns a usable index for Give. Only Single follows up with CapStock.
 */
#include "game/lottery/LotteryDraw.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace arena::game {

LotteryDraw::LotteryDraw(PlayerData& record, CatalogueState& catalogue)
    : record_(record), catalogue_(catalogue) {}

std::vector<LotteryChance> LotteryDraw::Odds(const std::vector<ItemData>& items) {
    const double total = LotteryWeightTotal(items);
    std::vector<LotteryChance> odds;
    if (total <= 0) return odds;
    for (std::size_t k = 1; k < items.size(); ++k)
        if (items[k].Probability > 0)
            odds.push_back({int(k), items[k].Name, double(items[k].Probability) / total});
    return odds;
}

int LotteryDraw::Pick(const std::vector<ItemData>& items, float r) {
    const double total = LotteryWeightTotal(items);
    if (total <= 0 || r >= 1) return -1;
    const double target = double(r) * total;
    double sum = 0;
    for (std::size_t k = 1; k < items.size(); ++k) {
        if (items[k].Probability <= 0) continue;
        sum += items[k].Probability;
        if (target < sum) return int(k);
    }
    return -1;
}

int LotteryDraw::PickRandom() const {
    // Without this check the loop below would never end, since Pick returns -1 for every r when
    // the total is 0.
    if (LotteryWeightTotal(catalogue_.AllItemData) <= 0) return -1;
    for (;;) {  // only r = 1 picks nothing: draw again
        const int k = Pick(catalogue_.AllItemData, Random::Value());
        if (k >= 0) return k;
        Log::Info("抽取失敗，再抽一次");
    }
}

DrawResult LotteryDraw::Refusal(std::int32_t price) const {
    if (LotteryWeightTotal(catalogue_.AllItemData) <= 0) {
        Log::Warning("lottery: the catalogue's weights add up to 0, nothing can be drawn");
        return DrawResult::NoWeights;
    }
    // A negative price is refused with the same result as too few coins.
    if (price < 0 || !record_.HasEnoughCoins(price)) {
        Log::Info("金錢不夠");
        return DrawResult::CoinsShort;
    }
    return DrawResult::Drawn;
}

const std::string& LotteryDraw::Give(int k) {
    const ItemData& weapon = catalogue_.AllItemData[std::size_t(k)];
    record_.AddPurchaseRecord(weapon, 0, 1);
    // A new entry starts at 0 whatever is added (as the record does for every new weapon).
    record_.AddProjectileRecord(weapon, 0, kProjectilesPerPrize);
    // A weapon with no count yet is taken as 0, so a first win sets 1 and a repeat adds one more.
    catalogue_.ItemState.Set(weapon.Name,
                             catalogue_.ItemState.TryGetValue(weapon.Name).value_or(0) + 1);
    prizes_.push_back(weapon.Name);
    return weapon.Name;
}

void LotteryDraw::CapStock(const ItemData& weapon) {
    const std::int32_t stock = record_.projectileRecord.TryGetValue(weapon.Name).value_or(0);
    if (stock <= kStockCap) return;
    // The negative amount brings the stock down to the cap: 52 gets -2 and ends at 50. The coins
    // are a flat sum, however large the excess.
    record_.AddProjectileRecord(weapon, 0, kStockCap - stock);
    record_.AddCoins(kCoinsForExcess);
    coinsForExcess_ = kCoinsForExcess;
    Log::Info("抽到已擁有的武器，且增加的數量超過可擁有的上限，改為獲取金錢。");
}

DrawResult LotteryDraw::Single(std::int32_t price) {
    prizes_.clear();
    coinsForExcess_ = 0;
    if (DrawResult refused = Refusal(price); refused != DrawResult::Drawn) return refused;
    const int k = PickRandom();
    record_.ReduceCoins(price);
    Give(k);
    CapStock(catalogue_.AllItemData[std::size_t(k)]);
    Log::Info("{}", prizes_.back());
    return DrawResult::Drawn;
}

DrawResult LotteryDraw::Multiple(std::int32_t price, std::int32_t count) {
    prizes_.clear();
    coinsForExcess_ = 0;
    if (count < 1) return DrawResult::NoDraws;
    if (DrawResult refused = Refusal(price); refused != DrawResult::Drawn) return refused;
    record_.ReduceCoins(price);
    for (std::int32_t i = 0; i < count; ++i) Log::Info("{}", Give(PickRandom()));
    return DrawResult::Drawn;
}

}  // namespace arena::game
