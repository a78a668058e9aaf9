#pragma once
// M61Vulcam: the rotary cannon. Holding the attack stick spins it up: the player stands still
// (the condition Normal) with the spin-up effect showing for HoldTime seconds, then the cannon
// fires at its cadence, its barrels turning a step a shot, and the player may walk again. Let
// go, it fires on for 1.5 s, until the reset ends the spin-up and pauses its sound.
//
// It takes the player's condition only from ControlledMovement and gives it back only when it
// took it: a frozen, dead or paused player keeps the condition the game gave it, and the cannon
// neither spins nor fires meanwhile. There is one reset at a time, from the first frame without
// the attack; a new press cancels it, so a quick release and press does not cut the new
// spin-up short.

#include "game/weapons/CharacterGunWeapon.h"

namespace arena::game {

/// A cannon that spins up before it fires and fires on a moment after release.
class M61Vulcam : public CharacterGunWeapon {
public:
    /// Degrees the barrels turn with each shot.
    static constexpr float kBarrelStep = 10;
    /// Game seconds from the release to the end of the spin-up.
    static constexpr float kResetSeconds = 1.5f;

    /// Game seconds the attack has been held (spinning up), 0 and up.
    float PressDownTimer = 0;
    /// The attack has been pressed and the spin-up not yet reset.
    bool PressDown = false;
    /// Game seconds of spin-up before the first shot, 0 and up.
    float HoldTime = 0.5f;
    /// Shown while spinning up; optional.
    Ref<GameObject> StartEffect;
    /// The barrels, turned about Back's right axis through Back's position; optional.
    Ref<Transform> WeaponFront;
    Ref<Transform> Back;

    template <class V>
    void Reflect(V& v) {
        CharacterGunWeapon::Reflect(v);
        v.State("PressDownTimer", PressDownTimer);
        v.State("PressDown", PressDown);
        v.Field("HoldTime", HoldTime).Range(0, 3600);
        v.Field("StartEffect", StartEffect);
        v.Field("WeaponFront", WeaponFront);
        v.Field("Back", Back);
        v.Op("LongPressFuntion", &M61Vulcam::LongPressFuntion);
    }

    void ShootStart() override;
    /// One ShootStart (bound in scenes).
    void LongPressFuntion() { ShootStart(); }
    int StockPerTrigger() const override { return 1; }
    /// A reset is pending.
    bool ResetPending() const;

protected:
    void Initialization() override { FindOwnerAtRoot(); }
    void HandleInput() override;

private:
    void Press();
    void Release();
    /// Spin-up done: the player gets its condition back and the cannon fires.
    void Fire();
    Routine ResetPress();
    void ShowStartEffect(bool shown);
    /// The player's condition goes to Normal only from ControlledMovement, and back only from
    /// the Normal this cannon set.
    void HoldStill();
    void LetWalk();
    /// The player can act with the cannon: in ControlledMovement, or held by the cannon itself.
    bool CanAct() const;
    void TurnBarrels();

    RoutineHandle reset_;
    bool holding_ = false;
};

}  // namespace arena::game
