#include "game/ai/OysterBorn.h"

namespace arena::game {

void OysterBorn::Start() {
    if (!Oyster || !OysterPoint) {
        Log::Warning("{}: an oyster spawner without its {}", gameObject().Path(),
                     Oyster ? "point" : "oyster");
        return;
    }
    GameObject* oyster = Instantiate(Oyster->gameObject(), OysterPoint->transform().position(),
                                     Oyster->transform().rotation());
    // A copy of a switched-off source would never show; the spawner is there to make one appear.
    if (oyster) oyster->SetActive(true);
}

}  // namespace arena::game
