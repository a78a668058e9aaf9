/*
 * Runs the bear's state machine once per frame and reports the outcome to the animator. Step
 * changes AIState or acts on it, and UpdateAnimator then reads the same field, so the animation
 * follows a transition in the frame it happens. Chasing leaves the walking to the navigation
 * agent, whereas backing off halts the agent and moves the bear directly, which is why the stopped
 * flag is set and cleared around Flee.
 */
#include "game/ai/BlackBear.h"

#include "game/characters/Character.h"
#include "game/characters/RunLink.h"

#include <limits>

namespace arena::game {

void BlackBear::Start() {
    if (!nav) nav = GetComponent<NavMeshAgent>();
    if (nav) nav->speed = kSpeed;
}

void BlackBear::Update() {
    Step();
    UpdateAnimator();
}

void BlackBear::Step() {
    const bool dead = IsDead();
    switch (AIState) {
        case BlackBearStates::Idle:
            if (dead)
                AIState = BlackBearStates::Die;
            else if (FindPlayer())
                AIState = BlackBearStates::Movement;
            break;
        case BlackBearStates::Movement:
        case BlackBearStates::Destroying:
            if (dead)
                AIState = BlackBearStates::Die;
            else if (!FindPlayer())
                AIState = BlackBearStates::Idle;
            else if (DistanceToPlayer() < fleeTriggerDistance)
                StartFleeing();
            else
                Chase();
            break;
        // The limit has to be passed, not just reached. With fleeTime 0.5 and frames of 0.125
        // seconds the timer stands at 0.5 after four steps, a fifth step takes it to 0.625, and
        // the next frame goes back to Movement.
        case BlackBearStates::Flee:
            if (dead)
                AIState = BlackBearStates::Die;
            else if (fleeTime < fleeTimer)
                StopFleeing();
            else
                Flee();
            break;
        case BlackBearStates::Die:
            // A dead bear stands while it fades instead of walking on after the player.
            SetStopped(true);
            break;
    }
}

void BlackBear::StartFleeing() {
    fleeTimer = 0;
    SetStopped(true);
    AIState = BlackBearStates::Flee;
}

void BlackBear::StopFleeing() {
    SetStopped(false);
    AIState = BlackBearStates::Movement;
}

void BlackBear::Chase() {
    if (nav && nav->isActiveAndEnabled()) nav->SetDestination(player->transform().position());
}

// Straight away from the player on its own capsule, turning its back as it goes; the agent
// follows the move along the mesh.
void BlackBear::Flee() {
    const float dt = Time::DeltaTime();
    fleeTimer += dt;
    Vector3 away = transform().position() - player->transform().position();
    // Dropping the height before normalizing keeps the step level and its length at fleeSpeed *
    // dt, for example 6 * 0.02 = 0.12 units, however high the player stands.
    away.y = 0;
    away = math::Normalized(away);
    const Vector3 step = away * fleeSpeed * dt;
    auto* capsule = GetComponent<CharacterController>();
    if (capsule && capsule->enabled())
        capsule->Move(step);
    else
        transform().SetPosition(transform().position() + step);
    // With the bear exactly on the player's spot there is no direction to face, so the rotation is
    // left alone.
    if (glm::length(away) > 0)
        transform().SetRotation(
            math::Slerp(transform().rotation(), math::LookRotation(away, math::kUp), 0.25f));
}

bool BlackBear::FindPlayer() {
    // A player already set is kept without another look at its state; the living test applies only
    // when a new one is taken.
    if (!player) {
        Character* p = RunLink::Current().Player();
        if (p && p->characterState != CharacterConditions::Dead) player = &p->gameObject();
    }
    return bool(player);
}

bool BlackBear::IsDead() const {
    const Character* self = GetComponent<Character>();
    return self && self->characterState == CharacterConditions::Dead;
}

float BlackBear::DistanceToPlayer() const {
    if (!player) return std::numeric_limits<float>::infinity();
    Vector3 d = player->transform().position() - transform().position();
    d.y = 0;
    return glm::length(d);
}

void BlackBear::SetStopped(bool stopped) {
    if (nav && nav->isActiveAndEnabled()) nav->isStopped = stopped;
}

void BlackBear::UpdateAnimator() {
    auto* self = GetComponent<Character>();
    if (!self) return;
    const bool walking = AIState == BlackBearStates::Movement || AIState == BlackBearStates::Flee;
    static constexpr int walkingHash = Animator::StringToHash("Walking");
    static constexpr int idleHash = Animator::StringToHash("Idle");
    self->UpdateAnimatorBool(walkingHash, walking);
    self->UpdateAnimatorBool(idleHash, !walking && AIState != BlackBearStates::Die);
}

}  // namespace arena::game
