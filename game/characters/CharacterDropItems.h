#pragma once
// CharacterDropItems: on an enemy, leaves an item where the enemy died, by a percentage chance:
// (DropProbability + 1) in 101, so 0 still drops now and then and a negative setting never does.

#include "engine/core/Core.h"
#include "game/characters/Character.h"
#include "game/characters/ICharacterHealth.h"

namespace arena::game {

/// Spawns an item at the figure's place when it dies, by chance.
class CharacterDropItems : public Component {
public:
    /// Template of the dropped item (carries a PickableItem).
    Ref<GameObject> itemPrefab;
    /// Drop chance in percent, 0 to 100 (negative: never).
    int DropProbability = 0;

    template <class V>
    void Reflect(V& v) {
        v.Field("itemPrefab", itemPrefab);
        v.Field("DropProbability", DropProbability).Range(-100, 100);
        v.Op("DropItem", &CharacterDropItems::DropItem);
    }

    void Awake() override { Initialization(); }
    void OnEnable() override;
    void OnDisable() override;
    virtual void Initialization();
    virtual void DropItem(Character* character);

private:
    Ref<ICharacterHealth> _health;
};

}  // namespace arena::game
