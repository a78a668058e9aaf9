/*
 * Start launches one drop routine twice, for buffs and for weapons, and each copy drops first and
 * then waits its interval, until DropOne returns false.
 */
#include "game/pickups/FallBuff.h"

namespace arena::game {

void FallBuff::Start() {
    if (!Fall) return;
    fallTime = 20;
    WeaponFallTime = 30;
    StartRoutine(DropLoop({&FallItem, &BornPoint, &RandomNamber, &fallTime}));
    StartRoutine(DropLoop({&WeaponFallItem, &WeaponBornPoint, &RandomNamber2, &WeaponFallTime}));
}

// Drops is taken by value because the coroutine outlives the temporary that Start passes; its
// pointers refer to this component's members, so a changed interval counts from the next wait.
Routine FallBuff::DropLoop(Drops drops) {
    while (DropOne(drops)) co_await WaitForSeconds(*drops.interval);
}

bool FallBuff::DropOne(const Drops& drops) {
    const GameObject* item = drops.item->Get();
    if (!item || drops.points->empty()) {
        Log::Warning("{}: no {} to drop, drops of this kind stop", gameObject().name,
                     item ? "drop point" : "template");
        return false;
    }
    *drops.chosen = Random::Range(0, int(drops.points->size()));
    const Ref<GameObject>& point = (*drops.points)[std::size_t(*drops.chosen)];
    if (!point) {
        Log::Warning("{}: drop point {} is gone", gameObject().name, *drops.chosen);
        // Returning true skips only this drop and keeps the loop going for the other points.
        return true;
    }
    const Vector3 at = point->transform().position() + Vector3(0, kDropHeight, 0);
    Instantiate(*item, at, item->transform().rotation());
    return true;
}

}  // namespace arena::game
