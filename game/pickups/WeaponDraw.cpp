/*
 * Filters a record down to the weapons a draw may give, picks one at random, and puts a named
 * weapon into the player's hand. The names from Candidates are meant for Draw, and a drawn name
 * fits SwapHeldWeapon; the caller chains the three, as no state is kept here between calls.
 */
#include "game/pickups/WeaponDraw.h"

#include "game/characters/Character.h"
#include "game/characters/RunLink.h"
#include "game/record/Item.h"
#include "game/weapons/WeaponTemplates.h"

namespace arena::game {

std::vector<std::string> WeaponDraw::Candidates(const RecordDictionary& record) {
    std::vector<std::string> names;
    for (const auto& [name, count] : record.Pairs()) {
        if (count < 1 || name == kStartingWeapon) continue;
        // An empty Name in the data is read as the catalogue not knowing this name.
        if (Item::GetData(name).Name.empty()) {
            Log::Warning("weapon draw: {} is no catalogue weapon, left out", name);
            continue;
        }
        names.push_back(name);
    }
    return names;
}

std::optional<std::string> WeaponDraw::Draw(const std::vector<std::string>& candidates) {
    if (candidates.empty()) return std::nullopt;
    // The bound is the list's size, so 3 candidates give index 0, 1 or 2.
    return candidates[std::size_t(Random::Range(0, int(candidates.size())))];
}

GameObject* WeaponDraw::TemplateOf(const std::string& name) {
    if (auto catalogue = Item::Current()) {
        const int j = Item::IndexIn(*catalogue, name);
        // The index may be negative or lie past the end of WeaponTypes; both cases, like an empty
        // entry, fall through to the template search.
        if (j >= 0 && std::size_t(j) < catalogue->WeaponTypes.size())
            if (GameObject* kept = catalogue->WeaponTypes[std::size_t(j)].Get()) return kept;
    }
    return WeaponTemplates::Find(name);
}

bool WeaponDraw::SwapHeldWeapon(const std::string& name) {
    Character* player = RunLink::Current().Player();
    GameObject* weapon = TemplateOf(name);
    if (!player || !weapon || !ExchangeWeapon(*player, weapon)) {
        Log::Warning("weapon swap to {} failed: {}", name, player ? "no such weapon" : "no player");
        return false;
    }
    Log::Info("weapon swapped to {}", name);
    return true;
}

}  // namespace arena::game
