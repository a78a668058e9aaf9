/*
 * Moves the beam, starts its weapon's stock drain and applies its hits. Enter and stay contacts
 * both end in OnEnter, which damages, pushes and leaves an effect on target layers, then runs the
 * bounce step for any layer. Nothing here spends the beam, so a target touched for ten steps is
 * dealt _damage ten times.
 */
#include "game/projectiles/LaserProjectile.h"

#include "game/characters/CharacterMovement.h"
#include "game/health/CharacterHealth.h"
#include "game/projectiles/IAmmunitionDrain.h"

namespace arena::game {

void LaserProjectile::OnEnable() {
    if (GameObject* weapon = laser.Get())
        if (auto* drain = weapon->GetComponent<IAmmunitionDrain>()) drain->StartBulletLoss();
}

void LaserProjectile::Update() {
    Movement();
    PlaceProbe();
}

void LaserProjectile::Movement() {
    _movement = direction * speed * Time::DeltaTime();
    // With no direction, speed or elapsed time the body is left alone instead of being moved to
    // its own position.
    if (_rigidbody && math::Magnitude(_movement) > 0)
        _rigidbody->MovePosition(_rigidbody->position() + _movement);
}

void LaserProjectile::OnEnter(Collider& other) {
    GameObject& touched = other.gameObject();
    if (targetLayerMask.Contains(touched.layer)) {
        if (auto* health = touched.GetComponent<CharacterHealth>()) health->OnDamageFrom(_damage, source);
        Push(touched.GetComponent<CharacterMovement>());
        if (impactEffect)  // the effects remove themselves; the beam makes one every step
            Instantiate(*impactEffect, transform().position(),
                        math::LookRotation(-direction, impactEffect->transform().up()));
    }
    Colliding(touched);
}

}  // namespace arena::game
