#include "game/pickups/trap.h"

#include "engine/audio/AudioSource.h"
#include "game/characters/RunLink.h"
#include "game/pickups/RandomTrap.h"

namespace arena::game {

void trap::OnTriggerEnter(Collider& other) {
    // The level's player, whichever figure template it came from (not one template's name).
    if (!RunLink::IsPlayer(other.gameObject())) return;
    Transform* row = transform().parent();
    if (auto* pit = row ? row->gameObject().GetComponent<RandomTrap>() : nullptr) {
        AudioSource::PlayClipAtPoint(pit->crumbleSound, transform().position());
        if (pit->crumbleEffect)
            Instantiate(*pit->crumbleEffect, transform().position(), math::Identity());
    }
    Log::Info("{} gives way under the player", gameObject().name);
    Destroy(&gameObject());
}

}  // namespace arena::game
