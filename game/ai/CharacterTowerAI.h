#pragma once
// CharacterTowerAI: the brain of a tower. A tower never walks and has no death state of its own:
// it stands idle until the player is in range, then fires at it for as long as the player stays
// in range. The tower stage switches the brain off when the tower dies.

#include "game/ai/CharacterAI.h"

namespace arena::game {

/// A standing shooter: Idle ⇄ Destroying on the range test, nothing else.
class CharacterTowerAI : public CharacterAI {
public:
    template <class V>
    void Reflect(V& v) {
        CharacterAI::Reflect(v);
        v.Op("PlayerIsAlive", &CharacterTowerAI::PlayerIsAlive);
    }

    void AIBrain() override;
    /// Whether the level has a player figure and it is not dead.
    bool PlayerIsAlive() const;
};

}  // namespace arena::game
