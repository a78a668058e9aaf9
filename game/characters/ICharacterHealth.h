#pragma once
// What a figure's own components need of its health, which sits a room above them: the damage
// entry point, the kill and the death event. CharacterHealth implements it; the movement (a fall
// off the map, deep water) and the item drop keep the figure's health as a Ref<ICharacterHealth>.

#include "game/characters/DamageSource.h"
#include "game/characters/PassCharacterEvent.h"

namespace arena::game {

/// The health of a figure as the rest of the figure sees it.
class ICharacterHealth {
public:
    virtual ~ICharacterHealth() = default;
    /// Takes `damage` whole points (0 while protected); kills at 0.
    virtual void OnDamage(int damage) = 0;
    /// The same hit, remembered with where it came from (see CharacterHealth::lastHit).
    virtual void OnDamageFrom(int damage, const DamageSource& source) = 0;
    virtual void Kill() = 0;
    /// A kill that is not a hit (a fall off the map), remembered with its source.
    virtual void KillFrom(const DamageSource& source) = 0;
    /// Raised by every Kill with the dying character, before the figure is switched off.
    virtual PassCharacterEvent& DeathEvent() = 0;
};

}  // namespace arena::game
