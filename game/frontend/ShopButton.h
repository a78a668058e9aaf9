#pragma once
// ShopButton: the main menu's shop button and the shop's close button.

#include "engine/core/Core.h"

namespace arena::game {

/// Shows and hides the shop.
class ShopButton : public Component {
public:
    /// The shop screen.
    Ref<GameObject> Shop;

    template <class V>
    void Reflect(V& v) {
        v.Field("Shop", Shop);
        v.Op("OpenShop", &ShopButton::OpenShop);
        v.Op("CloseShop", &ShopButton::CloseShop);
    }

    void OpenShop() {
        if (Shop) Shop->SetActive(true);
    }
    void CloseShop() {
        if (Shop) Shop->SetActive(false);
    }
};

}  // namespace arena::game
