#pragma once
// Character: the one component every fighting figure carries (the player, enemies, bosses,
// towers). It says who the figure is and what condition it is in, is the only way gameplay
// writes to the figure's animator, and runs the player's attack buff: a second copy of the held
// weapon beside the figure for 30 seconds.

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "game/characters/CharacterConditions.h"
#include "game/characters/CharacterTypes.h"
#include "game/characters/ICharacterReset.h"

#include <string>

namespace arena::game {

/// The figure's identity, condition, animator gateway and attack buff.
class Character : public Component, public ICharacterReset {
public:
    /// Game seconds the attack buff's copy of the weapon stays.
    static constexpr float kAttackBuffSeconds = 30;

    /// Player or AI; set on the template, never changed by code.
    CharacterTypes characterType = CharacterTypes::Player;
    /// Current condition; only ControlledMovement lets the player act.
    CharacterConditions characterState = CharacterConditions::Normal;
    /// The figure's animator, or empty (then animator operations do nothing).
    Ref<Animator> characterAnimator;
    /// The weapon holder ("WeaponAttach"); its first child is the held weapon.
    Ref<GameObject> weapon_position;
    /// Parent of the attack buff's weapon copy.
    Ref<GameObject> ClonePosition;
    /// Effect shown while the attack buff runs.
    Ref<GameObject> AttackEffect;
    /// The attack-buff routine last started (kept after it ends, as the buff's history).
    RoutineHandle AB;

    template <class V>
    void Reflect(V& v) {
        v.Field("characterType", characterType);
        v.Field("characterState", characterState);
        v.Field("characterAnimator", characterAnimator);
        v.Field("weapon_position", weapon_position);
        v.Field("ClonePosition", ClonePosition);
        v.Field("AttackEffect", AttackEffect);
        v.Op("AttackBuff", &Character::AttackBuff);
        v.Op("AttackBuffStop", &Character::AttackBuffStop);
        v.Op("ResetComponent", &Character::ResetComponent);
    }

    void ResetComponent() override;
    void Awake() override;
    virtual void Initialization();
    virtual void UpdateAnimatorBool(const std::string& parameterName, bool value);
    /// The same by the parameter's hash (Animator::StringToHash), for names fixed in code.
    void UpdateAnimatorBool(int parameterHash, bool value);
    virtual void UpdateAnimatorFloat(const std::string& parameterName, float value);
    virtual void UpdateAnimatorTrigger(const std::string& parameterName);
    /// Plays the short attack lunge on a non-player figure; players' figures never lunge.
    void ShowAttack();

    void Update() override;
    /// Replaces a running attack buff by a fresh full one.
    void AttackBuff();
    /// Stops the attack buff and removes its copy; leaves AttackEffect as it is.
    void AttackBuffStop();

    /// The held weapon: the first child of weapon_position, or null.
    GameObject* HeldWeapon() const;

private:
    Routine AttackBuffRoutine();
};

/// Destroys the first child of `holder`, if it has one (at the end of the frame).
void DestroyFirstChild(GameObject* holder);

/// Puts a copy of `weaponTemplate` under the figure's weapon holder in place of the held weapon:
/// at the holder's world position, with the template's world rotation.
GameObject* ArmWithWeapon(Character& figure, GameObject* weaponTemplate);
/// The weapon exchange: puts a copy of `weaponTemplate` under the figure's weapon holder in
/// place of the held weapon, placed in the hand as the template places itself.
GameObject* ExchangeWeapon(Character& figure, GameObject* weaponTemplate);

}  // namespace arena::game
