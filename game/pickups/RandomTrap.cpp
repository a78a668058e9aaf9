/*
 * Start draws one child tile, turns it into a trap and then places the pit relative to that tile.
 */
#include "game/pickups/RandomTrap.h"

#include "game/pickups/trap.h"

namespace arena::game {

void RandomTrap::Start() {
    Transform& self = transform();
    if (self.childCount() == 0) {
        Log::Warning("{}: no tiles to hide a pit under", gameObject().name);
        return;
    }
    Transform* tile = self.GetChild(Random::Range(0, self.childCount()));
    ThisTurnTrap = &tile->gameObject();
    ThisTurnTrap->AddComponent<trap>();
    if (!Hole) {
        Log::Warning("{}: no pit template", gameObject().name);
        return;
    }
    // A tile at (10, 0, 4) gets its pit at (5, -2, 4).
    Instantiate(*Hole, tile->position() + kHoleOffset, Hole->transform().rotation(), &self);
}

}  // namespace arena::game
