/*
 * Turns the shot solid at its first contact on a target layer, then plants a bomb if that layer is
 * 10, 11 or 12. Other target layers leave it solid but still under way.
 */
#include "game/projectiles/LandmineProjectile.h"

#include "game/projectiles/SpawnExplosion.h"

namespace arena::game {

void LandmineProjectile::OnTriggerEnter(Collider& other) {
    if (spent() || !targetLayerMask.Contains(other.gameObject().layer)) return;
    TurnSolid();
    GameObject& touched = other.gameObject();
    if (touched.layer != kEnemyLayer && touched.layer != kGroundLayer &&
        touched.layer != kWallLayer)
        return;
    // The bomb takes the shot's position but the touched object's rotation. Without a template
    // nothing is planted, yet the shot is still removed.
    if (LandmineBomb)
        Instantiate(*LandmineBomb, transform().position(), touched.transform().rotation(),
                    PlantParent(touched));
    Remove();
}

Transform* LandmineProjectile::PlantParent(GameObject& touched) {
    if (touched.layer == kEnemyLayer) return &touched.transform();
    return touched.transform().parent();
}

Quaternion LandmineProjectile::ExplosionRotation() const {
    return LyingFlat();
}

}  // namespace arena::game
