#pragma once
// ChangeWeaponImage: the stock indicator of a weapon list: each catalogue weapon's picture
// shows whether it still has projectiles (one picture for a stock above 0, another for none).

#include "engine/content/AssetRef.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"

#include <vector>

namespace arena::game {

/// Per catalogue weapon: the pictures for "no stock" and "stock", and the image showing one.
class ChangeWeaponImage : public Component {
public:
    /// Pictures per catalogue weapon, in catalogue order.
    std::vector<AssetRef> NoClipImage;
    std::vector<AssetRef> HaveClipImage;
    /// The image widget per catalogue weapon, in catalogue order.
    std::vector<Ref<Image>> NeedChangeImage;

    template <class V>
    void Reflect(V& v) {
        v.Field("NoClipImage", NoClipImage);
        v.Field("HaveClipImage", HaveClipImage);
        v.Field("NeedChangeImage", NeedChangeImage);
        v.Op("WeaponNoClip", &ChangeWeaponImage::WeaponNoClip);
    }

    /// Sets every weapon's picture from its projectile stock in the record.
    void WeaponNoClip();
};

}  // namespace arena::game
