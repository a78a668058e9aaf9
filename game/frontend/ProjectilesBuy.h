#pragma once
// ProjectilesBuy: the projectile shop of the weapon details view. It sells stock for the weapon
// the view shows (Item.WeaponName) in steps of 5, 10 coins each, never past a stock of 50; the
// amount starts again at 0 each time the view shows a weapon, and the cap is checked again when
// the purchase is confirmed. The record pays first, then the screen shows the new stock.

#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "game/shop/ProjectileAmount.h"

namespace arena::game {

/// The amount chooser and purchase of projectile stock.
class ProjectilesBuy : public Component {
public:
    /// The amount chosen, 0 to 50 in steps of 5.
    std::int32_t ProjectileInt = 0;
    /// Shows the amount chosen.
    Ref<Text> ProjectileText;
    /// Shows the price of the amount chosen, in coins.
    Ref<Text> BuyProjectileMoneyText;
    /// Shows the weapon's stock.
    Ref<Text> NowProjectileText;

    template <class V>
    void Reflect(V& v) {
        v.State("ProjectileInt", ProjectileInt);
        v.Field("ProjectileText", ProjectileText);
        v.Field("BuyProjectileMoneyText", BuyProjectileMoneyText);
        v.Field("NowProjectileText", NowProjectileText);
        v.Op("AddProjectileBtn", &ProjectilesBuy::AddProjectileBtn);
        v.Op("MinusProjectileBtn", &ProjectilesBuy::MinusProjectileBtn);
        v.Op("ConfirmBuyBtn", &ProjectilesBuy::ConfirmBuyBtn);
    }

    void Awake() override;
    /// The view now shows `weapon`: the amount starts again at 0.
    void ForWeapon(const std::string& weapon);
    void AddProjectileBtn();
    void MinusProjectileBtn();
    /// Buys the amount chosen for the weapon shown; refused silently when coins are short or
    /// the stock would pass 50.
    void ConfirmBuyBtn();

private:
    std::int32_t Stock() const;
    void Show();
    ProjectileAmount amount_;
};

}  // namespace arena::game
