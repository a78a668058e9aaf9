#pragma once
// CharacterFollowAI: a straight-walking brain that only closes in. It walks toward a target it
// sees until the target is in range, then stands; it never attacks (its figure hurts by contact)
// and, once dead, does nothing more.

#include "game/ai/CharacterAI.h"

namespace arena::game {

/// Walks straight up to its target and stands there.
class CharacterFollowAI : public CharacterAI {
public:
    template <class V>
    void Reflect(V& v) {
        CharacterAI::Reflect(v);
    }

    void AIBrain() override;
};

}  // namespace arena::game
