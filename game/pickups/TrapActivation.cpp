/*
 * Turns trigger contact into damage: each stay report for an object tagged Enemy first tries to
 * spring the spikes, then deals `damage` whether or not they sprang.
 */
#include "game/pickups/TrapActivation.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/ai/CharacterAI.h"

namespace arena::game {

void TrapActivation::Awake() {
    if (!GetComponent<Animator>()) Log::Error("{}: spikes without an animator", gameObject().name);
}

void TrapActivation::OnTriggerStay(Collider& other) {
    GameObject& victim = other.gameObject();
    if (!victim.CompareTag("Enemy")) return;
    Spring();
    if (auto* ai = victim.GetComponent<CharacterAI>()) ai->TakeDamage(damage);
}

void TrapActivation::Spring() {
    Animator* animator = GetComponent<Animator>();
    if (!animator) return;
    const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    // normalizedTime counts plays of the state: 0.4 is mid-strike and returns, 1 or more is a
    // finished strike and springs again.
    if (state.IsName("Spike") && state.normalizedTime < 1) return;  // still springing
    animator->Play("Spike");
    AudioSource::PlayClipAtPoint(springSound, transform().position());
}

}  // namespace arena::game
