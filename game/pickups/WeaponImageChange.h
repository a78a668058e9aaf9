#pragma once
// WeaponImageChange: one image widget that steps through the pictures of the owned weapons. At
// creation it lists, in catalogue order, the picture without background of every weapon owned at
// least once; Next shows the one after the picture it shows now (the first after the last).

#include "engine/content/AssetRef.h"
#include "engine/core/Core.h"

#include <vector>

namespace arena::game {

/// The owned weapons' pictures on this object's image, one at a time.
class WeaponImageChange : public Component {
public:
    /// The owned weapons' pictures, in catalogue order (filled at creation).
    std::vector<AssetRef> WeaponIm;
    /// The picture last read from this object's image.
    AssetRef NowImage;

    template <class V>
    void Reflect(V& v) {
        v.State("WeaponIm", WeaponIm);
        v.State("NowImage", NowImage);
        v.Op("CheckImage", &WeaponImageChange::CheckImage);
        v.Op("Next", &WeaponImageChange::Next);
    }

    void Start() override { CheckImage(); }
    /// Lists the pictures of the weapons the catalogue counts as owned.
    void CheckImage();
    /// Shows the next owned weapon's picture; nothing when the one shown is not in the list.
    void Next();
};

}  // namespace arena::game
