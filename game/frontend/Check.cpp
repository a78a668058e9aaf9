#include "game/frontend/Check.h"

#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "game/frontend/ChangeImage.h"
#include "game/frontend/CheckConfirm.h"
#include "game/frontend/Money.h"
#include "game/frontend/ShopList.h"
#include "game/record/ICatalogueView.h"
#include "game/record/PlayerStats.h"
#include "game/shop/ShopPurchase.h"

namespace arena::game {
namespace {

/// The outline of a weapon entry once bought.
constexpr Color32 kBoughtOutline{138, 250, 240, 255};

}  // namespace

void Check::Awake() {
    if (auto* button = GetComponent<Button>()) button->onClick.AddListener(this, &Check::BuyBtn);
}

PlayerData* Check::Record() {
    return PlayerStats::Instance ? &PlayerStats::Instance->GetPlayerData() : nullptr;
}

ItemData Check::Data() const {
    return _item ? _item->Find(Name()) : ItemData{};
}

void Check::BuyBtn() {
    const std::string name = Name();
    PlayerData* record = Record();
    if (name.empty() || !_item || !record) return;
    if (_item->ItemState().TryGetValue(name).value_or(0) <= 0) {
        CheckConfirm::Ask(*this);
        if (Money::_money >= Data().Price) {
            if (image) image->SetActive(true);
        } else {
            StartRoutine(CoinNotEnough());
        }
        return;
    }
    if (_item->ItemEquip()[name]) return;
    if (ShopPurchase(*record, _item->State()).Equip(name) != ShopResult::Equipped) return;
    Item::LastName = name;
    AfterChange();
}

void Check::Buy() {
    PlayerData* record = Record();
    if (!record || !_item || Money::_money < Data().Price) return;
    // The record pays first; a refusal leaves the entry, the state and the coins as they were.
    if (ShopPurchase(*record, _item->State()).BuyWeapon(Name()) != ShopResult::Bought) return;
    ShowBought(kBoughtOutline);
    BuyEvent.Invoke();
    AfterChange();
}

void Check::ShowState() {
    PlayerData* record = Record();
    if (!record || !_item) return;
    ShopPurchase shop(*record, _item->State());
    if (_pricetext) _pricetext->text = shop.EntryText(Name());
    if (coinIcon) coinIcon->SetActive(!shop.Owns(Name()));
    if (shop.Owns(Name())) ShowBought(kBoughtOutline);
}

void Check::ShowBought(Color32 outline) {
    if (_pricetext && !_item->ItemEquip()[Name()]) _pricetext->text = ShopPurchase::kOwnedText;
    if (coinIcon) coinIcon->SetActive(false);
    if (auto* line = GetComponent<Outline>()) line->effectColor = outline;
}

Routine Check::CoinNotEnough() {
    if (!_CoinNotEnough) co_return;
    _CoinNotEnough->SetActive(true);
    co_await WaitForSeconds(kNoticeSeconds);
    if (_CoinNotEnough) _CoinNotEnough->SetActive(false);
}

void Check::AfterChange() {
    // The menu refresh brings the coins on screen in line with the record and, after an equip,
    // puts the weapon on the menu figure and chooses it for the next run.
    if (auto* view = _item ? dynamic_cast<ICatalogueView*>(_item->UI.Get()) : nullptr)
        view->InitializationViewByPlayerStatsBtn();
    if (Lockimage) Lockimage->Lock();
    if (list) list->RefreshEntries();
}

}  // namespace arena::game
