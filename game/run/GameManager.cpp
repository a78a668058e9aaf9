#include "game/run/GameManager.h"

#include "game/run/GUIManager.h"
#include "game/run/LevelManager.h"

namespace arena::game {

void GameManager::Awake() {
    Initialization();
}

void GameManager::Initialization() {
    if (!Instance) Instance = Ref<GameManager>(this);
    Time::SetTargetFrameRate(targetFrameRate);
}

void GameManager::Start() {
    NewGame();
}

void GameManager::Update() {
    time = Time::GameTime() - gameStartTime;
}

void GameManager::NewGame() {
    points = 0;
    gameStartTime = Time::GameTime();
    round = 1;
    if (LevelManager::Instance) LevelManager::Instance->NewLevel();
}

void GameManager::Pause() {
    isPause = !isPause;
    if (GUIManager::Instance) GUIManager::Instance->SetPauseScreen(isPause);
}

void GameManager::Settlement() {
    gameOverTime = Time::GameTime();
    time = gameOverTime - gameStartTime;
    if (GUIManager::Instance) GUIManager::Instance->SetSettlementScreen(true);
    Time::SetTimeScale(0);
}

}  // namespace arena::game
