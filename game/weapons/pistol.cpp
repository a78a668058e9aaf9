#include "game/weapons/pistol.h"

#include "game/characters/RunLink.h"

namespace arena::game {

void pistol::Initialization() {
    CharacterWeapon::Initialization();
    _character = transform().root()->gameObject().GetComponent<Character>();
    Character* player = RunLink::Current().Player();
    TakeShooterFrom(player ? &player->gameObject() : nullptr);
}

void pistol::ShootStart() {
    if (_nextFireTime > Now()) return;
    CharacterWeapon::ShootStart();
    if (recoil == 0) return;
    Recoil();
    if (IsHeld()) BulletAcount -= StockPerTrigger();
}

}  // namespace arena::game
