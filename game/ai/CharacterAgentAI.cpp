/*
 * Hands the enemy back and forth between a navigation agent that walks and an obstacle that
 * stands. Stand switches the agent off before the obstacle on, and CanMove switches the obstacle
 * off and waits before the agent comes on, so these steps never leave both on together. The base
 * brain still picks the states; the sight test here decides when walking turns into attacking.
 */
#include "game/ai/CharacterAgentAI.h"

#include "engine/physics/Physics.h"

namespace arena::game {

void CharacterAgentAI::Initialization() {
    CharacterAI::Initialization();
    meshAgent = GetComponent<NavMeshAgent>();
    obstacle = GetComponent<NavMeshObstacle>();
    if (!HasAgent()) {
        Log::Warning("{}: an agent brain without its {}; it walks straight at its target",
                     gameObject().name, meshAgent ? "navigation obstacle" : "navigation agent");
        return;
    }
    meshAgent->speed = moveSpeed;
    meshAgent->stoppingDistance = minimumDistance;
    meshAgent->updateRotation = false;
    meshAgent->SetEnabled(false);
    obstacle->SetEnabled(false);
}

void CharacterAgentAI::Stand() {
    currentTime = 0;
    AgentOff();
    obstacle->SetEnabled(true);
}

void CharacterAgentAI::AgentOff() {
    if (meshAgent && meshAgent->enabled()) meshAgent->SetEnabled(false);
}

void CharacterAgentAI::Idle() {
    if (HasAgent() && meshAgent->enabled()) Stand();
}

bool CharacterAgentAI::CanMove() {
    if (meshAgent->enabled()) return true;
    if (obstacle->enabled()) obstacle->SetEnabled(false);
    if (currentTime < waitObstacleDisableTime) {
        currentTime += Time::DeltaTime();
        return false;
    }
    meshAgent->SetEnabled(true);
    return true;
}

void CharacterAgentAI::Movement() {
    if (!HasAgent()) return CharacterAI::Movement();
    if (!CanMove()) return;
    const Vector3 position = transform().position();
    Vector3 moved = position - previousPosition;
    moved.y = 0;
    // A frame without a move leaves the model as it is: there is no direction to turn to.
    const Vector3 dir = math::Normalized(moved);
    if (_detecteTarget) meshAgent->SetDestination(_detecteTarget->transform().position());
    if (_movement) {
        const Vector3 desired = meshAgent->desiredVelocity();
        _movement->SetSpeed(meshAgent->speed);
        _movement->SetMovement({desired.x, desired.z});
    }
    if (glm::length(dir) > 0) TurnModelToward(dir);
    previousPosition = position;
}

void CharacterAgentAI::Destroying() {
    if (HasAgent()) Stand();
    CharacterAI::Destroying();
}

void CharacterAgentAI::Die() {
    AgentOff();
}

// currentTime is left as it is: an enemy pushed while walking has its wait behind it and can walk
// on at once, while one pushed while standing still has to wait.
void CharacterAgentAI::Impacting() {
    AgentOff();
}

bool CharacterAgentAI::DetecteDistanceToTarget() {
    if (!_detecteTarget) return false;
    if (!HasAgent()) return CharacterAI::DetecteDistanceToTarget();
    return CanSeekTarget();
}

bool CharacterAgentAI::CanSeekTarget() {
    // Set before any test, so that every failed one leaves the agent closing in to the short
    // distance. Only a clear view restores minimumDistance.
    meshAgent->stoppingDistance = stopingDistance;
    // Eye to eye rather than feet to feet: a ray along the ground would graze the capsule's foot.
    const Vector3 lift{0, _characterController ? _characterController->center.y : 0.0f, 0};
    const Vector3 from = transform().position() + lift;
    const Vector3 dir = math::Normalized(_detecteTarget->transform().position() + lift - from);
    // The nearest hit decides: a wall at 4 units in front of a player at 8 is returned instead and
    // carries no player Character, so sight fails.
    auto hit = Physics::Raycast(from, dir, minimumDistance, detecteLayerMask | sightBlockingLayers);
    if (!hit || !hit->collider) return false;
    Character* seen = hit->collider->GetComponent<Character>();
    if (!seen || seen->characterType != CharacterTypes::Player) return false;
    meshAgent->stoppingDistance = minimumDistance;
    return true;
}

}  // namespace arena::game
