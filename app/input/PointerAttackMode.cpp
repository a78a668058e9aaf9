#include "app/input/PointerAttackMode.h"

#include "game/characters/AtkBtn.h"
#include "game/weapons/CharacterWeapon.h"

namespace arena::app {

void PointerAttackMode::Apply(bool pointsWithMouse) {
    game::AtkBtn* stick = game::CharacterWeapon::_atkBtn.Get();
    if (!stick) return;
    if (stick != stick_.Get()) {  // a new level's stick: remember what its template wants
        stick_ = stick;
        templateOneButton_ = stick->OneButton;
    }
    stick->OneButton = pointsWithMouse || templateOneButton_;
}

}  // namespace arena::app
