/*
 * Copies the class-wide player name into the text once, at start.
 */
#include "game/frontend/MainScreenSetting.h"

#include "game/frontend/PlayerName.h"

namespace arena::game {

void MainScreenSetting::Start() {
    if (Putnam) Putnam->text = PlayerName::Name.get();
}

}  // namespace arena::game
