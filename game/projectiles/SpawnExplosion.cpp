#include "game/projectiles/SpawnExplosion.h"

#include "game/projectiles/Projectile.h"

namespace arena::game {

GameObject* SpawnExplosion(const GameObject* explosion, const Vector3& position,
                           const Quaternion& rotation, int damage) {
    if (!explosion) return nullptr;
    GameObject* blast = Instantiate(*explosion, position, rotation);
    if (!blast) return nullptr;
    if (auto* p = blast->GetComponent<Projectile>()) p->SetDamage(damage);
    return blast;
}

}  // namespace arena::game
