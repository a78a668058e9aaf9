#pragma once
// FeedbackSet: what a blow makes a player feel, played as one: a knock of the camera, a sound at
// the place of the blow and a burst of particles there. Every part is optional; `intensity`
// scales the knock and the sound.

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"

namespace arena::game {

/// A camera knock, a sound and a particle burst, played together where a blow lands.
class FeedbackSet : public Component {
public:
    /// Trauma the camera takes at intensity 1, 0 to 1.
    float shake = 0;
    /// The sound; optional.
    std::shared_ptr<AudioClip> sound;
    /// Volume of the sound at intensity 1, 0 and up.
    float volume = 1;
    /// Particles moved to the place and played; optional.
    Ref<ParticleSystem> particles;

    template <class V>
    void Reflect(V& v) {
        v.Field("shake", shake).Range(0, 1);
        v.Field("sound", sound);
        v.Field("volume", volume).Range(0, 10);
        v.Field("particles", particles);
    }

    /// Plays every part at `position`, scaled by `intensity` (0 and up).
    void PlayFeedbacks(const Vector3& position, float intensity);
};

}  // namespace arena::game
