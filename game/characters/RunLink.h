#pragma once
// RunLink: the one way the rooms below run/ reach the run in progress: the player figure, the
// player's HUD bars, the level's handgun, the run clock, the pause toggle, the buff manager of
// the level's screen switch and its upgrade screen. run/ sits above them all (it spawns the player
// and listens to every death), so they cannot include it; run/ plugs its managers in here
// instead, once, when it registers its types. Until then every answer is empty: no player, no HUD,
// no handgun, the clock at 0, and nothing to pause or switch.

namespace arena {
class GameObject;
}

namespace arena::game {

class BuffManager;
class Character;
class PlayerHUD;

/// The run as the rooms below it see it. Every answer may be null: no level, no run yet.
class RunLink {
public:
    virtual ~RunLink() = default;
    /// The player figure of the run (the level manager's playerCharacter).
    virtual Character* Player() const = 0;
    /// The HUD half of the level's screen switch, which shows the player's health and stock.
    virtual PlayerHUD* HUD() const = 0;
    /// The level's handgun template, which a weapon whose shots run out falls back to.
    virtual GameObject* Handgun() const = 0;
    /// The run clock: game seconds since the run started.
    virtual float Clock() const = 0;
    /// The run's pause toggle (a buff pickup opens its panel with it); nothing without a run.
    virtual void Pause() const = 0;
    /// The buff manager the level's screen switch holds, whose icons the buff choices count down.
    virtual BuffManager* Buffs() const = 0;
    /// Opens (true: game time stops, the player chooses) or closes the level's upgrade screen,
    /// through the level's screen switch; without a level it does nothing.
    virtual void SetUpgradeScreen(bool state) const = 0;

    /// The run plugged in, or one that answers empty.
    static const RunLink& Current();
    /// Called by run/ when it registers its types. Process-wide on purpose: a link holds no state
    /// of its own, only reads the managers' class-wide instances, which every World resets.
    static void Plug(const RunLink& run);

    /// Whether `object` is the run's player figure, whichever template it was made from.
    static bool IsPlayer(const GameObject& object);
};

}  // namespace arena::game
