#pragma once
// WeaponTemplates: the playable weapon templates of the weapon catalogue. A weapon template is a
// template in assets/prefabs whose root carries a CharacterWeapon naming its catalogue entry in
// WeaponName; the catalogue (assets/data/catalogue/weapons.json) gives the order. The command
// line's weapon choice and the weapon range find weapons here, by the name a player reads.

#include "engine/core/Core.h"

#include <string>
#include <vector>

namespace arena::game {

class WeaponTemplates {
public:
    /// The catalogue file the weapons are listed in.
    static constexpr const char* kCatalogue = "weapons";

    struct Entry {
        /// The catalogue name ("摺扇").
        std::string name;
        /// Its playable template; null while the weapon has none.
        GameObject* weapon = nullptr;
    };

    /// Every catalogue weapon in catalogue order, with its template. Loads every template of
    /// the current world's store; throws ContentError when one of them, or the catalogue,
    /// cannot be used.
    static std::vector<Entry> Catalogue();
    /// The template of the catalogue weapon `name`, or null when the catalogue has no such
    /// weapon or it has no template.
    static GameObject* Find(const std::string& name);
};

}  // namespace arena::game
