#pragma once
// Check: one weapon entry of the shop. Pressed while not owned it leaves its purchase on the
// confirmation panel (or shows the notice for too few coins for a second); pressed while owned
// it equips the weapon for the next run. Every purchase is paid through the player record first
// (ShopPurchase): the entry shows "已購買", its outline and the lock change only after the
// record has taken the coins, so a refused purchase never shows as made.

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frontend/ChangeImage.h"
#include "game/frontend/ShopList.h"
#include "game/record/GetItem.h"
#include "game/record/Item.h"

namespace arena::game {

class PlayerData;

/// A shop entry: buy or equip the item its link names.
class Check : public Component {
public:
    /// Seconds the notice for too few coins stays up.
    static constexpr float kNoticeSeconds = 1;

    /// The catalogue the entry sells from.
    Ref<Item> _item;
    /// The link naming the entry's item.
    Ref<GetItem> _getitem;
    /// The confirmation panel object.
    Ref<GameObject> image;
    /// The price, or "已購買" / "裝備中".
    Ref<Text> _pricetext;
    /// The notice shown for too few coins.
    Ref<GameObject> _CoinNotEnough;
    /// The coin beside the price, hidden once the item is owned, or null.
    Ref<GameObject> coinIcon;
    /// The lock overlays to update after a purchase, or null.
    Ref<ChangeImage> Lockimage;
    /// The list the entry belongs to; its entries' texts follow an equip.
    Ref<ShopList> list;
    /// Raised after a purchase.
    Event<> BuyEvent;

    template <class V>
    void Reflect(V& v) {
        v.Field("_item", _item);
        v.Field("_getitem", _getitem);
        v.Field("image", image);
        v.Field("_pricetext", _pricetext);
        v.Field("_CoinNotEnough", _CoinNotEnough);
        v.Field("coinIcon", coinIcon);
        v.Field("Lockimage", Lockimage);
        v.Field("list", list);
        v.Field("BuyEvent", BuyEvent);
        v.Op("BuyBtn", &Check::BuyBtn);
        v.Op("Buy", &Check::Buy);
    }

    void Awake() override;
    /// The entry pressed: ask to buy, or equip.
    virtual void BuyBtn();
    /// The purchase the confirmation panel runs; it checks coins and ownership again.
    virtual void Buy();
    /// Writes the entry's text from the record and the screen state.
    virtual void ShowState();

    /// The entry's item name ("" without a link).
    std::string Name() const { return _getitem ? _getitem->Item_Name : std::string(); }
    /// The entry's catalogue record (the empty one when not found).
    ItemData Data() const;

protected:
    /// Shows the notice for too few coins for kNoticeSeconds.
    Routine CoinNotEnough();
    /// The menu, the lock overlays and every entry's text, after the record changed.
    void AfterChange();
    void ShowBought(Color32 outline);
    static PlayerData* Record();
};

}  // namespace arena::game
