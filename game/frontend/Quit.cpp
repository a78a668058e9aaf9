/*
 * Polls the back key each frame and asks the application to quit.
 */
#include "game/frontend/Quit.h"

#include "engine/core/Application.h"
#include "game/frontend/DetectBack.h"

namespace arena::game {

void Quit::Update() {
    if (DetectBack::BackPressed()) Application::Quit();
}

}  // namespace arena::game
