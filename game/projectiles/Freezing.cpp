#include "game/projectiles/Freezing.h"

#include "game/health/ModelMaterialHandler.h"

namespace arena::game {
namespace {

constexpr const char* kEmission = "_EMISSION";
constexpr const char* kEmissionColor = "_EmissionColor";
constexpr const char* kMainColor = "_Color";
/// The pale blue coat of ice a frozen figure wears over all its parts: an emission alone only
/// adds to a part's own colour, which turns a warm figure white rather than icy.
constexpr Color kIceCoat{0.6f, 0.84f, 1, 1};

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
    model->SetColor(kMainColor, kIceCoat);
}

void Unglow(ModelMaterialHandler* model) {
    if (!model) return;
    // The glow set no colour of the model's own, so there is none to put back: clearing the
    // coat, the emission colour and the keyword leaves every part as it was (parts that glow by
    // themselves, such as eyes, keep their glow).
    model->ResetKeyword(kEmission);
    model->ClearColor(kEmissionColor);
    model->ClearColor(kMainColor);
}

}  // namespace arena::game
