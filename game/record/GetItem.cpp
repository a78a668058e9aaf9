/*
 * Fills one screen entry from its catalogue item on Awake, leaving out texts or pictures that are
 * not linked.
 */
#include "game/record/GetItem.h"

#include <fmt/format.h>

namespace arena::game {

void GetItem::Awake() {
    // An unknown name gives the empty entry: blank name, "$0", picture unchanged.
    ItemData d = GetData();
    if (Name) Name->SetText(d.Name);
    if (Price) Price->SetText(fmt::format("${}", d.Price));
    if (image && !d.Commodity.empty()) image->sprite = d.Commodity;
}

ItemData GetItem::GetData() const { return _item ? _item->Find(Item_Name) : ItemData(); }

}  // namespace arena::game
