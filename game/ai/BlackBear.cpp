#include "game/ai/BlackBear.h"

#include "game/characters/Character.h"
#include "game/characters/RunLink.h"

namespace arena::game {

void BlackBear::Start() {
    if (!nav) nav = GetComponent<NavMeshAgent>();
    if (nav) nav->speed = kSpeed;
}

void BlackBear::Update() {
    // A dead bear stands while it fades instead of walking on after the player.
    const Character* self = GetComponent<Character>();
    if (self && self->characterState == CharacterConditions::Dead) {
        if (nav && nav->isActiveAndEnabled()) nav->isStopped = true;
        return;
    }
    if (!player) {
        Character* p = RunLink::Current().Player();
        if (p && p->characterState != CharacterConditions::Dead) player = &p->gameObject();
    }
    if (player && nav && nav->isActiveAndEnabled())
        nav->SetDestination(player->transform().position());
}

}  // namespace arena::game
