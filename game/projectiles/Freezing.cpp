#include "game/projectiles/Freezing.h"

#include "game/health/ModelMaterialHandler.h"

namespace arena::game {
namespace {

constexpr const char* kEmission = "_EMISSION";
constexpr const char* kEmissionColor = "_EmissionColor";

}  // namespace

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

void Glow(ModelMaterialHandler* model, Color color) {
    if (!model) return;
    model->SetEnable(kEmission, true);
    model->SetColor(kEmissionColor, color);
}

void Unglow(ModelMaterialHandler* model) {
    if (!model) return;
    // The glow set no colour of the model's own, so there is none to put back: clearing the
    // emission colour and the keyword leaves every part as it was (parts that glow by
    // themselves, such as eyes, keep their glow).
    model->ResetKeyword(kEmission);
    model->ClearColor(kEmissionColor);
}

}  // namespace arena::game
