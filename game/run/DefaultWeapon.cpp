/*
 * Fills the shared weapon choice at creation, only if it is still empty.
 */
#include "game/run/DefaultWeapon.h"

#include "game/record/ModelPartChange.h"

namespace arena::game {

void DefaultWeapon::Awake() {
    if (!ModelPartChange::RealWeapon && weapon) ModelPartChange::RealWeapon = weapon;
}

}  // namespace arena::game
