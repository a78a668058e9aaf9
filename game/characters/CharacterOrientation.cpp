/*
 * Casts a ray from the camera through the pointer and turns the model towards the point it hits,
 * while mouse presses and releases set and clear the shared attack flag. HandleInput runs first
 * because RotateToDirection builds its ray from the pointer position stored there.
 */
#include "game/characters/CharacterOrientation.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/characters/AtkBtn.h"
#include "game/hud/UIManager.h"

namespace arena::game {

void CharacterOrientation::Awake() {
    _character = GetComponent<Character>();
    _camera = Camera::main();
}

void CharacterOrientation::Start() {
    if (UIManager::uIManager) JoyStick = UIManager::uIManager->Handle;
}

void CharacterOrientation::Update() {
    if (!_character || _character->characterState != CharacterConditions::ControlledMovement)
        return;
    HandleInput();
    RotateToDirection();
}

void CharacterOrientation::HandleInput() {
    const Vector2 pointer = Input::mousePosition();
    _mousePosition = {pointer.x, pointer.y, 0};
    if (Input::GetMouseButtonDown(0)) AtkBtn::IfShoot = true;
    if (Input::GetMouseButtonUp(0)) AtkBtn::IfShoot = false;
}

void CharacterOrientation::RotateToDirection() {
    // Looked up again when the reference is empty, so aiming can begin once a main camera exists.
    if (!_camera) _camera = Camera::main();
    if (!_camera || !rotationModel) return;
    _ray = _camera->ScreenPointToRay(_mousePosition);
    auto hit = Physics::Raycast(_ray.origin, _ray.direction, Physics::kInfinity, layerMask);
    // Without a hit the model keeps its last facing.
    if (!hit) return;
    const Vector3 from = transform().position();
    Vector3 target = hit->point;
    // Levelled to the figure's own height, so the look direction has no vertical part.
    target.y = from.y;
    if (math::Magnitude(target - from) < 1e-6f) return;  // no direction to look along
    rotationModel->transform().localRotation = math::LookRotation(target - from, transform().up());
}

}  // namespace arena::game
