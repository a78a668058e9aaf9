#pragma once
// GUIManager: the screen switch of a level. Each screen that stops the action sets the time scale
// to 0 and the player's condition; closing it sets exactly 1 and ControlledMovement again. The HUD
// root and the player's bars are its PlayerHUD half (game/hud/), the part gameplay writes to.

#include "engine/core/Core.h"
#include "game/hud/PlayerHUD.h"
#include "game/pickups/BuffManager.h"

namespace arena::game {

/// Shows and hides the HUD and the pause, upgrade, results and revival screens.
class GUIManager : public PlayerHUD {
public:
    /// The scene's screen switch; the first one created wins.
    static inline ClassWide<Ref<GUIManager>> Instance;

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
        PlayerHUD::Reflect(v);
        v.Field("PauseScreen", PauseScreen);
        v.Field("UpgradeScreen", UpgradeScreen);
        v.Field("SettlementScreen", SettlementScreen);
        v.Field("RevivalScreen", RevivalScreen);
        v.Field("buffManager", buffManager);
        v.Op("SetPauseScreen", &GUIManager::SetPauseScreen);
        v.Op("SetUpgradeScreen", &GUIManager::SetUpgradeScreen);
        v.Op("SetSettlementScreen", &GUIManager::SetSettlementScreen);
    }

    void Awake() override;
    /// Stops or resumes the game; does not show or hide PauseScreen.
    void SetPauseScreen(bool state);
    void SetUpgradeScreen(bool state);
    void SetSettlementScreen(bool state);
};

}  // namespace arena::game
