/*
 * Enters the health components in the type registry, each under a string equal to its class name.
 * A new component needs a line of its own here to be registered along with them.
 */
#include "game/health/RegisterHealthTypes.h"

#include "game/health/CharacterHealth.h"
#include "game/health/CharacterHeartHealth.h"
#include "game/health/HealingEffect.h"
#include "game/health/HitFeedback.h"
#include "game/health/ModelMaterialHandler.h"
#include "game/health/Shield.h"

namespace arena::game {

void RegisterHealthTypes(TypeRegistry& r) {
    r.Register<CharacterHealth>("CharacterHealth");
    r.Register<CharacterHeartHealth>("CharacterHeartHealth");
    r.Register<ModelMaterialHandler>("ModelMaterialHandler");
    r.Register<Shield>("Shield");
    r.Register<HealingEffect>("HealingEffect");
    r.Register<HitFeedback>("HitFeedback");
}

}  // namespace arena::game
