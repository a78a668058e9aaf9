/*
 * Each input pass either runs Shine or hides the beam, while a separate routine, tracked through
 * drain_, spends the stock on its own clock.
 */
#include "game/weapons/Laser.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/RoutineScheduler.h"
#include "game/projectiles/Projectile.h"

namespace arena::game {

void Laser::HandleInput() {
    if (!OwnedByPlayer()) return;
    if (AtkBtn::IfShoot.get()) {
        Shine();
    } else if (LaserAtk) {
        LaserAtk->SetActive(false);
    }
}

void Laser::Shine() {
    if (_atkBtn) _atkBtn->CharacterRotation();
    if (GameObject* beam = LaserAtk.Get()) {
        beam->SetActive(true);
        if (auto* p = beam->GetComponent<Projectile>()) p->SetDamage(damage);
    }
    Recoil();
    // Shine runs on each frame of the hold, so the sound is started only when it is not already
    // playing.
    if (auto* sound = GetComponent<AudioSource>(); sound && !sound->isPlaying()) sound->Play();
    StartBulletLoss();
}

bool Laser::Draining() const {
    return RoutineScheduler::Current().IsRunning(drain_);
}

void Laser::StartBulletLoss() {
    // drain_ has to hold the newest handle, since Draining looks up that one alone.
    if (!Draining()) drain_ = StartRoutine(BulletLoss());
}

Routine Laser::BulletLoss() {
    // Ends at once when the attack is not held; the next frame the beam is out starts another.
    while (AtkBtn::IfShoot.get()) {
        TakeStock();
        co_await WaitForSeconds(kDrainPeriod);
    }
}

}  // namespace arena::game
