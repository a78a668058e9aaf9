#pragma once
// BagUnit: one cell of the bag (also the equipment slot and the detail view's cell): the item's
// picture, its count and "裝備中" when it is equipped. A click on a cell goes to the bag screen.

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/BagItemData.h"

#include <memory>

namespace arena::game {

/// The widget of one bag cell.
class BagUnit : public Component {
public:
    Ref<Image> m_Icon;
    Ref<Text> m_CountText;
    Ref<Text> m_EquipText;
    /// The item shown, or none.
    std::shared_ptr<BagItemData> m_TempData;

    template <class V>
    void Reflect(V& v) {
        v.Field("m_Icon", m_Icon);
        v.Field("m_CountText", m_CountText);
        v.Field("m_EquipText", m_EquipText);
        v.Op("OnClick", &BagUnit::OnClick);
        v.Op("OnEquip", &BagUnit::OnEquip);
    }

    void Awake() override;
    /// Shows `item` (or clears the cell for none); the equip text is emptied either way.
    void Refresh(std::shared_ptr<BagItemData> item);
    /// "裝備中" when the item shown is equipped, else empty.
    void RefreshEquip();
    /// Sets the equipped flag of the item shown and its text.
    void OnEquip(bool equip);
    /// The cell was clicked: the bag screen handles it.
    void OnClick();
    /// Whether the cell shows an item.
    bool Holds() const { return bool(m_TempData); }
};

}  // namespace arena::game
