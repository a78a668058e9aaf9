/*
 * Probes the ground, applies a jump, adds gravity and moves the capsule, in that order each frame,
 * with the vertical velocity carried over to the next.
 */
#include "game/characters/CharacterJump.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

#include <cmath>

namespace arena::game {

void CharacterJump::Awake() {
    if (!controller) controller = GetComponent<CharacterController>();
    _character = GetComponent<Character>();
}

bool CharacterJump::Grounded() const {
    if (!controller) return false;
    const Vector3 bottom =
        transform().position() + controller->center - transform().up() * controller->height * 0.5f;
    return Physics::Raycast(bottom, -math::kUp, kGroundProbe, groundLayer).has_value();
}

void CharacterJump::Update() {
    groundedPlayer = Grounded();
    // Stops fall speed from building up on the ground. Only a downward velocity is cleared, so a
    // fresh jump survives while the probe still reaches the ground.
    if (groundedPlayer && playerVelocity.y < 0) playerVelocity.y = 0;
    // About 5.42 units per second with the defaults.
    if (Input::GetButtonDown("Jump") && groundedPlayer)
        playerVelocity.y += std::sqrt(jumpHeight * -3.0f * gravityValue);
    playerVelocity.y += gravityValue * Time::DeltaTime();
    if (controller) controller->Move(playerVelocity * Time::DeltaTime());
}

}  // namespace arena::game
