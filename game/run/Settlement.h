#pragma once
// Settlement: the results screen. It shows the run's time, kills and coin reward, saves the
// player record when it is first shown, and offers the operations that fold the run into the
// record (bound to its controls in the scene) and restart and back. Each fold happens once per
// run, however many controls call it, and is saved at once: the save when the screen was shown
// came before it.

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace arena::game {

class GameManager;

/// The results panel: time, kills, coins; best run and kill total.
class Settlement : public Component {
public:
    /// Coins a kill is worth.
    static constexpr int kCoinsPerKill = 100;

    /// The restart button (bound in the scene).
    Ref<Button> buttonRestart;
    /// The back button (bound in the scene).
    Ref<Button> buttonBack;
    /// The replay button (bound in the scene): shown only where the run can be watched again.
    Ref<Button> buttonReplay;
    /// Run time, "mm:ss".
    Ref<Text> textTime;
    /// Kills.
    Ref<Text> textEnemy;
    /// Coin reward.
    Ref<Text> textMoney;

    template <class V>
    void Reflect(V& v) {
        v.Field("buttonRestart", buttonRestart);
        v.Field("buttonBack", buttonBack);
        v.Field("buttonReplay", buttonReplay);
        v.Field("textTime", textTime);
        v.Field("textEnemy", textEnemy);
        v.Field("textMoney", textMoney);
        v.State("scoreCounted", scoreCounted);
        v.State("killsCounted", killsCounted);
        v.Op("ChangeScore", &Settlement::ChangeScore);
        v.Op("TotalKill", &Settlement::TotalKill);
        v.Op("OnRestart", &Settlement::OnRestart);
        v.Op("OnBack", &Settlement::OnBack);
        v.Op("OnReplay", &Settlement::OnReplay);
    }

    /// First shown: the record is saved.
    void Awake() override;
    void SetupSettlement(GameManager* manager);
    /// A strictly longer run than the best becomes the best, with its kills. Once per run.
    void ChangeScore();
    /// Adds this run's kills to the record's total. Once per run.
    void TotalKill();
    void OnRestart();
    void OnBack();
    /// Watches the run just played again (WatchReplay).
    void OnReplay();

    /// How the run just played is watched again, plugged in by the app (the window opens the
    /// replay viewer on it); while nothing is plugged in (headless runs) the replay button is
    /// hidden. Whoever plugs it in takes it out before it goes.
    static inline std::function<void()> WatchReplay;

    /// A run time as minutes and whole seconds, "00:00" and up ("62:05" past an hour).
    static std::string FormatRunTime(float seconds);

    /// The run has been weighed against the best run / added to the kill total.
    bool scoreCounted = false;
    bool killsCounted = false;
};

}  // namespace arena::game
