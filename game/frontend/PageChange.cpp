/*
 * Reapplies the flag every frame, so a flip shows at the next update.
 */
#include "game/frontend/PageChange.h"

namespace arena::game {

void PageChange::Update() {
    if (FirstPage) FirstPage->SetActive(ChangeP);
    if (SecondPage) SecondPage->SetActive(!ChangeP);
    if (Line) Line->SetActive(!ChangeP);
}

}  // namespace arena::game
