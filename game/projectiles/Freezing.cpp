#include "game/projectiles/Freezing.h"

namespace arena::game {

bool CanFreeze(const Character& figure) {
    const CharacterConditions s = figure.characterState;
    if (s == CharacterConditions::ControlledMovement) return true;
    return figure.characterType == CharacterTypes::AI && s == CharacterConditions::Normal;
}

CharacterConditions AfterFreeze(CharacterConditions before) {
    return before == CharacterConditions::Dashing ? CharacterConditions::ControlledMovement
                                                  : before;
}

void Thaw(Character& figure, CharacterConditions before) {
    if (figure.characterState == CharacterConditions::Frozen)
        figure.characterState = AfterFreeze(before);
}

}  // namespace arena::game
