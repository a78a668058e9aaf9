#pragma once
// How a bomb ends: a copy of its explosion template where the bomb is, handed the bomb's damage.
// The blast's size and what it does are the template's (most carry an ExplosionEffect).

#include "engine/core/Core.h"
#include "game/characters/DamageSource.h"

namespace arena::game {

/// The turn of blasts that lie flat on the ground: −90° about x.
inline Quaternion LyingFlat() {
    return math::Euler(-90, 0, 0);
}

/// A copy of `explosion` at `position` turned by `rotation`, its Projectile given `damage` and
/// the bomb's `source`; null when there is no template.
GameObject* SpawnExplosion(const GameObject* explosion, const Vector3& position,
                           const Quaternion& rotation, int damage,
                           const DamageSource& source = DamageSource::Of(DamageSource::Kind::Explosion));

}  // namespace arena::game
