/*
 * Runs two effects over the same sphere and layers: a routine begun in Start deals the timed
 * damage and then destroys the object, while FixedUpdate pulls until that happens.
 */
#include "game/projectiles/BlackHole.h"

#include "engine/physics/Physics.h"
#include "game/characters/CharacterMovement.h"
#include "game/health/CharacterHealth.h"

namespace arena::game {

void BlackHole::Start() {
    StartRoutine(Pulses());
}

Routine BlackHole::Pulses() {
    for (int i = 0; i < kPulses; ++i) {
        // Waiting comes first, so the strikes land about 1, 2 and 3 s in, with none on appearing.
        co_await WaitForSeconds(kPulseSeconds);
        Pulse();
    }
    Destroy(&gameObject());
}

void BlackHole::Pulse() {
    for (Collider* c : Physics::OverlapSphere(transform().position(), attackRange, attackLayer))
        if (auto* health = c->gameObject().GetComponent<CharacterHealth>()) health->OnDamageFrom(damage, source);
}

void BlackHole::FixedUpdate() {
    if (pullForce <= 0) return;
    const Vector3 centre = transform().position();
    for (Collider* c : Physics::OverlapSphere(centre, attackRange, attackLayer)) {
        auto* mover = c->gameObject().GetComponent<CharacterMovement>();
        if (!mover) continue;
        Vector3 towards = centre - c->transform().position();
        // Only the height is dropped; the vector keeps its length, which is what makes the pull
        // grow with distance.
        towards.y = 0;
        mover->SetImpact(towards, pullForce);
    }
}

}  // namespace arena::game
