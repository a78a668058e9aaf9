/*
 * While idle, makes one sphere query around the oyster and takes the first hit. The old target is
 * dropped first, so a search that finds nothing leaves none.
 */
#include "game/ai/CharacterFollowOysterAI.h"

#include "engine/physics/Physics.h"

namespace arena::game {

void CharacterFollowOysterAI::Idle() {
    _detecteTarget = {};
    if (!weapon) return;
    const Vector3 at = transform().position();
    auto found = Physics::OverlapSphere(at, weapon->Bubble_attackRange, weapon->BubbleattackLayer);
    if (found.empty()) return;
    Character* c = found.front()->GetComponent<Character>();
    if (!c) return;
    _detecteTarget = c;
    const Vector3 look = c->transform().position() - at;
    // A zero offset has no direction to normalize, so the shell then keeps its rotation.
    if (model && glm::length(look) > 0)
        model->transform().SetRotation(math::LookRotation(glm::normalize(look), math::kUp));
}

}  // namespace arena::game
