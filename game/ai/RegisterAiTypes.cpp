#include "game/ai/RegisterAiTypes.h"

#include "game/ai/CharacterAI.h"
#include "game/ai/CharacterTowerAI.h"
#include "game/ai/FollowTarget.h"

namespace arena::game {

void RegisterAiTypes(TypeRegistry& r) {
    r.Register<CharacterAI>("CharacterAI");
    r.Register<CharacterTowerAI>("CharacterTowerAI");
    r.Register<FollowTarget>("FollowTarget");
}

}  // namespace arena::game
