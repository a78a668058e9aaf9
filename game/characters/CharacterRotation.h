#pragma once
// CharacterRotation: turns a model about the vertical axis while a mouse button is held (left:
// one way, right: the other, middle: not at all). The turn is per frame, as the menus' model
// viewers expect.

#include "engine/core/Core.h"

namespace arena::game {

/// Turns its object with the mouse buttons.
class CharacterRotation : public Component {
public:
    /// Turn per frame while a button is held, degrees.
    float RotateSpeed = 1;

    template <class V>
    void Reflect(V& v) {
        v.Field("RotateSpeed", RotateSpeed).Range(-360, 360);
    }

    void Update() override;
};

}  // namespace arena::game
