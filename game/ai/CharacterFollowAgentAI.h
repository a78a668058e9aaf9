#pragma once
// CharacterFollowAgentAI: an agent brain for enemies that hurt by contact. It walks the mesh up
// to its target and, in range, stands as an obstacle facing it without firing: its contact
// weapon does the biting. One already in range when it first sees the target stays put until
// the target steps away.

#include "game/ai/CharacterAgentAI.h"

namespace arena::game {

/// Follows on the mesh, stands and faces its target in range; never fires.
class CharacterFollowAgentAI : public CharacterAgentAI {
public:
    template <class V>
    void Reflect(V& v) {
        CharacterAgentAI::Reflect(v);
    }

    void AIBrain() override;
    void Destroying() override;
};

}  // namespace arena::game
