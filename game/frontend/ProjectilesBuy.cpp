/*
 * Runs the amount chooser of the projectile shop. ProjectileAmount holds the weapon, amount and
 * price, the player record holds the stock, and ShopPurchase makes the sale. Each button first
 * points the amount at the selected weapon, and Show then rewrites all the texts from that state.
 */
#include "game/frontend/ProjectilesBuy.h"

#include "game/frontend/Money.h"
#include "game/record/ICatalogueView.h"
#include "game/record/PlayerStats.h"

namespace arena::game {
namespace {

void Write(const Ref<Text>& text, std::int32_t value) {
    if (text) text->text = std::to_string(value);
}

}  // namespace

void ProjectilesBuy::Awake() {
    amount_.Reset();
    Show();
}

void ProjectilesBuy::ForWeapon(const std::string& weapon) {
    amount_.ForWeapon(weapon);
    amount_.Reset();  // even the same weapon again: the view opens afresh
    Show();
}

// Zero without a record, or when the record has no entry for the weapon.
std::int32_t ProjectilesBuy::Stock() const {
    if (!PlayerStats::Instance) return 0;
    const PlayerData& record = PlayerStats::Instance->GetPlayerData();
    return record.GetProjectileRecord().TryGetValue(amount_.Weapon()).value_or(0);
}

void ProjectilesBuy::AddProjectileBtn() {
    amount_.ForWeapon(Item::WeaponName);
    // The stock is passed in so that the amount can be limited by what is already owned.
    if (amount_.Add(Stock())) Show();
}

void ProjectilesBuy::MinusProjectileBtn() {
    amount_.ForWeapon(Item::WeaponName);
    if (amount_.Minus()) Show();
}

void ProjectilesBuy::ConfirmBuyBtn() {
    amount_.ForWeapon(Item::WeaponName);
    Item* catalogue = Item::_item.Get();
    // The screen's coin mirror is tested before the record is touched.
    if (!PlayerStats::Instance || !catalogue || Money::_money < amount_.Price()) return;
    PlayerData& record = PlayerStats::Instance->GetPlayerData();
    ShopPurchase shop(record, catalogue->State());
    // Any other result leaves the chosen amount and the texts as they were.
    if (shop.BuyProjectiles(amount_.Weapon(), amount_.Amount()) != ShopResult::Bought) return;
    amount_.Reset();
    Show();
    // The menu follows the record: its coins, and the stock shown per weapon.
    if (auto* view = dynamic_cast<ICatalogueView*>(catalogue->UI.Get()))
        view->InitializationViewByPlayerStatsBtn();
}

void ProjectilesBuy::Show() {
    // A copy for display; amount_ is the value the purchase uses.
    ProjectileInt = amount_.Amount();
    Write(ProjectileText, ProjectileInt);
    Write(BuyProjectileMoneyText, amount_.Price());
    Write(NowProjectileText, Stock());
}

}  // namespace arena::game
