/*
 * Copies a figure's pose once, then fades a glow over it. Awake puts the renderers on one
 * material, Activate copies the pose and starts the count, and Fade lowers it on each Update and
 * writes the glow. Without myRenderer no material is held, and glow writes do nothing.
 */
#include "game/characters/AfterImage.h"

namespace arena::game {

void AfterImage::Awake() {
    Renderer* main = myRenderer.Get();
    if (!main) return;
    material_ = main->material();
    // One instance for the whole image, so a fade step sets two values, not two per part.
    for (Renderer* r : gameObject().GetComponentsInChildren<Renderer>(true))
        if (r != main) r->SetMaterial(material_);
}

void AfterImage::Activate() {
    active = true;
    CopyPose();
    // Fade takes 1 off before it computes the glow: with timeMax 45 the count goes from 46 to 45,
    // and the first value is exactly pow.
    time = timeMax + 1;
    Fade();
}

void AfterImage::CopyPose() {
    if (GameObject* target = targetObject.Get()) {
        Transform& t = target->transform();
        transform().SetPositionAndRotation(t.position(), t.rotation());
        transform().localScale = t.lossyScale();
    }
    Animator* mine = myAnimator.Get();
    const Animator* theirs = targetAnimator.Get();
    if (!mine || !theirs) return;
    const AnimatorStateInfo state = theirs->GetCurrentAnimatorStateInfo(0);
    mine->Play(state.shortNameHash, 0, state.normalizedTime);
    mine->CopyFloatAndIntParameters(*theirs);
    mine->speed = 0;
}

void AfterImage::Fade() {
    if (time > 0) {
        active = true;
        time -= 1;
        intensity = time / timeMax * pow;
        UpdateRenderer();
    } else {
        active = false;
        intensity = 0;
    }
}

void AfterImage::InitRenderer(float value) {
    if (!material_) return;
    material_->SetFloat(kIntensity, value);
    material_->SetFloat(kGlowStrength, value);
}

void AfterImage::UpdateRenderer() {
    InitRenderer(intensity);
}

}  // namespace arena::game
