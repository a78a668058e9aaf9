/*
 * Awake registers this component in Current, which Active() reads, and restarts the clock.
 */
#include "game/frontend/FrontEndScene.h"

namespace arena::game {

void FrontEndScene::Awake() {
    Current = Ref<FrontEndScene>(this);
    Time::SetTimeScale(1);
}

}  // namespace arena::game
