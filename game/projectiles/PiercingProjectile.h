#pragma once
// PiercingProjectile: a shot that passes through what it hits. Each target that enters its
// volume takes the damage and the push and shows the impact effect (searched on the touched
// object itself, not its parents), and the shot flies on; a wall on its bounce layers turns it.
// A target it meets again, after bouncing back through it, is hit again.

#include "game/projectiles/BouncingProjectile.h"

namespace arena::game {

/// The hit shared by the bow's arrow and the fan's blade.
class PiercingProjectile : public BouncingProjectile {
protected:
    void OnEnter(Collider& other) override;
};

}  // namespace arena::game
