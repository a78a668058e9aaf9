/*
 * Both ways of moving end in Change_Scene, which picks the direct or the loading-screen route; the
 * handle of the delayed routine is what marks a move as pending.
 */
#include "game/frontend/ChangeScene.h"

#include "engine/content/SceneManager.h"
#include "game/frontend/LoadingScene.h"
#include "game/record/ModelPartChange.h"

namespace arena::game {

void ChangeScene::Change_Scene() {
    if (throughLoading.empty()) return SceneManager::LoadScene(Scene_name);
    LoadingScene::Next = Scene_name;
    SceneManager::LoadScene(throughLoading);
}

void ChangeScene::Delaychange() {
    if (IsPending()) return;  // one press is already on its way
    if (!ModelPartChange::RealWeapon) {
        Log::Info("請選擇武器!!");
        if (weaponPoint) weaponPoint->SetActive(true);
        return;
    }
    pending_ = StartRoutine(LoadAfterDelay());
}

Routine ChangeScene::LoadAfterDelay() {
    // The target is read after the wait, so a Scene_name changed meanwhile is the one loaded.
    co_await WaitForSeconds(kDelay);
    Change_Scene();
}

}  // namespace arena::game
