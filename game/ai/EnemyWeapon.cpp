/*
 * Fires projectiles on a game-time cooldown. The per-frame input check or an outside caller asks
 * ShootStart for a shot; it tests _nextFireTime, has SpawnBullet build the projectile, then plays
 * the effect, schedules the removal and shows the attack on the owner. Initialization comes first,
 * as it finds that owner and starts the timer.
 */
#include "game/ai/EnemyWeapon.h"

#include "engine/input/Input.h"
#include "game/projectiles/Projectile.h"

namespace arena::game {

namespace {
float Now() {
    return float(Time::GameTime());
}
}  // namespace

void EnemyWeapon::Initialization() {
    _character = GetComponent<Character>();
    _nextFireTime = Now() + fireRate;
}

void EnemyWeapon::HandleInput() {
    const Character* c = _character.Get();
    if (c && c->characterType == CharacterTypes::Player &&
        c->characterState == CharacterConditions::ControlledMovement && Input::GetMouseButton(0))
        ShootStart();
}

void EnemyWeapon::ShootStart() {
    if (_nextFireTime > Now()) return;
    // With fireRate 0.15, a shot at time 10 sets this to 10.15, and earlier calls return above.
    _nextFireTime = Now() + fireRate;
    if (!bulletPrefab || !firePosition) return;
    GameObject* shot = SpawnBullet(bulletPrefab.Get(), firePosition->position());
    if (!shot) return;
    shot->SetActive(true);
    if (fireEffcet) fireEffcet->Play();
    Destroy(shot, liftTime);
    if (_character) _character->ShowAttack();
}

GameObject* EnemyWeapon::SpawnBullet(GameObject* bulletTemplate, Vector3 position) {
    if (!bulletTemplate) return nullptr;
    GameObject* shot = Instantiate(*bulletTemplate);
    if (!shot) return nullptr;
    shot->transform().SetPosition(position);
    if (auto* p = shot->GetComponent<Projectile>()) {
        p->SetDamage(damage);
        if (const Character* figure = _character.Get())
            p->source = DamageSource::Attack(figure->gameObject(), bulletTemplate->name);
        if (firePosition) p->SetDirection(firePosition->forward());
        // The ability comes last, so it receives the projectile with the values set above.
        if (bulletAbility) bulletAbility->SetupBulletAbility(_character.Get(), p);
    }
    shot->SetActive(true);
    return shot;
}

}  // namespace arena::game
