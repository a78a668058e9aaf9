/*
 * Shows one shared bag item in a cell and passes clicks on to the current bag screen. A cell keeps
 * a pointer to the item, not a copy, so a flag changed through one cell reaches another's text
 * once that cell calls RefreshEquip.
 */
#include "game/frontend/BagUnit.h"

#include "engine/ui/Button.h"
#include "game/frontend/BagManager.h"
#include "game/shop/ShopPurchase.h"

namespace arena::game {

void BagUnit::Awake() {
    if (auto* button = GetComponent<Button>()) button->onClick.AddListener(this, &BagUnit::OnClick);
}

void BagUnit::Refresh(std::shared_ptr<BagItemData> item) {
    m_TempData = std::move(item);
    if (m_Icon) {
        m_Icon->sprite = m_TempData ? m_TempData->m_Icon : AssetRef();
        m_Icon->SetEnabled(bool(m_TempData));
    }
    if (m_CountText) m_CountText->text = m_TempData ? std::to_string(m_TempData->m_Count) : "";
    // Emptied even for an equipped item; RefreshEquip must follow where the text should show.
    if (m_EquipText) m_EquipText->text.clear();
}

void BagUnit::RefreshEquip() {
    if (m_EquipText)
        m_EquipText->text = m_TempData && m_TempData->m_Equip ? ShopPurchase::kEquippedText : "";
}

void BagUnit::OnEquip(bool equip) {
    if (!m_TempData) return;
    m_TempData->m_Equip = equip;
    RefreshEquip();
}

void BagUnit::OnClick() {
    if (BagManager* bag = BagManager::inst.Get()) bag->OnClickUnit(*this);
}

}  // namespace arena::game
