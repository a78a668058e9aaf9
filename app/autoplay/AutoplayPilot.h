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
// - dash: when something is about to hit where the player stands and the dash is ready, press
//   the dash key towards the way chosen, if the whole length of the dash is firm ground;
// - aim and fire: point at the nearest enemy in the open (else the nearest) and hold the
//   button while one is in range; a button held while the figure is not firing (it was busy
//   when the press came) is let go until the next decision and pressed again, as a player
//   would;
// - upgrades (UpgradeShopper): once the stock pays for a level, walk to the upgrade zone, press
//   its key, and on the screen click the level to buy and submit;
// - the revival offer: let go of everything, point at the continue button and click it;
// - the buff panel: click the card of the buff wanted (PilotView), then the confirm button;
// - the weapon-swap screen (opened by walking into a weapon rack): click the offer it judges better
//   than the weapon in hand by the catalogue's ratings (PilotView), or keep the weapon;
// - through the menus (when asked to start there): the button the MenuPilot picks, clicked
//   the same way.
//
// The pilot draws no random numbers: a seeded run replays exactly.

#include "app/autoplay/MenuPilot.h"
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
    /// Finger ids of the two on-screen sticks, and of the finger that taps the aim pad.
    static constexpr int kMoveFinger = 11, kAttackFinger = 12, kPadFinger = 13;
    /// How far the aim pad's marker may lie from the target's place on the screen before the
    /// pilot taps the pad again, pixels; and the real seconds between two taps.
    static constexpr float kPadSlack = 40;
    static constexpr double kPadTapEvery = 0.25;
    /// A dash's way is looked at in stretches this long, world units.
    static constexpr float kDashProbeStep = 1;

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
        /// The dash key is pressed.
        bool dashing = false;
    };

    /// `throughMenus`: the run starts on the start screen and goes by the menus to the level
    /// and back to the menu after its results. `buysUpgrades` false: the pilot never opens the
    /// upgrade screen (for comparing runs).
    explicit AutoplayPilot(World& world, bool throughMenus = false, bool buysUpgrades = true)
        : world_(world), menus_(throughMenus), shopper_(buysUpgrades) {}

    void Feed(InputState& state) override;
    const Intent& intent() const { return intent_; }
    /// Whether the pilot aims with the pointer (a desktop player's mouse) rather than a finger
    /// on the attack stick; the run puts the stick in the matching mode (PointerAttackMode).
    bool pointsWithMouse() const { return pointsWithMouse_; }
    const Steering& steering() const { return steering_; }
    /// The way through the menus, or null when the pilot plays a level only.
    const MenuPilot* menus() const { return menus_ ? &menuPilot_ : nullptr; }

private:
    void Play(InputState& state, PilotView view);
    void Walk(InputState& state, const PilotView& view, Vector2 direction);
    /// Presses the dash key towards `direction` when the player is about to be hit; lets go of
    /// it otherwise.
    void Dash(InputState& state, const PilotView& view, Vector2 direction,
              const FootingProbe& probe);
    void Aim(InputState& state, const PilotView& view);
    void AimWithPointer(InputState& state, const PilotView& view);
    /// Taps the thrown weapon's aim pad where the target stands (its marker is where the throw
    /// lands), lifting the other fingers for the tap; true while a tap is under way.
    bool TapAimPad(InputState& state);
    void LiftPadFinger(InputState& state);
    void ClickButton(InputState& state, GameObject& button);
    void Shop(InputState& state, const game::UpgradeSelector& screen);
    /// Presses the zone's key (or lets go of it, when it is held or there is no zone).
    void PressZoneKey(InputState& state, const game::UpgradeZone* zone);
    void HoldButton(InputState& state, bool held);
    void PressDash(InputState& state, bool down);
    void LetGo(InputState& state);

    void FollowMenus(InputState& state, GameObject& button);

    World& world_;
    bool menus_ = false;
    MenuPilot menuPilot_;
    Steering steering_;
    UpgradeShopper shopper_;
    Intent intent_;
    StickFinger moveFinger_{kMoveFinger};
    StickFinger attackFinger_{kAttackFinger};
    bool pointsWithMouse_ = true;
    bool buttonHeld_ = false;
    bool axesHeld_ = false;
    bool dashHeld_ = false;
    /// The upgrade zone's key, while the pilot holds it down.
    std::optional<KeyCode> zoneKeyHeld_;
    bool padFingerDown_ = false;
    /// Real time before which the aim pad is not tapped again, seconds.
    double nextPadTap_ = 0;
    /// Real time of the next decision, seconds.
    double nextDecision_ = 0;
};

}  // namespace arena::app
