/*
 * Keeps a level for each listed ability and passes each raise on to the ability itself. Awake
 * finds the figure and builds the level map from the list; after that, lookups and upgrades go
 * through the map, not the list. The map is keyed by pointer, so callers must pass the same
 * ability object that the list holds.
 */
#include "game/upgrades/CharacterAttackAbilities.h"

#include <algorithm>

namespace arena::game {

void CharacterAttackAbilities::Awake() {
    Initialization();
    InitializationAbilityLevels();
}

void CharacterAttackAbilities::Initialization() {
    _character = GetComponent<Character>();
}

// Running this again puts bought levels back to 0 but does not undo effects already applied to the
// figure.
void CharacterAttackAbilities::InitializationAbilityLevels() {
    abilitiesLevels.clear();
    // A second mention of an ability is refused when the data is loaded; one added by code
    // keeps its single level.
    for (const auto& ability : abillityList)
        if (ability) abilitiesLevels.emplace(ability, 0);
}

int CharacterAttackAbilities::GetAbilityLevel(std::shared_ptr<AbilityBase> ability) {
    auto it = abilitiesLevels.find(ability);
    if (it != abilitiesLevels.end()) return it->second;
    WarnNotFound(ability);
    return -1;
}

void CharacterAttackAbilities::UpgradeAbilityLevel(std::shared_ptr<AbilityBase> ability) {
    auto it = abilitiesLevels.find(ability);
    if (it == abilitiesLevels.end()) return WarnNotFound(ability);
    // Raised before SetupAbility, which expects the new level: the first purchase passes 1. No
    // upper limit is tested here; UpgradeSelector asks HasNextLevel before calling.
    const int level = ++it->second;
    ability->SetupAbility(_character.Get(), level);
    Log::Info("{0} upgrade {1} ability! Now level : {2}", gameObject().name, ability->title, level);
}

void CharacterAttackAbilities::WarnNotFound(const std::shared_ptr<AbilityBase>& ability) {
    Log::Warning("{} is not found!", ability ? ability->title : std::string());
}

void CharacterAttackAbilities::CheckLoadedData(std::vector<std::string>& problems) const {
    for (std::size_t i = 0; i < abillityList.size(); ++i) {
        const auto& a = abillityList[i];
        if (!a) {
            // Searches only the entries before i, so for A, B, A just index 2 is reported.
            problems.push_back("abillityList[" + std::to_string(i) + "]: no ability");
        } else if (std::find(abillityList.begin(), abillityList.begin() + long(i), a) !=
                   abillityList.begin() + long(i)) {
            problems.push_back("abillityList[" + std::to_string(i) + "]: \"" + a->name +
                               "\" is already in the list; each ability is offered once");
        }
    }
}

}  // namespace arena::game
