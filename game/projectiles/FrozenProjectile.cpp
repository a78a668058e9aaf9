/*
 * Ends the shot at its first contact on a target layer, after dealing damage and, if the figure's
 * condition allows, starting a freeze.
 */
#include "game/projectiles/FrozenProjectile.h"

#include "game/health/CharacterHealth.h"
#include "game/health/ModelMaterialHandler.h"
#include "game/projectiles/Freezing.h"

namespace arena::game {

void FrozenProjectile::OnTriggerEnter(Collider& other) {
    if (spent() || !targetLayerMask.Contains(other.gameObject().layer)) return;
    GameObject& hit = other.gameObject();
    if (auto* health = hit.GetComponent<CharacterHealth>()) health->OnDamageFrom(_damage, source);
    auto* figure = hit.GetComponent<Character>();
    // Tested after the damage, so a condition changed by the hit itself decides whether the freeze
    // starts.
    if (figure && CanFreeze(*figure))
        figure->StartRoutine(
            Freeze(Ref<Character>(figure),
                   Ref<ModelMaterialHandler>(hit.GetComponent<ModelMaterialHandler>()), color,
                   frozenTime));
    Remove();
}

// Everything needed comes in as parameters, because the shot is removed while this routine is
// still waiting.
Routine FrozenProjectile::Freeze(Ref<Character> figure, Ref<ModelMaterialHandler> model, Color glow,
                                 float seconds) {
    // Must be read before the next line overwrites it: a figure in Normal becomes Frozen, and Thaw
    // later needs Normal to hand back.
    const CharacterConditions before = figure->characterState;
    figure->characterState = CharacterConditions::Frozen;
    Glow(model.Get(), glow);
    co_await WaitForSeconds(seconds);
    Unglow(model.Get());
    Thaw(*figure, before);
}

}  // namespace arena::game
