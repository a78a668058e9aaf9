/*
 * Taking the pickup stops game time, shows the HUD's buff panel and pauses the run, in that order.
 */
#include "game/pickups/BuffTake.h"

#include "game/characters/RunLink.h"
#include "game/hud/UIManager.h"

namespace arena::game {

void BuffTake::Take() {
    Time::SetTimeScale(0);
    if (UIManager* hud = UIManager::uIManager.Get(); hud && hud->BuffInterface)
        hud->BuffInterface->SetActive(true);
    RunLink::Current().Pause();
}

}  // namespace arena::game
