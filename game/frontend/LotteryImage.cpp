/*
 * Looks the weapon up by name once, at start, and copies its lottery picture into the image
 * widget.
 */
#include "game/frontend/LotteryImage.h"

namespace arena::game {

ItemData LotteryImage::GetData() const {
    // An assigned catalogue wins; otherwise the static lookup is used.
    return _item ? _item->Find(Item_Name) : Item::GetData(Item_Name);
}

void LotteryImage::Start() {
    const ItemData entry = GetData();
    if (image && !entry.LotteryWeaponImage.empty()) image->sprite = entry.LotteryWeaponImage;
}

}  // namespace arena::game
