#pragma once
// LightFlash: a light that flares up and dies away, for an explosion lighting the scene for a
// moment. When its object comes on, the Light beside it shines at peakIntensity and fades to
// nothing over `duration` game seconds (fast at first, then gently), and then switches off.
// The app leaves these lights out while the player's screen flash setting is off.

#include "engine/core/Core.h"

namespace arena {

class Light;

/// Flares the Light on its object and fades it out.
class LightFlash : public Component {
public:
    /// Intensity at the flare, 0 and up.
    float peakIntensity = 4;
    /// Game seconds from the flare to darkness, above 0.
    float duration = 0.3f;

    template <class V>
    void Reflect(V& v) {
        v.Field("peakIntensity", peakIntensity).Range(0, 100);
        v.Field("duration", duration).Range(0.001, 3600);
    }

    void OnEnable() override;
    void Update() override;

    /// Game seconds since the flare.
    float age() const { return age_; }

private:
    float age_ = 0;
};

}  // namespace arena
