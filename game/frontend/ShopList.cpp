/*
 * Builds one shop page from its catalogue and keeps its entries current. Build runs once from
 * Start and calls AddEntry per item; RefreshEntries then has each Check write its state and the
 * lock overlays update.
 */
#include "game/frontend/ShopList.h"

#include "engine/ui/Image.h"
#include "game/frontend/ChangeImage.h"
#include "game/frontend/Check.h"

namespace arena::game {

void ShopList::Start() {
    Build();
    RefreshEntries();
}

void ShopList::OnEnable() {
    // The first enable can come before Start, when there are no entries to refresh.
    if (built_) RefreshEntries();
}

void ShopList::Build() {
    if (built_ || !_item || !m_CloneUnit || !content) return;
    built_ = true;
    if (lockImages) lockImages->Lockimage.clear();
    const std::vector<ItemData>& items = _item->AllItemData;
    for (std::size_t k = 0; k < items.size(); ++k) AddEntry(items[k], k);
    // Grows the scrolling content to the height the grid gives for this many items.
    content->sizeDelta.y = grid.Height(items.size());
}

void ShopList::AddEntry(const ItemData& item, std::size_t index) {
    GameObject* entry = Instantiate(*m_CloneUnit, &content->transform());
    entry->name = item.Name;
    auto* link = entry->GetComponent<GetItem>();
    auto* check = entry->GetComponent<Check>();
    if (link) {
        link->Item_Name = item.Name;
        link->_item = _item;
        if (link->image) link->image->sprite = Item::WeaponPicture(item.Name, item.NoBGWeaponImage);
        // Falls back to the item's Commodity picture when the lookup gave none.
        if (link->image && link->image->sprite.empty()) link->image->sprite = item.Commodity;
        link->image = nullptr;  // the picture is set here; the link's own start would overwrite it
        link->Price = nullptr;  // the entry's Check writes the price or the state
    }
    if (check) {
        check->_item = _item;
        check->_getitem = link;
        check->list = Ref<ShopList>(this);
        check->Lockimage = lockImages;
        entries.push_back(Ref<Check>(check));
    }
    if (lockImages) {
        Transform* lock = entry->transform().Find("Lock");
        // A null stands in for a missing Lock child, so overlay k still belongs to item k.
        lockImages->Lockimage.push_back(lock ? Ref<GameObject>(&lock->gameObject()) : nullptr);
    }
    if (auto* rect = entry->GetComponent<RectTransform>()) grid.Place(*rect, index);
    // Activated last, because the template is inactive and the copy should start with its fields
    // filled in.
    entry->SetActive(true);
}

void ShopList::RefreshEntries() {
    for (const Ref<Check>& entry : entries)
        if (entry) entry->ShowState();
    if (lockImages) lockImages->Lock();
}

}  // namespace arena::game
