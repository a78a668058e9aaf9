#include "game/projectiles/FrozenProjectile.h"

#include "game/health/CharacterHealth.h"
#include "game/projectiles/Freezing.h"

namespace arena::game {

void FrozenProjectile::OnTriggerEnter(Collider& other) {
    if (spent() || !targetLayerMask.Contains(other.gameObject().layer)) return;
    GameObject& hit = other.gameObject();
    if (auto* health = hit.GetComponent<CharacterHealth>()) health->OnDamage(_damage);
    auto* figure = hit.GetComponent<Character>();
    if (figure && CanFreeze(*figure))
        figure->StartRoutine(Freeze(Ref<Character>(figure), frozenTime));
    Remove();
}

Routine FrozenProjectile::Freeze(Ref<Character> figure, float seconds) {
    const CharacterConditions before = figure->characterState;
    figure->characterState = CharacterConditions::Frozen;
    co_await WaitForSeconds(seconds);
    Thaw(*figure, before);
}

}  // namespace arena::game
