#pragma once
// LandmineProjectile: the shot that plants a landmine. It flies and turns solid like a thrown
// bomb; when what it touched is the ground or a wall (layers 11, 12) it plants its LandmineBomb
// there, beside the touched object, and when it is an enemy (layer 10) it plants it on the
// enemy, which carries it along; either way the shot is gone. A shot that never touches such a
// layer explodes at the end of its lifetime, its blast lying flat.

#include "game/projectiles/ParabolicBombProjectile.h"

namespace arena::game {

/// A thrown shot that plants a LandmineBomb where it lands.
class LandmineProjectile : public ParabolicBombProjectile {
public:
    /// Layers the code plants on: enemies carry the bomb, ground and walls hold it.
    static constexpr int kEnemyLayer = 10, kGroundLayer = 11, kWallLayer = 12;

    /// The bomb it plants (a LandmineBomb template).
    Ref<GameObject> LandmineBomb;

    template <class V>
    void Reflect(V& v) {
        ParabolicBombProjectile::Reflect(v);
        v.Field("LandmineBomb", LandmineBomb);
    }

    void OnTriggerEnter(Collider& other) override;

protected:
    Quaternion ExplosionRotation() const override;

private:
    /// Where a bomb planted on `touched` hangs: the enemy itself, or beside the ground or wall.
    static Transform* PlantParent(GameObject& touched);
};

}  // namespace arena::game
