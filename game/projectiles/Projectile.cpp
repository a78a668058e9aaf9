/*
 * Each frame Movement turns direction and speed into a displacement, Fly sweeps a sphere along it,
 * and the lifetime is counted down. Sweep hits and trigger entries share the virtual
 * OnTriggerEnter, where spent_ stops a second report from doing damage again.
 */
#include "game/projectiles/Projectile.h"

#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/CharacterMovement.h"
#include "game/health/CharacterHealth.h"

namespace arena::game {

void Projectile::Initialization() {
    _rigidbody = GetComponent<Rigidbody>();
}

void Projectile::Update() {
    Movement();
    DestroyMeCountdown();
}

void Projectile::SetDamage(int damage) {
    _damage = damage;
}

void Projectile::SetDirection(Vector3 newDirection) {
    direction = newDirection;
    transform().SetForward(newDirection);
}

void Projectile::SetDestroyMeTime(float time) {
    _destroyTime = time;
}

void Projectile::Movement() {
    _movement = direction * speed * Time::DeltaTime();
    // Without a rigidbody the projectile stands still, though _movement is still updated.
    if (spent_ || !_rigidbody) return;
    Fly(_movement);
}

bool Projectile::Fly(const Vector3& motion) {
    if (!started_) {
        started_ = true;
        // Read on the first flight rather than in Initialization, so a placement made in between
        // counts.
        position_ = transform().position();
        if (HitAtStart()) return false;
    }
    const float length = math::Magnitude(motion);
    if (length > 0) {
        auto hit = Physics::SphereCast(position_, Radius(), motion, length, targetLayerMask,
                                       QueryTriggerInteraction::Collide);
        if (hit && hit->collider && &hit->collider->gameObject() != &gameObject()) {
            // Stops at the contact: a motion of length 2 with a hit at distance 0.5 moves a
            // quarter of the way.
            position_ += motion / length * hit->distance;
            transform().SetPosition(position_);
            OnTriggerEnter(*hit->collider);
            return false;
        }
    }
    position_ += motion;
    transform().SetPosition(position_);
    return true;
}

bool Projectile::HitAtStart() {
    // Spawned inside a target: the trigger would report it at once.
    for (Collider* c : Physics::OverlapSphere(position_, Radius(), targetLayerMask,
                                              QueryTriggerInteraction::Collide)) {
        if (&c->gameObject() == &gameObject()) continue;
        OnTriggerEnter(*c);
        return true;
    }
    return false;
}

float Projectile::Radius() const {
    if (radius_ >= 0) return radius_;
    const auto* sphere = GetComponent<SphereCollider>();
    const Vector3 s = transform().lossyScale();
    // The largest axis counts, sign ignored: radius 0.5 at scale (1, -3, 2) gives 1.5. The result
    // is cached, so later scaling does not change it.
    radius_ = sphere ? sphere->radius * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)})
                     : kDefaultRadius;
    return radius_;
}

void Projectile::DestroyMeCountdown() {
    if (_destroyTime == kUnlimited || spent_) return;
    _destroyTime -= Time::DeltaTime();
    // A count that passes 0 ends in that same frame, so it cannot drift on to -1 and be taken for
    // unlimited.
    if (_destroyTime <= 0) Remove();
}

void Projectile::OnTriggerEnter(Collider& other) {
    if (spent_ || !targetLayerMask.Contains(other.gameObject().layer)) return;
    // Parents are searched too, so a collider on a child object still reaches its character's
    // health.
    if (auto* health = other.gameObject().GetComponentInParent<CharacterHealth>())
        health->OnDamageFrom(_damage, source);
    Push(other.gameObject().GetComponentInParent<CharacterMovement>());
    SpawnImpactEffect();
    Remove();
}

void Projectile::Push(CharacterMovement* mover) const {
    if (!mover) return;
    mover->SetImpact(direction, knockBack);
    mover->SetImpact(math::kUp, knockUp);
}

void Projectile::SpawnImpactEffect() {
    if (!impactEffect) return;
    const Vector3 up = impactEffect->transform().up();
    GameObject* fx =
        Instantiate(*impactEffect, transform().position(), math::LookRotation(-direction, up));
    if (fx) Destroy(fx, kImpactEffectSeconds);
}

void Projectile::Remove() {
    // Set at once because the object lasts until the end of the frame and could otherwise report
    // another hit.
    spent_ = true;
    Destroy(&gameObject());
}

}  // namespace arena::game
