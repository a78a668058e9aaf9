/*
 * Handles contacts and the end of life of a spear that survives its hits. A contact on a target
 * layer pushes the figure and leaves an effect, and the bounce step follows unless the spear is
 * spent. The countdown ends in plain removal or in one fade routine.
 */
#include "game/projectiles/IceSpearProjectile.h"

#include "game/characters/CharacterMovement.h"

namespace arena::game {

void IceSpearProjectile::OnEnter(Collider& other) {
    if (targetLayerMask.Contains(other.gameObject().layer)) Strike(other);
    if (!spent()) Colliding(other.gameObject());
}

void IceSpearProjectile::Strike(Collider& other) {
    if (auto* mover = other.gameObject().GetComponent<CharacterMovement>()) {
        mover->SetImpact(direction, knockBack);
        mover->SetImpact(math::kUp, knockUp);
    }
    SpawnImpactEffect();
}

void IceSpearProjectile::DestroyMeCountdown() {
    if (_desTime == kUnlimited || spent()) return;
    _desTime -= Time::DeltaTime();
    // _desTime stays at or below 0 while the fade runs, so fade_ keeps later frames from starting
    // a second one.
    if (_desTime > 0 || fade_) return;
    if (int(FadeObjects.size()) < kFadeFromParts) return Remove();
    fade_ = StartRoutine(FadeOut());
}

Routine IceSpearProjectile::FadeOut() {
    float alpha = 255;
    SetPartsAlpha(alpha);
    // Counted in frames, not seconds: at fadeSpeed 255 and 0.02 s per frame each pass takes 5.1,
    // so 50 passes bring 255 to 0.
    for (int frame = 0; frame < kFadeFrames; ++frame) {
        alpha -= fadeSpeed * Time::DeltaTime();
        SetPartsAlpha(alpha);
        co_await NextFrame();
    }
    Remove();
}

void IceSpearProjectile::SetPartsAlpha(float alpha) {
    for (const Ref<GameObject>& part : FadeObjects)
        if (auto* particles = part ? part->GetComponent<ParticleSystem>() : nullptr)
            particles->startColor = {0, 0, 0, std::max(alpha, 0.0f) / 255};
}

}  // namespace arena::game
