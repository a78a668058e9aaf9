#include "game/projectiles/BouncingProjectile.h"

#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

namespace arena::game {

void BouncingProjectile::Update() {
    // Before the first frame there is no last frame: the probe starts behind the spawn point.
    if (!probePlaced_) PlaceProbe();
    Movement();
    DestroyMeCountdown();
    PlaceProbe();
}

void BouncingProjectile::PlaceProbe() {
    _positionLastFrame = transform().position() - direction * (bounceRaycastLenght * 0.5f);
    probePlaced_ = true;
}

void BouncingProjectile::Movement() {
    _movement = direction * speed * Time::DeltaTime();
    if (spent() || !_rigidbody) return;
    const Vector3 from = transform().position();
    const int samples = std::max(1, int(std::ceil(math::Magnitude(_movement) / Radius())));
    std::vector<Ref<Collider>> now;
    // Where the last frame's whole path ended it has looked already; anywhere else (the first
    // frame, a path cut short, a shot moved by someone else) it looks before it flies.
    const bool seenHere = metAll_ && from == lastSample_;
    bool flying = seenHere || MeetAt(from, now);
    for (int k = 1; k <= samples && flying; ++k) {
        transform().SetPosition(from + _movement * (float(k) / float(samples)));
        flying = MeetAt(transform().position(), now);
    }
    // A hit or a bounce cut the path short: what was inside and not looked at yet still is.
    if (!flying)
        for (const Ref<Collider>& c : inside_)
            if (c && std::find(now.begin(), now.end(), c) == now.end()) now.push_back(c);
    inside_ = std::move(now);
    metAll_ = flying;
    lastSample_ = transform().position();
}

bool BouncingProjectile::MeetAt(const Vector3& at, std::vector<Ref<Collider>>& now) {
    const Vector3 flight = direction;
    for (Collider* c : Physics::OverlapSphere(at, Radius(), targetLayerMask | bouncyLayer,
                                              QueryTriggerInteraction::Collide)) {
        if (&c->gameObject() == &gameObject() || std::find(now.begin(), now.end(), c) != now.end())
            continue;
        now.emplace_back(c);
        if (Inside(*c)) continue;
        OnEnter(*c);
        if (spent() || direction != flight) return false;  // ended, or turned elsewhere
    }
    return true;
}

bool BouncingProjectile::Inside(const Collider& c) const {
    return std::any_of(inside_.begin(), inside_.end(),
                       [&](const Ref<Collider>& r) { return r.Get() == &c; });
}

void BouncingProjectile::Colliding(GameObject& other) {
    if (!bouncyLayer.Contains(other.layer)) return;
    auto hit = Physics::Raycast(_positionLastFrame, math::Normalized(direction),
                                bounceRaycastLenght, bouncyLayer);
    Bounce(hit.value_or(RaycastHit{}));
}

void BouncingProjectile::Bounce(const RaycastHit& hit) {
    _reflectedDirection = glm::reflect(direction, hit.normal);
    SetDirection(math::Normalized(_reflectedDirection));
}

}  // namespace arena::game
