#pragma once
// HitFeedback: how a hit and a death look, sound and feel, beside the health that computes them.
// A hit that reaches a living figure flashes its whole model white for a moment and plays the
// hurt sound (the shield's ring when the shield took it); a hit on the player and a heavy death
// (a boss going down) also knock the camera. None of it changes what the health computes.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "game/characters/PassCharacterEvent.h"
#include "game/health/CharacterHealth.h"
#include "game/health/ModelMaterialHandler.h"

#include <memory>

namespace arena::game {

/// The flash, sounds and camera knock of a figure's hits and death.
class HitFeedback : public Component {
public:
    using ClipPtr = std::shared_ptr<AudioClip>;

    /// Game seconds the white flash of a hit lasts, 0 and up.
    float flashSeconds = 0.08f;
    /// Played by a hit that took points; by a hit the shield absorbed; at death.
    ClipPtr hurtSound, blockSound, deathSound;
    /// Camera trauma (0 to 1) added by a hit and by the death; 0 for none.
    float shakeOnHit = 0;
    float shakeOnDeath = 0;
    /// Red flash of the screen's edges (0 to 1) added by a hit that took points; 0 for none.
    float flashOnHit = 0;

    template <class V>
    void Reflect(V& v) {
        v.Field("flashSeconds", flashSeconds).Range(0, 3600);
        v.Field("hurtSound", hurtSound);
        v.Field("blockSound", blockSound);
        v.Field("deathSound", deathSound);
        v.Field("shakeOnHit", shakeOnHit).Range(0, 1);
        v.Field("shakeOnDeath", shakeOnDeath).Range(0, 1);
        v.Field("flashOnHit", flashOnHit).Range(0, 1);
    }

    void Awake() override;
    /// A figure switched off mid-flash (the player at death) comes back without it.
    void OnDisable() override;
    void OnHit(int amount);
    void OnDeath(Character* character);

    /// The white flash of a hit shows (the model's "_Flash" value is 1).
    bool flashing() const { return bool(flash_); }

private:
    void Play(const ClipPtr& clip);
    Routine Flash();

    Ref<CharacterHealth> health_;
    Ref<ModelMaterialHandler> handler_;
    Ref<AudioSource> voice_;
    RoutineHandle flash_;
};

}  // namespace arena::game
