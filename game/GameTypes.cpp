/*
 * Passes one type registry through each subsystem's registration function, so that scenes and
 * scenarios can use the game's component types once it has run.
 */
#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ai/RegisterAiTypes.h"
#include "game/characters/RegisterCharactersTypes.h"
#include "game/frontend/RegisterFrontendTypes.h"
#include "game/health/RegisterHealthTypes.h"
#include "game/hud/RegisterHudTypes.h"
#include "game/pickups/RegisterPickupsTypes.h"
#include "game/projectiles/RegisterProjectilesTypes.h"
#include "game/record/RegisterRecordTypes.h"
#include "game/run/RegisterRunTypes.h"
#include "game/upgrades/RegisterUpgradesTypes.h"
#include "game/weapons/RegisterWeaponsTypes.h"

namespace arena::game {

// One line per subsystem of the game.
void RegisterGameTypes(TypeRegistry& r) {
    // A subsystem's types reach the registry through its call here, so a new subsystem needs its
    // header included above and a line in this list.
    RegisterHudTypes(r);
    RegisterRecordTypes(r);
    RegisterCharactersTypes(r);
    RegisterHealthTypes(r);
    RegisterRunTypes(r);
    RegisterPickupsTypes(r);
    RegisterAiTypes(r);
    RegisterProjectilesTypes(r);
    RegisterWeaponsTypes(r);
    RegisterUpgradesTypes(r);
    RegisterFrontendTypes(r);
}

}  // namespace arena::game
