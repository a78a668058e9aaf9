#include "game/pickups/TouchPickup.h"

#include "engine/audio/AudioSource.h"
#include "game/characters/RunLink.h"

namespace arena::game {

void TouchPickup::Start() {
    StartRoutine(Expire());
}

Routine TouchPickup::Expire() {
    co_await WaitForSeconds(lifetime_);
    Destroy(&transform().root()->gameObject());
}

void TouchPickup::OnTriggerEnter(Collider& other) {
    // The level's player, whichever figure template it came from (not one template's name).
    if (taken_ || !RunLink::IsPlayer(other.gameObject())) return;
    taken_ = true;
    Take();
    AudioSource::PlayClipAtPoint(takeSound, transform().position());
    Destroy(&transform().root()->gameObject());
}

}  // namespace arena::game
