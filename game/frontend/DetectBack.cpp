/*
 * Polls the back key each frame and flips the leave panel. Only the frame in which the key goes
 * down counts, so holding it does not make the panel flicker.
 */
#include "game/frontend/DetectBack.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "game/frontend/FrontEndScene.h"

namespace arena::game {

bool DetectBack::BackPressed() {
    return FrontEndScene::Active() && Input::GetKeyDown(KeyCode::Escape);
}

void DetectBack::Update() {
    if (BackPressed() && LeaveBG) LeaveBG->SetActive(!LeaveBG->activeSelf());
}

void DetectBack::QuitGame() {
    Application::Quit();
}

}  // namespace arena::game
