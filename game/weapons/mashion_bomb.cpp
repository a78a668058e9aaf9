/*
 * Runs two separate cooldowns of fireRate from one held button.
 */
#include "game/weapons/mashion_bomb.h"

#include "engine/input/Input.h"

namespace arena::game {

void mashion_bomb::Initialization() {
    // Holds the first fan back by a full cooldown: initialized at 2 s with a fireRate of 0.5, it
    // can come from 2.5 s on.
    _nextFireTime2 = Now() + fireRate;
    FanWeapon::Initialization();
}

void mashion_bomb::HandleInput() {
    if (!OwnedByPlayer() || _character->characterState != CharacterConditions::ControlledMovement ||
        !Input::GetMouseButton(0))
        return;
    if (_atkBtn) _atkBtn->CharacterRotation();
    ShootStart();
    ShootStart2();
}

void mashion_bomb::ShootStart() {
    if (!Ready()) return;
    RestartCooldown();
    PlayFireEffect();
    if (recoil != 0) Recoil();
}

void mashion_bomb::ShootStart2() {
    if (_nextFireTime2 > Now()) return;
    _nextFireTime2 = Now() + fireRate;
    Fan();
}

}  // namespace arena::game
