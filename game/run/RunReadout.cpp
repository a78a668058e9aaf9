/*
 * Copies the game manager's time, points and round into the optional HUD texts, remembering the
 * last values to avoid needless formatting.
 */
#include "game/run/RunReadout.h"

#include "game/run/GameManager.h"
#include "game/run/Settlement.h"

#include <cmath>

namespace arena::game {

void RunReadout::LateUpdate() {
    const GameManager* run = GameManager::Instance.Get();
    if (!run) return;
    // Negative time counts as 0 and fractions are dropped, so 61.9 shows as 01:01.
    const auto seconds = static_cast<long long>(std::floor(std::max(run->time, 0.0f)));
    if (clockText && seconds != shownSeconds_)
        clockText->text = Settlement::FormatRunTime(float(seconds));
    if (killsText && run->points != shownKills_)
        killsText->text = fmt::format("擊倒 {}", run->points);
    if (roundText && run->round != shownRound_)
        roundText->text = fmt::format("第 {} 回合", run->round);
    shownSeconds_ = seconds;
    shownKills_ = run->points;
    shownRound_ = run->round;
}

}  // namespace arena::game
