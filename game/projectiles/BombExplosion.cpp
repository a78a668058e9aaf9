/*
 * On contact with a target layer, hands the bomb's damage and source to the blast, then removes
 * the bomb.
 */
#include "game/projectiles/BombExplosion.h"

#include "game/projectiles/SpawnExplosion.h"

namespace arena::game {

void BombExplosion::OnTriggerEnter(Collider& other) {
    if (spent() || !targetLayerMask.Contains(other.gameObject().layer)) return;
    SpawnExplosion(Explosion.Get(), transform().position(), LyingFlat(), _damage, source);
    Remove();
}

}  // namespace arena::game
