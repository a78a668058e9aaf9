#include "game/run/GameManager.h"

#include "game/characters/Character.h"
#include "game/run/GUIManager.h"
#include "game/run/LevelManager.h"
#include "game/run/RunTally.h"

namespace arena::game {

void GameManager::Awake() {
    Initialization();
}

void GameManager::Initialization() {
    if (!Instance) Instance = Ref<GameManager>(this);
    if (!GetComponent<RunTally>()) gameObject().AddComponent<RunTally>();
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
    const CharacterConditions state =
        player ? player->characterState : CharacterConditions::ControlledMovement;
    return gameOverTime > 0 || state == CharacterConditions::Dead ||
           state == CharacterConditions::UpgradeAbilities;
}

void GameManager::Pause() {
    // The revival offer, the results and the upgrade screen hold the game still whatever is
    // clicked: a toggle here would set the time scale to 1 and the player's control back under
    // the panel, and the run clock, the waves and the stored best run would go on behind it.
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
