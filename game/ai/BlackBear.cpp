#include "game/ai/BlackBear.h"

#include "game/characters/Character.h"
#include "game/characters/RunLink.h"

namespace arena::game {

void BlackBear::Start() {
    if (!nav) nav = GetComponent<NavMeshAgent>();
    if (nav) nav->speed = kSpeed;
}

void BlackBear::Update() {
    if (!player) {
        Character* p = RunLink::Current().Player();
        if (p && p->characterState != CharacterConditions::Dead) player = &p->gameObject();
    }
    if (player && nav && nav->isActiveAndEnabled())
        nav->SetDestination(player->transform().position());
}

}  // namespace arena::game
