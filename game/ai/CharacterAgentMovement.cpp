#include "game/ai/CharacterAgentMovement.h"

#include "game/ai/CharacterAgentAI.h"

namespace arena::game {

void CharacterAgentMovement::Initialization() {
    CharacterMovement::Initialization();
    _agentAI = GetComponent<CharacterAgentAI>();
    _navAgent = GetComponent<NavMeshAgent>();
}

void CharacterAgentMovement::Update() {
    HandleFrozen();
    Movement();
    Gravity();
    Impact();
    CheckIsFallOffTheMap();
}

void CharacterAgentMovement::NavAgentOff() {
    if (_navAgent && _navAgent->enabled()) _navAgent->SetEnabled(false);
}

void CharacterAgentMovement::HandleFrozen() {
    Character* c = _character.Get();
    if (!c || c->characterState != CharacterConditions::Frozen) return;
    NavAgentOff();
    _horizontalMovement = 0;
    _verticalMovement = 0;
}

void CharacterAgentMovement::SetImpact(Vector3 direction, float force) {
    if (_agentAI && _agentAI->AIState == AIStates::Die) return;
    CharacterMovement::SetImpact(direction, force);
    if (_agentAI) _agentAI->AIState = AIStates::Impacting;
}

void CharacterAgentMovement::Impact() {
    if (math::Magnitude(_impactVector) <= kImpactThreshold) {
        if (_agentAI && _agentAI->AIState == AIStates::Impacting)
            _agentAI->AIState = AIStates::Idle;
    } else if (ControllerEnabled()) {
        // A template without a walking speed is pushed at the full strength of the blow.
        const float ratio = movementSpeed != 0 ? _currentMoveSpeed / movementSpeed : 1.0f;
        _characterController->Move(_impactVector * ratio * Time::DeltaTime());
    }
    _impactVector = math::Lerp(_impactVector, Vector3{0}, impactFalloff * Time::DeltaTime());
}

void CharacterAgentMovement::CheckIsFallOffTheMap() {
    // Once: the health's death (with its drop and its score) must not repeat every frame until
    // the body is removed.
    if (_isFallOffTheMap || transform().position().y >= kAgentFallHeight) return;
    _isFallOffTheMap = true;
    NavAgentOff();
    if (_characterHealth) _characterHealth->Kill();
}

}  // namespace arena::game
