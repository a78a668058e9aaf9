/*
 * Ticks on unscaled time, so the countdown runs while paused.
 */
#include "engine/ads/AdsRunner.h"

#include "engine/ads/Advertisement.h"

namespace arena {

void AdsRunner::Update() {
    Advertisement::Service().Tick(Time::UnscaledDeltaTime());
}

}  // namespace arena
