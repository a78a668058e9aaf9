#pragma once
// LotteryDraw: the lottery's rules on the player record and the weapon catalogue. A draw is
// checked and paid through the record before anything is drawn, so a refused payment never
// gives a prize, and the catalogue's screen state changes only after the record has paid.
//
// Weights are the catalogue's `Probability` of entries 1 to n - 1 (entry 0, the starting
// weapon, never takes part). A weapon's chance is its weight over the weights' total, so the
// published odds (Odds) are exactly what the pick draws, whatever the weights add up to.

#include "game/record/Item.h"
#include "game/record/PlayerData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace arena::game {

/// What a draw did; anything but Drawn left record and catalogue unchanged.
enum class DrawResult { Drawn, CoinsShort, NoWeights, NoDraws };

/// One weapon's line on the odds page.
struct LotteryChance {
    /// Catalogue index of the weapon.
    int index = 0;
    std::string name;
    /// Its chance per draw, 0 to 1.
    double chance = 0;
};

/// Draws on one record and one weapon catalogue.
class LotteryDraw {
public:
    /// Most projectiles a single draw leaves a weapon with; the excess is paid in coins.
    static constexpr std::int32_t kStockCap = 50;
    /// Projectiles that come with every prize.
    static constexpr std::int32_t kProjectilesPerPrize = 3;
    /// Coins paid instead of projectiles past kStockCap.
    static constexpr std::int32_t kCoinsForExcess = 300;

    LotteryDraw(PlayerData& record, CatalogueState& catalogue);

    /// Every weapon that can be drawn (weight above 0), in catalogue order, with its chance.
    static std::vector<LotteryChance> Odds(const std::vector<ItemData>& items);
    /// The catalogue index that `r` in [0, 1) picks: the first entry whose running weight total
    /// passes r times the total; -1 when r is 1 or more, or no weight is above 0.
    static int Pick(const std::vector<ItemData>& items, float r);
    /// A weighted random pick on the world's generator; -1 when no weight is above 0.
    int PickRandom() const;

    /// One draw for `price` coins: the prize, 3 projectiles, and coins instead of projectiles
    /// past kStockCap.
    DrawResult Single(std::int32_t price);
    /// `count` draws for one payment of `price` coins; the stock is not capped.
    DrawResult Multiple(std::int32_t price, std::int32_t count);
    /// The weapons the last press drew, in order (none when it was refused).
    const std::vector<std::string>& prizes() const { return prizes_; }
    /// Coins the last press paid instead of projectiles past kStockCap.
    std::int32_t coinsForExcess() const { return coinsForExcess_; }

private:
    DrawResult Refusal(std::int32_t price) const;
    /// Gives the prize at catalogue index `k`; returns its name.
    const std::string& Give(int k);
    void CapStock(const ItemData& weapon);

    PlayerData& record_;
    CatalogueState& catalogue_;
    std::vector<std::string> prizes_;
    std::int32_t coinsForExcess_ = 0;
};

}  // namespace arena::game
