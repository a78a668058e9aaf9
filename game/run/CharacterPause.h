#pragma once
// CharacterPause: the Escape key on the player figure toggles the pause, except while the upgrade
// screen is open (it closes on Escape itself), after the figure has died, and while a panel
// (the buff, the weapon swap or the equipment panel) holds the pause until it is closed.

#include "engine/core/Core.h"
#include "game/characters/Character.h"

namespace arena::game {

/// Escape → GameManager.Pause(), unless the figure is choosing an upgrade or dead.
class CharacterPause : public Component {
public:
    /// The Character of this figure, found at creation.
    Ref<Character> character;

    void Awake() override;
    void Update() override;

    /// The buff, the weapon swap or the equipment panel is up.
    static bool PanelHoldsThePause();
    /// Whether the run's pause toggle may be used now (by Escape, the HUD's button, the pause
    /// menu or a lost focus): a run exists, no screen holds it still (GameManager::HoldsStill)
    /// and no choice panel holds the pause.
    static bool RunMayToggle();
};

}  // namespace arena::game
