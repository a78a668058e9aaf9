/*
 * Runs the climb after the frame's flight, so a new speed takes effect on the next frame.
 */
#include "game/projectiles/SpeedUpBombProjectile.h"

#include "game/projectiles/SpawnExplosion.h"

#include <algorithm>

namespace arena::game {

void SpeedUpBombProjectile::Initialization() {
    Projectile::Initialization();
    timer = 0;
    speed = startSpeed;
}

void SpeedUpBombProjectile::Update() {
    Movement();
    DestroyMeCountdown();
    SpeedUp();
}

void SpeedUpBombProjectile::SpeedUp() {
    // The clamp lets a negative intervalTime still pass once with fraction 1.
    if (timer > std::max(intervalTime, 0.0f)) return;
    timer += Time::DeltaTime();
    const float fraction = intervalTime > 0 ? timer / intervalTime : 1;
    // Halfway from 5 to 50 is 27.5; a curve value of 0.8 makes it 22.
    speed = speedUpCurve.Evaluate(fraction) * math::Lerp(startSpeed, targetSpeed, fraction);
}

void SpeedUpBombProjectile::OnTriggerEnter(Collider& other) {
    if (spent() || !targetLayerMask.Contains(other.gameObject().layer)) return;
    SpawnExplosion(Explosion.Get(), transform().position(), math::Identity(), _damage, source);
    Remove();
}

}  // namespace arena::game
