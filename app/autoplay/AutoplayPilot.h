#pragma once
// AutoplayPilot: an input source that plays the level as a person would, through the same
// inputs: the movement axes (or the on-screen movement stick, when the player figure reads it),
// the pointer and the left button that the figure aims and fires with (or the on-screen attack
// stick, for a figure that does not aim by the pointer), and pointer clicks on the revival
// panel's continue button and on the buff panel's cards.
// It never writes game state; it reads the world to decide, before a frame runs, 60 times a
// simulated second (a quick player's pace; between decisions the inputs stay as they were):
//
// - walk: Steering weighs the places a step ahead (enemies, enemy shots, water, the edge of the
//   ground, items worth taking, an enemy behind a wall or out of range, the way home) and picks the
//   cheapest;
// - aim and fire: point at the nearest enemy in the open (else the nearest) and hold the
//   button while one is in range; a button held while the figure is not firing (it was busy
//   when the press came) is let go until the next decision and pressed again, as a player
//   would;
// - upgrades (UpgradeShopper): once the stock pays for a level, walk to the upgrade zone, press
//   its key, and on the screen click the level to buy and submit;
// - the revival offer: let go of everything, point at the continue button and click it;
// - the buff panel: click the card of the buff wanted (PilotView), then the confirm button.
//
// The pilot draws no random numbers: a seeded run replays exactly.

#include "app/autoplay/Steering.h"
#include "app/autoplay/StickFinger.h"
#include "app/autoplay/UpgradeShopper.h"
#include "engine/input/InputSource.h"

namespace arena::app {

class AutoplayPilot final : public InputSource {
public:
    /// Enemies farther than this are not shot at, world units.
    static constexpr float kAimRange = 25;
    /// Decisions per second of real (frame) time; the revival offer stops game time.
    static constexpr double kDecisionsPerSecond = 60;
    /// Finger ids of the two on-screen sticks.
    static constexpr int kMoveFinger = 11, kAttackFinger = 12;

    /// What the pilot did at its last decision.
    struct Intent {
        /// Walking direction on the ground plane as (x, z); zero stands.
        Vector2 move{0};
        /// The enemy aimed at (its feet), if any.
        std::optional<Vector3> target;
        /// The attack input is held.
        bool firing = false;
        /// A panel's button is being clicked (the revival's continue, a buff card, confirm).
        bool clickingButton = false;
    };

    /// `buysUpgrades` false: the pilot never opens the upgrade screen (for comparing runs).
    explicit AutoplayPilot(World& world, bool buysUpgrades = true)
        : world_(world), shopper_(buysUpgrades) {}

    void Feed(InputState& state) override;
    const Intent& intent() const { return intent_; }
    /// Whether the pilot aims with the pointer (a desktop player's mouse) rather than a finger
    /// on the attack stick; the run puts the stick in the matching mode (PointerAttackMode).
    bool pointsWithMouse() const { return pointsWithMouse_; }
    const Steering& steering() const { return steering_; }

private:
    void Play(InputState& state, PilotView view);
    void Walk(InputState& state, const PilotView& view, Vector2 direction);
    void Aim(InputState& state, const PilotView& view);
    void AimWithPointer(InputState& state, const PilotView& view);
    void ClickButton(InputState& state, GameObject& button);
    void Shop(InputState& state, const game::UpgradeSelector& screen);
    /// Presses the zone's key (or lets go of it, when it is held or there is no zone).
    void PressZoneKey(InputState& state, const game::UpgradeZone* zone);
    void HoldButton(InputState& state, bool held);
    void LetGo(InputState& state);

    World& world_;
    Steering steering_;
    UpgradeShopper shopper_;
    Intent intent_;
    StickFinger moveFinger_{kMoveFinger};
    StickFinger attackFinger_{kAttackFinger};
    bool pointsWithMouse_ = true;
    bool buttonHeld_ = false;
    bool axesHeld_ = false;
    /// The upgrade zone's key, while the pilot holds it down.
    std::optional<KeyCode> zoneKeyHeld_;
    /// Real time of the next decision, seconds.
    double nextDecision_ = 0;
};

}  // namespace arena::app
