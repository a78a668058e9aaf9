/*
 * Senses, decides and acts for an enemy that walks straight at its target. Awake caches the
 * figure's components, and every Update runs the brain before the animator, so the animation shows
 * the state just chosen. The tests do the sensing themselves: DetecteTarget refills
 * _detecteTarget, and the distance and direction helpers read it, so a search has to come before
 * them in the same evaluation. The actions then pass requests to the mover and the weapon,
 * skipping whichever the figure lacks.
 */
#include "game/ai/CharacterAI.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/weapons/CharacterWeapon.h"

#include <limits>

namespace arena::game {

void CharacterAI::Awake() {
    Initialization();
}

void CharacterAI::Update() {
    AIBrain();
    UpdateAnimator();
}

void CharacterAI::Initialization() {
    _character = GetComponent<Character>();
    _weapon = GetComponent<CharacterWeapon>();
    _movement = GetComponent<CharacterMovement>();
    _characterController = GetComponent<CharacterController>();
}

// One evaluation: either a single transition (stored, nothing else this frame) or the current
// state's action. The tests run in the order written.
void CharacterAI::AIBrain() {
    switch (AIState) {
        case AIStates::Idle:
            if (DetecteCharacterIsDie())
                AIState = AIStates::Die;
            else if (DetecteTarget())
                AIState = AIStates::Movement;
            else
                Idle();
            break;
        // DetecteDistanceToTarget measures the target that DetecteTarget has just stored, so
        // swapping the two tests would judge last frame's target. With minimumDistance 10, a
        // target at 9.9 units leads to Destroying and one at exactly 10 is still walked toward.
        // Firing begins a frame later, because the transition uses up this one.
        case AIStates::Movement:
            if (DetecteCharacterIsDie())
                AIState = AIStates::Die;
            else if (!DetecteTarget())
                AIState = AIStates::Idle;
            else if (DetecteDistanceToTarget())
                AIState = AIStates::Destroying;
            else
                Movement();
            break;
        case AIStates::Destroying:
            if (DetecteCharacterIsDie())
                AIState = AIStates::Die;
            else if (!DetecteTarget())
                AIState = AIStates::Idle;
            else if (!DetecteDistanceToTarget())
                AIState = AIStates::Movement;
            else
                Destroying();
            break;
        case AIStates::Flee:
            break;  // no brain of the game enters it; variants drive it themselves
        case AIStates::Die:
            Die();
            break;
        case AIStates::Impacting:
            Impacting();
            break;
    }
}

// A target already in range keeps the follower idle, so it does not start walking only to stop
// again. The search runs first, which gives the distance test a fresh target.
void CharacterAI::FollowerIdleStep() {
    if (DetecteCharacterIsDie())
        AIState = AIStates::Die;
    else if (DetecteTarget() && !DetecteDistanceToTarget())
        AIState = AIStates::Movement;
    else
        Idle();
}

// The condition for stopping is the exact opposite of the one for setting off in FollowerIdleStep,
// so a target that stays put can't make the figure swap between the two states.
void CharacterAI::FollowerMovementStep() {
    if (DetecteCharacterIsDie())
        AIState = AIStates::Die;
    else if (!DetecteTarget() || DetecteDistanceToTarget())
        AIState = AIStates::Idle;
    else
        Movement();
}

void CharacterAI::UpdateAnimator() {
    static constexpr int walking = Animator::StringToHash(_walkingAnimationParameterName);
    static constexpr int idle = Animator::StringToHash(_idleAnimationParameterName);
    Character* c = _character.Get();
    if (!c) return;
    // Flee, Die and Impacting match neither line, so both parameters are off in those states.
    c->UpdateAnimatorBool(walking, AIState == AIStates::Movement);
    c->UpdateAnimatorBool(idle, AIState == AIStates::Idle || AIState == AIStates::Destroying);
}

void CharacterAI::Movement() {
    const Vector3 dir = DirectionToTarget();
    if (_movement) _movement->SetMovement({dir.x, dir.z});
    TurnModelToward(dir);
}

void CharacterAI::Destroying() {
    TurnModelToward(DirectionToTarget());
    if (_weapon) _weapon->ShootStart();
}

void CharacterAI::Flee() {
    // The timer only grows here; a variant that enters Flee has to zero it first, or FleeTimer may
    // already hold. Without a target the direction is zero, so the figure neither moves nor turns.
    fleeTimer += Time::DeltaTime();
    Vector3 dir = _detecteTarget ? transform().position() - _detecteTarget->transform().position()
                                 : Vector3{0};
    dir = math::Normalized(dir);
    const Vector3 step = Vector3{dir.x, 0, dir.z} * fleeSpeed * Time::DeltaTime();
    if (_characterController && _characterController->enabled()) _characterController->Move(step);
    TurnModelToward(dir);
}

bool CharacterAI::DetecteTarget() {
    // Emptied before the search, so that each early return below leaves no target from an earlier
    // frame behind.
    _detecteTarget = {};
    _hit.clear();
    for (Collider* c :
         Physics::OverlapSphere(transform().position(), detecteRadius, detecteLayerMask))
        _hit.emplace_back(c);
    if (_hit.empty()) return false;
    // Only the first collider counts: a wall reported first hides the player for this frame.
    Character* found = _hit.front()->GetComponent<Character>();
    if (!found) return false;
    _detecteTarget = found;
    return true;
}

bool CharacterAI::DetecteDistanceToTarget() {
    return _detecteTarget && DistanceToTarget() < minimumDistance;
}

bool CharacterAI::DetecteFleeTriggerDistance() {
    return _detecteTarget && DistanceToTarget() < fleeTriggerDistance;
}

bool CharacterAI::FleeTimer() {
    return fleeTime < fleeTimer;
}

bool CharacterAI::DetecteCharacterIsDie() {
    return _character && _character->characterState == CharacterConditions::Dead;
}

void CharacterAI::TakeDamage(float damage) {
    // From 50, a hit of 30 leaves 20 and a second one gives -10, which removes the object. The
    // figure's characterState plays no part in this.
    health -= damage;
    if (health <= 0) Destroy(&gameObject());
}

Character* CharacterAI::target() const {
    return _detecteTarget.Get();
}

float CharacterAI::DistanceToTarget() const {
    if (!_detecteTarget) return std::numeric_limits<float>::infinity();
    return math::Distance(transform().position(), _detecteTarget->transform().position());
}

Vector3 CharacterAI::DirectionToTarget() const {
    if (!_detecteTarget) return Vector3{0};
    return math::Normalized(_detecteTarget->transform().position() - transform().position());
}

void CharacterAI::TurnModelToward(Vector3 dir) {
    const Vector3 flat{dir.x, 0, dir.z};
    // A zero heading, as with a target straight overhead, gives nothing to look along, so the
    // model keeps its rotation.
    if (!rotationModel || glm::length(flat) == 0.0f) return;
    Transform& model = rotationModel->transform();
    const Quaternion goal = math::LookRotation(flat, transform().up());
    // The blend covers a share of the remaining angle. At 0.25, a model 90 degrees off turns 22.5
    // degrees in the first frame and about 16.9 in the second, so the turn slows as it nears the
    // goal.
    model.SetRotation(math::Slerp(model.rotation(), goal, rotationTime));
}

}  // namespace arena::game
