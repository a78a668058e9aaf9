/*
 * Turns the two input axes into torque on the Rigidbody beside it each update, and does nothing
 * without one.
 */
#include "game/characters/PlayerController.h"

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

namespace arena::game {

void PlayerController::Update() {
    auto* body = GetComponent<Rigidbody>();
    if (!body) return;
    const Vector3 axes{Input::GetAxis("Horizontal"), 0, Input::GetAxis("Vertical")};
    body->AddTorque(axes * Speed * Time::DeltaTime());
}

}  // namespace arena::game
