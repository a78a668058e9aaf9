#pragma once
// ChooseClothWeapon: the shop's two tabs. The weapon tab shows the weapon page scrolled to its
// top; the clothing tab shows the clothing page. Each hides the other page.

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"

namespace arena::game {

/// The weapon and clothing tabs of the shop.
class ChooseClothWeapon : public Component {
public:
    /// Where a freshly opened page's scrollbar stands: the top of the list.
    static constexpr float kTop = 0.999f;

    /// The weapon page.
    Ref<GameObject> Weapon;
    /// The weapon page's scrollbar.
    Ref<Scrollbar> WeaponScrollbar;
    /// The clothing page, or null.
    Ref<GameObject> Cloth;
    /// The two tabs' buttons, the open page's in the accent colour, or null.
    Ref<Image> WeaponTab;
    Ref<Image> ClothTab;

    template <class V>
    void Reflect(V& v) {
        v.Field("Weapon", Weapon);
        v.Field("WeaponScrollbar", WeaponScrollbar);
        v.Field("Cloth", Cloth);
        v.Field("WeaponTab", WeaponTab);
        v.Field("ClothTab", ClothTab);
        v.Op("OpenWeapon", &ChooseClothWeapon::OpenWeapon);
        v.Op("OpenCloth", &ChooseClothWeapon::OpenCloth);
    }

    void OpenWeapon();
    void OpenCloth();

private:
    void MarkTab(bool weapons);
};

}  // namespace arena::game
