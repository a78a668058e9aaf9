/*
 * Fills a bag with random items, gives each a cell and turns clicks on cells into details or
 * equipping. Awake publishes the instance that cells send their clicks to; Start draws and sorts
 * the items before it makes the cells, which follow that order. A cell, the detail view and the
 * equipment slot can share one item object and so its equipped flag, but each widget's text is
 * refreshed by itself.
 */
#include "game/frontend/BagManager.h"

#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace arena::game {

void BagManager::Awake() {
    inst = Ref<BagManager>(this);
    if (m_LeftUnit) m_LeftUnit->Refresh(nullptr);
    if (ItemInf) ItemInf->Refresh(nullptr);
}

void BagManager::Start() {
    Generate();
    SpawnCells();
}

void BagManager::Generate() {
    // Without pictures there is no kind to draw.
    const int kinds = int(m_TotalItemSprite.size());
    if (kinds == 0) return;
    for (int i = 0; i < kItemCount; ++i) {
        auto item = std::make_shared<BagItemData>();
        const int a = Random::Range(0, kinds);
        item->m_ItemTag = a;
        item->m_Icon = m_TotalItemSprite[std::size_t(a)];
        if (std::size_t(a) < ItemTexts.size()) item->m_Text = ItemTexts[std::size_t(a)];
        m_TotalItemData.push_back(std::move(item));
    }
    // Equal kinds keep their drawing order: kinds 2, 0, 2, 1 become 0, 1, 2, 2 with the first 2
    // still ahead.
    std::stable_sort(m_TotalItemData.begin(), m_TotalItemData.end(), &BagManager::SortItem);
}

GameObject* BagManager::NodeOf(const BagItemData& item) const {
    const bool cloth = m_ClothNode && item.m_ItemTag >= m_FirstClothKind;
    return cloth ? m_ClothNode.Get() : m_BagNode.Get();
}

void BagManager::SpawnCells() {
    if (!m_CloneUnit || !m_BagNode) return;
    std::size_t weapons = 0, clothes = 0;
    for (std::size_t i = 0; i < m_TotalItemData.size(); ++i) {
        GameObject* node = NodeOf(*m_TotalItemData[i]);
        GameObject* cell = Instantiate(m_CloneUnit->gameObject(), &node->transform());
        cell->name = "Item" + std::to_string(i);
        // Each page counts its own places: with m_FirstClothKind 3, kinds 0, 1, 3 take places 0
        // and 1 on the weapon page and 0 on the clothing page.
        const std::size_t place = node == m_BagNode.Get() ? weapons++ : clothes++;
        if (auto* rect = cell->GetComponent<RectTransform>()) grid.Place(*rect, place);
        cell->SetActive(true);
        auto* unit = cell->GetComponent<BagUnit>();
        unit->Refresh(m_TotalItemData[i]);
        m_TotalItemBagUnit.push_back(Ref<BagUnit>(unit));
    }
}

bool BagManager::SortItem(const std::shared_ptr<BagItemData>& a,
                          const std::shared_ptr<BagItemData>& b) {
    return a->m_ItemTag < b->m_ItemTag;
}

void BagManager::OnClickUnit(BagUnit& unit) {
    if (!unit.Holds()) return;  // an empty cell has nothing to show or equip
    const double t = Time::GameTimeExact();
    // Only a click that follows another counts as the second of a pair: the clock starts at 0,
    // so a first click early on would otherwise pass for a double click.
    const bool twice = Is_Click && t - timerdclick < dclick_threshold;
    Is_Click = true;
    if (twice)
        DoubleClick(unit);
    else
        SingleClick(unit);
    // Set after a double click too: with a 0.25 s window, clicks at 1.0, 1.2 and 1.4 s are single,
    // double, double.
    timerdclick = t;
}

void BagManager::DoubleClick(BagUnit& unit) {
    Log::Info("double click");
    BagUnit* left = m_LeftUnit.Get();
    if (m_IsLeft && left) {
        const std::shared_ptr<BagItemData>& worn = left->m_TempData;
        // Kinds are compared, not items, so the clicked item may differ from the worn one; both
        // lose the flag.
        if (IsEquip && worn && worn->m_ItemTag == unit.m_TempData->m_ItemTag) {
            unit.OnEquip(false);
            left->OnEquip(false);
            // Emptied after OnEquip, which does nothing on an empty cell and would leave the worn
            // item flagged. This also nulls worn, a reference to the slot's own pointer.
            left->Refresh(nullptr);
            Log::Info("change");
            IsEquip = false;
        } else {
            if (IsEquip && worn) left->OnEquip(false);
            unit.OnEquip(true);
            left->Refresh(unit.m_TempData);
            IsEquip = true;
        }
    }
    RefreshList();
}

void BagManager::SingleClick(BagUnit& unit) {
    Log::Info("single click");
    if (ItemText) ItemText->text = unit.m_TempData->m_Text;
    if (ItemInf) ItemInf->Refresh(unit.m_TempData);
    if (ItemUnit) ItemUnit->SetActive(true);
}

void BagManager::RefreshList() {
    for (const Ref<BagUnit>& cell : m_TotalItemBagUnit)
        if (cell) cell->RefreshEquip();
}

}  // namespace arena::game
