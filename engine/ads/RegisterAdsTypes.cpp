/*
 * Registers by class name both components that the hidden advertising object carries.
 */
#include "engine/ads/RegisterAdsTypes.h"

#include "engine/ads/AdPanelView.h"
#include "engine/ads/AdsRunner.h"

namespace arena {

void RegisterAdsTypes(TypeRegistry& r) {
    r.Register<AdsRunner>("AdsRunner");
    r.Register<AdPanelView>("AdPanelView");
}

}  // namespace arena
