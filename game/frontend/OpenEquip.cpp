#include "game/frontend/OpenEquip.h"

#include "game/run/CharacterPause.h"
#include "game/run/GameManager.h"

namespace arena::game {

void OpenEquip::Show(GameObject* panel) {
    GameManager* run = GameManager::Instance.Get();
    // Nothing to open over a screen that holds the run still, or while another panel is up.
    if (!panel || panel->activeSelf() || !run || !CharacterPause::RunMayToggle()) return;
    if (!run->isPause) run->Pause();
    panel->SetActive(true);
}

void OpenEquip::Hide(GameObject* panel) {
    if (!panel || !panel->activeSelf()) return;
    panel->SetActive(false);
    if (GameManager* run = GameManager::Instance.Get(); run && run->isPause) run->Pause();
}

}  // namespace arena::game
