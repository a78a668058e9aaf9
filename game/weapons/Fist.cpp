/*
 * Ties a melee blast to the glove's animation: ShootStart spawns the blow, and Listen subscribes
 * to its hit event, which later calls back into OnHitEvent. The list blows_ remembers these
 * subscriptions so that OnDestroy can undo them.
 */
#include "game/weapons/Fist.h"

#include <algorithm>

namespace arena::game {

void Fist::ShootStart() {
    if (!Ready()) return;
    RestartCooldown();
    GameObject* blow = SpawnBullet(bulletPrefab.Get(), MuzzlePosition());
    if (attackFeedbacks) attackFeedbacks->PlayFeedbacks(transform().position(), 1);
    if (WeaponAnimator) WeaponAnimator->SetTrigger("Atk");
    Listen(blow);
    PlayFireEffect();
    if (OwnedByPlayer()) PlayShotSound();
    if (recoil == 0) return;
    Recoil();
    TakeStock();
}

void Fist::Listen(GameObject* blow) {
    auto* melee = blow ? blow->GetComponent<MeleeExplosionProjectile>() : nullptr;
    if (!melee) return;
    // References to blows already gone test false; dropping them here keeps the list from growing
    // with every punch.
    std::erase_if(blows_, [](const Ref<MeleeExplosionProjectile>& b) { return !b; });
    melee->OnHitEvent.AddListener(this, &Fist::OnHitEvent);
    blows_.emplace_back(melee);
}

void Fist::OnHitEvent() {
    if (Animator* animator = WeaponAnimator.Get()) {
        const float t = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
        // Mirrors the punch's progress: caught at 0.3, the closing clip starts at 0.7, so a short
        // reach has little left to close.
        animator->Play("CloseFist", 0, 1 - t);
    }
    if (hitFeedbacks) hitFeedbacks->PlayFeedbacks(transform().position(), 1);
}

void Fist::UpdateAnimatorBool(const std::string& name, bool value) {
    if (WeaponAnimator) WeaponAnimator->SetBool(name, value);
}

void Fist::OnDestroy() {
    for (const Ref<MeleeExplosionProjectile>& blow : blows_)
        if (MeleeExplosionProjectile* b = blow.Get()) b->OnHitEvent.RemoveListener(this, &Fist::OnHitEvent);
    blows_.clear();
}

}  // namespace arena::game
