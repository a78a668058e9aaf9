/*
 * Polls the animator's layer 0 every frame and destroys the object once a non-looping state has
 * played its full length (normalizedTime 1).
 */
#include "game/projectiles/IceAnimation.h"

namespace arena::game {

void IceAnimation::Update() {
    const auto* animator = GetComponent<Animator>();
    if (!animator || !animator->controller) return;
    const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    if (!state.loop && state.normalizedTime >= 1) Close();
}

void IceAnimation::Close() {
    Destroy(&gameObject());
}

}  // namespace arena::game
