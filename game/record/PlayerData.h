#pragma once
// The player record: all progress of the player, saved to playerData.bin.

#include "game/record/ItemData.h"
#include "game/record/RecordDictionary.h"

#include <cstdint>
#include <string>
#include <utility>

namespace arena::game {

/// The player record. Fields are public and in file order: callers change them in place (the
/// end-of-run reward adds straight onto `coins`). Integer sums saturate at the int32 limits
/// instead of wrapping, so a huge grant can never turn coins or a count negative.
class PlayerData {
public:
    /// Player identifier, never changed by any operation.
    std::string id;
    /// Coins owned; may go below 0 only through ReduceCoins.
    std::int32_t coins = 0;
    /// Item name of the equipped weapon; "ie00" while nothing has been equipped.
    std::string equipmentId;
    /// Survival time of the best run, in seconds.
    float bestscore = 0;
    /// Kills (points) of the best run.
    float bestKill = 0;
    /// Kills summed over all runs.
    float TotalKill = 0;
    /// Copies owned per item name.
    RecordDictionary purchaseRecord;
    /// Projectile stock per weapon item name.
    RecordDictionary projectileRecord;

    /// The default record: ("000000", 2000, "ie00", 0, 0, 0), both dictionaries empty.
    PlayerData();
    PlayerData(std::string id, std::int32_t coins, std::string equipmentId, float bestscore,
               float bestKill, float TotalKill);

    const std::string& GetId() const { return id; }
    std::int32_t GetCoins() const { return coins; }
    float GetScore() const { return bestscore; }
    float GetBestK() const { return bestKill; }
    float GetTotalK() const { return TotalKill; }
    const std::string& EquipmentId() const { return equipmentId; }
    void EquipmentId(std::string value) { equipmentId = std::move(value); }
    /// The live dictionaries (no copy).
    RecordDictionary& GetPurchaseRecord() { return purchaseRecord; }
    RecordDictionary& GetProjectileRecord() { return projectileRecord; }
    const RecordDictionary& GetPurchaseRecord() const { return purchaseRecord; }
    const RecordDictionary& GetProjectileRecord() const { return projectileRecord; }

    /// Adds coins when the argument is >= 0; a negative argument changes nothing.
    void AddCoins(std::int32_t amount);
    /// Takes coins away when the argument is >= 0 (no floor at 0); negative changes nothing.
    void ReduceCoins(std::int32_t amount);
    bool HasEnoughCoins(std::int32_t itemCost) const { return coins >= itemCost; }
    /// Keeps the run as the best one only when its time is strictly better; a tie keeps the old.
    void ChangeScore(float ThisTurnScore, float ThisTurnKill);
    void AddKill(float ThisTurnKill) { TotalKill += ThisTurnKill; }
    /// Pays itemCost and adds number copies; a new entry starts at 1 whatever number is.
    bool AddPurchaseRecord(const ItemData& itemBase, std::int32_t itemCost, std::int32_t number);
    /// Pays itemCost and adds number projectiles; a new entry starts at 0 whatever number is.
    bool AddProjectileRecord(const ItemData& itemBase, std::int32_t itemCost, std::int32_t number);
    /// "ID:{id} Coins:{coins}".
    std::string ToString() const;

    /// The eight fields, in file order (a value record: scenario paths reach each one).
    template <class V>
    void Reflect(V& v) {
        v.Field("id", id);
        v.Field("coins", coins);
        v.Field("equipmentId", equipmentId);
        v.Field("bestscore", bestscore);
        v.Field("bestKill", bestKill);
        v.Field("TotalKill", TotalKill);
        v.Field("purchaseRecord", purchaseRecord);
        v.Field("projectileRecord", projectileRecord);
    }

    friend bool operator==(const PlayerData&, const PlayerData&) = default;

private:
    bool AddRecord(RecordDictionary& record, const ItemData& itemBase, std::int32_t itemCost,
                   std::int32_t number, std::int32_t firstValue);
};

}  // namespace arena::game
