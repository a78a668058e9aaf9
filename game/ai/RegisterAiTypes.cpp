/*
 * Enters the AI component classes into the type registry it is given, each under a string equal to
 * its class name, and keeps no state of its own.
 */
#include "game/ai/RegisterAiTypes.h"

#include "game/ai/BlackBear.h"
#include "game/ai/CharacterAI.h"
#include "game/ai/CharacterAgentAI.h"
#include "game/ai/CharacterAgentMovement.h"
#include "game/ai/CharacterFollowAI.h"
#include "game/ai/CharacterFollowAgentAI.h"
#include "game/ai/CharacterFollowOysterAI.h"
#include "game/ai/CharacterTowerAI.h"
#include "game/ai/EnemyMoveRange.h"
#include "game/ai/EnemyWeapon.h"
#include "game/ai/FollowTarget.h"
#include "game/ai/OysterBorn.h"
#include "game/ai/SpaceCrabFollowAgentAI.h"
#include "game/ai/StoneMonster.h"

namespace arena::game {

void RegisterAiTypes(TypeRegistry& r) {
    // The name is a literal separate from the template argument, so renaming a class leaves its
    // registered name as it was. A new type needs both its header included above and a line here.
    r.Register<CharacterAI>("CharacterAI");
    r.Register<CharacterAgentAI>("CharacterAgentAI");
    r.Register<CharacterAgentMovement>("CharacterAgentMovement");
    r.Register<CharacterTowerAI>("CharacterTowerAI");
    r.Register<FollowTarget>("FollowTarget");
    r.Register<BlackBear>("BlackBear");
    r.Register<CharacterFollowAI>("CharacterFollowAI");
    r.Register<CharacterFollowAgentAI>("CharacterFollowAgentAI");
    r.Register<CharacterFollowOysterAI>("CharacterFollowOysterAI");
    r.Register<EnemyMoveRange>("EnemyMoveRange");
    r.Register<EnemyWeapon>("EnemyWeapon");
    r.Register<OysterBorn>("OysterBorn");
    r.Register<SpaceCrabFollowAgentAI>("SpaceCrabFollowAgentAI");
    r.Register<StoneMonster>("StoneMonster");
}

}  // namespace arena::game
