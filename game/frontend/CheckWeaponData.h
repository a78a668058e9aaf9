#pragma once
// CheckWeaponData: the details button of a weapon entry. It opens the one details view of the
// shop on its weapon (only for a weapon the record has held): name, picture, description, the
// attack, recoil and range ratings as bars out of 10, the price and the projectile stock, and
// points the projectile shop at that weapon with its amount back at 0.

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/ProjectilesBuy.h"
#include "game/record/GetItem.h"

namespace arena::game {

/// Opens the weapon details view for one entry.
class CheckWeaponData : public Component {
public:
    /// Ratings are shown divided by this (a rating of 30 fills 3 of 10).
    static constexpr float kRatingScale = 10;
    /// Characters per line of the description: what the details' text box holds at its size
    /// with room left for a closing mark that hangs past the line's end.
    static constexpr std::size_t kLineLength = 12;

    /// The entry's link.
    Ref<GetItem> _getitem;
    /// The weapon's name.
    Ref<Text> NameText;
    /// The details view.
    Ref<GameObject> ObjDescribe;
    Ref<GameObject> BG;
    /// The weapon's picture.
    Ref<Image> WeaponImage;
    Ref<Text> WeaponDescribeText;
    /// The weapon's name drawn as a picture, or null.
    Ref<Image> WeaponNameImage;
    /// The weapon's projectile stock.
    Ref<Text> NowProjectileText;
    /// Attack, recoil and range, 0 to 10.
    Ref<Slider> AttackSlider;
    Ref<Slider> RecoilSlider;
    Ref<Slider> RangeSlider;
    /// The weapon's price.
    Ref<Text> PriceText;
    /// The projectile shop of the view.
    Ref<ProjectilesBuy> projectilesBuy;

    template <class V>
    void Reflect(V& v) {
        v.Field("_getitem", _getitem);
        v.Field("NameText", NameText);
        v.Field("ObjDescribe", ObjDescribe);
        v.Field("BG", BG);
        v.Field("WeaponImage", WeaponImage);
        v.Field("WeaponDescribeText", WeaponDescribeText);
        v.Field("WeaponNameImage", WeaponNameImage);
        v.Field("NowProjectileText", NowProjectileText);
        v.Field("AttackSlider", AttackSlider);
        v.Field("RecoilSlider", RecoilSlider);
        v.Field("RangeSlider", RangeSlider);
        v.Field("PriceText", PriceText);
        v.Field("projectilesBuy", projectilesBuy);
        v.Op("ShowWeaponDataBtn", &CheckWeaponData::ShowWeaponDataBtn);
    }

    void Awake() override;
    /// Opens the details of the entry's weapon, if the record has ever held it.
    void ShowWeaponDataBtn();
    /// Fills the view with one catalogue entry's picture, description, ratings and price.
    void ShowData(const ItemData& data);
};

}  // namespace arena::game
