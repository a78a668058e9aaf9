#include "game/frontend/AddMoney.h"

#include "engine/ui/Button.h"
#include "game/record/PlayerStats.h"
#include "game/run/RewardedAdsButton.h"

namespace arena::game {

void AddMoney::ShowLookTime() {
    if (LookText) LookText->text = std::to_string(LookTime);
}

void AddMoney::AddM() {
    if (PlayerStats::Instance) PlayerStats::Instance->GetPlayerData().AddCoins(money);
    --LookTime;
    ShowLookTime();
    if (LookTime > 0) return;
    // The rewarded-advertisement button on this object stops loading then too, so its button
    // stays off after the last advertisement.
    if (auto* button = GetComponent<Button>()) button->interactable = false;
    if (auto* ad = GetComponent<RewardedAdsButton>()) ad->loadAnotherAd = false;
}

}  // namespace arena::game
