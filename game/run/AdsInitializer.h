#pragma once
// AdsInitializer: starts the advertising service when its scene object is created.

#include "engine/ads/AdsListeners.h"
#include "engine/core/Core.h"

#include <string>

namespace arena::game {

/// Initialises the advertising service with the platform's game id.
class AdsInitializer : public Component, public IAdsInitializationListener {
public:
    /// The service's game ids per platform.
    std::string androidGameId;
    std::string iosGameId;
    /// Test advertisements only.
    bool testMode = true;
    /// Placements load one by one on request.
    bool enablePrePlacementMode = true;
    /// The game id in use.
    std::string gameId;

    template <class V>
    void Reflect(V& v) {
        v.Field("androidGameId", androidGameId);
        v.Field("iosGameId", iosGameId);
        v.Field("testMode", testMode);
        v.Field("enablePrePlacementMode", enablePrePlacementMode);
        v.State("gameId", gameId);
        v.Op("InitializeAds", &AdsInitializer::InitializeAds);
    }

    void Awake() override { InitializeAds(); }
    void InitializeAds();

    void OnInitializationComplete() override;
    void OnInitializationFailed(AdsInitializationError error, const std::string& message) override;
};

}  // namespace arena::game
