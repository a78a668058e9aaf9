#include "game/ai/RegisterAiTypes.h"

#include "game/ai/FollowTarget.h"

namespace arena::game {

void RegisterAiTypes(TypeRegistry& r) {
    r.Register<FollowTarget>("FollowTarget");
}

}  // namespace arena::game
