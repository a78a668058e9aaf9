#pragma once
// LandmineBomb: the landmine a LandmineProjectile plants. It is never aimed (its arc has no
// launch velocity, so it only falls with g, or stays put when its template switches the arc
// off), it ignores what touches it, and when its lifetime runs out it explodes for a fixed 5,
// whatever the weapon's damage.

#include "game/projectiles/ParabolicBombProjectile.h"

namespace arena::game {

/// A planted mine: explodes for 5 when its lifetime ends, ignores contacts.
class LandmineBomb : public ParabolicBombProjectile {
public:
    /// The damage every planted bomb explodes with.
    static constexpr int kDamage = 5;

    template <class V>
    void Reflect(V& v) {
        ParabolicBombProjectile::Reflect(v);
    }

    /// Contacts change nothing.
    void OnTriggerEnter(Collider&) override {}

protected:
    void Explode() override;
};

}  // namespace arena::game
