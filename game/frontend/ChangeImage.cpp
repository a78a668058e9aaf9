/*
 * Pairs overlays with catalogue entries by index up to the end of the shorter list; an item
 * without a stored count is taken as not owned.
 */
#include "game/frontend/ChangeImage.h"

namespace arena::game {

void ChangeImage::Lock() {
    if (!_item) return;
    const std::vector<ItemData>& items = _item->AllItemData;
    for (std::size_t k = 0; k < items.size() && k < Lockimage.size(); ++k) {
        if (!Lockimage[k]) continue;
        const int owned = _item->ItemState().TryGetValue(items[k].Name).value_or(0);
        Lockimage[k]->SetActive(owned <= 0);
    }
}

}  // namespace arena::game
