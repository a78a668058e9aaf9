#include "engine/ads/RegisterAdsTypes.h"

#include "engine/ads/AdsRunner.h"

namespace arena {

void RegisterAdsTypes(TypeRegistry& r) {
    r.Register<AdsRunner>("AdsRunner");
}

}  // namespace arena
