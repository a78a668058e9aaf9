/*
 * Turns a target contact into damage, push, effect and a planted mine, then removes the shot. The
 * bounce step runs after every contact, whether or not it was a hit.
 */
#include "game/projectiles/MineExplosion2.h"

#include "game/characters/CharacterMovement.h"
#include "game/health/CharacterHealth.h"
#include "game/projectiles/MineAttachment.h"
#include "game/projectiles/SpawnExplosion.h"

namespace arena::game {

void MineExplosion2::OnEnter(Collider& other) {
    if (!spent() && targetLayerMask.Contains(other.gameObject().layer)) Hit(other);
    Colliding(other.gameObject());
}

void MineExplosion2::Hit(Collider& other) {
    GameObject& touched = other.gameObject();
    if (auto* health = touched.GetComponent<CharacterHealth>()) health->OnDamageFrom(_damage, source);
    Push(touched.GetComponent<CharacterMovement>());
    SpawnImpactEffect();
    if (Mine) {
        GameObject* mine = Instantiate(*Mine, transform().position(), LyingFlat());
        // The fuse is sought on the new mine's root. A template without a MineAttachment there is
        // still placed, but nothing starts a fuse on it.
        if (auto* fuse = mine ? mine->GetComponent<MineAttachment>() : nullptr)
            fuse->explosion(other);
    }
    Remove();
}

}  // namespace arena::game
