#include "game/GameTypes.h"

namespace arena::game {

void RegisterGameTypes(TypeRegistry&) {}

}  // namespace arena::game
