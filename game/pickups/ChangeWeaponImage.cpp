/*
 * Walks the projectile stocks in the player record, turns each weapon name into its catalogue
 * index and uses that index in three parallel lists.
 */
#include "game/pickups/ChangeWeaponImage.h"

#include "game/record/Item.h"
#include "game/record/PlayerStats.h"

namespace arena::game {
namespace {

/// The k-th entry of a list that may be shorter than the catalogue.
template <class T>
const T* At(const std::vector<T>& list, int k) {
    // The sign test must come first: cast to size_t, a negative k would become a huge number.
    return k >= 0 && std::size_t(k) < list.size() ? &list[std::size_t(k)] : nullptr;
}

}  // namespace

void ChangeWeaponImage::WeaponNoClip() {
    auto catalogue = Item::Current();
    if (!PlayerStats::Instance || !catalogue) return;
    for (const auto& [name, stock] :
         PlayerStats::Instance->GetPlayerData().GetProjectileRecord().Pairs()) {
        const int k = Item::IndexIn(*catalogue, name);
        // A stock of 0 picks from NoClipImage and a stock of 3 from HaveClipImage; a negative
        // stock picks neither, so the widget keeps its sprite.
        const Ref<Image>* image = At(NeedChangeImage, k);
        const AssetRef* picture = stock == 0  ? At(NoClipImage, k)
                                  : stock > 0 ? At(HaveClipImage, k)
                                              : nullptr;
        if (image && *image && picture) (*image)->sprite = *picture;
    }
}

}  // namespace arena::game
