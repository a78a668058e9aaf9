#pragma once
// EnemyWeapon: a self-contained gun for enemies that do not carry the player's weapon class. It
// keeps its own fire-rate timer, so a brain may ask it to fire every frame: it spawns one
// projectile per fireRate seconds at its fire point, aimed along the fire point's forward, and
// removes each after liftTime. On the player figure it also fires while the primary mouse button
// is held, which makes it a plain gun for test scenes.
//
// A missing projectile template or fire point skips the shot but still starts the cooldown, so
// a broken template neither fires nor floods the log.

#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"
#include "game/abilities/BulletAbilityBase.h"
#include "game/characters/Character.h"

#include <memory>

namespace arena::game {

/// An enemy's own gun with its own cooldown.
class EnemyWeapon : public Component {
public:
    /// Spawn point; shots fly along its forward.
    Ref<Transform> firePosition;
    /// Game seconds between shots, 0 and up (0: a shot per call).
    float fireRate = 0.15f;
    /// The projectile template fired; its root carries a Projectile.
    Ref<GameObject> bulletPrefab;
    /// Damage handed to every projectile, whole points.
    int damage = 10;
    /// Game seconds after which each shot is removed, 0 and up.
    float liftTime = 2;
    /// Adjusts each projectile; optional.
    std::shared_ptr<BulletAbilityBase> bulletAbility;
    /// Muzzle effect played on each shot; optional.
    Ref<ParticleSystem> fireEffcet;
    /// Earliest game time of the next shot, seconds (run time).
    float _nextFireTime = 0;
    /// The owner, found at creation (run time).
    Ref<Character> _character;

    template <class V>
    void Reflect(V& v) {
        v.Field("firePosition", firePosition);
        v.Field("fireRate", fireRate).Range(0, 3600);
        v.Field("bulletPrefab", bulletPrefab);
        v.Field("damage", damage).Range(0, 1000000);
        v.Field("liftTime", liftTime).Range(0, 3600);
        v.Field("bulletAbility", bulletAbility);
        v.Field("fireEffcet", fireEffcet);
        v.State("_nextFireTime", _nextFireTime);
        v.State("_character", _character);
        v.Op("ShootStart", &EnemyWeapon::ShootStart);
    }

    void Awake() override { Initialization(); }
    void Update() override { HandleInput(); }
    virtual void Initialization();
    virtual void HandleInput();
    /// One shot if the cooldown allows; safe to call every frame.
    virtual void ShootStart();
    /// Spawns and sets up one projectile at `position`; returns it (null without a template).
    virtual GameObject* SpawnBullet(GameObject* bulletTemplate, Vector3 position);
};

}  // namespace arena::game
