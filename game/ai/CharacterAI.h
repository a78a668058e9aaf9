#pragma once
// CharacterAI: the brain of an enemy. Each frame it either takes one transition of a small state
// machine or runs the current state's action: look for a target in a detection sphere, walk
// toward it, stand and fire once it is close enough, and stop everything once its own figure is
// dead. Variant brains replace single steps (the brain, a state action, the distance test) and
// keep the rest, so every step is a virtual operation.
//
// It also carries a separate hit-point pool that only trap damage uses (TakeDamage).

#include "engine/core/Core.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "game/ai/AIStates.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/health/ICharacterBrain.h"
#include "game/weapons/CharacterWeapon.h"

#include <vector>

namespace arena::game {

/// An enemy's detect → chase → attack → die state machine.
class CharacterAI : public Component, public ICharacterBrain {
public:
    /// Current state; the machine starts in Idle.
    AIStates AIState = AIStates::Idle;
    /// Layers searched for a target (the player's layer).
    LayerMask detecteLayerMask;
    /// Radius of the detection sphere around the enemy, world units, 0 and up.
    float detecteRadius = 20;
    /// Speed handed to a navigation agent by agent brains, units per second; unused here.
    float moveSpeed = 10;
    /// Attack distance, world units: strictly closer than this the enemy stands and fires.
    float minimumDistance = 10;
    /// The visible model turned toward the target; empty: nothing is turned.
    Ref<GameObject> rotationModel;
    /// Blend factor per frame of the model's turn, 0 (no turn) to 1 (instant).
    float rotationTime = 0.25f;
    /// Speed of the flee step, units per second.
    float fleeSpeed = 15;
    /// Distance under which DetecteFleeTriggerDistance holds, world units.
    float fleeTriggerDistance = 5;
    /// Limit of the flee timer, seconds.
    float fleeTime = 0.5f;
    /// Seconds spent in the flee step so far.
    float fleeTimer = 0;
    /// Hit points of the trap damage pool; the object is removed at 0 or less.
    float health = 50;

    template <class V>
    void Reflect(V& v) {
        v.State("AIState", AIState);
        v.Field("detecteLayerMask", detecteLayerMask);
        v.Field("detecteRadius", detecteRadius).Range(0, 1000);
        v.Field("moveSpeed", moveSpeed).Range(0, 1000);
        v.Field("minimumDistance", minimumDistance).Range(0, 1000);
        v.Field("rotationModel", rotationModel);
        v.Field("rotationTime", rotationTime).Range(0, 1);
        v.Field("fleeSpeed", fleeSpeed).Range(0, 1000);
        v.Field("fleeTriggerDistance", fleeTriggerDistance).Range(0, 1000);
        v.Field("fleeTime", fleeTime).Range(0, 3600);
        v.State("fleeTimer", fleeTimer);
        v.State("_character", _character);
        v.State("_weapon", _weapon);
        v.State("_movement", _movement);
        v.State("_characterController", _characterController);
        v.State("_detecteTarget", _detecteTarget);
        v.State("_hit", _hit);
        v.Field("health", health).Range(-1000000, 1000000);
        v.Op("TakeDamage", &CharacterAI::TakeDamage);
        v.Op("DetecteTarget", &CharacterAI::DetecteTarget);
        v.Op("DetecteDistanceToTarget", &CharacterAI::DetecteDistanceToTarget);
    }

    void Awake() override;
    void Update() override;

    /// Trap damage: lowers `health`; at 0 or less the enemy's object is removed at once, with no
    /// death event (a trap kill scores nothing). The removal completes at the end of the frame,
    /// so a trap hitting several enemies in one pass never pulls an object out from under it.
    void TakeDamage(float damage);

    /// The target of the last search, or null.
    Character* target() const;

    virtual void Initialization();
    virtual void AIBrain();
    virtual void UpdateAnimator();
    virtual void Idle() {}
    virtual void Movement();
    virtual void Destroying();
    virtual void Flee();
    virtual void Die() {}
    virtual void Impacting() {}
    virtual bool DetecteTarget();
    virtual bool DetecteDistanceToTarget();
    virtual bool DetecteFleeTriggerDistance();
    virtual bool FleeTimer();
    virtual bool DetecteCharacterIsDie();

    /// The enemy's own figure, weapon, mover and capsule, found at creation (run time).
    Ref<Character> _character;
    Ref<CharacterWeapon> _weapon;
    Ref<CharacterMovement> _movement;
    Ref<CharacterController> _characterController;
    /// The target of the last search, or empty (run time).
    Ref<Character> _detecteTarget;
    /// Colliders of the last detection search (run time).
    std::vector<Ref<Collider>> _hit;

protected:
    /// Name of the animator's walking parameter.
    static constexpr const char* _walkingAnimationParameterName = "Walking";
    /// Name of the animator's idle parameter.
    static constexpr const char* _idleAnimationParameterName = "Idle";

    /// The followers' idle row: dead → Die; a target out of range → Movement; else Idle().
    void FollowerIdleStep();
    /// The walking row of followers that stop once in range: dead → Die; no target or in range →
    /// Idle; else Movement().
    void FollowerMovementStep();
    /// Distance from the enemy to the target, or infinity without one.
    float DistanceToTarget() const;
    /// Blends the model's rotation toward looking along (dir.x, 0, dir.z).
    void TurnModelToward(Vector3 dir);
    /// The horizontal unit direction from the enemy to the target (zero without one).
    Vector3 DirectionToTarget() const;
};

}  // namespace arena::game
