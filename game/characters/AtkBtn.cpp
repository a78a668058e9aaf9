#include "game/characters/AtkBtn.h"

#include "game/run/LevelManager.h"

namespace arena::game {

void AtkBtn::Start() {
    StartPosition = transform().position();
}

void AtkBtn::Update() {
    if (OneButton) return;
    const Vector3 offset = transform().position() - StartPosition;
    IfShoot = glm::dot(offset, offset) >= kSamePositionSqr;
}

void AtkBtn::ChangeIf(bool value) {
    IfShoot = value;
}

void AtkBtn::CharacterRotation() {
    const Vector2 stick = variableJoystick ? variableJoystick->Direction() : Vector2{0};
    m_Movement = math::Normalized(Vector3{stick.x, 0, stick.y});
    if (glm::dot(m_Movement, m_Movement) == 0) return;
    Character* player =
        LevelManager::Instance ? LevelManager::Instance->playerCharacter.Get() : nullptr;
    if (player) player->transform().SetRotation(math::LookRotation(m_Movement));
}

}  // namespace arena::game
