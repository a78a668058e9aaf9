#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/record/RegisterRecordTypes.h"

namespace arena::game {

// One line per subsystem of the game.
void RegisterGameTypes(TypeRegistry& r) {
    RegisterRecordTypes(r);
}

}  // namespace arena::game
