#pragma once
// InitializationUI: the main menu's view of the player record. Its refresh copies the record
// into the screen (coins, best run, kills) and into the catalogue's screen state, grants the
// starting weapon on the very first start (one copy, 100 projectiles, equipped), and shows the
// equipped weapon on the menu figure, which also chooses it for the next run. The catalogue
// asks for the refresh when it starts; the shop and the lottery after every change.

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/pickups/ChangeWeaponImage.h"
#include "game/record/GetItem.h"
#include "game/record/ICatalogueView.h"
#include "game/record/Item.h"
#include "game/record/WeaponData.h"

#include <string>
#include <vector>

namespace arena::game {

class PlayerData;

/// The menu refresh from the player record.
class InitializationUI : public Component, public ICatalogueView {
public:
    /// Projectiles granted with the starting weapon on the first start.
    static constexpr int kStartingStock = 100;

    /// The catalogue.
    Ref<Item> _item;
    /// The link to the starting weapon (catalogue entry 0).
    Ref<GetItem> _getitem;
    /// Coins, best run time, kills of the best run, kill total.
    Ref<Text> MoneyText;
    Ref<Text> ScoreText;
    Ref<Text> BestKill;
    Ref<Text> TotalKill;
    /// Not used.
    Ref<Image> Chooseimage;
    /// One per catalogue weapon, in catalogue order.
    std::vector<game::WeaponData> WeaponData;
    /// Projectile stock per catalogue link, in the order of the catalogue's links.
    std::vector<Ref<Text>> WeaponHaveCount;
    /// The stock indicator.
    Ref<ChangeWeaponImage> changeWeaponImage;

    template <class V>
    void Reflect(V& v) {
        v.Field("_item", _item);
        v.Field("_getitem", _getitem);
        v.Field("MoneyText", MoneyText);
        v.Field("ScoreText", ScoreText);
        v.Field("BestKill", BestKill);
        v.Field("TotalKill", TotalKill);
        v.Field("Chooseimage", Chooseimage);
        v.Field("WeaponData", WeaponData);
        v.Field("WeaponHaveCount", WeaponHaveCount);
        v.Field("changeWeaponImage", changeWeaponImage);
        v.Op("InitializationViewByPlayerStatsBtn",
             &InitializationUI::InitializationViewByPlayerStatsBtn);
        v.Op("ItemInitialization", &InitializationUI::ItemInitialization);
    }

    void InitializationViewByPlayerStatsBtn() override;
    /// Owned counts into the catalogue state for every weapon with a projectile entry.
    void ItemInitialization();
    /// The first WeaponData named `Item_Name`, else an empty one.
    game::WeaponData GetData(const std::string& Item_Name) const;

private:
    Item* Catalogue() const;
    void ShowRecord(const PlayerData& record);
    void CopyCounts(PlayerData& record, Item& catalogue);
    void GrantStartingWeapon(PlayerData& record, Item& catalogue);
    void ShowEquippedWeapon(const PlayerData& record, const Item& catalogue);
};

}  // namespace arena::game
