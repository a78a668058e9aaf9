/*
 * Plays whichever of the three parts are set, each behind its own check, so a missing one does not
 * stop the others.
 */
#include "game/weapons/FeedbackSet.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/CameraShake.h"

namespace arena::game {

void FeedbackSet::PlayFeedbacks(const Vector3& position, float intensity) {
    if (shake > 0) CameraShake::Impulse(shake * intensity);
    if (sound) AudioSource::PlayClipAtPoint(sound, position, volume * intensity);
    if (ParticleSystem* p = particles.Get()) {
        p->transform().SetPosition(position);
        p->Play();
    }
}

}  // namespace arena::game
