#include "game/characters/AtkBtn.h"

#include "engine/ui/RectTransform.h"
#include "game/characters/Character.h"
#include "game/characters/RunLink.h"

namespace arena::game {

void AtkBtn::Start() {
    // The stick is spawned into the HUD by the first weapon; lay it out before taking its rest
    // place, or the place it had before the canvas placed it would count as "pushed".
    if (auto* rect = GetComponent<RectTransform>()) rect->Sync();
    StartPosition = transform().position();
    restLocal_ = transform().localPosition;
}

void AtkBtn::Update() {
    if (OneButton) return;
    // Measured against the stick's base, so that a new screen size, which moves the whole
    // stick, does not count as pushing it.
    const Vector3 offset = transform().localPosition - restLocal_;
    IfShoot = glm::dot(offset, offset) >= kSamePositionSqr;
}

void AtkBtn::ChangeIf(bool value) {
    IfShoot = value;
}

void AtkBtn::CharacterRotation() {
    const Vector2 stick = variableJoystick ? variableJoystick->Direction() : Vector2{0};
    m_Movement = math::Normalized(Vector3{stick.x, 0, stick.y});
    if (glm::dot(m_Movement, m_Movement) == 0) return;
    if (Character* player = RunLink::Current().Player())
        player->transform().SetRotation(math::LookRotation(m_Movement));
}

}  // namespace arena::game
