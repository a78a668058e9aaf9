#pragma once
// PlayerHUD: the heads-up display root and the player's two bars, health and stock. It is the
// half of the level's GUIManager that gameplay writes to (the health and the inventory keep the
// bars current); the screens half, which stops and resumes the run, sits in run/. Below the run
// it is reached as RunLink::Current().HUD().

#include "engine/core/Core.h"
#include "game/hud/UIProgressBar.h"

namespace arena::game {

/// The HUD root and the player's health and stock bars.
class PlayerHUD : public Component {
public:
    /// The heads-up display root.
    Ref<GameObject> HUD;
    /// The player's health bar.
    Ref<UIProgressBar> healthBar;
    /// The player's stock bar (the upgrade currency carried).
    Ref<UIProgressBar> stockBar;

    template <class V>
    void Reflect(V& v) {
        v.Field("HUD", HUD);
        v.Field("healthBar", healthBar);
        v.Field("stockBar", stockBar);
        v.Op("SetHUDActive", &PlayerHUD::SetHUDActive);
        v.Op("UpdateHealthBar", &PlayerHUD::UpdateHealthBar);
        v.Op("UpdateStock", &PlayerHUD::UpdateStock);
    }

    void SetHUDActive(bool state);
    void UpdateHealthBar(int currentHealth, int minHealth, int maxHealth);
    void UpdateStock(int currentStock, int minStock, int maxStock);
};

}  // namespace arena::game
