/*
 * Fills the results screen from the game manager and folds the run into the player record.
 * ChangeScore and TotalKill work independently, each guarded by its own flag and saving its own
 * change.
 */
#include "game/run/Settlement.h"

#include "engine/content/SceneManager.h"
#include "game/hud/UIProgressBar.h"
#include "game/record/PlayerStats.h"
#include "game/run/GameManager.h"

#include <cmath>

namespace arena::game {

// 3725.9 seconds gives 62 whole minutes and a remainder of 5.9, shown as 62:05.
std::string Settlement::FormatRunTime(float seconds) {
    const double t = std::max(0.0, double(seconds));
    const auto minutes = static_cast<long long>(std::floor(t / 60));
    const auto rest = static_cast<long long>(std::floor(std::fmod(t, 60.0)));
    return UIProgressBar::TwoDigits(minutes) + ":" + UIProgressBar::TwoDigits(rest);
}

void Settlement::Awake() {
    if (PlayerStats::Instance) PlayerStats::Instance->Save();
    // Decided once here: plugging in WatchReplay later does not bring the button up.
    if (buttonReplay) buttonReplay->gameObject().SetActive(bool(WatchReplay));
}

void Settlement::SetupSettlement(GameManager* manager) {
    if (!manager) return;
    if (textTime) textTime->text = FormatRunTime(manager->time);
    if (textEnemy) textEnemy->text = std::to_string(manager->points);
    // Widened before multiplying, so a large kill count cannot overflow int.
    if (textMoney)
        textMoney->text = std::to_string(static_cast<long long>(manager->points) * kCoinsPerKill);
}

void Settlement::ChangeScore() {
    if (scoreCounted || !PlayerStats::Instance || !GameManager::Instance) return;
    // Set only once the record and the run both exist, so a call made too early does not use up
    // the run's one chance.
    scoreCounted = true;
    PlayerData& record = PlayerStats::Instance->GetPlayerData();
    const GameManager& run = *GameManager::Instance.get();
    if (run.time <= record.bestscore) return;
    record.bestscore = run.time;
    // These are the kills of the longest run, which need not be the highest count reached.
    record.bestKill = float(run.points);
    PlayerStats::Instance->Save();
}

void Settlement::TotalKill() {
    if (killsCounted || !PlayerStats::Instance || !GameManager::Instance) return;
    killsCounted = true;
    if (GameManager::Instance->points == 0) return;
    PlayerStats::Instance->GetPlayerData().TotalKill += float(GameManager::Instance->points);
    PlayerStats::Instance->Save();
}

void Settlement::OnRestart() {
    SceneManager::LoadScene(SceneManager::GetActiveSceneName());
}

void Settlement::OnReplay() {
    if (WatchReplay) WatchReplay();
}

void Settlement::OnBack() {
    SceneManager::LoadScene(SceneManager::GetActiveSceneName());
}

}  // namespace arena::game
