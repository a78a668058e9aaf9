/*
 * Passes gameplay's values on to the display root and the two bars; a reference that is not set
 * makes its call do nothing.
 */
#include "game/hud/PlayerHUD.h"

namespace arena::game {

void PlayerHUD::SetHUDActive(bool state) {
    if (HUD) HUD->SetActive(state);
}

void PlayerHUD::UpdateHealthBar(int currentHealth, int minHealth, int maxHealth) {
    if (healthBar) healthBar->SetProgressBar(currentHealth, minHealth, maxHealth);
}

void PlayerHUD::UpdateStock(int currentStock, int minStock, int maxStock) {
    if (stockBar) stockBar->SetProgressBar(currentStock, minStock, maxStock);
}

}  // namespace arena::game
