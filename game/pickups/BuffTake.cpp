#include "game/pickups/BuffTake.h"

#include "engine/audio/AudioSource.h"
#include "game/characters/RunLink.h"
#include "game/hud/UIManager.h"

namespace arena::game {

void BuffTake::Start() {
    StartRoutine(Expire());
}

Routine BuffTake::Expire() {
    co_await WaitForSeconds(kLifetime);
    Destroy(&transform().root()->gameObject());
}

void BuffTake::OnTriggerEnter(Collider& other) {
    // The level's player, whichever figure template it came from (not one template's name).
    if (taken_ || !RunLink::IsPlayer(other.gameObject())) return;
    taken_ = true;
    Time::SetTimeScale(0);
    if (UIManager* hud = UIManager::uIManager.Get(); hud && hud->BuffInterface)
        hud->BuffInterface->SetActive(true);
    AudioSource::PlayClipAtPoint(takeSound, transform().position());
    Destroy(&transform().root()->gameObject());
    RunLink::Current().Pause();
}

}  // namespace arena::game
