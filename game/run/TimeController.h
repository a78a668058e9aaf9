#pragma once
// TimeController: a development aid for test scenes. Holding A slows the game, S speeds it up, D
// puts it back to normal; all three keys are tested each frame, in that order.

#include "engine/core/Core.h"

namespace arena::game {

/// Steps the time scale with the A, S and D keys.
class TimeController : public Component {
public:
    /// Time-scale change per frame while A or S is held, above 0.
    float difference = 0.01f;

    template <class V>
    void Reflect(V& v) {
        v.Field("difference", difference).Range(0.0001, 100);
    }

    void Update() override;
};

}  // namespace arena::game
