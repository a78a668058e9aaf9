#include "game/pickups/GetRandomWeapon.h"

#include "engine/audio/AudioSource.h"
#include "game/characters/RunLink.h"
#include "game/pickups/WeaponDraw.h"
#include "game/record/Item.h"
#include "game/record/PlayerStats.h"

namespace arena::game {

void GetRandomWeapon::Start() {
    StartRoutine(Expire());
}

Routine GetRandomWeapon::Expire() {
    co_await WaitForSeconds(kLifetime);
    Destroy(&transform().root()->gameObject());
}

void GetRandomWeapon::OnTriggerEnter(Collider& other) {
    // The level's player, whichever figure template it came from (not one template's name).
    if (taken_ || !RunLink::IsPlayer(other.gameObject())) return;
    taken_ = true;
    ChangeWeapon();
    AudioSource::PlayClipAtPoint(takeSound, transform().position());
    Destroy(&transform().root()->gameObject());
}

void GetRandomWeapon::ChangeWeapon() {
    if (!PlayerStats::Instance) return;
    PlayerData& record = PlayerStats::Instance->GetPlayerData();
    GetName = WeaponDraw::Candidates(record.GetProjectileRecord());
    const auto name = WeaponDraw::Draw(GetName);
    if (!name) {
        Log::Info("{}", WeaponDraw::kNothingToSwap);
        return;
    }
    Log::Info("weapon pickup drew {}", *name);
    if (!WeaponDraw::SwapHeldWeapon(*name)) return;  // nothing is spent on a failed swap
    record.AddProjectileRecord(Item::GetData(*name), 0, -1);
    if (auto catalogue = Item::Current())
        if (auto owned = catalogue->ItemState.TryGetValue(*name))
            catalogue->ItemHaveCount.Set(*name, *owned);
}

}  // namespace arena::game
