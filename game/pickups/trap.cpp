#include "game/pickups/trap.h"

#include "game/characters/RunLink.h"

namespace arena::game {

void trap::OnTriggerEnter(Collider& other) {
    // The level's player, whichever figure template it came from (not one template's name).
    if (RunLink::IsPlayer(other.gameObject())) Destroy(&gameObject());
}

}  // namespace arena::game
