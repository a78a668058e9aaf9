/*
 * Turns clicks on the pause panel into a return to play or a reload of the active scene. Listeners
 * are added and removed in matching pairs, so showing the panel repeatedly does not stack them up.
 */
#include "game/run/Pause.h"

#include "engine/content/SceneManager.h"
#include "game/run/GUIManager.h"

namespace arena::game {

void Pause::OnEnable() {
    if (buttonResume) buttonResume->onClick.AddListener(this, &Pause::OnResume);
    if (buttonRestart) buttonRestart->onClick.AddListener(this, &Pause::OnRestart);
    if (buttonBack) buttonBack->onClick.AddListener(this, &Pause::OnBack);
}

void Pause::OnDisable() {
    if (buttonResume) buttonResume->onClick.RemoveListener(this, &Pause::OnResume);
    if (buttonRestart) buttonRestart->onClick.RemoveListener(this, &Pause::OnRestart);
    if (buttonBack) buttonBack->onClick.RemoveListener(this, &Pause::OnBack);
}

void Pause::OnResume() {
    // Without a GUIManager the click does nothing and the panel stays.
    if (!GUIManager::Instance) return;
    GUIManager::Instance->SetHUDActive(true);
    GUIManager::Instance->SetPauseScreen(false);
}

void Pause::OnRestart() {
    SceneManager::LoadScene(SceneManager::GetActiveSceneName());
}

void Pause::OnBack() {
    SceneManager::LoadScene(SceneManager::GetActiveSceneName());
}

}  // namespace arena::game
