#pragma once
// BagSwitch: the bag's close button and its weapon and clothing tabs. Each tab shows its page
// and hides the other one, and marks itself in the accent colour.

#include "engine/core/Core.h"
#include "engine/ui/Image.h"

namespace arena::game {

/// Closes the bag and flips between its weapon and clothing pages.
class BagSwitch : public Component {
public:
    /// The bag screen, its clothing page and its weapon page.
    Ref<GameObject> BagPage;
    Ref<GameObject> ClothPage;
    Ref<GameObject> WeapPage;
    /// The two tabs' buttons, the open page's in the accent colour, or null.
    Ref<Image> WeapTab;
    Ref<Image> ClothTab;

    template <class V>
    void Reflect(V& v) {
        v.Field("BagPage", BagPage);
        v.Field("ClothPage", ClothPage);
        v.Field("WeapPage", WeapPage);
        v.Field("WeapTab", WeapTab);
        v.Field("ClothTab", ClothTab);
        v.Op("BagClose", &BagSwitch::BagClose);
        v.Op("OpCloth", &BagSwitch::OpCloth);
        v.Op("OpWeap", &BagSwitch::OpWeap);
    }

    void BagClose() {
        if (BagPage) BagPage->SetActive(false);
    }
    void OpCloth() { Show(false); }
    void OpWeap() { Show(true); }

private:
    void Show(bool weapons);
};

}  // namespace arena::game
