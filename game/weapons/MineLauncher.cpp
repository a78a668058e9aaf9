/*
 * Fires through StandardShot and ignores its result, as no stock is counted.
 */
#include "game/weapons/MineLauncher.h"

namespace arena::game {

void MineLauncher::Initialization() {
    FindOwnerAtRoot();
}

void MineLauncher::ShootStart() {
    StandardShot();
}

}  // namespace arena::game
