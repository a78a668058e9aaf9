#pragma once
// CharacterAttackAbilities: the abilities offered for one upgradable figure (a tower), in the
// order the upgrade screen shows them, and the figure's current level of each. Buying a level
// (the upgrade screen pays first) raises it by one and applies its effect to the figure at once.
// The levels live here and go with the figure; nothing is saved.

#include "engine/core/Core.h"
#include "game/abilities/AbilityBase.h"
#include "game/characters/Character.h"

#include <map>
#include <memory>
#include <vector>

namespace arena::game {

/// A figure's upgradable abilities and its level of each (0: not bought).
class CharacterAttackAbilities : public Component {
public:
    /// The abilities offered, in display order; each at most once.
    std::vector<std::shared_ptr<AbilityBase>> abillityList;
    /// Current level of each listed ability, by asset identity, 0 to its level count.
    std::map<std::shared_ptr<AbilityBase>, int> abilitiesLevels;

    template <class V>
    void Reflect(V& v) {
        v.Field("abillityList", abillityList);
        v.State("abilitiesLevels", abilitiesLevels);
        v.Op("GetAbilityLevel", &CharacterAttackAbilities::GetAbilityLevel);
        v.Op("UpgradeAbilityLevel", &CharacterAttackAbilities::UpgradeAbilityLevel);
    }

    void Awake() override;
    virtual void Initialization();
    /// Every listed ability at level 0.
    virtual void InitializationAbilityLevels();
    /// The figure's level of `ability`; -1 (and a warning) for one it does not list.
    virtual int GetAbilityLevel(std::shared_ptr<AbilityBase> ability);
    /// One level up, applied to the figure; an unlisted ability only warns.
    virtual void UpgradeAbilityLevel(std::shared_ptr<AbilityBase> ability);

    void CheckLoadedData(std::vector<std::string>& problems) const override;

private:
    static void WarnNotFound(const std::shared_ptr<AbilityBase>& ability);

    Ref<Character> _character;
};

}  // namespace arena::game
