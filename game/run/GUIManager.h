#pragma once
// GUIManager: the screen switch of a level. Each screen that stops the action sets the time scale
// to 0 and the player's condition; closing it sets exactly 1 and ControlledMovement again.

#include "engine/core/Core.h"
#include "game/pickups/BuffManager.h"
#include "game/run/UIProgressBar.h"

namespace arena::game {

/// Shows and hides the HUD and the pause, upgrade, results and revival screens.
class GUIManager : public Component {
public:
    /// The scene's screen switch; the first one created wins.
    static inline ClassWide<Ref<GUIManager>> Instance;

    /// The heads-up display root.
    Ref<GameObject> HUD;
    /// The player's health bar.
    Ref<UIProgressBar> healthBar;
    /// The player's stock bar (the upgrade currency carried).
    Ref<UIProgressBar> stockBar;
    /// The pause panel; its own buttons show and hide it.
    Ref<GameObject> PauseScreen;
    /// The upgrade panel.
    Ref<GameObject> UpgradeScreen;
    /// The results panel, carrying a Settlement.
    Ref<GameObject> SettlementScreen;
    /// The revival offer panel, carrying a Revival.
    Ref<GameObject> RevivalScreen;
    /// The buff manager the buff choices use.
    Ref<BuffManager> buffManager;

    template <class V>
    void Reflect(V& v) {
        v.Field("HUD", HUD);
        v.Field("healthBar", healthBar);
        v.Field("stockBar", stockBar);
        v.Field("PauseScreen", PauseScreen);
        v.Field("UpgradeScreen", UpgradeScreen);
        v.Field("SettlementScreen", SettlementScreen);
        v.Field("RevivalScreen", RevivalScreen);
        v.Field("buffManager", buffManager);
        v.Op("SetHUDActive", &GUIManager::SetHUDActive);
        v.Op("SetPauseScreen", &GUIManager::SetPauseScreen);
        v.Op("SetUpgradeScreen", &GUIManager::SetUpgradeScreen);
        v.Op("SetSettlementScreen", &GUIManager::SetSettlementScreen);
        v.Op("UpdateHealthBar", &GUIManager::UpdateHealthBar);
        v.Op("UpdateStock", &GUIManager::UpdateStock);
    }

    void Awake() override;
    void SetHUDActive(bool state);
    /// Stops or resumes the game; does not show or hide PauseScreen.
    void SetPauseScreen(bool state);
    void SetUpgradeScreen(bool state);
    void SetSettlementScreen(bool state);
    void UpdateHealthBar(int currentHealth, int minHealth, int maxHealth);
    void UpdateStock(int currentStock, int minStock, int maxStock);
};

}  // namespace arena::game
