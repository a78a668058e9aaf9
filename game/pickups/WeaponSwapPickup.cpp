#include "game/pickups/WeaponSwapPickup.h"

#include "engine/audio/AudioSource.h"
#include "game/characters/RunLink.h"
#include "game/hud/UIManager.h"
#include "game/pickups/DropWeaponChange.h"

namespace arena::game {

void WeaponSwapPickup::Start() {
    StartRoutine(Expire());
}

Routine WeaponSwapPickup::Expire() {
    co_await WaitForSeconds(kLifetime);
    Destroy(&transform().root()->gameObject());
}

void WeaponSwapPickup::OnTriggerEnter(Collider& other) {
    if (taken_ || !RunLink::IsPlayer(other.gameObject())) return;
    taken_ = true;
    UIManager* hud = UIManager::uIManager.Get();
    GameObject* panel = hud ? hud->WeaponBuffInterface.Get() : nullptr;
    if (auto* screen = panel ? panel->GetComponent<DropWeaponChange>() : nullptr)
        screen->Open();
    else
        Log::Warning("{}: the level has no weapon-swap screen", gameObject().name);
    AudioSource::PlayClipAtPoint(takeSound, transform().position());
    Destroy(&transform().root()->gameObject());
}

}  // namespace arena::game
