/*
 * Flares the Light on the same object when enabled, then dims it every frame and switches it off
 * at the end.
 */
#include "engine/render/LightFlash.h"

#include "engine/render/Light.h"

#include <algorithm>

namespace arena {

void LightFlash::OnEnable() {
    age_ = 0;
    if (auto* light = GetComponent<Light>()) {
        light->intensity = peakIntensity;
        light->SetEnabled(true);
    }
}

void LightFlash::Update() {
    auto* light = GetComponent<Light>();
    if (!light || !light->enabled()) return;
    age_ += Time::DeltaTime();
    const float left = duration > 0 ? 1 - std::min(age_ / duration, 1.0f) : 0;
    // Halfway through, a peak of 4 gives 4 * 0.5 * 0.5 = 1.
    light->intensity = peakIntensity * left * left;
    if (left <= 0) light->SetEnabled(false);
}

}  // namespace arena
