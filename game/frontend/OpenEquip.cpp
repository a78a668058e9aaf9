#include "game/frontend/OpenEquip.h"

#include "game/run/CharacterPause.h"
#include "game/run/GameManager.h"

namespace arena::game {

void OpenEquip::Open() {
    GameManager* run = GameManager::Instance.Get();
    // Nothing to open over a screen that holds the run still, or while another panel is up.
    if (!take || take->activeSelf() || !run || !CharacterPause::RunMayToggle()) return;
    if (!run->isPause) run->Pause();
    take->SetActive(true);
}

void OpenEquip::Close() {
    if (!take || !take->activeSelf()) return;
    take->SetActive(false);
    if (GameManager* run = GameManager::Instance.Get(); run && run->isPause) run->Pause();
}

}  // namespace arena::game
