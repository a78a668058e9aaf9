/*
 * Copies the player record outward into the menu's texts, the coin count and the catalogue's
 * state, in one refresh that runs from top to bottom. The refresh changes the record only while
 * the starting weapon has no purchase entry. That grant can set equipmentId, so the step that
 * dresses the menu figure comes after it.
 */
#include "game/frontend/InitializationUI.h"

#include "game/frontend/Money.h"
#include "game/record/ModelPartChange.h"
#include "game/record/PlayerStats.h"
#include "game/run/Settlement.h"

#include <fmt/format.h>

namespace arena::game {
namespace {

/// The record's equipment before anything has been equipped.
constexpr const char* kNothingEquipped = "ie00";

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

// The linked catalogue wins over the shared Item::_item; the result is null when neither is set,
// and the refresh then does nothing.
Item* InitializationUI::Catalogue() const {
    return _item ? _item.Get() : Item::_item.Get();
}

void InitializationUI::InitializationViewByPlayerStatsBtn() {
    Item* catalogue = Catalogue();
    if (!PlayerStats::Instance || !catalogue) return;
    PlayerData& record = PlayerStats::Instance->GetPlayerData();
    ShowRecord(record);
    CopyCounts(record, *catalogue);
    GrantStartingWeapon(record, *catalogue);
    ShowEquippedWeapon(record, *catalogue);
    ItemInitialization();
    if (changeWeaponImage) changeWeaponImage->WeaponNoClip();
}

void InitializationUI::ShowRecord(const PlayerData& record) {
    SetText(ScoreText, Settlement::FormatRunTime(record.bestscore));
    Log::Info("best kill {}, total kill {}", record.bestKill, record.TotalKill);
    SetText(BestKill, fmt::format("{}", record.bestKill));
    SetText(TotalKill, fmt::format("{}", record.TotalKill));
    Money::_money = record.coins;
    SetText(MoneyText, std::to_string(record.coins));
}

void InitializationUI::CopyCounts(PlayerData& record, Item& catalogue) {
    for (const auto& [name, count] : record.GetPurchaseRecord().Pairs())
        catalogue.ItemHaveCount().Set(name, count);
    // Text k belongs to catalogue link k, so the pairing is by position and ends at the shorter of
    // the two lists. Empty links are skipped, and a weapon without a projectile entry keeps the
    // text it had.
    for (const auto& [name, stock] : record.GetProjectileRecord().Pairs())
        for (std::size_t k = 0; k < catalogue._getitem.size() && k < WeaponHaveCount.size(); ++k)
            if (catalogue._getitem[k] && catalogue._getitem[k]->Item_Name == name)
                SetText(WeaponHaveCount[k], std::to_string(stock));
    for (const auto& [name, count] : record.GetPurchaseRecord().Pairs())
        catalogue.ItemState().Set(name, count);
}

void InitializationUI::GrantStartingWeapon(PlayerData& record, Item& catalogue) {
    if (!_getitem) return;
    const std::string& start = _getitem->Item_Name;
    // An existing purchase entry ends the grant here, so later refreshes add no further copies or
    // projectiles to it.
    if (record.GetPurchaseRecord().ContainsKey(start)) return;
    const ItemData entry = _getitem->GetData();
    record.AddPurchaseRecord(entry, entry.Price, 1);
    // The first grant of projectiles only makes the entry (at 0); the second brings it to 100.
    record.AddProjectileRecord(entry, entry.Price, kStartingStock);
    record.AddProjectileRecord(entry, entry.Price, kStartingStock);
    // Only a record that still holds the placeholder id is given this weapon; a choice already
    // made stays equipped.
    if (record.equipmentId == kNothingEquipped) {
        record.equipmentId = entry.Name;
        catalogue.ItemEquip()[start] = true;
        Item::LastName = entry.Name;
    }
    // A name the state does not hold yet counts as 0, so it stands at 1 after the grant.
    catalogue.ItemState().Set(start, catalogue.ItemState().TryGetValue(start).value_or(0) + 1);
}

// Index i ties the catalogue's data to this component's WeaponData, so both lists must keep the
// same order. An entry without a model or a ModelPartChange leaves the figure as it is.
void InitializationUI::ShowEquippedWeapon(const PlayerData& record, const Item& catalogue) {
    for (std::size_t i = 0; i < catalogue.AllItemData.size() && i < WeaponData.size(); ++i) {
        if (catalogue.AllItemData[i].Name != record.equipmentId) continue;
        const Ref<GameObject>& model = WeaponData[i].WeaponModel;
        auto* change = model ? model->GetComponent<ModelPartChange>() : nullptr;
        if (change) change->ChangeModelWeapon();
    }
}

// Also bound as an operation of its own, so it makes its own null checks instead of relying on the
// refresh.
void InitializationUI::ItemInitialization() {
    Item* catalogue = Item::_item.Get();
    if (!PlayerStats::Instance || !catalogue) return;
    const PlayerData& record = PlayerStats::Instance->GetPlayerData();
    for (const auto& [name, stock] : record.GetProjectileRecord().Pairs())
        // A weapon with stock but no copy (a record edited by hand) keeps its state.
        if (auto owned = record.GetPurchaseRecord().TryGetValue(name))
            catalogue->ItemState().Set(name, *owned);
}

// The member WeaponData hides the type of the same name inside the class, hence the game::
// qualifier. The caller gets a copy, so changing it does not touch the list.
game::WeaponData InitializationUI::GetData(const std::string& Item_Name) const {
    for (const game::WeaponData& d : WeaponData)
        if (d.Name == Item_Name) return d;
    return {};
}

}  // namespace arena::game
