#pragma once
// CharacterInventory: the stock of collected items that the player spends on tower upgrades,
// with its ceiling, shown on the HUD's stock bar (the player's only).

#include "engine/core/Core.h"
#include "game/characters/Character.h"

namespace arena::game {

/// A count of collected items under a ceiling.
class CharacterInventory : public Component {
public:
    /// Ceiling of the stock, items, 0 and up.
    int maximunStock = 30;
    /// Stock at the start, items.
    int initiaStock = 0;
    /// Current stock, items; may go below 0 when spent without a check.
    int currentStock = 0;

    template <class V>
    void Reflect(V& v) {
        v.Field("maximunStock", maximunStock).Range(0, 100000);
        v.Field("initiaStock", initiaStock).Range(0, 100000);
        v.State("currentStock", currentStock);
        v.Op("GetStock", &CharacterInventory::GetStock);
        v.Op("AddStock", &CharacterInventory::AddStock);
        v.Op("CanPickStock", &CharacterInventory::CanPickStock);
        v.Op("SubtractionStock", &CharacterInventory::SubtractionStock);
    }

    void Awake() override { Initialization(); }
    void Start() override;
    virtual void Initialization();
    virtual void UpdateStockBar();
    virtual int GetStock() const { return currentStock; }
    /// Adds up to the ceiling.
    virtual void AddStock(int amount);
    /// Whether the whole amount fits under the ceiling.
    virtual bool CanPickStock(int amount) const { return currentStock + amount <= maximunStock; }
    /// Spends without a lower limit; callers check first.
    virtual void SubtractionStock(int amount);

private:
    Ref<Character> _character;
};

}  // namespace arena::game
