#include "game/health/RegisterHealthTypes.h"

#include "game/health/CharacterHealth.h"

namespace arena::game {

void RegisterHealthTypes(TypeRegistry& r) {
    r.Register<CharacterHealth>("CharacterHealth");
}

}  // namespace arena::game
