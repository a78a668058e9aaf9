/*
 * Looks up a weapon's name by its title sprite; the first match wins, and no catalogue or no match
 * gives an empty string.
 */
#include "app/ui/WeaponTitles.h"

#include "game/record/Item.h"

namespace arena::app {

std::string WeaponTitle(std::string_view sprite) {
    const game::Item* catalogue = game::Item::_item.Get();
    if (!catalogue || sprite.empty()) return {};
    for (const game::ItemData& data : catalogue->AllItemData)
        if (data.WeaponNameImage.kind == "sprites" && data.WeaponNameImage.name == sprite)
            return data.Name;
    return {};
}

}  // namespace arena::app
