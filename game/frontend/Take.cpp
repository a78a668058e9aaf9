#include "game/frontend/Take.h"

#include "game/run/LevelManager.h"

namespace arena::game {

void Take::Start() {
    if (LevelManager::Instance) curplayer = LevelManager::Instance->playerCharacter;
}

void Take::changeweapon() {
    // The player may have been spawned (or revived) after the panel started.
    if (!curplayer && LevelManager::Instance) curplayer = LevelManager::Instance->playerCharacter;
    if (Character* player = curplayer.Get(); player && weapon) ArmWithWeapon(*player, weapon.Get());
}

}  // namespace arena::game
