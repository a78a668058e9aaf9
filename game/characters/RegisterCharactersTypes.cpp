#include "game/characters/RegisterCharactersTypes.h"

#include "game/characters/Character.h"

namespace arena::game {

void RegisterCharactersTypes(TypeRegistry& r) {
    r.Register<Character>("Character");
}

}  // namespace arena::game
