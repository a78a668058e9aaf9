/*
 * Builds a picture list from the catalogue and steps the image through it, finding its place by
 * the sprite on show rather than by a stored index.
 */
#include "game/pickups/WeaponImageChange.h"

#include "engine/ui/Image.h"
#include "game/record/Item.h"

#include <algorithm>

namespace arena::game {

void WeaponImageChange::CheckImage() {
    WeaponIm.clear();
    auto catalogue = Item::Current();
    if (!catalogue) return;
    for (const ItemData& entry : catalogue->AllItemData)
        if (catalogue->ItemState.TryGetValue(entry.Name).value_or(0) > 0)
            WeaponIm.push_back(entry.NoBGWeaponImage);
}

void WeaponImageChange::Next() {
    auto* image = GetComponent<Image>();
    if (!image) return;
    NowImage = image->sprite;
    auto shown = std::find(WeaponIm.begin(), WeaponIm.end(), NowImage);
    // An empty list also returns here, so front() below has at least one picture to give.
    if (shown == WeaponIm.end()) return;
    ++shown;
    image->sprite = shown == WeaponIm.end() ? WeaponIm.front() : *shown;
}

}  // namespace arena::game
