/*
 * Handles a clothing entry through the screen's item state and the coins on screen, without asking
 * for the player record. BuyBtn either hands the entry to CheckConfirm, whose confirm button later
 * calls Buy, or toggles the piece. ClothItem::LastName holds the piece being worn, and
 * RefreshEntries follows each change so the list's texts keep up.
 */
#include "game/frontend/ClothCheck.h"

#include "engine/ui/Image.h"
#include "game/frontend/CheckConfirm.h"
#include "game/frontend/Money.h"
#include "game/frontend/ShopList.h"
#include "game/record/ClothItem.h"
#include "game/shop/ShopPurchase.h"

namespace arena::game {
namespace {

/// The tint of a clothing entry once bought.
constexpr Color kBoughtTint{0.8f, 0.8f, 1.0f, 1};

}  // namespace

void ClothCheck::Awake() {
    Check::Awake();
    // The untinted colour is kept once because ShowState can run many times: tinting the current
    // colour instead would take red from 0.8 to 0.64 on the second pass.
    if (auto* picture = GetComponent<Image>()) base_ = picture->color;
}

void ClothCheck::BuyBtn() {
    const std::string name = Name();
    if (name.empty() || !_item) return;
    if (_item->ItemState().TryGetValue(name).value_or(0) <= 0) {
        if (Money::_money < Data().Price) return;
        CheckConfirm::Ask(*this);
        if (image) image->SetActive(true);
        return;
    }
    bool& worn = _item->ItemEquip()[name];
    if (worn) {
        // Taking a piece off also empties LastName, so the next PutOn has no earlier piece to
        // clear.
        worn = false;
        ClothItem::LastName = std::string();
    } else {
        PutOn(name);
    }
    if (list) list->RefreshEntries();
}

void ClothCheck::PutOn(const std::string& name) {
    const std::string& last = ClothItem::LastName;
    // One piece is worn at a time: the previous one must be cleared before LastName is
    // overwritten, as `last` refers to that same string.
    if (!last.empty() && last != name) _item->ItemEquip()[last] = false;
    _item->ItemEquip()[name] = true;
    ClothItem::LastName = name;
}

void ClothCheck::Buy() {
    if (!_item) return;
    if (ShopPurchase::BuyClothing(_item->State(), Name(), Money::_money.get()) !=
        ShopResult::Bought)
        return;
    BuyEvent.Invoke();
    if (list) list->RefreshEntries();
}

void ClothCheck::ShowState() {
    if (!_item) return;
    const std::string name = Name();
    const bool owned = _item->ItemState().TryGetValue(name).value_or(0) > 0;
    if (_pricetext)
        _pricetext->text = _item->ItemEquip()[name] ? ShopPurchase::kEquippedText
                           : owned                  ? ShopPurchase::kOwnedText
                                                    : std::to_string(Data().Price);
    if (coinIcon) coinIcon->SetActive(!owned);
    // The tint multiplies the entry's own colour, so a dark entry keeps its text readable.
    if (auto* picture = GetComponent<Image>(); picture && owned)
        picture->color = {base_.r * kBoughtTint.r, base_.g * kBoughtTint.g, base_.b * kBoughtTint.b,
                          base_.a * kBoughtTint.a};
}

}  // namespace arena::game
