/*
 * Copies an explosion template and passes damage and source to a Projectile on the copy itself. A
 * copy without one is still returned, just without those values.
 */
#include "game/projectiles/SpawnExplosion.h"

#include "game/projectiles/Projectile.h"

namespace arena::game {

GameObject* SpawnExplosion(const GameObject* explosion, const Vector3& position,
                           const Quaternion& rotation, int damage, const DamageSource& source) {
    if (!explosion) return nullptr;
    GameObject* blast = Instantiate(*explosion, position, rotation);
    if (!blast) return nullptr;
    if (auto* p = blast->GetComponent<Projectile>()) {
        p->SetDamage(damage);
        p->source = source;
    }
    return blast;
}

}  // namespace arena::game
