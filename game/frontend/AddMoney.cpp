#include "game/frontend/AddMoney.h"

#include "engine/ui/Button.h"
#include "game/record/PlayerStats.h"

namespace arena::game {

void AddMoney::ShowLookTime() {
    if (LookText) LookText->text = std::to_string(LookTime);
}

void AddMoney::AddM() {
    if (PlayerStats::Instance) PlayerStats::Instance->GetPlayerData().AddCoins(money);
    --LookTime;
    ShowLookTime();
    if (LookTime > 0) return;
    // The rewarded-advertisement button on this object (still to come) stops loading then too.
    if (auto* button = GetComponent<Button>()) button->interactable = false;
}

}  // namespace arena::game
