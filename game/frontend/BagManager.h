#pragma once
// BagManager: the bag screen. When it starts it fills itself with 20 items drawn at random from
// its picture list, sorted by kind, one cell each. A single click opens the item's details; a
// double click (two clicks within dclick_threshold) equips the item into the left slot, or empties
// the slot when it already holds that kind. The bag keeps its own items: it neither reads nor
// writes the player record. With a clothing page, the clothing kinds' cells go there and the
// rest stay on the weapon page, each page laid out from its own first cell. Clicks on empty cells
// are ignored, and the first click after the screen starts is always a single one.

#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "game/frontend/BagItemData.h"
#include "game/frontend/BagUnit.h"
#include "game/frontend/GridCells.h"

#include <memory>
#include <string>
#include <vector>

namespace arena::game {

/// The bag: its generated items, their cells, the details and the equipment slot.
class BagManager : public Component {
public:
    /// Items a bag is filled with.
    static constexpr int kItemCount = 20;
    /// The last bag screen created.
    static inline ClassWide<Ref<BagManager>> inst;

    /// Template of a cell (inactive).
    Ref<BagUnit> m_CloneUnit;
    /// Parent of the cells (the weapon page's, when the bag has a clothing page).
    Ref<GameObject> m_BagNode;
    /// Parent of the clothing page's cells, or null for a bag of one page.
    Ref<GameObject> m_ClothNode;
    /// Kinds from this index on are clothing and go to the clothing page, 0 or more.
    int m_FirstClothKind = 0;
    /// One picture per kind.
    std::vector<AssetRef> m_TotalItemSprite;
    /// One description per kind, same order; a kind without one has an empty description.
    std::vector<std::string> ItemTexts;
    /// The items, sorted by kind.
    std::vector<std::shared_ptr<BagItemData>> m_TotalItemData;
    /// The cells, in item order.
    std::vector<Ref<BagUnit>> m_TotalItemBagUnit;
    /// Double clicks equip into the left slot.
    bool m_IsLeft = true;
    /// The left slot holds an item.
    bool IsEquip = false;
    /// The equipment slot.
    Ref<BagUnit> m_LeftUnit;
    /// The detail view's cell, the view and its description.
    Ref<BagUnit> ItemInf;
    Ref<GameObject> ItemUnit;
    Ref<Text> ItemText;
    /// Double-click window, seconds, above 0.
    float dclick_threshold = 0.25f;
    /// Game time (s) of the last click.
    double timerdclick = 0;
    /// A click has been seen.
    bool Is_Click = false;
    /// Where the cells go.
    GridCells grid{5, {120, 120}, {12, 12}};

    template <class V>
    void Reflect(V& v);

    void Awake() override;
    void Start() override;
    /// A cell was clicked.
    void OnClickUnit(BagUnit& unit);
    void OnClickLeft() { m_IsLeft = true; }
    void OnClickRight() { m_IsLeft = false; }
    /// The equip text of every cell.
    void RefreshList();
    /// Order of the items: the smaller kind first.
    static bool SortItem(const std::shared_ptr<BagItemData>& a,
                         const std::shared_ptr<BagItemData>& b);

private:
    void Generate();
    void SpawnCells();
    /// The parent of an item's cell.
    GameObject* NodeOf(const BagItemData& item) const;
    void DoubleClick(BagUnit& unit);
    void SingleClick(BagUnit& unit);
};

template <class V>
void BagManager::Reflect(V& v) {
    v.Field("m_CloneUnit", m_CloneUnit);
    v.Field("m_BagNode", m_BagNode);
    v.Field("m_ClothNode", m_ClothNode);
    v.Field("m_FirstClothKind", m_FirstClothKind).Range(0, 1024);
    v.Field("m_TotalItemSprite", m_TotalItemSprite);
    v.Field("ItemTexts", ItemTexts);
    v.State("m_TotalItemBagUnit", m_TotalItemBagUnit);
    v.State("m_IsLeft", m_IsLeft);
    v.State("IsEquip", IsEquip);
    v.Field("m_LeftUnit", m_LeftUnit);
    v.Field("ItemInf", ItemInf);
    v.Field("ItemUnit", ItemUnit);
    v.Field("ItemText", ItemText);
    v.Field("dclick_threshold", dclick_threshold).Range(0.01, 5);
    v.Field("columns", grid.columns).Range(1, 20);
    v.Field("cellSize", grid.cellSize);
    v.Field("spacing", grid.spacing);
    v.Op("OnClickLeft", &BagManager::OnClickLeft);
    v.Op("OnClickRight", &BagManager::OnClickRight);
    v.Op("RefreshList", &BagManager::RefreshList);
}

}  // namespace arena::game
