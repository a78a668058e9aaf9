#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"

namespace arena::game {

void RegisterGameTypes(TypeRegistry&) {
    // The game's components register here as their subsystems land.
}

}  // namespace arena::game
