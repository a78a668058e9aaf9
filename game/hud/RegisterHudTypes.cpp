/*
 * Registers the HUD types; UIManager also gets a function that returns the instance held in
 * uIManager at the time of the call.
 */
#include "game/hud/RegisterHudTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/hud/UIManager.h"
#include "game/hud/UIProgressBar.h"

namespace arena::game {

void RegisterHudTypes(TypeRegistry& r) {
    r.Register<UIManager>("UIManager", [] { return UIManager::uIManager.Get(); });
    r.Register<UIProgressBar>("UIProgressBar");
}

}  // namespace arena::game
