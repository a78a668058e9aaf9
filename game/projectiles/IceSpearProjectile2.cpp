/*
 * Adds a timed freeze to the spear's push. Each target contact starts a routine on the figure,
 * which saves its condition, holds it Frozen with a glow, then deals the thaw damage and hands the
 * saved condition to Thaw.
 */
#include "game/projectiles/IceSpearProjectile2.h"

#include "game/health/CharacterHealth.h"
#include "game/health/ModelMaterialHandler.h"
#include "game/projectiles/Freezing.h"

namespace arena::game {

void IceSpearProjectile2::OnEnter(Collider& other) {
    GameObject& hit = other.gameObject();
    if (targetLayerMask.Contains(hit.layer)) {
        Strike(other);
        // The routine belongs to the figure and gets copies of the spear's values, so it does not
        // depend on the spear still existing.
        if (auto* figure = hit.GetComponent<Character>())
            figure->StartRoutine(Freeze(
                Ref<Character>(figure), Ref<CharacterHealth>(hit.GetComponent<CharacterHealth>()),
                Ref<ModelMaterialHandler>(hit.GetComponent<ModelMaterialHandler>()), color,
                float(_frozenTime), source));
    }
    if (!spent()) Colliding(hit);
}

Routine IceSpearProjectile2::Freeze(Ref<Character> figure, Ref<CharacterHealth> health,
                                    Ref<ModelMaterialHandler> model, Color glow, float seconds,
                                    DamageSource source) {
    // A second freeze would save Frozen as the earlier condition and hand that to Thaw.
    if (figure->characterState == CharacterConditions::Frozen) co_return;  // no second freeze
    const CharacterConditions before = figure->characterState;
    figure->characterState = CharacterConditions::Frozen;
    Glow(model.Get(), glow);
    co_await WaitForSeconds(seconds);
    // The condition is read again after the wait, because the figure may have died while frozen.
    if (health && figure->characterState != CharacterConditions::Dead)
        health->OnDamageFrom(kThawDamage, source);
    Unglow(model.Get());
    Thaw(*figure, before);
}

}  // namespace arena::game
