#pragma once
// ImpulseSource: a knock of the camera that an effect or a weapon gives (an explosion, a hammer
// blow). It adds its strength to the camera shake in use; the shake fades it away, and the app
// shows it only while the player's screen-shake setting is on.

#include "engine/core/Core.h"

namespace arena {

/// Gives the camera shake in use a knock of `strength`.
class ImpulseSource : public Component {
public:
    /// Trauma one impulse adds to the camera shake, 0 to 1.
    float strength = 0.4f;

    template <class V>
    void Reflect(V& v) {
        v.Field("strength", strength).Range(0, 1);
        v.Op("GenerateImpulse", &ImpulseSource::GenerateImpulse);
    }

    /// One knock of the camera.
    void GenerateImpulse();
};

}  // namespace arena
