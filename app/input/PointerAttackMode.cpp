#include "app/input/PointerAttackMode.h"

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/VariableJoystick.h"
#include "game/characters/AtkBtn.h"
#include "game/hud/UIManager.h"
#include "game/weapons/CharacterWeapon.h"

namespace arena::app {

void PointerAttackMode::Show(GameObject& stick, bool shown) {
    for (Graphic* g : stick.GetComponentsInChildren<Graphic>(true))
        if (g->enabled() != shown) g->SetEnabled(shown);
}

void PointerAttackMode::Apply(bool pointsWithMouse) {
    if (const game::UIManager* hud = game::UIManager::uIManager.Get(); hud && hud->JoyStick)
        Show(hud->JoyStick->gameObject(), !pointsWithMouse);
    game::AtkBtn* stick = game::CharacterWeapon::_atkBtn.Get();
    if (!stick) return;
    if (stick != stick_.Get()) {  // a new level's stick: remember what its template wants
        stick_ = stick;
        templateOneButton_ = stick->OneButton;
    }
    stick->OneButton = pointsWithMouse || templateOneButton_;
    // The stick's own widget tree: the joystick the attack button sits in, or the button alone.
    auto* joystick = stick->gameObject().GetComponentInParent<VariableJoystick>();
    Show(joystick ? joystick->gameObject() : stick->gameObject(), !pointsWithMouse);
}

}  // namespace arena::app
