/*
 * Listens to the health's OnHit and OnDeath and turns them into sound, camera knock and a white
 * flash. A killing blow raises OnHit first and OnDeath after it, so both reactions play; a
 * KillFrom brings only the death's.
 */
#include "game/health/HitFeedback.h"

#include "engine/render/CameraShake.h"

namespace arena::game {

void HitFeedback::Awake() {
    health_ = Ref<CharacterHealth>(GetComponent<CharacterHealth>());
    handler_ = Ref<ModelMaterialHandler>(GetComponent<ModelMaterialHandler>());
    voice_ = Ref<AudioSource>(GetComponent<AudioSource>());
    if (!health_) return;
    health_->OnHit.AddListener(this, &HitFeedback::OnHit);
    health_->OnDeath.AddListener(this, &HitFeedback::OnDeath);
}

void HitFeedback::OnDisable() {
    flash_ = {};  // switching off stopped the routine
    // The stopped routine cannot reset the value itself, so the model would come back white.
    if (handler_) handler_->SetFloat("_Flash", 0);
}

void HitFeedback::OnHit(int amount) {
    Play(amount > 0 ? hurtSound : blockSound);
    if (shakeOnHit > 0 || flashOnHit > 0)
        CameraShake::Impulse(shakeOnHit, amount > 0 ? flashOnHit : 0);
    if (!handler_ || flashSeconds <= 0 || !gameObject().activeInHierarchy()) return;
    // A second hit within the flash restarts it, so the first timer cannot cut the new flash
    // short.
    if (flash_) StopRoutine(flash_);
    flash_ = StartRoutine(Flash());
}

void HitFeedback::OnDeath(Character*) {
    // From a place of its own: the figure may be switched off or removed before it ends.
    AudioSource::PlayClipAtPoint(deathSound, transform().position());
    if (shakeOnDeath > 0) CameraShake::Impulse(shakeOnDeath);
}

void HitFeedback::Play(const ClipPtr& clip) {
    if (!clip) return;
    AudioSource* voice = voice_.Get();
    // A disabled voice is passed over for a one-off source at the figure's position.
    if (voice && voice->isActiveAndEnabled())
        voice->PlayOneShot(clip);
    else
        AudioSource::PlayClipAtPoint(clip, transform().position());
}

Routine HitFeedback::Flash() {
    handler_->SetFloat("_Flash", 1);
    co_await WaitForSeconds(flashSeconds);
    handler_->SetFloat("_Flash", 0);
    flash_ = {};
}

}  // namespace arena::game
