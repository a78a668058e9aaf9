/*
 * Picks a figure's speed from the ground under it and hurts it while it stands in water. Each
 * update probes the ground before moving and leaves the result in the water flag, which the next
 * update reads to start or stop the damage routine. One routine deals one hit and then waits a
 * second.
 */
#include "game/characters/newCharacterMovement.h"

#include "engine/physics/Physics.h"
#include "game/characters/RunLink.h"

namespace arena::game {

void newCharacterMovement::Update() {
    UpdateWaterDamage();
    HandleInput();
    HandleFrozen();
    UpdateGroundType();
    UpdateAnimator();
    Movement();
    Gravity();
    Impact();
    CheckIsFallOffTheMap();
}

bool newCharacterMovement::WaterRoutineRunning() const {
    return DeepWaterRoutine && World::Current().routines().IsRunning(DeepWaterRoutine);
}

void newCharacterMovement::UpdateWaterDamage() {
    if (water && !WaterRoutineRunning()) {
        DeepWaterRoutine = StartRoutine(DeepWater());
    } else if (!water && DeepWaterRoutine) {
        StopRoutine(DeepWaterRoutine);
        DeepWaterRoutine = {};
    }
}

bool newCharacterMovement::GroundBelow(LayerMask mask) const {
    return Physics::Raycast(transform().position(), -math::kUp, kGroundProbe, mask).has_value();
}

// Beach is probed first and wins where it overlaps water; ground in none of the three layers gives
// movementSpeed.
void newCharacterMovement::UpdateGroundType() {
    float speed = movementSpeed;
    water = false;
    if (GroundBelow(beachLayer)) {
        speed = BeachSpeed;
    } else if (GroundBelow(OceanLayer) || GroundBelow(PoisonLayer)) {
        speed = BeachSpeed;
        water = true;
    }
    SetSpeed(speed);
}

void newCharacterMovement::UpdateOceanDamage() {
    const float t = RunLink::Current().Clock();
    // Exactly 180 s falls in neither band and keeps the previous level.
    if (t < 180)
        OceanDamage = 1;
    else if (t > 180 && t <= 900)
        OceanDamage = 2;
    else if (t > 900)
        OceanDamage = 3;
}

Routine newCharacterMovement::DeepWater() {
    if (!_characterHealth) {
        DeepWaterRoutine = {};
        co_return;
    }
    UpdateOceanDamage();
    const bool poison = GroundBelow(PoisonLayer);
    _characterHealth->OnDamageFrom(
        OceanDamage, DamageSource::Of(poison ? DamageSource::Kind::Poison : DamageSource::Kind::Ocean));
    // During this wait the handle counts as running, which keeps UpdateWaterDamage from starting
    // another hit; leaving the water stops the routine early.
    co_await WaitForSeconds(1);
    DeepWaterRoutine = {};
}

}  // namespace arena::game
