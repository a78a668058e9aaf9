/*
 * Takes from the stock only when StandardShot returns true.
 */
#include "game/weapons/pistol.h"

namespace arena::game {

void pistol::Initialization() {
    FindOwnerAtRoot();
}

void pistol::ShootStart() {
    if (StandardShot()) TakeStock();
}

}  // namespace arena::game
