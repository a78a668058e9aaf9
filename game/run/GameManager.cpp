#include "game/run/GameManager.h"

#include "game/characters/Character.h"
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

bool GameManager::HoldsStill() const {
    const LevelManager* level = LevelManager::Instance.Get();
    const Character* player = level ? level->playerCharacter.Get() : nullptr;
    return gameOverTime > 0 || (player && player->characterState == CharacterConditions::Dead);
}

void GameManager::Pause() {
    // The revival offer and the results screen hold the game still whatever is clicked: a
    // toggle here would set the time scale to 1 and give a dead figure its control back, and
    // the run clock, the waves and the stored best run would go on behind the panel.
    if (HoldsStill()) return;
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
