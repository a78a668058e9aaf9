#pragma once
// GameManager: the state of one run in a level scene: the run clock (game time since the run
// started, so it stands still while a screen holds the time scale at 0), the points (kills), the
// round counter, the pause toggle and the end of the run. The toggle does nothing while the
// player is dead, choosing an upgrade, or the run is over, so nothing clicked behind the revival
// offer, the upgrade screen or the results sets the game going again.

#include "engine/core/Core.h"

namespace arena::game {

/// The run's clock, points and rounds; starts the run and ends it with the results screen.
class GameManager : public Component {
public:
    /// The scene's run state; the first one created wins.
    static inline ClassWide<Ref<GameManager>> Instance;

    /// Frames per second asked of the engine at creation, 1 and up.
    int targetFrameRate = 300;
    /// Kills of this run, 0 and up.
    int points = 0;
    /// Run clock in seconds of game time, 0 and up.
    float time = 0;
    /// Rounds: +1 whenever a death leaves the enemy list empty; starts at 1.
    int round = 1;
    /// Game time (s) at which the run started.
    float gameStartTime = 0;
    /// Game time (s) at which the run ended; 0 while it runs.
    float gameOverTime = 0;
    /// The pause toggle, flipped only by Pause().
    bool isPause = false;

    template <class V>
    void Reflect(V& v) {
        v.Field("targetFrameRate", targetFrameRate).Range(1, 1000);
        v.State("points", points);
        v.State("time", time);
        v.State("round", round);
        v.State("gameStartTime", gameStartTime);
        v.State("gameOverTime", gameOverTime);
        v.State("isPause", isPause);
        v.Op("NewGame", &GameManager::NewGame);
        v.Op("Pause", &GameManager::Pause);
        v.Op("Settlement", &GameManager::Settlement);
    }

    void Awake() override;
    virtual void Initialization();
    void Start() override;
    virtual void NewGame();
    /// Flips the pause, unless another screen holds the run still (see HoldsStill).
    virtual void Pause();
    virtual void Settlement();

    void Update() override;

    /// The player is dead (the revival offer stands), choosing an upgrade, or the run is over
    /// (the results show): nothing may pause or resume the game then.
    bool HoldsStill() const;
};

}  // namespace arena::game
