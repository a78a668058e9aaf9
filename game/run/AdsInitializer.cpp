/*
 * Picks the platform's game id, starts the advertising service with it, and logs the outcome that
 * the service reports back.
 */
#include "game/run/AdsInitializer.h"

#include "engine/ads/Advertisement.h"
#include "game/run/AdPlacement.h"

namespace arena::game {

void AdsInitializer::InitializeAds() {
    gameId = ForPlatform(androidGameId, iosGameId);
    // Passing `this` as the listener routes the result to the two callbacks below.
    Advertisement::Initialize(gameId, testMode, enablePrePlacementMode, this);
}

void AdsInitializer::OnInitializationComplete() {
    Log::Info("Advertising initialised.");
}

void AdsInitializer::OnInitializationFailed(AdsInitializationError error,
                                            const std::string& message) {
    Log::Warning("Advertisement initialization failed: {} - {}", AdName(error), message);
}

}  // namespace arena::game
