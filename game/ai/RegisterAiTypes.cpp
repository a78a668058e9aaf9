#include "game/ai/RegisterAiTypes.h"

#include "game/ai/CharacterAI.h"
#include "game/ai/CharacterAgentAI.h"
#include "game/ai/CharacterAgentMovement.h"
#include "game/ai/CharacterTowerAI.h"
#include "game/ai/FollowTarget.h"

namespace arena::game {

void RegisterAiTypes(TypeRegistry& r) {
    r.Register<CharacterAI>("CharacterAI");
    r.Register<CharacterAgentAI>("CharacterAgentAI");
    r.Register<CharacterAgentMovement>("CharacterAgentMovement");
    r.Register<CharacterTowerAI>("CharacterTowerAI");
    r.Register<FollowTarget>("FollowTarget");
}

}  // namespace arena::game
