/*
 * Tests the held buttons in the order left, middle, right, so left overrides both others and
 * middle blocks right.
 */
#include "game/characters/CharacterRotation.h"

#include "engine/input/Input.h"

namespace arena::game {

void CharacterRotation::Update() {
    if (Input::GetMouseButton(0))
        transform().Rotate({0, RotateSpeed, 0});
    else if (Input::GetMouseButton(2))
        return;
    else if (Input::GetMouseButton(1))
        transform().Rotate({0, -RotateSpeed, 0});
}

}  // namespace arena::game
