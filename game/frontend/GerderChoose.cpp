/*
 * Writes the gender choice to the shared SceneManager1 and reads it back from there, so a choice
 * made earlier still counts at the next button.
 */
#include "game/frontend/GerderChoose.h"

#include "game/run/SceneManager1.h"

namespace arena::game {

void GerderChoose::Choose(bool male) {
    SceneManager1* choice = SceneManager1::ins.Get();
    if (!choice) return Log::Warning("no SceneManager1 to carry the gender choice");
    // Both flags are written together, so choosing again replaces the first choice.
    choice->male = male;
    choice->female = !male;
}

void GerderChoose::CheckGenderIsChoose() {
    const SceneManager1* choice = SceneManager1::ins.Get();
    const bool chosen = choice && (choice->male || choice->female);
    if (chosen && NameTake) NameTake->SetActive(true);
    if (!chosen && GenderNotChoose) GenderNotChoose->SetActive(true);
    if (chosen && GenderNotChoose) GenderNotChoose->SetActive(false);
}

}  // namespace arena::game
