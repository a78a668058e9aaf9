/*
 * Spends stock only when StandardShot returns true, so any other trigger leaves BulletAcount as it
 * was.
 */
#include "game/weapons/CharacterShadowBallWeapon.h"

namespace arena::game {

void CharacterShadowBallWeapon::Initialization() {
    CharacterWeapon::Initialization();
    FindOwnerInParents();
}

void CharacterShadowBallWeapon::ShootStart() {
    if (StandardShot()) TakeStock();
}

}  // namespace arena::game
